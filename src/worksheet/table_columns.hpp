#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "worksheet/table_row.hpp"

// The columns of the position table, in order: every face of the table (the
// worksheet with its saved file, print and clipboard; CSV; JSON; the graphs) reads
// this one list. A new column is one entry here plus its value in TableRow.
namespace azelo {

// The tables hold radiance in W/(cm^2 sr); the worksheet and the exports show
// W/(m^2 sr).
inline constexpr double kRadianceDisplayFactor = 10000;

// How a column's value is written in CSV and JSON.
enum class ColumnFormat {
  LocalTime,    // ISO 8601 local date and time with offset: 2026-06-21T06:00:00-07:00
  UtcTime,      // ISO 8601 universal date and time: 2026-06-21T13:00:00Z
  Fixed,        // fixed-point with dataDecimals decimals
  Significant,  // four significant digits, fixed-point ("0" for zero)
};

struct TableColumn {
  std::string_view key;   // CSV header name and JSON key
  std::string_view unit;  // for the reader: "", "deg", "W/(m^2 sr)"
  // The worksheet's two header fields (7 characters each); empty when the
  // worksheet does not show the column.
  std::string_view header1, header2;
  int worksheetDecimals;  // decimals of the worksheet field
  ColumnFormat format;    // CSV and JSON form
  int dataDecimals;       // decimals of a Fixed column in CSV and JSON
  // The number the worksheet shows (a clock value for the times) and, for the
  // number columns, the value CSV and JSON write: NaN when the row has none (an
  // empty CSV field, JSON null).
  double (*value)(const TableRow& row);

  constexpr bool inWorksheet() const { return !header1.empty(); }
};

inline constexpr std::array kTableColumns = {
    TableColumn{"local_time", "", "  Local", "   time", 0, ColumnFormat::LocalTime, 0,
                [](const TableRow& r) { return r.localClock; }},
    TableColumn{"utc_time", "", " Global", "   time", 0, ColumnFormat::UtcTime, 0,
                [](const TableRow& r) { return WrapClock(r.globalClock); }},
    TableColumn{"azimuth_deg", "deg", "  Solar", "  Azim.", 0, ColumnFormat::Fixed, 2,
                [](const TableRow& r) { return r.sun.Azimuth; }},
    TableColumn{"elevation_deg", "deg", "  Solar", "  Elev.", 0, ColumnFormat::Fixed, 2,
                [](const TableRow& r) { return r.sun.Elevation; }},
    TableColumn{
        "visible_W_per_m2_sr", "W/(m^2 sr)", "Visible", "Intens.", 0, ColumnFormat::Significant, 0,
        [](const TableRow& r) { return r.radiance.VisibleRadiance * kRadianceDisplayFactor; }},
    TableColumn{"uva_W_per_m2_sr", "W/(m^2 sr)", "  UV-A ", "Intens.", 1, ColumnFormat::Significant,
                0,
                [](const TableRow& r) { return r.radiance.UvaRadiance * kRadianceDisplayFactor; }},
    TableColumn{"uvb_W_per_m2_sr", "W/(m^2 sr)", "  UV-B ", "Intens.", 3, ColumnFormat::Significant,
                0,
                [](const TableRow& r) { return r.radiance.UvbRadiance * kRadianceDisplayFactor; }},
    // CSV and JSON only: the worksheet and its saved file keep their seven columns.
    TableColumn{"uv_index", "", "", "", 0, ColumnFormat::Fixed, 2,
                [](const TableRow& r) { return r.uvIndex; }},
    TableColumn{"declination_deg", "deg", "", "", 0, ColumnFormat::Fixed, 3,
                [](const TableRow& r) { return r.declinationDeg; }},
    TableColumn{"equation_of_time_min", "min", "", "", 0, ColumnFormat::Fixed, 2,
                [](const TableRow& r) { return r.equationOfTimeMin; }},
    TableColumn{"air_mass", "", "", "", 0, ColumnFormat::Fixed, 3,
                [](const TableRow& r) { return r.airMass; }},
};

// Decimals that give a Significant column four significant digits: 0 from 1000 on,
// 3 from 1 to 9.9995, and so on; a value that rounds up to a fifth digit takes one
// fewer.
inline int SignificantDecimals(double magnitude) {
  int decimals = 0;
  double limit = 999.95;  // below this, one more decimal still leaves four digits
  while (magnitude < limit && decimals < 16) {
    ++decimals;
    limit /= 10;
  }
  return decimals;
}

// Number of columns the worksheet shows (fields 1..7 of a result row; field 8 holds
// the observer parameters).
inline constexpr std::size_t kWorksheetColumnCount = [] {
  std::size_t n = 0;
  for (const TableColumn& c : kTableColumns) n += c.inWorksheet() ? 1 : 0;
  return n;
}();

// The worksheet field (0-based) of the column with that key.
constexpr std::size_t WorksheetFieldOf(std::string_view key) {
  std::size_t field = 0;
  for (const TableColumn& c : kTableColumns) {
    if (c.key == key) return field;
    if (c.inWorksheet()) ++field;
  }
  return kWorksheetColumnCount;
}

}  // namespace azelo
