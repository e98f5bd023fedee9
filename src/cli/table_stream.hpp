#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "cli/place_options.hpp"
#include "cli/zone_rule.hpp"
#include "output/table_csv.hpp"
#include "radiance/radiance_tables.hpp"
#include "worksheet/table_rows.hpp"

// The rows of `azelo table`, day by day, and their text, CSV and JSON streams. The
// numbers come from the Run's own row function; nothing is kept per row, so memory
// stays the same however many rows are written.
namespace azelo::cli {

// The atmospheric models by number 0..5 as --atmosphere and the JSON inputs name
// them (0: no radiance data).
inline constexpr std::string_view kAtmosphereOptionNames[] = {"none",
                                                              "tropical",
                                                              "midlatitude-summer",
                                                              "midlatitude-winter",
                                                              "subarctic-summer",
                                                              "subarctic-winter"};

// Everything a table needs, checked.
struct TableRequest {
  double longitudeDeg = 0, latitudeDeg = 0;  // after the position guards
  std::string longitudeHemisphere, latitudeHemisphere;
  CalendarDay firstDate;
  int days = 1;
  const ZoneRule* zone = nullptr;
  TableHours hours;
  int atmosphereModel = 0;  // 0: no radiance
  RadianceTables radiance{};
  std::string dataFile;  // the data file read, for the JSON inputs; empty for none
  // The --place city's full name, for the JSON inputs; empty without --place.
  std::string placeName;
};

// The rows of one day of the table.
class TableDayRows {
 public:
  TableDayRows(const TableRequest& request, const CalendarDay& date);
  int count() const { return rows_; }
  const CalendarDay& date() const { return date_; }
  // Row i (1-based) and when it lies. A fixed zone forms the universal time exactly
  // as the window's Run does; an IANA zone from the day's offset in minutes.
  TableRow row(int i, RowTime& time) const;

 private:
  const TableRequest& request_;
  CalendarDay date_;
  TableDay day_;
  int rows_;
  bool windowClock_;
  double zoneHours_ = 0;
};

// Writes the whole table in the format; text is the saved worksheet's lines
// (one worksheet per day). Returns false when the stream failed.
bool WriteTable(const TableRequest& request, OutputFormat format, std::ostream& out);

}  // namespace azelo::cli
