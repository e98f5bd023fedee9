#include "solar/sun_times.hpp"

#include <algorithm>
#include <cmath>

#include "solar/solar_position.hpp"
#include "solar/time_conversions.hpp"

namespace azelo {
namespace {

// The instant of a local standard time: n and u as ToJ2000Days gives them for the
// same universal time, formed without the clock value so that any real time works.
J2000Instant InstantAt(const Observer& observer, const CalendarDay& date, double localHours) {
  return J2000InstantAfter(J2000DayStart(date.year, date.month, date.day),
                           localHours - observer.zoneHours);
}

// Sunset - sunrise; a missing crossing counts from or to the end of the solar day.
double DayLength(const SunDay& day, const DawnDusk& sun) {
  if (sun.dawn.state == SunEventState::BelowAllDay) return 0;
  if (sun.dawn.state == SunEventState::AboveAllDay &&
      sun.dusk.state == SunEventState::AboveAllDay) {
    return 24;
  }
  const double rise = sun.dawn.occurs() ? sun.dawn.localHours : day.startHours();
  const double set = sun.dusk.occurs() ? sun.dusk.localHours : day.endHours();
  return std::clamp(set - rise, 0.0, 24.0);
}

}  // namespace

double SunElevationAt(const Observer& observer, const CalendarDay& date, double localHours) {
  return SunPositionAt(observer, date, localHours).Elevation;
}

SolarPosition SunPositionAt(const Observer& observer, const CalendarDay& date, double localHours) {
  const J2000Instant at = InstantAt(observer, date, localHours);
  return ComputeSolarPosition(at.n, at.u, observer.longitudeDeg, observer.latitudeDeg);
}

DawnDusk ComputeThresholdCrossings(const Observer& observer, const CalendarDay& date,
                                   double thresholdDeg) {
  return SunDay(observer, date).crossings(thresholdDeg);
}

SunTimes ComputeSunTimes(const Observer& observer, const CalendarDay& date, double heightM) {
  const SunDay day(observer, date);
  SunTimes times;
  times.solarNoonHours = day.noonHours();
  times.noonElevationDeg = day.noonElevationDeg();
  times.sun = day.crossings(heightM > 0 ? RiseElevationDeg(heightM) : kStandardRiseElevationDeg);
  times.civil = day.crossings(kCivilTwilightElevationDeg);
  times.nautical = day.crossings(kNauticalTwilightElevationDeg);
  times.astronomical = day.crossings(kAstronomicalTwilightElevationDeg);
  times.dayLengthHours = DayLength(day, times.sun);
  PutGoldenAndBlueHours(times, day, day.crossings(kGoldenHourHighDeg),
                        day.crossings(kBlueHourHighDeg));
  return times;
}

void PutGoldenAndBlueHours(SunTimes& times, const SunDay& day, const DawnDusk& golden,
                           const DawnDusk& blue) {
  times.goldenMorning = day.morningBand(blue, golden);
  times.goldenEvening = day.eveningBand(blue, golden);
  times.blueMorning = day.morningBand(times.civil, blue);
  times.blueEvening = day.eveningBand(times.civil, blue);
}

}  // namespace azelo
