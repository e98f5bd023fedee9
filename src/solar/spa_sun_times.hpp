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
// Returned:
//   SunTimes  local standard times in hours (the date's solar day: the transit
//             nearest local noon, the morning crossings before it and the evening
//             ones after it); noonElevationDeg is the topocentric elevation of the
//             sun's centre at the transit with the refraction of the model's air
// Notes:
//   Sunrise and sunset are the centre at -0.8333 deg (kSpaRiseSetElevationDeg),
//   the twilights -6, -12 and -18 deg, on the geocentric sun, as the report has it.
SunTimes ComputeSpaSunTimes(const Observer& observer, const CalendarDay& date,
                            const SunModel& model);

}  // namespace azelo
