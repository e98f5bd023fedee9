#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "radiance/radiance_eval.hpp"
#include "radiance/radiance_tables.hpp"
#include "settings/settings.hpp"
#include "solar/observer.hpp"
#include "solar/solar_position.hpp"
#include "worksheet/table_columns.hpp"
#include "worksheet/table_row.hpp"
#include "worksheet/worksheet_lines.hpp"

// The rows of the position table as numbers, their worksheet texts and the block
// layout of the table. The window's Run and the command line's `azelo table` both
// build their tables from these pieces: the numbers come from ComputeTableRow, the
// fields from AppendRowFields, the order of header, rows and blank lines from
// LayOutTable.
namespace azelo {

// What every row of one table shares: the place (after the position guards), the
// calendar date the clock values count from, and the loaded radiance block.
struct TableDay {
  Observer observer;                         // its zoneHours is not read: the clocks are given
  CalendarDay date;                          // month, day and year the clock values count from
  int atmosphereModel = 0;                   // 0: no radiance data, every value 0
  const RadianceTables* radiance = nullptr;  // the model's block; unused for model 0
};

// Sun position and radiance for one time step.
//
// Given:
//   day          place, date and radiance block of the table
//   localClock   local clock value of the row, kept as given
//   globalClock  universal clock value of the same instant, relative to day's date
// Returned:
//   TableRow     both clocks, the sun (ToJ2000Days, ComputeSolarPosition) and the
//                radiance at zenith angle 90 - elevation (EvaluateRadiance)
TableRow ComputeTableRow(const TableDay& day, double localClock, double globalClock);

// The sun of one row as a formula gives it.
struct TableSun {
  SolarPosition position;            // azimuth and the elevation the table shows
  double geometricElevationDeg = 0;  // without refraction: the air mass's
  double declinationDeg = 0;
  double equationOfTimeMin = 0;
};

// The same row for a sun computed elsewhere (the reference algorithm): the clocks,
// that sun, the air mass of its geometric elevation and the radiance at zenith
// angle 90 - its elevation.
TableRow ComputeTableRowWithSun(const TableDay& day, double localClock, double globalClock,
                                const TableSun& sun);

// Whether some number field of a row, in any form it is written in (CSV and JSON:
// the column's format; the worksheet, its saved file and `--format text`: the
// worksheet decimals), lies so near a point where its text changes (a rounding
// boundary, the sign, a change of the significant decimals) that a slightly
// different sun could write it differently. The margin is 1e-4 of the last printed
// digit, and never less than leastMargin(column index) in the column's unit: the
// most the column may move for the sun's difference (TableDayRows gives 10 times
// its slope per degree times kAlmanacBlockBound). A value of exactly 0 counts as
// near unless zeroIsExact(column index) says that it is 0 for every sun near the
// row's (the night, a table without radiance). NaN (the air mass at night) and the
// time columns are not checked.
template <class ZeroIsExact, class LeastMargin>
bool RowNearTextChange(const TableRow& row, ZeroIsExact&& zeroIsExact, LeastMargin&& leastMargin);

// The most the quadratic interpolation of EvaluateRadiance over the tables moves per
// degree of zenith angle in one band (the tables' unit), anywhere.
double RadianceSlope(const RadianceTables& tables, int band);

namespace detail {
bool NearFixedTextChange(double value, int decimals, double leastMargin);
bool NearSignificantTextChange(double value, double leastMargin);
}  // namespace detail

template <class ZeroIsExact, class LeastMargin>
bool RowNearTextChange(const TableRow& row, ZeroIsExact&& zeroIsExact, LeastMargin&& leastMargin) {
  for (std::size_t i = 0; i < kTableColumns.size(); ++i) {
    const TableColumn& c = kTableColumns[i];
    if (c.format == ColumnFormat::LocalTime || c.format == ColumnFormat::UtcTime) continue;
    const double v = c.value(row);
    if (v != v) continue;
    if (v == 0) {
      if (zeroIsExact(i)) continue;
      return true;
    }
    const double least = leastMargin(i);
    if (c.format == ColumnFormat::Significant
            ? detail::NearSignificantTextChange(v, least)
            : detail::NearFixedTextChange(v, c.dataDecimals, least)) {
      return true;
    }
    if (c.inWorksheet() && detail::NearFixedTextChange(v, c.worksheetDecimals, least)) {
      return true;
    }
  }
  return false;
}

// Number of rows of a table from startHour to stopHour (local, whole hours) in steps
// of incrementMinutes, both ends included: rounded half to even, at least 3 (also
// for a stop before the start or a zero increment), at most 32767.
int TableRowCount(int startHour, int stopHour, int incrementMinutes);
// The same count for a span of real time: spanMinutes / incrementMinutes + 1 rows.
int TableRowCountOfMinutes(double spanMinutes, int incrementMinutes);

// Local minutes since 0:00 of the date of row i (1-based).
inline long long RowLocalMinutes(int startHour, int incrementMinutes, int i) {
  return startHour * 60LL + static_cast<long long>(i - 1) * incrementMinutes;
}

// Clock value of a whole number of minutes: 100 x hours + minutes, the hours
// truncated toward zero as the worksheet's local time column counts them.
inline double LocalClockOfMinutes(long long minutes) {
  const long long hours = minutes / 60;
  return static_cast<double>(100 * hours + (minutes - 60 * hours));
}

// Appends the number fields of a result row, one per worksheet column of
// kTableColumns, each exactly 7 characters as the worksheet stores them
// (FixedText of the column's value with its decimals, cut to 7): local time,
// global time wrapped into one day, azimuth and elevation (whole degrees),
// visible, UV-A and UV-B radiance in W/(m^2 sr) with 0, 1 and 3 decimals.
void AppendRowFields(std::string& out, const TableRow& row);
inline constexpr std::size_t kRowFieldsLength = kWorksheetColumnCount * kFieldWidth;

// Field 8 of a block's rows, by position in the block: the date, the latitude, the
// longitude, the atmosphere label (" No Atm" for model 0), the zone (blanks but for
// a named zone, DayParameterTexts) and then blanks. Each text is as the worksheet
// stores it (cut to 7 characters).
using ParameterTexts = std::array<std::string, 6>;
ParameterTexts ObserverParameterTexts(int day, int month, double latitudeDeg,
                                      std::string_view latitudeHemisphere, double longitudeDeg,
                                      std::string_view longitudeHemisphere, int atmosphereModel);

// The block layout of a table: 17 rows per block, each block after the first
// preceded by a blank line and the header, and the first four rows of a block
// showing the observer parameters.
class TableBlocks {
 public:
  // BlockRow of a block's first result row and the last one a block holds.
  static constexpr std::int16_t kFirstBlockRow = 4;
  static constexpr std::int16_t kLastBlockRow = 20;

