#pragma once

#include <memory>
#include <optional>
#include <string>

#include "solar/observer.hpp"

// How local civil time relates to universal time at a place: a fixed offset, or a
// named zone of the zone database with its clock changes (zoneinfo/).
//
// Instants are seconds since 1970-01-01 00:00 universal time; offsets are seconds,
// local = universal + offset.
namespace azelo {

class ZoneRule {
 public:
  virtual ~ZoneRule() = default;

  // Offset in force at a universal instant.
  virtual long long offsetAt(long long utcSeconds) const = 0;
  // The first instant after utcSeconds at which the offset changes; nullopt when it
  // never changes again.
  virtual std::optional<long long> nextChange(long long utcSeconds) const = 0;
  // The standard-time offset in hours on a date (no daylight saving time), which
  // the plausibility check against the longitude looks at.
  virtual double standardHours(const CalendarDay& date) const = 0;
  // Hours of a fixed zone; nullopt for a named zone.
  virtual std::optional<double> fixedHours() const = 0;
  // "UTC-07:00", "UTC+05:45", or the zone's name as given.
  virtual std::string description() const = 0;
};

// A fixed offset of `hours` (rounded to the second).
std::unique_ptr<ZoneRule> MakeFixedZone(double hours);

// The universal instant of a local civil time (seconds since 1970-01-01 00:00 of
// local time). A local time the clocks show twice gives its earlier instant; one
// the clocks skip (a gap) is moved forward by the length of the gap, to the time
// the clocks show at the instant the offset before the gap gives.
long long UtcOfLocal(const ZoneRule& zone, long long localSeconds);

// The offset in hours the zone shows at local noon of date: the clock a day's sun
// events are worked out in (a fixed zone's own hours).
double NoonOffsetHours(const ZoneRule& zone, const CalendarDay& date);

// A time of date in hours of NoonOffsetHours, in the local time of the offset in
// force at that instant: unchanged for a fixed zone and on days without a clock
// change; an event before a change at night reads the clock the zone showed then.
double HoursInForce(const ZoneRule& zone, const CalendarDay& date, double noonOffsetHours);

// Appends an offset as ISO 8601 shows it: "+01:00", "-09:30", and "+01:19:32" only
// when it has seconds.
void AppendUtcOffset(std::string& out, long long offsetSeconds);

}  // namespace azelo
