#include "output/table_csv.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>

#include "common/number_text.hpp"
#include "output/json_writer.hpp"
#include "solar/calendar.hpp"
#include "solar/zone_rule.hpp"
#include "worksheet/table_request.hpp"

namespace azelo {

namespace {

void PutTwo(std::string& out, long long v) {
  out += static_cast<char>('0' + v / 10 % 10);
  out += static_cast<char>('0' + v % 10);
}

// HH:MM:SS of seconds within a day.
void PutTimeOfDay(std::string& out, long long seconds) {
  PutTwo(out, seconds / 3600);
  out += ':';
  PutTwo(out, seconds / 60 % 60);
  out += ':';
  PutTwo(out, seconds % 60);
}

// YYYY-MM-DDTHH:MM:SS of seconds since 1970 (of universal or of local time).
void AppendDateTime(std::string& out, long long seconds) {
  const long long day = FloorDiv(seconds, kSecondsPerDay);
  AppendIsoDate(out, DateOfDays(day));
  out += 'T';
  PutTimeOfDay(out, seconds - day * kSecondsPerDay);
}

std::string MakeHeader() {
  std::string header;
  for (const TableColumn& c : kTableColumns) {
    if (!header.empty()) header += ',';
    header += c.key;
  }
  return header + "\r\n";
}

}  // namespace

std::string_view TableCsvHeader() {
  static const std::string header = MakeHeader();
  return header;
}

void AppendIsoLocalTime(std::string& out, long long utcSeconds, long long offsetSeconds) {
  AppendDateTime(out, utcSeconds + offsetSeconds);
  AppendUtcOffset(out, offsetSeconds);
}

void AppendIsoUtcTime(std::string& out, long long utcSeconds) {
  AppendDateTime(out, utcSeconds);
  out += 'Z';
}

void AppendDegrees(std::string& out, double degrees) { AppendFixedText(out, degrees, 0, 2); }

void AppendRadiance(std::string& out, double value) {
  if (value == 0) {
    out += '0';
    return;
  }
  AppendFixedText(out, value, 0, SignificantDecimals(std::fabs(value)));
}

void AppendColumnNumber(std::string& out, const TableColumn& column, double value) {
  if (column.format == ColumnFormat::Significant) {
    AppendRadiance(out, value);
  } else {
    AppendFixedText(out, value, 0, column.dataDecimals);
  }
}

namespace {

// "00" to "99".
constexpr char kTwoDigits[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// v from 0 to 99.
char* PutTwoDigits(char* p, long long v) {
  const char* d = kTwoDigits + 2 * v;
  p[0] = d[0];
  p[1] = d[1];
  return p + 2;
}

// The most a number field can take through the fast path.
constexpr std::size_t kNumberRoom = kFixedTextFastSize;

// A number column's text at p (room for kNumberRoom), or nullptr when only
// FixedText's exact expansion can tell (AppendColumnNumber then writes it).
char* PutColumnNumberFast(char* p, const TableColumn& column, double value) {
  if (column.format == ColumnFormat::Significant) {
    if (value == 0) {
      *p = '0';
      return p + 1;
    }
    return FixedTextFast(p, value, SignificantDecimals(std::fabs(value)));
  }
  return FixedTextFast(p, value, column.dataDecimals);
}

// One field of PutRowFields, the column known when compiling: its form and its
// value function are constants, so nothing is looked up per row.
template <std::size_t I, class Separator>
void PutField(std::string& out, char* buffer, char*& p, TableTimeTexts& times, const TableRow& row,
              const Separator& separator) {
  constexpr const TableColumn& c = kTableColumns[I];
  p = separator(p, I);
  if constexpr (c.format == ColumnFormat::LocalTime) {
    p = separator.afterTime(times.putLocal(p, row.utcSeconds, row.offsetSeconds));
  } else if constexpr (c.format == ColumnFormat::UtcTime) {
    p = separator.afterTime(times.putUtc(p, row.utcSeconds));
  } else {
    const double value = c.value(row);
    if (!std::isfinite(value)) {
      p = separator.missing(p);
    } else if (char* end = PutColumnNumberFast(p, c, value)) {
      p = end;
    } else {
      // The exact expansion may be long: what the buffer holds goes out, then it.
      out.append(buffer, p);
      AppendColumnNumber(out, c, value);
      p = buffer;
    }
  }
}

// Writes one row's fields with their separators into a character buffer with room
// for every field, and appends it to out in one piece. A number only the exact
// expansion can write goes through AppendColumnNumber.
template <class Separator>
void PutRowFields(std::string& out, TableTimeTexts& times, const TableRow& row,
                  const Separator& separator) {
  // A field's text and what the separator puts before and after it.
  constexpr std::size_t kRoom =
      (std::max(TableTimeTexts::kMaxSize, kNumberRoom) + Separator::kRoom) * kTableColumns.size();
  char buffer[kRoom];
  char* p = buffer;
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (PutField<I>(out, buffer, p, times, row, separator), ...);
  }
  (std::make_index_sequence<kTableColumns.size()>());
  out.append(buffer, p);
}

struct CsvSeparator {
  static constexpr std::size_t kRoom = 1;  // the comma
  char* operator()(char* p, std::size_t i) const {
    if (i > 0) *p++ = ',';
    return p;
  }
  char* missing(char* p) const { return p; }  // an empty field
  char* afterTime(char* p) const { return p; }
};

struct JsonSeparator {
  static constexpr std::size_t kRoom = 48;  // ,"key": and the quotes of a time
  const std::string* keys;
  char* operator()(char* p, std::size_t i) const {
    std::memcpy(p, keys[i].data(), keys[i].size());
    p += keys[i].size();
    // The times are strings.
    const ColumnFormat f = kTableColumns[i].format;
    if (f == ColumnFormat::LocalTime || f == ColumnFormat::UtcTime) *p++ = '"';
    return p;
  }
  char* missing(char* p) const {
    std::memcpy(p, "null", 4);
    return p + 4;
  }
  char* afterTime(char* p) const {
    *p = '"';
    return p + 1;
  }
};

// Every field's room holds its key's literal text in JSON (,"key": and the two
// quotes of a time: 6 characters besides the key, within 48).
constexpr bool KeysFitTheirRoom() {
  for (const TableColumn& c : kTableColumns) {
    if (c.key.size() > 42) return false;
  }
  return true;
}
static_assert(KeysFitTheirRoom());

}  // namespace

inline char* TableTimeTexts::putDateMinute(char* p, DateText& cache, long long seconds,
                                           long long* second) {
  const long long day = FloorDiv(seconds, kSecondsPerDay);
  if (cache.dayNumber != day) {
    PutIsoDate(cache.text, DateOfDays(day))[0] = 'T';
    cache.dayNumber = day;
  }
  std::memcpy(p, cache.text, sizeof cache.text);
  p += sizeof cache.text;
  const long long minute = (seconds - day * kSecondsPerDay) / 60;
  *second = seconds - day * kSecondsPerDay - minute * 60;
  p = PutTwoDigits(p, minute / 60);
  *p++ = ':';
  return PutTwoDigits(p, minute % 60);
}

inline char* TableTimeTexts::putDateTime(char* p, DateText& cache, long long seconds) {
  long long second = 0;
  p = putDateMinute(p, cache, seconds, &second);
  *p++ = ':';
  return PutTwoDigits(p, second);
}

inline char* TableTimeTexts::putOffset(char* p, long long offsetSeconds) {
  if (offsetSeconds != offset_) {
    std::string text;
    AppendUtcOffset(text, offsetSeconds);
    offsetSize_ = text.copy(offsetText_, sizeof offsetText_);
    offset_ = offsetSeconds;
  }
  // The whole text's room in one copy of a known size (a few moves); the caller's
  // room (kMaxSize) takes what is over.
  std::memcpy(p, offsetText_, sizeof offsetText_);
  return p + offsetSize_;
}

char* TableTimeTexts::putLocal(char* p, long long utcSeconds, long long offsetSeconds) {
  return putOffset(putDateTime(p, local_, utcSeconds + offsetSeconds), offsetSeconds);
}

char* TableTimeTexts::putLocalMinute(char* p, long long utcSeconds, long long offsetSeconds) {
  long long second = 0;
  p = putDateMinute(p, local_, utcSeconds + offsetSeconds, &second);
  if (second != 0) {
    // A whole universal minute under an offset with seconds: the seconds stay, so
    // the text names the instant.
    *p++ = ':';
    p = PutTwoDigits(p, second);
  }
  return putOffset(p, offsetSeconds);
}

char* TableTimeTexts::putUtc(char* p, long long utcSeconds) {
  p = putDateTime(p, universal_, utcSeconds);
  *p++ = 'Z';
  return p;
}

char* PutIsoDate(char* p, const CalendarDay& date) {
  if (date.year >= 0 && date.year <= 9999 && date.month >= 0 && date.month <= 99 && date.day >= 0 &&
      date.day <= 99) {
    p = PutTwoDigits(p, date.year / 100);
    p = PutTwoDigits(p, date.year % 100);
    *p++ = '-';
    p = PutTwoDigits(p, date.month);
    *p++ = '-';
    return PutTwoDigits(p, date.day);
  }
  std::string text;
  AppendIsoDate(text, date);
  return p + text.copy(p, 10);
}

void TableCsvWriter::appendRow(std::string& out, const TableRow& row) {
  PutRowFields(out, times_, row, CsvSeparator{});
  out += "\r\n";
}

TableJsonRowWriter::TableJsonRowWriter() {
  for (std::size_t i = 0; i < kTableColumns.size(); ++i) {
    keys_[i] = i == 0 ? "{" : ",";
    AppendJsonString(keys_[i], kTableColumns[i].key);
    keys_[i] += ':';
  }
}

void TableJsonRowWriter::appendObject(std::string& text, const TableRow& row) {
  PutRowFields(text, times_, row, JsonSeparator{keys_});
  text += '}';
}

}  // namespace azelo
