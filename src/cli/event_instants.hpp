#pragma once

#include <string>
#include <string_view>

#include "solar/observer.hpp"
#include "solar/zone_rule.hpp"

// Event times as the per-day commands write them: universal instants rounded to the
// minute, shown in the local time of the offset in force at each instant.
namespace azelo::cli {

// The universal instant, seconds since 1970 rounded to the whole minute, of a time
// given in hours after 0:00 of date in a zone offset of zoneHours.
long long MinuteInstant(const CalendarDay& date, double zoneHours, double localHours);

// "2026-10-25T02:30+01:00": the local date and time in force at the instant, with
// its offset (ISO 8601).
void AppendIsoMinute(std::string& out, const ZoneRule& zone, long long utcSeconds);
std::string IsoMinute(const ZoneRule& zone, long long utcSeconds);

// "2027-01-15 11:42": the local date and time in force at the instant.
std::string DateAndClock(const ZoneRule& zone, long long utcSeconds);

// The local clock of the instant counted from 0:00 of date: "07:15", "24:31" after
// the next midnight, "-00:30" before it.
std::string ClockOfDay(const ZoneRule& zone, const CalendarDay& date, long long utcSeconds);

// The offset in force at the instant, "+01:00".
std::string OffsetText(const ZoneRule& zone, long long utcSeconds);

// Whether the zone's offset changes within the local day of date.
bool DayHasTwoOffsets(const ZoneRule& zone, const CalendarDay& date);

// Whether a named zone's clocks skip the whole of date (Pacific/Apia on
// 2011-12-30): local noon of the date is not a time they show.
bool DateSkipped(const ZoneRule& zone, const CalendarDay& date);

}  // namespace azelo::cli
