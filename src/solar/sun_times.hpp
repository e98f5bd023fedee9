#pragma once

// The day's sun times for one observer: solar noon with the sun's elevation then,
// sunrise and sunset as almanacs give them, civil, nautical and astronomical dawn
// and dusk, and the length of the day. Every time comes from the program's own
// sun position (ComputeSolarPosition): each crossing is bracketed by the sign of
// the elevation minus its threshold and then refined by a root finder.
//
// Times are local standard times in hours after 0:00 of the date. They belong to
// the date's solar day, from the sun's lowest point (lower transit) before its
// noon to the lowest point after it, so an evening event can fall after local
// midnight (24.5 is 00:30 of the next day) and, east of the zone's meridian, a
// morning one before it (-0.5 is 23:30 of the day before).
#include "solar/observer.hpp"
#include "solar/solar_position.hpp"
#include "solar/sun_events.hpp"

namespace azelo {

// Elevations of the sun's centre, degrees, at which the events happen.
// Sunrise and sunset: upper limb on a sea-level horizon with standard refraction
// (34' of refraction plus 16' of semidiameter).
inline constexpr double kStandardRiseElevationDeg = -0.8333;
inline constexpr double kCivilTwilightElevationDeg = -6;
inline constexpr double kNauticalTwilightElevationDeg = -12;
inline constexpr double kAstronomicalTwilightElevationDeg = -18;

// Every crossing is known to this many hours (0.36 s) or better.
inline constexpr double kSunTimeToleranceHours = 1e-4;

// The day's sun times.
struct SunTimes {
  double solarNoonHours = 0;    // local standard time of the upper transit
  double noonElevationDeg = 0;  // geometric elevation of the sun's centre then
  DawnDusk sun;                 // sunrise and sunset, kStandardRiseElevationDeg
  DawnDusk civil;               // civil dawn and dusk, -6 deg
  DawnDusk nautical;            // nautical dawn and dusk, -12 deg
  DawnDusk astronomical;        // astronomical dawn and dusk, -18 deg
  // Sunset - sunrise; 24 when the sun stays up all day, 0 when it stays down. On a
  // day with only one of the two crossings, the time above the horizon within the
  // solar day.
  double dayLengthHours = 0;
  // Golden hour: the sun's centre between kGoldenHourLowDeg and kGoldenHourHighDeg
  // (-4 to +6 deg); blue hour: between kBlueHourLowDeg and kBlueHourHighDeg (-6 to
  // -4 deg); each rising in the morning and setting in the evening.
  SunInterval goldenMorning, goldenEvening;
  SunInterval blueMorning, blueEvening;
};

// The sun times of one observer on one date.
//
// Given:
//   observer  longitude and latitude (degrees), zone (hours)
//   date      calendar date, in any year (the window's are in CalculationYear)
//   heightM   the observer's height above the surrounding ground or sea, metres:
//             sunrise and sunset are then at RiseElevationDeg(heightM); the
//             twilights, golden and blue hour keep their elevations
// Returned:
//   SunTimes  local standard times in hours after 0:00 of the date (see the top of
//             this file), the noon elevation in degrees and the day length
// Notes:
//   1) Solar noon is where the sun's hour angle is zero, nearest local 12:00; the
//      lower transits where it is 180 deg, nearest 12 hours before and after.
//      The sun's elevation rises from the first lower transit to noon and falls
//      from noon to the second, so each half holds at most one crossing of a
//      threshold: when the elevation at both ends lies on one side, the sun stays
//      above or below it there.
//   2) The elevation is the geometric one of ComputeSolarPosition (low-precision
//      solar coordinates, interpolated over the day by SunDay); refraction enters
//      only through the sunrise threshold.
//      Against published almanac times the results agree within a minute for
//      latitudes up to about 65 deg; nearer the poles, where the sun meets the
//      horizon at a grazing angle, small errors in elevation become minutes.
SunTimes ComputeSunTimes(const Observer& observer, const CalendarDay& date, double heightM = 0);

// Puts the golden and blue hours of the solar day into times, from the crossings
// of kGoldenHourHighDeg (golden), of kBlueHourHighDeg, the edge the two bands share
// (blue), and times.civil, found already: the window's formula and the reference
// algorithm put their bands together so.
void PutGoldenAndBlueHours(SunTimes& times, const SunDay& day, const DawnDusk& golden,
                           const DawnDusk& blue);

// The geometric elevation of the sun's centre, degrees, at a local standard time.
//
// Given:
//   observer    longitude, latitude (degrees) and zone (hours)
//   date        calendar date
//   localHours  local standard time, hours after 0:00 of the date (any real)
// Notes:
//   The instant is the one ToJ2000Days gives for the same universal time.
double SunElevationAt(const Observer& observer, const CalendarDay& date, double localHours);

// The sun's azimuth and geometric elevation at a local standard time, as
// SunElevationAt forms the instant.
SolarPosition SunPositionAt(const Observer& observer, const CalendarDay& date, double localHours);

// The morning and the evening crossing of one elevation of the sun's centre
// (degrees) on the date's solar day, found as ComputeSunTimes finds its own; a
// threshold of 0 gives the crossings of the geometric horizon.
DawnDusk ComputeThresholdCrossings(const Observer& observer, const CalendarDay& date,
                                   double thresholdDeg);

}  // namespace azelo
