#pragma once

#include <string>
#include <string_view>

#include "solar/zone_rule.hpp"

// The pieces of an iCalendar file (RFC 5545): content lines folded at 75 octets,
// escaped texts, date-times in UTC or in a zone with its VTIMEZONE.
namespace azelo {

// Appends one content line ("NAME;PARAM=x:value") and its CRLF, folded so that no
// line is longer than 75 octets: a longer line goes on after a CRLF and one blank,
// never inside a UTF-8 character (RFC 5545, 3.1).
void AppendIcsLine(std::string& out, std::string_view line);

// A TEXT value with its backslash, semicolon, comma and line feed escaped (3.3.11).
std::string IcsText(std::string_view text);

// "20261210T071500Z": a UTC date-time (3.3.5, form 2).
std::string IcsUtc(long long utcSeconds);

// "20261210T081500": the local date-time of the offset in force at the instant,
// for a property with TZID (3.3.5, form 3).
std::string IcsLocal(const ZoneRule& zone, long long utcSeconds);

// "PT1H12M": a duration of whole minutes (3.3.6).
std::string IcsDuration(long long seconds);

// Appends the VTIMEZONE of a zone for the instants fromUtc..toUtc: one STANDARD or
// DAYLIGHT part for the offset in force at fromUtc and one for every change of
// offset up to toUtc, each with the offsets before and after it (3.6.5). A part is
// DAYLIGHT when its offset is ahead of the zone's standard offset.
void AppendVTimeZone(std::string& out, const ZoneRule& zone, std::string_view tzid,
                     long long fromUtc, long long toUtc);

}  // namespace azelo
