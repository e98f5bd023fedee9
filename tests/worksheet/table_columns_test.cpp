// Every face of the table takes its columns from the one column list: the
// worksheet's header lines, the CSV header and the JSON row keys.
#include "worksheet/table_columns.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "output/json_writer.hpp"
#include "output/table_csv.hpp"
#include "output/table_json.hpp"
#include "worksheet/table_rows.hpp"
#include "worksheet/worksheet_lines.hpp"

namespace azelo {
namespace {

TEST(TableColumns, EveryWriterNamesTheListsColumns) {
  std::string csvHeader, jsonKeys;
  std::size_t field = 0;
  for (const TableColumn& c : kTableColumns) {
    SCOPED_TRACE(c.key);
    csvHeader += (csvHeader.empty() ? "" : ",") + std::string(c.key);
    jsonKeys += "\"" + std::string(c.key) + "\":";
    if (!c.inWorksheet()) continue;
    EXPECT_EQ(kHeaderLines[0][field], c.header1);
    EXPECT_EQ(kHeaderLines[1][field], c.header2);
    EXPECT_EQ(WorksheetFieldOf(c.key), field);
    ++field;
  }
  EXPECT_EQ(field + 1, kFieldCount);  // the last field holds the observer's parameters
  EXPECT_EQ(TableCsvHeader(), csvHeader + "\r\n");

  std::string json;
  JsonWriter writer(json);
  WriteTableJsonRow(writer, TableRow{});
  std::string keys;
  const nlohmann::ordered_json row = nlohmann::ordered_json::parse(json);
  for (const auto& [key, value] : row.items()) {
    keys += "\"" + key + "\":";
  }
  EXPECT_EQ(keys, jsonKeys);
}

// The columns the table has had stay first and in their order: a new column is
// appended, so a reader that takes columns by position keeps working.
TEST(TableColumns, EarlierColumnsKeepTheirPlaces) {
  const std::string_view kFirst[] = {
      "local_time",          "utc_time",        "azimuth_deg",     "elevation_deg",
      "visible_W_per_m2_sr", "uva_W_per_m2_sr", "uvb_W_per_m2_sr", "uv_index"};
  ASSERT_GE(kTableColumns.size(), std::size(kFirst));
  for (std::size_t i = 0; i < std::size(kFirst); ++i) EXPECT_EQ(kTableColumns[i].key, kFirst[i]);
  // The worksheet shows the first seven alone; every later one is CSV and JSON only.
  for (std::size_t i = 0; i < kTableColumns.size(); ++i) {
    EXPECT_EQ(kTableColumns[i].inWorksheet(), i < 7) << kTableColumns[i].key;
  }
}

// The lines of a repository file between the line holding `begin` and the next
// line holding `end`.
std::vector<std::string> LinesBetween(const std::string& path, std::string_view begin,
                                      std::string_view end) {
  std::ifstream in(std::string(AZELO_SOURCE_DIR) + "/" + path);
  EXPECT_TRUE(in) << path;
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!inside) {
      inside = line.find(begin) != std::string::npos;
    } else if (line.find(end) != std::string::npos) {
      return lines;
    } else {
      lines.push_back(line);
    }
  }
  ADD_FAILURE() << path << ": no list between '" << begin << "' and '" << end << "'";
  return lines;
}

std::vector<std::string> ColumnKeys() {
  std::vector<std::string> keys;
  for (const TableColumn& c : kTableColumns) keys.emplace_back(c.key);
  return keys;
}

// The README's and the manual page's lists of the table's columns name the column
// list's keys, all of them, in its order.
TEST(TableColumns, TheDocumentedListsAreTheColumnList) {
  std::vector<std::string> readme;
  for (const std::string& line :
       LinesBetween("README.md", "<!-- table columns", "<!-- end of table columns")) {
    // "| `key` | what it holds |"; the table's head has no key.
    if (line.starts_with("| `")) readme.push_back(line.substr(3, line.find('`', 3) - 3));
  }
  EXPECT_EQ(readme, ColumnKeys());

  std::vector<std::string> manual;
  const std::vector<std::string> lines =
      LinesBetween("docs/azelo.1", ".\\\" table columns", ".\\\" end of table columns");
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    // ".TP" then ".B key".
    if (lines[i] == ".TP" && lines[i + 1].starts_with(".B "))
      manual.push_back(lines[i + 1].substr(3));
  }
  EXPECT_EQ(manual, ColumnKeys());
}

// The value of the column with that key for a row.
double ColumnValue(std::string_view key, const TableRow& row) {
  for (const TableColumn& c : kTableColumns) {
    if (c.key == key) return c.value(row);
  }
  ADD_FAILURE() << "no column " << key;
  return std::numeric_limits<double>::quiet_NaN();
}

constexpr double kNoAirMass = -1;

