#include "zoneinfo/system_zone.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "common/ascii_case.hpp"
#include "common/regular_file.hpp"
#include "solar/calendar.hpp"

namespace azelo {

namespace {

// TZif files of the database are a few kilobytes; anything far larger is not one.
constexpr std::size_t kMaxZoneFileBytes = 1 << 20;
// No place's clock is further than this from universal time (the database's own
// offsets stay within -12 and +14 hours): a local-time type or a rule outside it
// is a damaged file.
constexpr long long kMaxOffsetSeconds = 26 * 3600;
// A rule's change may lie up to 167 hours from midnight of its day (RFC 8536's
// bound; Gaza's rule changes at "50" hours).
constexpr long long kMaxRuleTimeSeconds = 167 * 3600;

// A POSIX TZ rule date: Mm.w.d (month, week 1..5 with 5 the last, weekday 0 =
// Sunday), Jn (day 1..365, no leap day) or n (day 0..365), and the local time of
// the change in seconds (may be negative or past 24 h).
struct RuleDate {
  char kind = 'M';
  int month = 0, week = 0, weekday = 0, day = 0;
  long long time = 7200;
};

// The TZ string of the file's footer: standard offset, and when there is daylight
// saving time its offset and the two changes. Offsets here are local - universal.
struct PosixRule {
  long long stdOffset = 0;
  bool hasDst = false;
  long long dstOffset = 0;
  RuleDate start, end;
};

class Reader {
 public:
  Reader(std::string_view text) : text_(text) {}
  bool done() const { return pos_ >= text_.size(); }
  char peek() const { return done() ? '\0' : text_[pos_]; }
  bool take(char c) {
    if (peek() != c) return false;
    ++pos_;
    return true;
  }
  // A zone abbreviation: letters, or <...> quoted.
  bool name() {
    if (take('<')) {
      while (!done() && peek() != '>') ++pos_;
      return take('>');
    }
    const std::size_t start = pos_;
    while (!done() && ((peek() >= 'A' && peek() <= 'Z') || (peek() >= 'a' && peek() <= 'z'))) {
      ++pos_;
    }
    return pos_ - start >= 3;
  }
  bool number(int& value) {
    if (peek() < '0' || peek() > '9') return false;
    value = 0;
    while (peek() >= '0' && peek() <= '9') {
      value = value * 10 + (text_[pos_++] - '0');
      if (value > 1000000) return false;
    }
    return true;
  }
  // [+-]hh[:mm[:ss]] in seconds.
  bool time(long long& seconds) {
    const bool negative = take('-');
    if (!negative) take('+');
    int h = 0, m = 0, s = 0;
    if (!number(h)) return false;
    if (take(':') && !number(m)) return false;
    if (take(':') && !number(s)) return false;
    seconds = (negative ? -1 : 1) * (h * 3600LL + m * 60LL + s);
    return true;
  }
  bool ruleDate(RuleDate& d) {
    if (take('M')) {
      d.kind = 'M';
      if (!number(d.month) || !take('.') || !number(d.week) || !take('.') || !number(d.weekday))
        return false;
      if (d.month < 1 || d.month > 12 || d.week < 1 || d.week > 5 || d.weekday > 6) return false;
    } else if (take('J')) {
      d.kind = 'J';
      if (!number(d.day) || d.day < 1 || d.day > 365) return false;
    } else {
      d.kind = 'n';
      if (!number(d.day) || d.day > 365) return false;
    }
    d.time = 7200;
    if (take('/') && !time(d.time)) return false;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// POSIX offsets count west positive: "CET-1" is one hour ahead of universal time.
bool ParsePosixRule(std::string_view text, PosixRule& rule) {
  Reader r(text);
  long long west = 0;
  if (!r.name() || !r.time(west)) return false;
  rule.stdOffset = -west;
  if (r.done()) return true;
  if (!r.name()) return false;
  rule.hasDst = true;
  rule.dstOffset = rule.stdOffset + 3600;
  if (r.peek() != ',' && !r.done()) {
    if (!r.time(west)) return false;
    rule.dstOffset = -west;
  }
  if (!r.take(',') || !r.ruleDate(rule.start) || !r.take(',') || !r.ruleDate(rule.end)) {
    return false;
  }
  return r.done();
}

// Whether the rule's offsets and change times are within the bounds of any zone.
bool PosixRuleInBounds(const PosixRule& rule) {
  const auto within = [](long long value, long long bound) {
    return value >= -bound && value <= bound;
  };
  if (!within(rule.stdOffset, kMaxOffsetSeconds)) return false;
  if (!rule.hasDst) return true;
  return within(rule.dstOffset, kMaxOffsetSeconds) &&
         within(rule.start.time, kMaxRuleTimeSeconds) && within(rule.end.time, kMaxRuleTimeSeconds);
}

// Local seconds since 1970 of a rule date's change in a year (local time of the
// offset in force before the change).
long long RuleLocalSeconds(const RuleDate& d, int year) {
  long long day = 0;
  if (d.kind == 'M') {
    const long long first = DaysSinceEpoch({d.month, 1, year});
    const int firstWeekday = static_cast<int>(((first % 7) + 7 + 4) % 7);  // 1970-01-01: Thursday
    const CalendarDay next =
        d.month == 12 ? CalendarDay{1, 1, year + 1} : CalendarDay{d.month + 1, 1, year};
    const long long nextFirst = DaysSinceEpoch(next);
    long long date = first + (d.weekday - firstWeekday + 7) % 7 + 7 * (d.week - 1);
    while (date >= nextFirst) date -= 7;  // week 5: the last such weekday
    day = date;
  } else if (d.kind == 'J') {
    // Day 1..365, February 29 never counted.
    long long n = d.day - 1;
    if (IsLeapYear(year) && d.day >= 60) ++n;
    day = DaysSinceEpoch({1, 1, year}) + n;
  } else {
    day = DaysSinceEpoch({1, 1, year}) + d.day;
  }
  return day * kSecondsPerDay + d.time;
}

struct LocalType {
  long long offset = 0;
  bool isDst = false;
};

class NamedZone : public ZoneRule {
 public:
  NamedZone(std::string name, std::vector<long long> times, std::vector<std::uint8_t> indices,
            std::vector<LocalType> types, std::optional<PosixRule> rule)
      : name_(std::move(name)),
        times_(std::move(times)),
        indices_(std::move(indices)),
        types_(std::move(types)),
        rule_(std::move(rule)) {}

  long long offsetAt(long long utc) const override { return typeAt(utc).offset; }

  std::optional<long long> nextChange(long long utc) const override {
    // Listed changes first; a listed change that keeps the offset is skipped.
    auto it = std::upper_bound(times_.begin(), times_.end(), utc);
    long long current = offsetAt(utc);
    for (; it != times_.end(); ++it) {
      if (types_[indices_[static_cast<std::size_t>(it - times_.begin())]].offset != current) {
        return *it;
      }
    }
    if (!rule_ || !rule_->hasDst) return std::nullopt;
    const long long from = std::max(utc, times_.empty() ? utc : times_.back());
    const int year = DateOfDays(FloorDiv(from, kSecondsPerDay)).year;
    for (int y = year - 1; y <= year + 2; ++y) {
      for (const long long change : RuleChanges(y)) {
        if (change > utc && RuleTypeAt(change).offset != current) return change;
      }
    }
    return std::nullopt;
  }

  double standardHours(const CalendarDay& date) const override {
    const long long noon = DaysSinceEpoch(date) * kSecondsPerDay + kSecondsPerDay / 2;
    if (rule_ && (times_.empty() || noon >= times_.back())) return rule_->stdOffset / 3600.0;
    // The latest listed standard-time type in force at or before the date.
    auto it = std::upper_bound(times_.begin(), times_.end(), noon);
    while (it != times_.begin()) {
      --it;
      const LocalType& t = types_[indices_[static_cast<std::size_t>(it - times_.begin())]];
      if (!t.isDst) return t.offset / 3600.0;
    }
    return FirstStandardType().offset / 3600.0;
  }

  std::optional<double> fixedHours() const override { return std::nullopt; }
  std::string description() const override { return name_; }

 private:
  const LocalType& FirstStandardType() const {
    for (const LocalType& t : types_) {
      if (!t.isDst) return t;
    }
    return types_.front();
  }

  LocalType typeAt(long long utc) const {
    // Before the first listed change the first type holds.
    if (times_.empty() || utc < times_.front()) {
      if (times_.empty() && rule_) return RuleTypeAt(utc);
      return types_.front();
    }
    if (utc >= times_.back() && rule_) return RuleTypeAt(utc);
    const auto it = std::upper_bound(times_.begin(), times_.end(), utc);
    return types_[indices_[static_cast<std::size_t>(it - times_.begin() - 1)]];
  }

  // The universal instants of the rule's two changes in a year: daylight saving
  // time starts at local standard time, ends at local daylight time.
  std::array<long long, 2> RuleChanges(int year) const {
    const long long start = RuleLocalSeconds(rule_->start, year) - rule_->stdOffset;
    const long long end = RuleLocalSeconds(rule_->end, year) - rule_->dstOffset;
    return {std::min(start, end), std::max(start, end)};
  }

  LocalType RuleTypeAt(long long utc) const {
    if (!rule_->hasDst) return {rule_->stdOffset, false};
    const int year = DateOfDays(FloorDiv(utc + rule_->stdOffset, kSecondsPerDay)).year;
    const long long start = RuleLocalSeconds(rule_->start, year) - rule_->stdOffset;
    const long long end = RuleLocalSeconds(rule_->end, year) - rule_->dstOffset;
    // Northern rules start before they end within a year; southern ones the other
    // way round, with daylight saving time over the new year.
    const bool dst = start < end ? (utc >= start && utc < end) : (utc >= start || utc < end);
    return dst ? LocalType{rule_->dstOffset, true} : LocalType{rule_->stdOffset, false};
  }

  std::string name_;
  std::vector<long long> times_;
  std::vector<std::uint8_t> indices_;
  std::vector<LocalType> types_;
  std::optional<PosixRule> rule_;
};

bool PlainZoneName(std::string_view name) {
  if (name.empty() || name.size() > 255 || name.front() == '/' || name.front() == '.') return false;
  if (name.find("..") != std::string_view::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '_' || c == '+' || c == '-' || c == '.';
  });
}

class Bytes {
 public:
  explicit Bytes(std::string_view data) : data_(data) {}
  bool has(std::size_t n) const { return pos_ + n <= data_.size(); }
  std::size_t pos() const { return pos_; }
  void skip(std::size_t n) { pos_ += n; }
  std::int64_t be(int n) {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | static_cast<unsigned char>(data_[pos_++]);
    if (n == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    return static_cast<std::int64_t>(v);
  }
  std::uint8_t byte() { return static_cast<std::uint8_t>(data_[pos_++]); }
  std::string_view rest() const { return data_.substr(pos_); }

 private:
  std::string_view data_;
  std::size_t pos_ = 0;
};

struct Counts {
  std::int64_t isut, isstd, leap, time, type, chars;
};

bool ReadHeader(Bytes& b, char& version, Counts& c) {
  if (!b.has(44) || b.rest().substr(0, 4) != "TZif") return false;
  b.skip(4);
  version = static_cast<char>(b.byte());
  b.skip(15);
  c = {b.be(4), b.be(4), b.be(4), b.be(4), b.be(4), b.be(4)};
  return c.isut >= 0 && c.isstd >= 0 && c.leap >= 0 && c.time >= 0 && c.type >= 1 &&
         c.type <= 256 && c.chars >= 0;
}

std::size_t BlockSize(const Counts& c, int timeBytes) {
  return static_cast<std::size_t>(c.time * timeBytes + c.time + c.type * 6 + c.chars +
                                  c.leap * (timeBytes + 4) + c.isstd + c.isut);
}

}  // namespace

std::string ZoneDatabaseFolder() {
  const char* dir = std::getenv("TZDIR");
  return dir && *dir ? std::string(dir) : std::string("/usr/share/zoneinfo");
}

namespace {

// The zone of the TZif file's bytes; nullptr when they are no valid zone file.
std::unique_ptr<ZoneRule> ReadZoneFile(std::string_view name, std::string_view data) {
  Bytes b(data);
  char version = 0;
  Counts c{};
  if (!ReadHeader(b, version, c)) return nullptr;
  int timeBytes = 4;
  if (version >= '2') {
    // The second header and its 64-bit block follow the first block.
    if (!b.has(BlockSize(c, 4))) return nullptr;
    b.skip(BlockSize(c, 4));
    if (!ReadHeader(b, version, c)) return nullptr;
    timeBytes = 8;
  }
  if (!b.has(BlockSize(c, timeBytes))) return nullptr;
  std::vector<long long> times(static_cast<std::size_t>(c.time));
  for (long long& t : times) t = b.be(timeBytes);
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(c.time));
  for (std::uint8_t& i : indices) {
    i = b.byte();
    if (i >= c.type) return nullptr;
  }
  std::vector<LocalType> types(static_cast<std::size_t>(c.type));
  for (LocalType& t : types) {
    t.offset = b.be(4);
    t.isDst = b.byte() != 0;
    b.skip(1);
    if (t.offset < -kMaxOffsetSeconds || t.offset > kMaxOffsetSeconds) return nullptr;
  }
  if (!std::is_sorted(times.begin(), times.end())) return nullptr;
  b.skip(static_cast<std::size_t>(c.chars + c.leap * (timeBytes + 4) + c.isstd + c.isut));

