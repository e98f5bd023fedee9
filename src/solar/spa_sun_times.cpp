#include "solar/spa_sun_times.hpp"

#include "solar/calendar.hpp"
#include "solar/spa.hpp"
#include "solar/sun_events.hpp"

namespace azelo {

namespace {

DawnDusk DawnDuskOf(const SpaRiseSet& crossing) {
  DawnDusk pair;
  switch (crossing.state) {
    case SpaEventState::Occurs:
      pair.dawn.localHours = crossing.riseLocalHours;
      pair.dusk.localHours = crossing.setLocalHours;
      break;
    case SpaEventState::AboveAllDay:
      pair.dawn.state = pair.dusk.state = SunEventState::AboveAllDay;
      break;
    case SpaEventState::BelowAllDay:
      pair.dawn.state = pair.dusk.state = SunEventState::BelowAllDay;
      break;
  }
  return pair;
}

double DayStartJulianDay(const CalendarDay& date) {
  return kUnixEpochJulianDay + static_cast<double>(DaysSinceEpoch(date));
}

}  // namespace

DawnDusk ComputeSpaCrossings(const Observer& observer, const CalendarDay& date,
                             const SunModel& model, double elevationDeg) {
  return DawnDuskOf(
      ComputeSpaSunDay(DayStartJulianDay(date), observer.zoneHours, DeltaTOnDate(model, date),
                       SpaSiteOf(model, observer.latitudeDeg, observer.longitudeDeg), elevationDeg)
          .crossing);
}

SunTimes ComputeSpaSunTimes(const Observer& observer, const CalendarDay& date,
                            const SunModel& model, double riseElevationDeg) {
  const double dayStart = DayStartJulianDay(date);
  const double deltaT = DeltaTOnDate(model, date);
  const SpaSite site = SpaSiteOf(model, observer.latitudeDeg, observer.longitudeDeg);
  const auto crossings = [&](double thresholdDeg) {
    return ComputeSpaSunDay(dayStart, observer.zoneHours, deltaT, site, thresholdDeg);
  };
  const SpaSunDay sun = crossings(riseElevationDeg);
  SunTimes times;
  times.solarNoonHours = sun.transitLocalHours;
  const double transitJulianDay = dayStart + (sun.transitLocalHours - observer.zoneHours) / 24;
  times.noonElevationDeg = ComputeSpaPosition(transitJulianDay, deltaT, site).elevationDeg;
  times.sun = DawnDuskOf(sun.crossing);
  times.civil = DawnDuskOf(crossings(kCivilTwilightElevationDeg).crossing);
  times.nautical = DawnDuskOf(crossings(kNauticalTwilightElevationDeg).crossing);
  times.astronomical = DawnDuskOf(crossings(kAstronomicalTwilightElevationDeg).crossing);
  switch (sun.crossing.state) {
    case SpaEventState::Occurs:
      times.dayLengthHours = sun.crossing.setLocalHours - sun.crossing.riseLocalHours;
      break;
    case SpaEventState::AboveAllDay:
      times.dayLengthHours = 24;
      break;
    case SpaEventState::BelowAllDay:
      times.dayLengthHours = 0;
      break;
  }
  // The bands from the reference algorithm's crossings, put together over the solar
  // day as the window's formula does it.
  PutGoldenAndBlueHours(times, SunDay(observer, date),
                        DawnDuskOf(crossings(kGoldenHourHighDeg).crossing),
                        DawnDuskOf(crossings(kBlueHourHighDeg).crossing));
  return times;
}

}  // namespace azelo
