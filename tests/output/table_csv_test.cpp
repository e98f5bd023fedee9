#include "output/table_csv.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <cmath>

#include "common/number_text.hpp"
#include "output/export_csv.hpp"
#include "output/table_json.hpp"
#include "radiance/radiance_file.hpp"
#include "solar/calendar.hpp"
#include "support/scripted_prompter.hpp"
#include "worksheet/run_table.hpp"
#include "worksheet/table_rows.hpp"

namespace azelo {
namespace {

// Every field of a CSV line, an empty last one included.
std::vector<std::string> SplitCsvLine(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1) {
    fields.push_back(line.substr(start, comma - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

// Lines of a CSV text; each must end with CR LF.
std::vector<std::string> CsvLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "line without CR LF at " << start;
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(TableCsvValues, TimesDegreesAndRadiance) {
  // A local time given as date, minutes since its 0:00 and offset in minutes.
  auto local = [](CalendarDay d, long long minutes, int offset) {
    std::string s;
    AppendIsoLocalTime(s, DaysSinceEpoch(d) * 86400 + (minutes - offset) * 60, offset * 60LL);
    return s;
  };
  EXPECT_EQ(local({6, 21, 1995}, 360, -420), "1995-06-21T06:00:00-07:00");
  EXPECT_EQ(local({2, 28, 2024}, 1440 + 90, 345), "2024-02-29T01:30:00+05:45");  // leap day
  EXPECT_EQ(local({12, 31, 2099}, 1440, 0), "2100-01-01T00:00:00+00:00");
  EXPECT_EQ(local({1, 1, 1901}, -30, 600), "1900-12-31T23:30:00+10:00");

  // A universal clock value counted from a date.
  auto utc = [](CalendarDay d, double clock) {
    const double hours = std::floor(clock / 100);
    std::string s;
    AppendIsoUtcTime(
        s, DaysSinceEpoch(d) * 86400 + std::llround((hours * 60 + clock - 100 * hours) * 60));
    return s;
  };
  EXPECT_EQ(utc({6, 21, 1995}, 1300), "1995-06-21T13:00:00Z");
  EXPECT_EQ(utc({6, 21, 1995}, 2700), "1995-06-22T03:00:00Z");  // past midnight
  EXPECT_EQ(utc({6, 21, 1995}, -370), "1995-06-20T20:30:00Z");  // -4 h + 30 min
  EXPECT_EQ(utc({3, 1, 1995}, -100), "1995-02-28T23:00:00Z");

  struct Case {
    double value;
    const char* degrees;
    const char* radiance;
  };
  const Case kCases[] = {
      {0, "0.00", "0"},
      {62.0449, "62.04", "62.04"},
      {-3.154, "-3.15", "-3.154"},
      {-0.001, "-0.00", "-0.001000"},
      {1234.4, "1234.40", "1234"},
      {9.99961, "10.00", "10.00"},  // still four digits after the carry
      {0.000123456, "0.00", "0.0001235"},
      {42, "42.00", "42.00"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.value);
    std::string degrees, radiance;
    AppendDegrees(degrees, c.value);
    AppendRadiance(radiance, c.value);
    EXPECT_EQ(degrees, c.degrees);
    EXPECT_EQ(radiance, c.radiance);
  }
}

// The window's export: the Run of the default settings, read back as a program
// reading CSV would.
TEST(RunResultCsv, ParsesBackToTheRunsRows) {
  Settings s;  // 32.32 N, 106.78 W, zone -7, 21 June, 6 to 20 h every 60 min, model 2
  RadianceTables radiance{};
  ASSERT_TRUE(LoadRadianceTables(AZELO_SOURCE_DIR "/data/AZELO.DTA", 2, radiance));
  WorksheetState sheet;
  testing::ScriptedPrompter prompter;
  RadianceData data;
  data.radiance = radiance;
  ComputeRunTable(s, data, sheet, prompter);
  ASSERT_EQ(sheet.runs.size(), 1u);

  const std::vector<std::string> lines = CsvLines(RunResultCsv(sheet.runs.front()));
  ASSERT_EQ(lines.size(), 1u + 15u);
  EXPECT_EQ(lines[0] + "\r\n", TableCsvHeader());
  const std::vector<std::string> header = SplitCsvLine(lines[0]);
  ASSERT_EQ(header.size(), kTableColumns.size());
  EXPECT_EQ(header[4], "visible_W_per_m2_sr");

  const TableDay day{{s.Longitude, s.Latitude}, {6, 21, 1995}, 2, &radiance};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    const std::vector<std::string> f = SplitCsvLine(lines[i]);
    ASSERT_EQ(f.size(), kTableColumns.size());
    const double localClock = 600 + 100.0 * static_cast<double>(i - 1);
    const TableRow row = ComputeTableRow(day, localClock, localClock + 700);
    EXPECT_NEAR(TextToReal(f[2]), row.sun.Azimuth, 0.005);
    EXPECT_NEAR(TextToReal(f[3]), row.sun.Elevation, 0.005);
    const double visible = row.radiance.VisibleRadiance * kRadianceDisplayFactor;
    EXPECT_NEAR(TextToReal(f[4]), visible, 0.0005 * visible + 1e-12);
  }
  EXPECT_EQ(SplitCsvLine(lines[1])[0], "1995-06-21T06:00:00-07:00");
  EXPECT_EQ(SplitCsvLine(lines[1])[1], "1995-06-21T13:00:00Z");
  EXPECT_EQ(SplitCsvLine(lines[15])[0], "1995-06-21T20:00:00-07:00");
  EXPECT_EQ(SplitCsvLine(lines[15])[1], "1995-06-22T03:00:00Z");
}

TEST(TableJson, RowHoldsTheCsvTexts) {
  TableRow row;
  row.utcSeconds = DaysSinceEpoch({6, 21, 1995}) * 86400 + 13 * 3600;
  row.offsetSeconds = -7 * 3600;
  row.sun = {62.0449, -3.154};
  row.radiance = {0.01, 0.0004, 0.0000026};
  std::string json;
  JsonWriter writer(json);
  WriteTableJsonRow(writer, row);
  // The columns after these are appended (EarlierColumnsKeepTheirPlaces).
  EXPECT_THAT(
      json,
      ::testing::StartsWith(
          "{\"local_time\":\"1995-06-21T06:00:00-07:00\",\"utc_time\":\"1995-06-21T13:00:00Z\","
          "\"azimuth_deg\":62.04,\"elevation_deg\":-3.15,\"visible_W_per_m2_sr\":100.0,"
          "\"uva_W_per_m2_sr\":4.000,\"uvb_W_per_m2_sr\":0.02600,\"uv_index\":0.00"));
  std::string quoted;
  AppendJsonString(quoted, "a\"b\\c\n");
  EXPECT_EQ(quoted, "\"a\\\"b\\\\c\\u000a\"");
}

}  // namespace
}  // namespace azelo