  // The footer of a version 2 file: the rule for the years after the last listed
  // change between two newlines, empty when there is none. A footer that is not
  // such a rule, or whose offsets or times no zone has, makes the file damaged: the
  // times it would give are wrong.
  std::optional<PosixRule> rule;
  if (timeBytes == 8) {
    const std::string_view footer = b.rest();
    const std::size_t end = footer.find('\n', 1);
    if (footer.empty() || footer.front() != '\n' || end == std::string_view::npos) return nullptr;
    if (end > 1) {
      PosixRule parsed;
      if (!ParsePosixRule(footer.substr(1, end - 1), parsed) || !PosixRuleInBounds(parsed)) {
        return nullptr;
      }
      rule = parsed;
    }
  }
  return std::make_unique<NamedZone>(std::string(name), std::move(times), std::move(indices),
                                     std::move(types), rule);
}

}  // namespace

std::unique_ptr<ZoneRule> MakeNamedZone(std::string_view name, std::string* damage) {
  if (damage) damage->clear();
  if (!PlainZoneName(name)) return nullptr;
  const std::string path = ZoneDatabaseFolder() + "/" + std::string(name);
  std::string data;
  const FileStatus status = ReadRegularFile(path, kMaxZoneFileBytes, data);
  // A file that does not begin as a zone file (the database's zone.tab) names no zone.
  if ((status != FileStatus::Ok && status != FileStatus::TooLarge) || !data.starts_with("TZif")) {
    return nullptr;
  }
  std::unique_ptr<ZoneRule> zone;
  if (status == FileStatus::Ok) zone = ReadZoneFile(name, data);
  if (!zone && damage) *damage = "the zone file '" + path + "' is damaged";
  return zone;
}

std::optional<std::string> ZoneNameSpelling(std::string_view name) {
  if (!PlainZoneName(name)) return std::nullopt;
  std::string folder = ZoneDatabaseFolder();
  std::string spelled;
  while (!name.empty()) {
    const std::size_t slash = name.find('/');
    const std::string_view part = name.substr(0, slash);
    name.remove_prefix(slash == std::string_view::npos ? name.size() : slash + 1);
    std::error_code ec;
    std::optional<std::string> found;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
      const std::string entry = it->path().filename().string();
      if (entry == part) {
        found = entry;
        break;
      }
      if (!found && EqualsIgnoringCase(entry, part)) found = entry;
    }
    if (!found) return std::nullopt;
    folder += "/" + *found;
    spelled += (spelled.empty() ? "" : "/") + *found;
  }
  return spelled;
}

}  // namespace azelo
