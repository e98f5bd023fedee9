#pragma once

#include <string>

#include "settings/settings.hpp"
#include "solar/sun_times.hpp"
#include "solar/sun_times_text.hpp"
#include "solar/zone_rule.hpp"

namespace azelo {

// What the Sun Times dialog shows.
struct SunTimesReport {
  std::string dateLine;  // the day and the zone the times are given in
  SunTimesTexts texts;   // "up all day" / "down all day" where a crossing is missing
  // Where crossings do not happen, the dates and times they next do: "Next: sunrise
  // 1996-01-15 11:35, sunset 1996-01-15 12:12"; empty when every crossing happens.
  std::string nextLine;
};

// The sun times of the settings' observer (Longitude, Latitude, the zone the sun
// computations use) on the settings' Month and Day in their Year; in a named zone
// (the Date and Zone dialog) each time in the zone's civil time then in force.
SunTimesReport PrepareSunTimesReport(const Settings& settings);

// The dialogs' date line of the settings: SunTimesDateLine for a fixed zone, else
// "Mar 31 2024, civil time of Europe/Berlin (+02:00)" (CivilTimeText).
std::string SettingsDateLine(const Settings& settings, const ZoneRule& zone);

// The times (in the day's offset at noon, NoonOffsetHours) each in the offset in
// force at it (HoursInForce); the day length stays the time that passes.
SunTimes SunTimesInForce(const ZoneRule& zone, const CalendarDay& day, SunTimes times);

// "Jun 21 1995, local standard time (zone -7)"; zones east of Greenwich carry "+",
// a zone of whole and part hours two decimals ("+5.75").
std::string SunTimesDateLine(const CalendarDay& day, double zoneHours);

}  // namespace azelo
