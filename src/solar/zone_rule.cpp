#include "solar/zone_rule.hpp"

#include <cmath>

#include "solar/calendar.hpp"

namespace azelo {

namespace {

// No offset of the zone database is more than this far from zero (the largest
// are about 15 hours, in local mean times before 1900).
constexpr long long kOffsetBoundSeconds = 16 * 3600;

void AppendTwoDigits(std::string& out, long long v) {
  out += static_cast<char>('0' + v / 10 % 10);
  out += static_cast<char>('0' + v % 10);
}

class FixedZone : public ZoneRule {
 public:
  explicit FixedZone(double hours)
      : hours_(hours), seconds_(static_cast<long long>(std::llround(hours * 3600))) {}
  long long offsetAt(long long) const override { return seconds_; }
  std::optional<long long> nextChange(long long) const override { return std::nullopt; }
  double standardHours(const CalendarDay&) const override { return hours_; }
  std::optional<double> fixedHours() const override { return hours_; }
  std::string description() const override {
    std::string text = "UTC";
    AppendUtcOffset(text, seconds_);
    return text;
  }

 private:
  double hours_;
  long long seconds_;
};

}  // namespace

std::unique_ptr<ZoneRule> MakeFixedZone(double hours) { return std::make_unique<FixedZone>(hours); }

long long UtcOfLocal(const ZoneRule& zone, long long local) {
  // The instant lies within the offset bound of the local time; walk the offsets
  // in force over that span in order. An offset o fits when it is in force at
  // local - o; the first that fits is the earlier instant. Where none fits, the
  // local time lies in a gap: the offset before the change places it past it.
  long long from = local - kOffsetBoundSeconds;
  long long offset = zone.offsetAt(from);
  for (;;) {
    const std::optional<long long> change = zone.nextChange(from);
    const long long spanEnd = change && *change <= local + kOffsetBoundSeconds
                                  ? *change
                                  : local + kOffsetBoundSeconds + 1;
    const long long candidate = local - offset;
    if (candidate >= from && candidate < spanEnd) return candidate;
    if (spanEnd > local + kOffsetBoundSeconds) return candidate;  // no change near
    const long long nextOffset = zone.offsetAt(spanEnd);
    if (candidate >= spanEnd && local - nextOffset < spanEnd) return candidate;  // a gap
    from = spanEnd;
    offset = nextOffset;
  }
}

namespace {

// The offset in seconds at local noon of date.
long long NoonOffset(const ZoneRule& zone, const CalendarDay& date) {
  return zone.offsetAt(UtcOfLocal(zone, DaysSinceEpoch(date) * kSecondsPerDay + 12 * 3600));
}

}  // namespace

double NoonOffsetHours(const ZoneRule& zone, const CalendarDay& date) {
  if (const std::optional<double> fixed = zone.fixedHours()) return *fixed;
  return static_cast<double>(NoonOffset(zone, date)) / 3600;
}

double HoursInForce(const ZoneRule& zone, const CalendarDay& date, double hours) {
  if (zone.fixedHours()) return hours;
  const long long noonOffset = NoonOffset(zone, date);
  const long long instant =
      DaysSinceEpoch(date) * kSecondsPerDay + std::llround(hours * 3600) - noonOffset;
  return hours + static_cast<double>(zone.offsetAt(instant) - noonOffset) / 3600;
}

void AppendUtcOffset(std::string& out, long long offset) {
  out += offset < 0 ? '-' : '+';
  const long long magnitude = offset < 0 ? -offset : offset;
  AppendTwoDigits(out, magnitude / 3600);
  out += ':';
  AppendTwoDigits(out, magnitude / 60 % 60);
  if (magnitude % 60 != 0) {
    out += ':';
    AppendTwoDigits(out, magnitude % 60);
  }
}

}  // namespace azelo
