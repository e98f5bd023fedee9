#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "radiance/radiance_tables.hpp"
#include "settings/settings.hpp"
#include "worksheet/table_columns.hpp"
#include "worksheet/table_row.hpp"

// The position table as CSV (RFC 4180): one header line naming each column of
// kTableColumns (worksheet/table_columns.hpp, which says what each holds), then
// one line per row, CR LF line ends, '.' as the decimal point whatever the locale;
// a value a row does not have (NaN) is an empty field. No field needs quoting (no
// commas, quotes or line breaks occur).
//
// The command line's `azelo table --format csv` streams TableCsvHeader() and one
// TableCsvWriter line per row; the window's Export CSV writes the rows of its last
// Run the same way (RunResultCsv, output/export_csv.hpp). Writing the file whole
// or not at all is the caller's (WriteFileAtomically).
namespace azelo {

// The header line, with its CR LF.
std::string_view TableCsvHeader();

// The time texts of table rows, kept between rows: the date text changes once a
// day and the offset text once per offset change, so most rows copy both. The
// per-day commands write their event instants with it too (putLocalMinute).
class TableTimeTexts {
 public:
  // Room a time text takes at most: "YYYY-MM-DDTHH:MM:SS" and "+HH:MM:SS".
  static constexpr std::size_t kMaxSize = 32;
  // Write at p and return the end: the local date and time with the offset
  // (AppendIsoLocalTime), or the universal date and time with 'Z'
  // (AppendIsoUtcTime).
  char* putLocal(char* p, long long utcSeconds, long long offsetSeconds);
  char* putUtc(char* p, long long utcSeconds);
  // The local date and time to the minute with the offset: "2026-10-25T02:30+01:00";
  // for a whole universal minute the seconds appear only under an offset with
  // seconds: "1925-06-01T03:44:32+00:19:32".
  char* putLocalMinute(char* p, long long utcSeconds, long long offsetSeconds);

 private:
  struct DateText {
    long long dayNumber = -(1LL << 62);
    char text[11] = {};  // "YYYY-MM-DDT"
  };
  // The date and "HH:MM" of seconds since 1970; the seconds of the minute go to
  // *second.
  char* putDateMinute(char* p, DateText& cache, long long seconds, long long* second);
  char* putDateTime(char* p, DateText& cache, long long seconds);
  char* putOffset(char* p, long long offsetSeconds);

  DateText local_, universal_;
  long long offset_ = 1LL << 62;
  char offsetText_[10] = {};
  std::size_t offsetSize_ = 0;
};

// Writes rows as CSV lines: each line straight into the output's characters, the
// numbers by the fast path of FixedText, the times from TableTimeTexts.
class TableCsvWriter {
 public:
  // Appends the CSV line (with CR LF) of one row.
  void appendRow(std::string& out, const TableRow& row);

 private:
  TableTimeTexts times_;
};

// Writes rows as JSON objects with the keys' literal texts made once, the times
// from TableTimeTexts (ASCII: nothing to escape) and the numbers as CSV writes them;
// the same bytes as the object JsonWriter would write member by member.
class TableJsonRowWriter {
 public:
  TableJsonRowWriter();
  // Appends the object of one row to text (the caller places it in its array).
  void appendObject(std::string& text, const TableRow& row);

 private:
  TableTimeTexts times_;
  std::string keys_[std::tuple_size_v<decltype(kTableColumns)>];  // "{\"key\":", ",\"key\":"
};

// "YYYY-MM-DD" of a date at p (room for 10 characters; AppendIsoDate's text) and
// the end.
char* PutIsoDate(char* p, const CalendarDay& date);

// The texts the CSV and JSON forms share.
// ISO 8601 local date and time with the offset: 2026-06-21T06:00:00-07:00.
void AppendIsoLocalTime(std::string& out, long long utcSeconds, long long offsetSeconds);
// ISO 8601 universal date and time: 2026-06-21T13:00:00Z.
void AppendIsoUtcTime(std::string& out, long long utcSeconds);
// Degrees to 0.01 (FixedText rounding, no padding).
void AppendDegrees(std::string& out, double degrees);
// A radiance in W/(m^2 sr) to 4 significant digits, fixed-point ("0" for zero).
void AppendRadiance(std::string& out, double wattsPerSquareMetreSteradian);
// A number column's CSV and JSON text.
void AppendColumnNumber(std::string& out, const TableColumn& column, double value);

}  // namespace azelo
