#pragma once

#include "solar/observer.hpp"
#include "solar/sun_model.hpp"
#include "solar/sun_times.hpp"

// The day's sun times from the reference algorithm (solar/spa.hpp): transit,
// sunrise and sunset and the three twilights by the report's method (appendix A.2:
// the sun's coordinates at 0:00 TT of the day before, the day and the day after,
// interpolated), in the form of ComputeSunTimes so that every face shows them alike.
namespace azelo {

// The sun times of one observer on one date by the reference algorithm.
//
// Given:
//   observer  longitude, latitude (degrees) and zone (hours)
//   date      calendar date
//   model     the site's height and air, and Delta T (its algorithm is not read)
//   riseElevationDeg  the sun's centre at sunrise and sunset (RiseElevationDeg of
//                     the observer's height above the horizon; -0.8333 on level
//                     ground)
// Returned:
//   SunTimes  local standard times in hours (the date's solar day: the transit
//             nearest local noon, the morning crossings before it and the evening
//             ones after it); noonElevationDeg is the topocentric elevation of the
//             sun's centre at the transit with the refraction of the model's air
// Notes:
//   The twilights are the centre at -6, -12 and -18 deg, golden and blue hour
//   between -4, +6 and -6 deg, all on the geocentric sun as the report has it; the
//   bands are put together from those crossings as SunDay does.
SunTimes ComputeSpaSunTimes(const Observer& observer, const CalendarDay& date,
                            const SunModel& model,
                            double riseElevationDeg = kSpaRiseSetElevationDeg);

// The morning and the evening crossing of one elevation of the sun's centre by the
// reference algorithm (the transit-based method of ComputeSpaSunDay).
DawnDusk ComputeSpaCrossings(const Observer& observer, const CalendarDay& date,
                             const SunModel& model, double elevationDeg);

}  // namespace azelo
