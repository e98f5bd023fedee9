#include "output/table_csv.hpp"

#include <algorithm>
#include <cmath>

#include "common/number_text.hpp"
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

// Decimals that give a radiance four significant digits: 0 from 1000 on, 3 from 1
// to 9.9995, and so on; a value that rounds up to a fifth digit takes one fewer.
int RadianceDecimals(double magnitude) {
  int decimals = 0;
  double limit = 999.95;  // below this, one more decimal still leaves four digits
  while (magnitude < limit && decimals < 16) {
    ++decimals;
    limit /= 10;
  }
  return decimals;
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
  AppendFixedText(out, value, 0, RadianceDecimals(std::fabs(value)));
}

void AppendColumnNumber(std::string& out, const TableColumn& column, double value) {
  if (column.format == ColumnFormat::Significant) {
    AppendRadiance(out, value);
  } else {
    AppendFixedText(out, value, 0, column.dataDecimals);
  }
}

const char* TableCsvWriter::dateText(DateText& cache, long long dayNumber) {
  if (cache.dayNumber != dayNumber) {
    std::string text;
    AppendIsoDate(text, DateOfDays(dayNumber));
    text += 'T';
    text.copy(cache.text, sizeof cache.text);
    cache.dayNumber = dayNumber;
  }
  return cache.text;
}

void TableCsvWriter::putTime(std::string& out, DateText& cache, long long seconds) {
  const long long day = FloorDiv(seconds, kSecondsPerDay);
  out.append(dateText(cache, day), sizeof cache.text);
  PutTimeOfDay(out, seconds - day * kSecondsPerDay);
}

void TableCsvWriter::appendRow(std::string& out, const TableRow& row) {
  bool first = true;
  for (const TableColumn& c : kTableColumns) {
    if (!first) out += ',';
    first = false;
    switch (c.format) {
      case ColumnFormat::LocalTime:
        putTime(out, local_, row.utcSeconds + row.offsetSeconds);
        AppendUtcOffset(out, row.offsetSeconds);
        break;
      case ColumnFormat::UtcTime:
        putTime(out, universal_, row.utcSeconds);
        out += 'Z';
        break;
      case ColumnFormat::Fixed:
      case ColumnFormat::Significant: {
        // A value the row does not have (NaN) is an empty field.
        const double value = c.value(row);
        if (std::isfinite(value)) AppendColumnNumber(out, c, value);
        break;
      }
    }
  }
  out += "\r\n";
}

}  // namespace azelo
