#include "cli/event_instants.hpp"

#include <cmath>

#include "solar/calendar.hpp"
#include "solar/sun_times_text.hpp"

namespace azelo::cli {

namespace {

void AppendTwoDigits(std::string& out, long long value) {
  out += static_cast<char>('0' + value / 10);
  out += static_cast<char>('0' + value % 10);
}

// Local date and "HH:MM" of an instant, separated by `between`.
void AppendLocalMinute(std::string& out, const ZoneRule& zone, long long utcSeconds, char between) {
  const long long local = utcSeconds + zone.offsetAt(utcSeconds);
  const long long day = FloorDiv(local, kSecondsPerDay);
  const long long minuteOfDay = (local - day * kSecondsPerDay) / 60;
  AppendIsoDate(out, DateOfDays(day));
  out += between;
  AppendTwoDigits(out, minuteOfDay / 60);
  out += ':';
  AppendTwoDigits(out, minuteOfDay % 60);
}

// ":SS" when the local time of a whole universal minute has seconds, as under an
// offset with seconds (Amsterdam's +00:19:32 until 1937), so that the text names
// the instant itself.
void AppendLocalSeconds(std::string& out, long long localSeconds) {
  const long long second = localSeconds - FloorDiv(localSeconds, 60) * 60;
  if (second == 0) return;
  out += ':';
  AppendTwoDigits(out, second);
}

}  // namespace

long long MinuteInstant(const CalendarDay& date, double zoneHours, double localHours) {
  const double minutes = std::round((localHours - zoneHours) * 60);
  return DaysSinceEpoch(date) * kSecondsPerDay + static_cast<long long>(minutes) * 60;
}

void AppendIsoMinute(std::string& out, const ZoneRule& zone, long long utcSeconds) {
  AppendLocalMinute(out, zone, utcSeconds, 'T');
  AppendLocalSeconds(out, utcSeconds + zone.offsetAt(utcSeconds));
  AppendUtcOffset(out, zone.offsetAt(utcSeconds));
}

std::string IsoMinute(const ZoneRule& zone, long long utcSeconds) {
  std::string text;
  AppendIsoMinute(text, zone, utcSeconds);
  return text;
}

std::string DateAndClock(const ZoneRule& zone, long long utcSeconds) {
  std::string text;
  AppendLocalMinute(text, zone, utcSeconds, ' ');
  return text;
}

std::string ClockOfDay(const ZoneRule& zone, const CalendarDay& date, long long utcSeconds) {
  const long long local = utcSeconds + zone.offsetAt(utcSeconds);
  const long long minutes = FloorDiv(local - DaysSinceEpoch(date) * kSecondsPerDay, 60);
  return SunClockText(static_cast<double>(minutes) / 60);
}

std::string OffsetText(const ZoneRule& zone, long long utcSeconds) {
  std::string text;
  AppendUtcOffset(text, zone.offsetAt(utcSeconds));
  return text;
}

bool DayHasTwoOffsets(const ZoneRule& zone, const CalendarDay& date) {
  if (zone.fixedHours()) return false;
  const long long start = UtcOfLocal(zone, DaysSinceEpoch(date) * kSecondsPerDay);
  const long long end = UtcOfLocal(zone, (DaysSinceEpoch(date) + 1) * kSecondsPerDay);
  const std::optional<long long> change = zone.nextChange(start);
  return change && *change < end;
}

bool DateSkipped(const ZoneRule& zone, const CalendarDay& date) {
  if (zone.fixedHours()) return false;
  const long long localNoon = DaysSinceEpoch(date) * kSecondsPerDay + 12 * 3600;
  const long long utc = UtcOfLocal(zone, localNoon);
  return utc + zone.offsetAt(utc) != localNoon &&
         FloorDiv(utc + zone.offsetAt(utc), kSecondsPerDay) != DaysSinceEpoch(date);
}

}  // namespace azelo::cli
