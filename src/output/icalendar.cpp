#include "output/icalendar.hpp"

#include <cstdlib>

#include "solar/calendar.hpp"

namespace azelo {
namespace {

constexpr std::size_t kLineOctets = 75;

void AppendDigits(std::string& out, long long value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

// "YYYYMMDDTHHMMSS" of seconds since 1970 of some clock.
std::string Stamp(long long seconds) {
  const long long day = FloorDiv(seconds, kSecondsPerDay);
  const long long s = seconds - day * kSecondsPerDay;
  const CalendarDay date = DateOfDays(day);
  std::string out;
  AppendDigits(out, date.year, 4);
  AppendDigits(out, date.month, 2);
  AppendDigits(out, date.day, 2);
  out += 'T';
  AppendDigits(out, s / 3600, 2);
  AppendDigits(out, s / 60 % 60, 2);
  AppendDigits(out, s % 60, 2);
  return out;
}

// "+0100", "-0930", "+011932" (UTC-OFFSET, 3.3.14).
std::string IcsOffset(long long offsetSeconds) {
  std::string out(1, offsetSeconds < 0 ? '-' : '+');
  const long long m = std::llabs(offsetSeconds);
  AppendDigits(out, m / 3600, 2);
  AppendDigits(out, m / 60 % 60, 2);
  if (m % 60 != 0) AppendDigits(out, m % 60, 2);
  return out;
}

void AppendPart(std::string& out, const ZoneRule& zone, long long atUtc, long long fromOffset,
                long long toOffset) {
  const long long localAt = atUtc + fromOffset;
  const bool daylight =
      static_cast<double>(toOffset) >
      zone.standardHours(DateOfDays(FloorDiv(atUtc + toOffset, kSecondsPerDay))) * 3600 + 0.5;
  const char* kind = daylight ? "DAYLIGHT" : "STANDARD";
  AppendIcsLine(out, std::string("BEGIN:") + kind);
  AppendIcsLine(out, "DTSTART:" + Stamp(localAt));
  AppendIcsLine(out, "TZOFFSETFROM:" + IcsOffset(fromOffset));
  AppendIcsLine(out, "TZOFFSETTO:" + IcsOffset(toOffset));
  AppendIcsLine(out, std::string("END:") + kind);
}

}  // namespace

void AppendIcsLine(std::string& out, std::string_view line) {
  std::size_t room = kLineOctets;
  while (line.size() > room) {
    std::size_t cut = room;
    // Back up to the first byte of a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    out.append(line.substr(0, cut)).append("\r\n ");
    line.remove_prefix(cut);
    room = kLineOctets - 1;
  }
  out.append(line).append("\r\n");
}

std::string IcsText(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    if (ch == '\\' || ch == ';' || ch == ',') {
      out += '\\';
      out += ch;
    } else if (ch == '\n') {
      out += "\\n";
    } else if (ch != '\r') {
      out += ch;
    }
  }
  return out;
}

std::string IcsUtc(long long utcSeconds) { return Stamp(utcSeconds) + "Z"; }

std::string IcsLocal(const ZoneRule& zone, long long utcSeconds) {
  return Stamp(utcSeconds + zone.offsetAt(utcSeconds));
}

std::string IcsDuration(long long seconds) {
  const long long minutes = (seconds < 0 ? 0 : seconds) / 60;
  std::string out = "PT";
  if (minutes >= 60) out += std::to_string(minutes / 60) + "H";
  if (minutes % 60 != 0 || minutes < 60) out += std::to_string(minutes % 60) + "M";
  return out;
}

void AppendVTimeZone(std::string& out, const ZoneRule& zone, std::string_view tzid,
                     long long fromUtc, long long toUtc) {
  AppendIcsLine(out, "BEGIN:VTIMEZONE");
  AppendIcsLine(out, "TZID:" + std::string(tzid));
  // The offset in force at the start, as a part that begins a day before it.
  const long long start = fromUtc - kSecondsPerDay;
  const long long first = zone.offsetAt(start);
  AppendPart(out, zone, start, first, first);
  long long at = start;
  long long before = first;
  while (const std::optional<long long> change = zone.nextChange(at)) {
    if (*change > toUtc) break;
    const long long after = zone.offsetAt(*change);
    AppendPart(out, zone, *change, before, after);
    before = after;
    at = *change;
  }
  AppendIcsLine(out, "END:VTIMEZONE");
}

}  // namespace azelo
