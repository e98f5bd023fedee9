#include "settings/sun_times_report.hpp"

#include <cmath>

#include "common/number_text.hpp"
#include "settings/date_zone.hpp"
#include "settings/sun_observer.hpp"
#include "solar/sun_times.hpp"

namespace azelo {

std::string SunTimesDateLine(const CalendarDay& day, double zoneHours) {
  const std::string month =
      day.month >= 1 && day.month <= 12 ? std::string(MonthNames[day.month]) : "?";
  const int decimals = zoneHours == std::trunc(zoneHours) ? 0 : 2;
  // Built by appending: GCC 12 warns falsely (-Wrestrict) on a chain of + here.
  std::string line = month;
  line.append(" ").append(IntegerText(day.day, 0)).append(" ").append(IntegerText(day.year, 0));
  line.append(", local standard time (zone ");
  if (zoneHours > 0) line.append("+");
  line.append(FixedText(zoneHours, 0, decimals)).append(")");
  return line;
}

std::string SettingsDateLine(const Settings& settings, const ZoneRule& zone) {
  const CalendarDay day = SunDay(settings);
  if (zone.fixedHours()) return SunTimesDateLine(day, DaySunObserver(settings, zone).zoneHours);
  const std::string month =
      day.month >= 1 && day.month <= 12 ? std::string(MonthNames[day.month]) : "?";
  std::string line = month;
  line.append(" ").append(IntegerText(day.day, 0)).append(" ").append(IntegerText(day.year, 0));
  return line.append(", ").append(CivilTimeText(zone, day));
}

SunTimes SunTimesInForce(const ZoneRule& zone, const CalendarDay& day, SunTimes times) {
  times.solarNoonHours = HoursInForce(zone, day, times.solarNoonHours);
  for (DawnDusk* pair : {&times.sun, &times.civil, &times.nautical, &times.astronomical}) {
    for (SunEvent* event : {&pair->dawn, &pair->dusk}) {
      if (event->occurs()) event->localHours = HoursInForce(zone, day, event->localHours);
    }
  }
  return times;
}

SunTimesReport PrepareSunTimesReport(const Settings& settings) {
  const std::unique_ptr<ZoneRule> zone = SettingsZone(settings);
  const Observer observer = DaySunObserver(settings, *zone);
  const CalendarDay day = SunDay(settings);
  return {SettingsDateLine(settings, *zone),
          FormatSunTimes(SunTimesInForce(*zone, day, ComputeSunTimes(observer, day)),
                         kLongNoCrossingWords)};
}

}  // namespace azelo