// declination_deg, equation_of_time_min and air_mass against python3-ephem 4.1
// (Debian's /usr/bin/python3): for each place and universal time, an
// ephem.Observer with pressure 0 (no refraction) and its epoch at the date, and
// ephem.Sun computed for it. Declination: Sun.g_dec (apparent, geocentric).
// Equation of time: the apparent solar hour angle, Observer.sidereal_time() -
// Sun.g_ra, less the mean solar hour angle 15 (UT - 12 h) + longitude, in minutes
// of time. Air mass: Kasten and Young's formula at Sun.alt, the geometric
// elevation the table has too; none with the sun below the horizon.
TEST(TableColumns, SunColumnsAgreeWithPyEphem) {
  struct Case {
    const char* place;
    double latitudeDeg, longitudeDeg;
    int year, month, day;
    double utcClock;
    double declinationDeg, equationOfTimeMin, elevationDeg, airMass;
  };
  const Case kCases[] = {
      {"Tromso", 69.65, 18.96, 2026, 3, 20, 1100, -0.0619, -7.449, 20.2716, 2.8665},
      {"Tromso", 69.65, 18.96, 2026, 3, 20, 1600, 0.0205, -7.388, 4.4651, 11.2916},
      {"Sydney", -33.87, 151.2, 2026, 12, 21, 200, -23.4350, 2.141, 79.4546, 1.0168},
      {"Sydney", -33.87, 151.2, 2026, 12, 21, 730, -23.4362, 2.028, 17.3683, 3.3177},
      {"Las Cruces", 32.32, -106.78, 1995, 6, 21, 1900, 23.4375, -1.711, 80.9061, 1.0124},
      {"Las Cruces", 32.32, -106.78, 1995, 6, 22, 300, 23.4373, -1.783, -8.5512, kNoAirMass},
      {"Reykjavik", 64.13, -21.9, 2026, 3, 20, 1300, -0.0290, -7.424, 25.5155, 2.3120},
      {"Quito", -0.18, -78.47, 2026, 11, 3, 1700, -15.2157, 16.446, 74.9503, 1.0351},
      {"Greenwich", 51.48, 0.0001, 2026, 2, 11, 1200, -13.9272, -14.175, 24.5177, 2.3990},
      {"Greenwich", 51.48, 0.0001, 2026, 7, 26, 915, 19.3887, -6.565, 43.6395, 1.4472},
      {"Singapore", 1.35, 103.82, 2026, 9, 22, 500, 0.3093, 7.172, 88.7922, 0.9999},
      {"McMurdo", -77.85, 166.67, 2026, 12, 1, 0, -21.7658, 11.178, 33.6865, 1.7990},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.place << " " << c.year << "-" << c.month << "-" << c.day
                                    << " " << c.utcClock << " UT");
    const TableDay day{{c.longitudeDeg, c.latitudeDeg}, {c.month, c.day, c.year}, 0, nullptr};
    const TableRow row = ComputeTableRow(day, c.utcClock, c.utcClock);
    // The low-precision formulas hold the sun to about 0.01 deg, and its place
    // along the equator to a few seconds of time.
    EXPECT_NEAR(ColumnValue("declination_deg", row), c.declinationDeg, 0.01);
    EXPECT_NEAR(ColumnValue("equation_of_time_min", row), c.equationOfTimeMin, 0.05);
    EXPECT_NEAR(row.sun.Elevation, c.elevationDeg, 0.02);
    const double airMass = ColumnValue("air_mass", row);
    if (c.airMass == kNoAirMass) {
      EXPECT_TRUE(std::isnan(airMass)) << airMass;
    } else {
      EXPECT_NEAR(airMass, c.airMass, 0.002 * c.airMass);
    }
  }
}

// A value the row does not have is an empty CSV field and a JSON null; the
// column's place stays.
TEST(TableColumns, AirMassOfANightRowIsEmpty) {
  const TableDay day{{-106.78, 32.32}, {6, 22, 1995}, 0, nullptr};
  const TableRow night = ComputeTableRow(day, 2000, 300);
  ASSERT_LT(night.sun.Elevation, 0);
  std::string csv;
  TableCsvWriter().appendRow(csv, night);
  ASSERT_TRUE(csv.ends_with("\r\n"));
  csv.resize(csv.size() - 2);
  std::size_t start = 0;
  for (const TableColumn& c : kTableColumns) {
    const std::size_t comma = std::min(csv.find(',', start), csv.size());
    const std::string field = csv.substr(start, comma - start);
    EXPECT_EQ(field.empty(), c.key == "air_mass") << c.key << ": " << field;
    start = comma + 1;
  }
  EXPECT_EQ(start, csv.size() + 1);  // no field more
  std::string json;
  JsonWriter writer(json);
  WriteTableJsonRow(writer, night);
  EXPECT_EQ(nlohmann::ordered_json::parse(json)["air_mass"], nullptr);
}

}  // namespace
}  // namespace azelo
