#include "solar/sunrise_search.hpp"

#include <cmath>

#include "solar/solar_position.hpp"
#include "solar/sun_times.hpp"
#include "solar/time_conversions.hpp"

namespace azelo {
namespace {

constexpr int kCountLimit = 100;
constexpr double kFirstStepMinutes = 32;
constexpr double kMinimumStepMinutes = 1;
constexpr double kHorizonToleranceDeg = 0.5;

HorizonCrossing SearchCrossing(const Observer& observer, const CalendarDay& day,
                               double startLocalHours, double elevationBeforeStartDeg,
                               std::vector<double>* probeMinuteTotals,
                               double* startElevationDeg = nullptr) {
  const double zone = observer.zoneHours;

  // Universal time of the next walk position; the first probe lands on the start.
  double hours = startLocalHours - zone;
  double minutes = -kFirstStepMinutes;
  double step = kFirstStepMinutes;
  int count = 0;
  double minElevation = 90;
  double maxElevation = -90;

  double elevation = elevationBeforeStartDeg;
  double azimuth = 0;
  double probeHours = 0;
  double probeMinutes = 0;

  const auto found = [&] {
    return HorizonCrossing{LocalCrossingClock(probeHours, probeMinutes, zone), azimuth, false};
  };
  const auto exhausted = [&] {
    if (minElevation > 0 || maxElevation < 0) return HorizonCrossing{0, 0, true};
    return found();
  };

  for (;;) {
    if (++count > kCountLimit) return exhausted();
    const double prevHours = hours;
    const double prevMinutes = minutes;
    const double prevSign = Sign(elevation);

    const double total = 60 * hours + minutes + step;
    hours = std::trunc(total / 60);
    minutes = total - 60 * hours;
    probeHours = hours;
    probeMinutes = minutes;
    if (probeMinuteTotals != nullptr) probeMinuteTotals->push_back(total);

    const J2000Instant instant = ToJ2000Days(ClockFromMinutes(total), day.month, day.day, day.year);
    const SolarPosition position =
        ComputeSolarPosition(instant.n, instant.u, observer.longitudeDeg, observer.latitudeDeg);
    elevation = position.Elevation;
    azimuth = position.Azimuth;
    if (startElevationDeg != nullptr && count == 1) *startElevationDeg = elevation;
    if (elevation > maxElevation) maxElevation = elevation;
    if (elevation < minElevation) minElevation = elevation;

    if (++count > kCountLimit) return exhausted();
    if (Sign(elevation) == prevSign) continue;

    // Back up one and a half old steps before this probe and halve the step.
    hours = prevHours;
    minutes = prevMinutes - step;
    step /= 2;
    if (step < kMinimumStepMinutes) return found();
    if (std::fabs(elevation) < kHorizonToleranceDeg) return found();
    if (++count > kCountLimit) return exhausted();
  }
}

// A sun-times crossing of the geometric horizon in the walk's form: the clock value
// of the nearest whole minute and the azimuth then.
HorizonCrossing FromSunEvent(const Observer& observer, const CalendarDay& day, const SunEvent& e) {
  if (!e.occurs()) return HorizonCrossing{0, 0, true};
  const double minutes = std::round(60 * e.localHours);
  return HorizonCrossing{ClockFromMinutes(minutes),
                         SunPositionAt(observer, day, minutes / 60).Azimuth, false};
}

}  // namespace

SunriseResults SunriseAndSunset(const Observer& observer, const CalendarDay& day) {
  double riseStartDeg = -90;
  double setStartDeg = 90;
  SunriseResults results;
  results.sunrise = SearchCrossing(observer, day, 0, -90, nullptr, &riseStartDeg);
  results.sunset = SearchCrossing(observer, day, 12, 90, nullptr, &setStartDeg);
  // Each walk takes the sun to be below the horizon before its sunrise walk starts
  // and above it before its sunset walk starts; where that fails, its first probe
  // counts as a crossing.
  const bool upAtMidnight = Sign(riseStartDeg) > 0;
  const bool downAtNoon = Sign(setStartDeg) < 0;
  const bool setBeforeRise = !results.sunrise.NoCrossing && !results.sunset.NoCrossing &&
                             results.sunset.CrossingClock < results.sunrise.CrossingClock;
  if (upAtMidnight || downAtNoon || setBeforeRise) {
    const DawnDusk horizon = ComputeThresholdCrossings(observer, day, kGeometricHorizonDeg);
    results.sunrise = FromSunEvent(observer, day, horizon.dawn);
    results.sunset = FromSunEvent(observer, day, horizon.dusk);
  }
  return results;
}

HorizonCrossing SunriseSearch(const Observer& observer, const CalendarDay& day,
                              std::vector<double>* probeMinuteTotals) {
  return SearchCrossing(observer, day, 0, -90, probeMinuteTotals);
}

HorizonCrossing SunsetSearch(const Observer& observer, const CalendarDay& day,
                             std::vector<double>* probeMinuteTotals) {
  return SearchCrossing(observer, day, 12, 90, probeMinuteTotals);
}

double LocalCrossingClock(double hours, double minutes, double zoneHours) {
  // The universal clock value, formed from whole numbers so that it is exact; -40
  // turns a borrowed hour into 60 minutes.
  const bool borrow = hours + minutes / 100 < 0 && minutes != 0;
  const double universal = 100 * hours + minutes - (borrow ? 40 : 0);
  const double zoneMinutes = 60 * zoneHours - 60 * std::trunc(zoneHours);
  if (zoneMinutes == 0) return universal + 100 * zoneHours;
  // A fractional zone (5.5, 5.75) shifts by its minutes as well.
  const double universalHours = std::floor(universal / 100);
  return ClockFromMinutes(60 * universalHours + (universal - 100 * universalHours) +
                          60 * zoneHours);
}

}  // namespace azelo
