#include "graphs/sun_path.hpp"

#include <cmath>

#include "graphs/graph_layout.hpp"
#include "settings/date_zone.hpp"
#include "settings/sun_observer.hpp"
#include "solar/sun_times.hpp"
#include "solar/sunrise_search.hpp"

namespace azelo {

namespace {

constexpr double kHoursPerStep = kSunPathStepMinutes / 60;

SkyPoint PointAt(const Observer& observer, const CalendarDay& date, double localHours) {
  const SolarPosition p = SunPositionAt(observer, date, localHours);
  return {localHours, p.Azimuth, p.Elevation};
}

// A crossing of the horizon lies on it, whatever the last digits of the root.
SkyPoint OnHorizon(SkyPoint point) {
  point.elevationDeg = 0;
  return point;
}

}  // namespace

SunPathDay ComputeSunPathDay(const Observer& observer, const CalendarDay& date) {
  SunPathDay result;
  const SunTimes times = ComputeSunTimes(observer, date);
  const DawnDusk horizon = ComputeThresholdCrossings(observer, date, kGeometricHorizonDeg);
  if (horizon.dawn.state == SunEventState::BelowAllDay) return result;

  // The solar day runs about 12 hours either side of noon.
  const double noon = times.solarNoonHours;
  double first = noon - 12;
  double last = noon + 12;
  if (horizon.dawn.occurs()) {
    first = horizon.dawn.localHours;
    result.sunrise = OnHorizon(PointAt(observer, date, first));
  }
  if (horizon.dusk.occurs()) {
    last = horizon.dusk.localHours;
    result.sunset = OnHorizon(PointAt(observer, date, last));
  }
  result.kind = result.sunrise || result.sunset ? SunPathKind::Crosses : SunPathKind::AboveAllDay;

  result.track.push_back(result.sunrise ? *result.sunrise : PointAt(observer, date, first));
  for (double t = std::floor(first / kHoursPerStep + 1) * kHoursPerStep; t < last;
       t += kHoursPerStep) {
    result.track.push_back(PointAt(observer, date, t));
  }
  result.track.push_back(result.sunset ? *result.sunset : PointAt(observer, date, last));

  for (double hour = std::ceil(first); hour <= last; ++hour) {
    result.hourMarks.push_back(PointAt(observer, date, hour));
  }
  return result;
}

SunPath ComputeSunPath(const Settings& settings) {
  // The hour marks read the day's clock: a named zone's at local noon.
  const Observer observer = DaySunObserver(settings, *SettingsZone(settings));
  Settings titled = settings;
  titled.AtmosphereName.clear();
  SunPath path;
  path.title = GraphTitle(titled);
  path.day = ComputeSunPathDay(observer, SettingsDate(settings));
  path.references = {{
      {"June solstice", ComputeSunPathDay(observer, kJuneSolstice)},
      {"December solstice", ComputeSunPathDay(observer, kDecemberSolstice)},
      {"March equinox", ComputeSunPathDay(observer, kMarchEquinox)},
  }};
  return path;
}

}  // namespace azelo