  // Moves to the next row; true when that row begins a new block after the first,
  // so that a blank line and the header come before it.
  bool advance() {
    if (++blockRow_ > kLastBlockRow) {
      blockRow_ = kFirstBlockRow;
      return true;
    }
    return false;
  }
  // Position of the current row in its block, 4..20 (3 before the first row).
  std::int16_t blockRow() const { return blockRow_; }
  // Index of the current row's field-8 text in ParameterTexts.
  std::size_t parameterIndex() const {
    return static_cast<std::size_t>(std::min(blockRow_ - kFirstBlockRow, 5));
  }

 private:
  std::int16_t blockRow_ = 3;  // after the first header
};

// Lays out one whole table in worksheet order: the header, the rows with a blank
// line and the header before every 18th, 35th ... row, and a closing blank line.
//
// Given:
//   rows        number of result rows
//   parameters  field-8 texts (ObserverParameterTexts)
//   rowFields   rowFields(i, out) appends the 49 characters of row i (1-based)
//               (AppendRowFields of that row's TableRow)
//   sink        sink(fields, isResultRow) takes each line; returning false ends
//               the table at once (that line and the closing blank line are not
//               taken)
//   blockRow    if not null, follows the block position (TableBlocks::blockRow)
//               line by line, as the window keeps it
// Returned:
//   true when every line was taken
template <class RowFields, class Sink>
bool LayOutTable(int rows, const ParameterTexts& parameters, RowFields&& rowFields, Sink&& sink,
                 std::int16_t* blockRow = nullptr) {
  for (const WorksheetFields& header : kHeaderLines) {
    if (!sink(header, false)) return false;
  }
  TableBlocks blocks;
  if (blockRow) *blockRow = blocks.blockRow();
  std::string texts;
  texts.reserve(kRowFieldsLength);
  for (int i = 1; i <= rows; ++i) {
    const bool newBlock = blocks.advance();
    if (blockRow) *blockRow = blocks.blockRow();
    if (newBlock) {
      if (!sink(kBlankLine, false)) return false;
      for (const WorksheetFields& header : kHeaderLines) {
        if (!sink(header, false)) return false;
      }
    }
    texts.clear();
    rowFields(i, texts);
    WorksheetFields fields;
    for (std::size_t k = 0; k + 1 < kFieldCount; ++k) {
      fields[k] = std::string_view(texts).substr(k * kFieldWidth, kFieldWidth);
    }
    fields[kFieldCount - 1] = parameters[blocks.parameterIndex()];
    if (!sink(fields, true)) return false;
  }
  return sink(kBlankLine, false);
}

// Universal clock value of a local clock value as the Run forms it: for whole-hour
// zones localClock - 100 x zone; a fractional zone (5.5, 5.75) shifts by its minutes.
double RunGlobalClock(double localClock, double timeZoneHours);

}  // namespace azelo
