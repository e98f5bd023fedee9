#include "settings/sun_times_report.hpp"

#include <cmath>
#include <optional>

#include "common/number_text.hpp"
#include "settings/date_zone.hpp"
#include "settings/sun_observer.hpp"
#include "solar/calendar.hpp"
#include "solar/sun_events.hpp"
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
  const CalendarDay day = SettingsDate(settings);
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
  for (SunInterval* band :
       {&times.goldenMorning, &times.goldenEvening, &times.blueMorning, &times.blueEvening}) {
    if (!band->occurs()) continue;
    band->startHours = HoursInForce(zone, day, band->startHours);
    band->endHours = HoursInForce(zone, day, band->endHours);
  }
  return times;
}

namespace {

std::string TwoDigits(long long v) {
  return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
}

// "1996-01-15 11:35": a crossing found on another day, in the zone's time then.
std::string DateAndTime(const ZoneRule& zone, const Observer& observer, const DatedSunEvent& e) {
  const long long utc = DaysSinceEpoch(e.date) * kSecondsPerDay +
                        std::llround((e.localHours - observer.zoneHours) * 60) * 60;
  const long long local = utc + zone.offsetAt(utc);
  const long long dayNumber = FloorDiv(local, kSecondsPerDay);
  const long long minute = (local - dayNumber * kSecondsPerDay) / 60;
  return IsoDate(DateOfDays(dayNumber)) + " " + TwoDigits(minute / 60) + ":" +
         TwoDigits(minute % 60);
}

// The next dates of the crossings that do not happen on the day.
std::string NextLine(const ZoneRule& zone, const Observer& observer, const CalendarDay& day,
                     const SunTimes& t) {
  struct Row {
    const char* name;
    const SunEvent& event;
    double elevationDeg;
    SunEdge edge;
  };
  const Row rows[] = {
      {"sunrise", t.sun.dawn, kStandardRiseElevationDeg, SunEdge::Dawn},
      {"sunset", t.sun.dusk, kStandardRiseElevationDeg, SunEdge::Dusk},
      {"civil dawn", t.civil.dawn, kCivilTwilightElevationDeg, SunEdge::Dawn},
      {"civil dusk", t.civil.dusk, kCivilTwilightElevationDeg, SunEdge::Dusk},
      {"nautical dawn", t.nautical.dawn, kNauticalTwilightElevationDeg, SunEdge::Dawn},
      {"nautical dusk", t.nautical.dusk, kNauticalTwilightElevationDeg, SunEdge::Dusk},
      {"astronomical dawn", t.astronomical.dawn, kAstronomicalTwilightElevationDeg, SunEdge::Dawn},
      {"astronomical dusk", t.astronomical.dusk, kAstronomicalTwilightElevationDeg, SunEdge::Dusk},
  };
  std::string line;
  for (const Row& r : rows) {
    if (r.event.occurs()) continue;
    const std::optional<DatedSunEvent> next =
        FindNearestCrossing(observer, day, r.elevationDeg, r.edge, 1);
    line.append(line.empty() ? "Next: " : ", ").append(r.name).append(" ");
    line.append(next ? DateAndTime(zone, observer, *next) : "not within a year");
  }
  return line;
}

}  // namespace

SunTimesReport PrepareSunTimesReport(const Settings& settings) {
  const std::unique_ptr<ZoneRule> zone = SettingsZone(settings);
  const Observer observer = DaySunObserver(settings, *zone);
  const CalendarDay day = SettingsDate(settings);
  const SunTimes times = ComputeSunTimes(observer, day);
  return {SettingsDateLine(settings, *zone),
          FormatSunTimes(SunTimesInForce(*zone, day, times), kLongNoCrossingWords),
          NextLine(*zone, observer, day, times)};
}

}  // namespace azelo
