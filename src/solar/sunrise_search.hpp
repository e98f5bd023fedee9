#pragma once

#include <vector>

#include "solar/horizon_crossing.hpp"
#include "solar/observer.hpp"

// The moments at which the sun's geometric elevation changes sign, found by a walk
// through the day that backs up and halves its step at each change of sign.
namespace azelo {

// Sunrise of an observer on a day.
//
// Given:
//   observer           longitude, latitude and zone (whole hours)
//   day                month and day; the year is always CalculationYear
//   probeMinuteTotals  if not null, receives the universal minute total of every
//                      probe in order (for inspection; the search never needs it)
// Returned:
//   HorizonCrossing    local clock value and azimuth (degrees) of the crossing, or
//                      NoCrossing when the sun stayed above or below the horizon at
//                      every probe (clock and azimuth are then 0)
// Notes:
//   1) The walk starts at local 0:00 with 32-minute steps. At a change of sign it
//      resumes one and a half old steps before the probe just made with half the
//      step, and stops when the elevation after a change lies within 0.5 deg of the
//      horizon or the step would fall below one minute. Every probe is on a whole
//      minute; a walk without a change of sign makes at most 50 probes.
//   2) After 100 counts (two per probe, one more per change of sign) the last
//      probe is reported if the sign ever changed, otherwise NoCrossing.
//   3) No refraction or semidiameter: the centre of the sun crosses the geometric
//      horizon. The clock is not reduced to one day and may be negative.
HorizonCrossing SunriseSearch(const Observer& observer, const CalendarDay& day,
                              std::vector<double>* probeMinuteTotals = nullptr);

// Sunset: as SunriseSearch, but the walk starts at local 12:00.
HorizonCrossing SunsetSearch(const Observer& observer, const CalendarDay& day,
                             std::vector<double>* probeMinuteTotals = nullptr);

// The geometric horizon: the sun's centre at elevation 0, without refraction.
inline constexpr double kGeometricHorizonDeg = 0;

// Sunrise and sunset as the Sunrise command reports them.
//
// Given:
//   observer  longitude, latitude and zone
//   day       calendar date
// Returned:
//   the results of SunriseSearch and SunsetSearch, except on a day where the
//   walks' own assumption fails: the sun above the horizon at the sunrise walk's
//   first probe (local 0:00), below it at the sunset walk's (local 12:00), or a
//   sunset found before the sunrise. The walks then count a probe that is no
//   crossing as one; on such a day both results are the crossings of the
//   geometric horizon that ComputeThresholdCrossings finds on the date's solar
//   day, as the clock value of the nearest whole minute and the azimuth then, and
//   NoCrossing where the sun does not cross there.
// Notes:
//   Such days occur only at high latitudes, where the sun stays near the horizon.
SunriseResults SunriseAndSunset(const Observer& observer, const CalendarDay& day);

// Local clock value of a probe time.
//
// Given:
//   hours, minutes  universal time of the probe, whole numbers that both carry the
//                   sign of the time (-5, -8 is 5 h 8 min before 0:00)
//   zoneHours       local standard time - universal time, hours (whole, or with
//                   the minutes of a zone such as 5.5 or 5.75)
// Returned:
//   local clock value, 100 x hours + minutes, not reduced to one day; a local time
//   before 0:00 has negative hours and minutes 0..59 (-70 is 23:30 of the day
//   before)
// Notes:
//   A negative time with nonzero minutes borrows one hour as 60 minutes: -5, -8
//   with zone +10 gives 452 (04:52). A fractional zone shifts the minutes as well:
//   0, 30 with zone 5.5 gives 600.
double LocalCrossingClock(double hours, double minutes, double zoneHours);

}  // namespace azelo
