#include "cli/command_line.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_fixture.hpp"
#include "output/save_worksheet.hpp"
#include "output/table_csv.hpp"
#include "support/tzif_file.hpp"
#include "worksheet/table_columns.hpp"

#include <nlohmann/json.hpp>

namespace azelo::cli {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

using testing::CommandLineFixture;
using testing::kShippedData;
using testing::Outcome;
using testing::RunInWindow;
using testing::WindowSettings;

using CommandLineTest = CommandLineFixture;

// Lines of a CR LF text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The fields of a CSV line, an empty last one included.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1) {
    fields.push_back(line.substr(start, comma - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

// --- The text table is the saved worksheet -----------------------------------

struct SavedCase {
  const char* name;
  WindowSettings window;
  // The same on the command line.
  std::vector<std::string> args;
};

// The window's Save As of a Run with these settings, without its title line.
std::string SavedWorksheet(const SavedCase& c) {
  AppState state;
  RunInWindow(c.window, state);
  const std::string file = WorksheetFileText(state.lines);
  return file.substr(file.find("\n\r\n") + 3);
}

TEST_F(CommandLineTest, TextTableEqualsTheSavedWorksheet) {
  // clang-format off
  const SavedCase kCases[] = {
      {"defaults", 32.32, -106.78, "N", "W", -7, 6, 21, 6, 20, 60, 2, {}},
      {"past midnight", 32.32, -106.78, "N", "W", -7, 12, 21, 20, 27, 15, 3,
       {"--start", "20", "--stop", "27", "--step", "15", "--month", "12", "--day", "21",
        "--atmosphere", "3"}},
      {"south and east, two blocks", -(33 + 52 / 60.0), 151 + 12 / 60.0, "S", "E", 10,
       1, 15, 0, 13, 20, 1,
       {"--lat", "33:52S", "--lon", "151:12E", "--zone", "10", "--month", "1", "--day", "15",
        "--start", "0", "--stop", "13", "--step", "20", "--atmosphere", "tropical"}},
      {"decimal degrees", -33.87, 151.21, "S", "E", 10, 6, 21, 5, 19, 40, 5,
       {"--lat", "-33.87", "--lon", "151.21", "--zone", "10", "--start", "5", "--stop", "19",
        "--step", "40", "--atmosphere", "subarctic-winter"}},
      {"a fractional zone", 28.61, 77.21, "N", "E", 5.5, 6, 21, 6, 20, 60, 2,
       {"--lat", "28.61", "--lon", "77.21", "--zone", "5.5"}},
      {"guards at 0 and 0", 0, 0, "N", "E", 0, 3, 21, 6, 20, 60, 2,
       {"--lat", "0", "--lon", "0", "--zone", "0", "--month", "3", "--day", "21"}},
      // Mid-Atlantic, no place within reach: the zone is the longitude's estimate.
      {"zone estimated", 45, -35, "N", "W", kTimeZoneNotSet, 6, 21, 0, 24, 30, 4,
       {"--lat", "45", "--lon", "-35", "--start", "0", "--stop", "24", "--step", "30",
        "--atmosphere", "4"}},
  };
  // clang-format on

  for (const SavedCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"table", "--data", kShippedData};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome o = run(args);
    EXPECT_EQ(o.code, kExitSuccess) << o.err;
    EXPECT_EQ(o.out, SavedWorksheet(c));
  }
}

TEST_F(CommandLineTest, PositionGuardsAndHourWarningsGoToStandardError) {
  const Outcome o = run(
      {"table", "--lat", "0", "--lon", "0", "--zone", "0", "--stop", "26", "--data", kShippedData});
  EXPECT_EQ(o.code, kExitSuccess);
  EXPECT_EQ(o.err,
            "azelo: warning: Stop hour > 24 may yield misleading results.\n"
            "azelo: warning: we are moving you a few feet to the east!\n"
            "azelo: warning: we are moving you a few feet to the north!\n");
}

// --- CSV and JSON ------------------------------------------------------------

TEST_F(CommandLineTest, CsvParsesBack) {
  const Outcome o =
      run({"table", "--format", "csv", "--days", "3", "--step", "30", "--data", kShippedData});
  ASSERT_EQ(o.code, kExitSuccess) << o.err;
  const std::vector<std::string> lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 1u + 3u * 29u);          // 6 to 20 h every 30 min, three days
  EXPECT_EQ(lines[0] + "\r\n", TableCsvHeader());  // the column list's keys
  for (const std::string& line : lines) {
    EXPECT_EQ(Fields(line).size(), kTableColumns.size()) << line;
  }
  // The first row of the default Run: 06:00 local, 13:00 universal time.
  const std::vector<std::string> first = Fields(lines[1]);
  EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 8),
            (std::vector<std::string>{"1995-06-21T06:00:00-07:00", "1995-06-21T13:00:00Z", "68.84",
                                      "10.54", "18.19", "1.887", "0.003750", "0.22"}));
  // The third day's last row ends past midnight universal time.
  EXPECT_EQ(Fields(lines.back())[0], "1995-06-23T20:00:00-07:00");
  EXPECT_EQ(Fields(lines.back())[1], "1995-06-24T03:00:00Z");
}

TEST_F(CommandLineTest, CsvRowsAgreeWithTheWorksheet) {
  const Outcome csv = run({"table", "--format", "csv", "--data", kShippedData});
  const Outcome text = run({"table", "--data", kShippedData});
  const std::vector<std::string> rows = Lines(csv.out);
  const std::vector<std::string> sheet = Lines(text.out);
  ASSERT_EQ(rows.size(), 16u);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const std::vector<std::string> f = Fields(rows[i]);
    const std::string& line = sheet[i + 2];  // after the three header lines
    SCOPED_TRACE(line);
    EXPECT_EQ(std::stoi(line.substr(23, 7)), std::lround(std::stod(f[2])));  // azimuth
    EXPECT_EQ(std::stoi(line.substr(30, 7)), std::lround(std::stod(f[3])));  // elevation
  }
}

// An atmosphere the window saved before any position is the table's default, at
// the built-in position.
TEST_F(CommandLineTest, AnAtmosphereSavedAloneIsTheDefault) {
  std::filesystem::create_directories(folder_ / "config/azelo");
  azelo::testing::WriteBytes(folder_ / "config/azelo/AZELO.INI", "[azelo]\natmodel=5\n");
  const Outcome o = run({"table", "--format", "json", "--data", kShippedData});
  ASSERT_EQ(o.code, kExitSuccess) << o.err;
  EXPECT_EQ(o.err, "");
  const nlohmann::json inputs = nlohmann::json::parse(o.out)["inputs"];
  EXPECT_EQ(inputs["atmosphere"], 5);
  EXPECT_EQ(inputs["latitude_deg"], 32.32);
}

TEST_F(CommandLineTest, JsonHoldsTheInputsAndTheRows) {
  const Outcome o = run({"table", "--format", "json", "--lat", "33:52S", "--lon", "151:12E",
                         "--zone", "10", "--date", "2026-12-21", "--data", kShippedData});
  ASSERT_EQ(o.code, kExitSuccess) << o.err;
  const nlohmann::json doc = nlohmann::json::parse(o.out);
  EXPECT_EQ(doc["command"], "table");
  nlohmann::json inputs = nlohmann::json::parse(R"({"latitude_deg":-33.866667,
      "longitude_deg":151.2,"zone":"UTC+10:00","first_date":"2026-12-21","days":1,
      "start_hour":6,"stop_hour":20,"step_minutes":60,"atmosphere":2,
      "atmosphere_name":"midlatitude-summer","ozone_du":332,"altitude_m":0,"surface":"grass",
      "albedo":0.03,"aerosol_tau550":0.1})");
  inputs["data_file"] = kShippedData;
  inputs["algorithm"] = "almanac";
  EXPECT_EQ(doc["inputs"], inputs);
  const nlohmann::json& rows = doc["rows"];
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_EQ(rows[0]["local_time"], "2026-12-21T06:00:00+10:00");
  EXPECT_EQ(rows[0]["utc_time"], "2026-12-20T20:00:00Z");
  EXPECT_EQ(rows[14]["local_time"], "2026-12-21T20:00:00+10:00");
  for (const nlohmann::json& row : rows) {
    EXPECT_EQ(row.size(), kTableColumns.size());
    EXPECT_TRUE(row["elevation_deg"].is_number());
  }
}

// A data file whose name is no UTF-8 (a Latin-1 "é", a lone continuation byte, an
// overlong slash, a surrogate half) still gives a JSON document a strict parser
// reads: each bad byte becomes U+FFFD; valid UTF-8, quotes, backslashes and control
// characters pass as they are.
TEST_F(CommandLineTest, JsonStaysValidForAnyDataFileName) {
  struct Case {
    std::string name;
    std::string shown;  // the end of data_file as the parsed document gives it
  };
  const Case kCases[] = {
      {"caf\xe9.dta", "caf\uFFFD.dta"},
      {"a\x80"
       "b\xc0\xaf.dta",
       "a\uFFFD"
       "b\uFFFD\uFFFD.dta"},
      {"\xed\xa0\x80.dta", "\uFFFD\uFFFD\uFFFD.dta"},
      {"\xe9t\xc3\xa9 \"q\" \\ \t.dta", "\uFFFDt\u00e9 \"q\" \\ \t.dta"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.shown);
    const std::string path = folder_ / c.name;
    azelo::testing::WriteBytes(path, azelo::testing::ReadBytes(kShippedData));
    const Outcome o = run({"table", "--format", "json", "--data", path});
    ASSERT_EQ(o.code, kExitSuccess) << o.err;
    nlohmann::json doc;
    ASSERT_NO_THROW(doc = nlohmann::json::parse(o.out));
    EXPECT_THAT(doc["inputs"]["data_file"].get<std::string>(), ::testing::EndsWith(c.shown));
  }
}

TEST_F(CommandLineTest, LeapDayOnlyWithAYear) {
  const Outcome leap =
      run({"table", "--format", "csv", "--date", "2024-02-29", "--data", kShippedData});
  EXPECT_EQ(leap.code, kExitSuccess) << leap.err;
  EXPECT_THAT(Lines(leap.out)[1], StartsWith("2024-02-29T06:00:00-07:00,2024-02-29T13:00:00Z,"));

  const Outcome days = run({"table", "--format", "csv", "--date", "2024-02-28", "--days", "2",
                            "--start", "23", "--stop", "23"});
  EXPECT_THAT(Lines(days.out)[4], StartsWith("2024-02-29T23:00:00-07:00,2024-03-01T06:00:00Z"));

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"table", "--month", "2", "--day", "29"},
        std::vector<std::string>{"table", "--date", "2023-02-29"},
        std::vector<std::string>{"sunrise", "--date", "2100-02-29"}}) {
    const Outcome refused = run(args);
    SCOPED_TRACE(args.back());
    EXPECT_EQ(refused.code, kExitBadInput);
    EXPECT_EQ(refused.out, "");
    EXPECT_THAT(refused.err, ::testing::AnyOf("azelo: Not that many days in selected month!\n",
                                              "azelo: Year must be between 1901 and 2099!\n"));
  }
}

TEST_F(CommandLineTest, DaylightSavingChangeInsideDays) {
  const Outcome o = run({"table", "--format", "csv", "--lat", "52.52", "--lon", "13.40", "--tz",
                         "Europe/Berlin", "--date", "2026-03-28", "--days", "2", "--start", "12",
                         "--stop", "12", "--data", kShippedData});
  ASSERT_EQ(o.code, kExitSuccess) << o.err;
  const std::vector<std::string> lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 1u + 2u * 3u);
  EXPECT_EQ(Fields(lines[1])[0], "2026-03-28T12:00:00+01:00");
  EXPECT_EQ(Fields(lines[1])[1], "2026-03-28T11:00:00Z");
  EXPECT_EQ(Fields(lines[4])[0], "2026-03-29T12:00:00+02:00");
  EXPECT_EQ(Fields(lines[4])[1], "2026-03-29T10:00:00Z");

  // The hour the clocks skip is shown as the time they show at that instant.
  const Outcome gap = run({"table", "--format", "csv", "--lat", "52.52", "--lon", "13.40", "--tz",
                           "Europe/Berlin", "--date", "2026-03-29", "--start", "1", "--stop", "3"});
  EXPECT_EQ(Fields(Lines(gap.out)[2])[0], "2026-03-29T03:00:00+02:00");
  EXPECT_EQ(Fields(Lines(gap.out)[2])[1], "2026-03-29T01:00:00Z");
}

// --- Bad input ---------------------------------------------------------------

TEST_F(CommandLineTest, BadInputGetsTheWindowsMessageAndExitCode2) {
  struct Case {
    std::vector<std::string> args;
    const char* err;
  };
  const Case kCases[] = {
      {{"--lat", "95"}, "azelo: Latitude must be between 0 and 90!\n"},
      {{"--lat", "-90.5"}, "azelo: Latitude must be between 0 and 90!\n"},
      {{"--lon", "181"}, "azelo: Longitude must be between 0 and 180!\n"},
      {{"--lat", "33:61S"}, "azelo: Minute(s) value(s) > 60.0 not acceptable!\n"},
      {{"--lon", "151:-5E"}, "azelo: Negative Minute(s) value(s) are not valid!\n"},
      {{"--lon", "151:12X"}, "azelo: Longitude E(ast) or W(est) designator error!\n"},
      {{"--lat", "33:52"}, "azelo: Latitude N(orth) or S(outh) designator error!\n"},
      {{"--lat", "33:52E"}, "azelo: Latitude N(orth) or S(outh) designator error!\n"},
      // The command line takes the zones in use, -12..+14 to the minute; a zone far
      // from the longitude's is still questioned.
      {{"--zone", "14.5"},
       "azelo: --zone needs hours from -12 to 14, to the minute (5.5, 5.75, -9.5, 5:45), not "
       "'14.5'\n"},
      {{"--zone", "5.123"},
       "azelo: --zone needs hours from -12 to 14, to the minute (5.5, 5.75, -9.5, 5:45), not "
       "'5.123'\n"},
      {{"--zone", "5:60"}, "azelo: --zone needs hours such as -7, 5.5 or 5:45, not '5:60'\n"},
      {{"--zone", "14:30"},
       "azelo: --zone needs hours from -12 to 14, to the minute (5.5, 5.75, -9.5, 5:45), not "
       "'14:30'\n"},
      // The month and the day go together.
      {{"--month", "6"},
       "azelo: --month and --day go together: give both, or --date\n"
       "Try 'azelo --help' for usage.\n"},
      {{"--day", "6"},
       "azelo: --month and --day go together: give both, or --date\n"
       "Try 'azelo --help' for usage.\n"},
      {{"--date", "2099-12-01", "--days", "40"},
       "azelo: the 40 days from 2099-12-01 run past 2099-12-31; dates must lie in 1901..2099\n"},
      {{"--lat", "1"},
       "azelo: --lat and --lon go together: give both, or neither for the saved position\n"
       "Try 'azelo --help' for usage.\n"},
      {{"--month", "13"}, "azelo: Month ID > 12. Not Valid!\n"},
      {{"--month", "-1"}, "azelo: Negative Month ID is Invalid!\n"},
      {{"--month", "0"}, "azelo: Month ID must be 1 to 12!\n"},
      {{"--day", "0"}, "azelo: Day of month should be positive!\n"},
      {{"--month", "4", "--day", "31"}, "azelo: Not that many days in selected month!\n"},
      {{"--date", "2026-13-01"}, "azelo: Month ID > 12. Not Valid!\n"},
      {{"--date", "1900-12-31"}, "azelo: Year must be between 1901 and 2099!\n"},
      {{"--date", "2026/06/21"}, "azelo: --date needs a date as YYYY-MM-DD, not '2026/06/21'\n"},
      {{"--start", "10", "--stop", "9"}, "azelo: Stop Hour Earlier than Start Hour!\n"},
      {{"--start", "-1", "--stop", "-2"},
       "azelo: warning: Negative start hour may yield errors in results.\n"
       "azelo: Stop Hour Earlier than Start Hour!\n"},
      {{"--step", "0"}, "azelo: Zero Increment not allowed!\n"},
      {{"--step", "-5"}, "azelo: Negative Increment not allowed!\n"},
      {{"--step", "1.5"}, "azelo: --step needs a whole number from -32768 to 32767, not '1.5'\n"},
      {{"--lat", "north"},
       "azelo: --lat needs degrees such as 32.32, -33.87 or 33:52S, not 'north'\n"},
      {{"--zone", "seven"}, "azelo: --zone needs hours such as -7 or 5.5, not 'seven'\n"},
      {{"--days", "0"}, "azelo: --days needs a whole number from 1 to 100000, not '0'\n"},
      {{"--format", "xml"}, "azelo: --format needs text, csv or json, not 'xml'\n"},
      {{"--atmosphere", "6"},
       "azelo: --atmosphere needs 1..5 or a model name (see azelo table --help), not '6'\n"},
      {{"--data", "no-such-file.dta"}, "azelo: cannot read the data file 'no-such-file.dta'\n"},
      {{"--tz", "Nowhere/Atlantis"}, "azelo: unknown time zone 'Nowhere/Atlantis'\n"},
      {{"--zone", "1", "--tz", "Europe/Berlin"},
       "azelo: --zone and --tz cannot be used together\nTry 'azelo --help' for usage.\n"},
      {{"--date", "2026-06-21", "--day", "3"},
       "azelo: --date and --month/--day cannot be used together\n"
       "Try 'azelo --help' for usage.\n"},
      {{"--frobnicate"}, "azelo: unknown option --frobnicate\nTry 'azelo --help' for usage.\n"},
      {{"--lat"}, "azelo: option --lat needs a value\nTry 'azelo --help' for usage.\n"},
      {{"extra"}, "azelo: unexpected argument 'extra'\nTry 'azelo --help' for usage.\n"},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> args = {"table"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(::testing::PrintToString(args));
    const Outcome o = run(args);
    EXPECT_EQ(o.code, kExitBadInput);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, c.err);
  }
}

// A zone file of absurd offsets (TZDIR pointing at it) is refused as damaged, by
// every command that takes --tz, with the file's name: no time of it is printed.
TEST_F(CommandLineTest, ADamagedZoneFileIsBadInput) {
  const std::string zone = folder_ / "zones/Crafted";
  std::filesystem::create_directories(folder_.path() / "zones");
  azelo::testing::WriteBytes(zone, azelo::testing::TzifFile({3600}, "\nZZZ-999999\n"));
  ::setenv("TZDIR", (folder_ / "zones").c_str(), 1);
  for (const char* command : {"table", "suntimes", "sunrise", "uv"}) {
    SCOPED_TRACE(command);
    const Outcome o = run({command, "--tz", "Crafted", "--date", "2026-06-21"});
    EXPECT_EQ(o.code, kExitBadInput);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "azelo: time zone 'Crafted': the zone file '" + zone + "' is damaged\n");
  }
  ::unsetenv("TZDIR");
}

TEST_F(CommandLineTest, UnknownCommandAndOption) {
  const Outcome command = run({"tabel"});
  EXPECT_EQ(command.code, kExitBadInput);
  EXPECT_EQ(command.out, "");
  EXPECT_EQ(command.err, "azelo: unknown command 'tabel'\nTry 'azelo --help' for usage.\n");
  const Outcome option = run({"--verbose"});
  EXPECT_EQ(option.code, kExitBadInput);
  EXPECT_EQ(option.err, "azelo: unknown option --verbose\nTry 'azelo --help' for usage.\n");
}

// --- Warnings that go on -----------------------------------------------------

// As a new user types them: an offset as clocks write it, a zone name and a format
// in any case. The output names the zone as the database spells it.
TEST_F(CommandLineTest, TakesHoursAndMinutesAndNamesInAnyCase) {
  struct Case {
    std::vector<std::string> args;
    const char* zone;
  };
  const Case kCases[] = {
      {{"--zone", "5:45"}, "UTC+05:45"},
      {{"--zone", "-3:30"}, "UTC-03:30"},
      {{"--zone", "+05:30"}, "UTC+05:30"},
      {{"--tz", "europe/berlin"}, "Europe/Berlin"},
      {{"--tz", "AMERICA/ST_JOHNS"}, "America/St_Johns"},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> args = {"suntimes", "--lat",      "27.7",     "--lon", "85.3",
                                     "--date",   "2026-06-21", "--format", "JSON"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(c.zone);
    const Outcome r = run(args);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["inputs"]["zone"], c.zone);
  }
  const Outcome unknown = run({"suntimes", "--tz", "europe/nowhere"});
  EXPECT_EQ(unknown.code, 2);
  EXPECT_THAT(unknown.err, HasSubstr("unknown time zone 'europe/nowhere'"));
  const Outcome csv = run({"table", "--format", "Csv"});
  EXPECT_EQ(csv.code, 0);
  EXPECT_THAT(csv.out, ::testing::StartsWith("local_time,utc_time,"));
}

TEST_F(CommandLineTest, VersionTakesNoArguments) {
  EXPECT_EQ(run({"--version"}).code, 0);
  const Outcome extra = run({"--version", "--format", "json"});
  EXPECT_EQ(extra.code, 2);
  EXPECT_EQ(extra.out, "");
  EXPECT_THAT(extra.err, HasSubstr("--version takes no arguments, not '--format'"));
}

TEST_F(CommandLineTest, ZoneQuestionIsAWarning) {
  const Outcome o = run({"table", "--zone", "-5", "--data", kShippedData});
  EXPECT_EQ(o.code, kExitSuccess);
  EXPECT_EQ(o.err, "azelo: warning: Time zone value is probably incorrect! Are you sure  ?\n");
  EXPECT_THAT(o.out, HasSubstr("    600   1100"));  // 06:00 at UT - 5 is 11:00 UT
}

TEST_F(CommandLineTest, DamagedDataFileGivesZeroRadianceWithTheWarning) {
  const std::string damaged = folder_ / "AZELO.DTA";
  azelo::testing::WriteBytes(damaged, "0.1 0.2 x\r\n");
  const Outcome o = run({"table", "--data", damaged});
  EXPECT_EQ(o.code, kExitSuccess);
  EXPECT_EQ(o.err,
            "azelo: warning: AZELO.DTA file not found or damaged! All flux values will be set "
            "to zero.\n");
  const std::vector<std::string> lines = Lines(o.out);
  EXPECT_EQ(lines[3].substr(37), "        0     0.0   0.000  21 Jun");
  EXPECT_EQ(lines[6].substr(63), " No Atm");
}

// --- Help, version, sunrise ---------------------------------------------------

TEST_F(CommandLineTest, HelpListsEveryCommandAndOption) {
  const Outcome o = run({"--help"});
  EXPECT_EQ(o.code, kExitSuccess);
  EXPECT_EQ(o.err, "");
  for (const char* word : {"table", "sunrise", "--lat", "--lon", "--zone", "--tz", "--date",
                           "--month", "--day", "--days", "--format", "--start", "--stop", "--step",
                           "--atmosphere", "--data", "--version", "example"}) {
    EXPECT_THAT(o.out, HasSubstr(word));
  }
  const Outcome table = run({"table", "--help"});
  EXPECT_EQ(table.code, kExitSuccess);
  EXPECT_THAT(table.out, HasSubstr("--step MINUTES"));
  // -h is --help for every command, as for the program.
  EXPECT_EQ(run({"-h"}).out, o.out);
  for (const char* command : {"table", "sunrise", "suntimes", "uv", "places"}) {
    SCOPED_TRACE(command);
    // places takes a name where the others take --lat; -h after either is help,
    // not a place called "h".
    const bool places = std::string_view(command) == "places";
    const Outcome shortHelp =
        places ? run({command, "Berlin", "-h"}) : run({command, "--lat", "10", "-h"});
    EXPECT_EQ(shortHelp.code, kExitSuccess);
    EXPECT_EQ(shortHelp.err, "");
    EXPECT_EQ(shortHelp.out, run({command, "--help"}).out);
    EXPECT_THAT(shortHelp.out, HasSubstr("usage: azelo "));
    if (places) {
      EXPECT_EQ(run({command, "-h"}).out, shortHelp.out);
    }
  }
  // "help COMMAND" is that command's help; an unknown one is bad input.
  EXPECT_EQ(run({"help"}).out, o.out);
  EXPECT_EQ(run({"help", "table"}).out, table.out);
  EXPECT_EQ(run({"help", "places"}).out, run({"places", "--help"}).out);
  const Outcome unknown = run({"help", "tables"});
  EXPECT_EQ(unknown.code, kExitBadInput);
  EXPECT_EQ(unknown.out, "");
  EXPECT_THAT(unknown.err, HasSubstr("unknown command 'tables'"));
  EXPECT_THAT(table.out, HasSubstr("W/(m^2 sr)"));
  EXPECT_EQ(run({"--version"}).out, "azelo 1.32\n");
}

TEST_F(CommandLineTest, TopLevelHelpListsEveryOptionOfEveryCommand) {
  // "azelo --help lists every command and option" (README): each option a
  // command's own help gives at the start of a line is in the program's help too.
  const std::string all = run({"--help"}).out;
  std::vector<std::string> missing;
  for (const char* command : {"table", "sunrise", "suntimes", "position", "uv", "places"}) {
    std::istringstream help(run({command, "--help"}).out);
    std::string line;
    while (std::getline(help, line)) {
      if (!line.starts_with("  --")) continue;
      const std::string option = line.substr(2, line.find_first_of(" ,", 2) - 2);
      if (all.find("  " + option + " ") == std::string::npos) {
        missing.push_back(std::string(command) + " " + option);
      }
    }
  }
  EXPECT_THAT(missing, ::testing::IsEmpty());
}

TEST_F(CommandLineTest, HelpFitsAnEightyColumnTerminal) {
  // A longer line wraps in the middle of the option table.
  std::vector<std::string> tooLong;
  for (const char* command : {"", "table", "sunrise", "suntimes", "position", "uv", "places"}) {
    const Outcome o = *command ? run({command, "--help"}) : run({"--help"});
    std::istringstream help(o.out);
    std::string line;
    while (std::getline(help, line)) {
      if (line.size() > 80) tooLong.push_back(line);
    }
  }
  EXPECT_THAT(tooLong, ::testing::IsEmpty());
}

TEST_F(CommandLineTest, SunriseShowsTheDialogsValues) {
  const Outcome o = run({"sunrise"});
  EXPECT_EQ(o.code, kExitSuccess);
  EXPECT_EQ(o.out,
            "Sunrise at  506 @ Azimuth:  62 deg.\n"
            "Sunset  at 1914 @ Azimuth: 298 deg.\n");

  const Outcome csv = run({"sunrise", "--lat", "-33.87", "--lon", "151.21", "--zone", "10",
                           "--month", "12", "--day", "21", "--format", "csv"});
  EXPECT_EQ(csv.out,
            "date,sunrise_local,sunrise_azimuth_deg,sunset_local,sunset_azimuth_deg,message\r\n"
            "1995-12-21,04:46,118,19:02,241,\r\n");

  // A zone of 5.5 h: sunrise at 23:58 UT the day before is 05:28 local, not the
  // "508" that adding the zone to the clock value as hundreds would make.
  const Outcome halfHour = run({"sunrise", "--lat", "28.61", "--lon", "77.21", "--zone", "5.5"});
  EXPECT_EQ(halfHour.out,
            "Sunrise at  528 @ Azimuth:  63 deg.\n"
            "Sunset  at 1920 @ Azimuth: 297 deg.\n");

  const Outcome midnightSun =
      run({"sunrise", "--lat", "69.65", "--lon", "18.96", "--zone", "1", "--days", "2"});
  EXPECT_EQ(midnightSun.code, kExitSuccess);
  EXPECT_EQ(midnightSun.out,
            "1995-06-21\nSun either up all day or not up at all!\n"
            "1995-06-22\nSun either up all day or not up at all!\n");

  // At 67 N the sun is still below the horizon at local 12:00; the sunset is no
  // longer reported before the sunrise.
  const Outcome belowAtNoon = run({"sunrise", "--lat", "67.2306", "--lon", "-178.9484", "--zone",
                                   "-11", "--date", "1951-12-06"});
  EXPECT_EQ(belowAtNoon.out,
            "Sunrise at 1209 @ Azimuth: 171 deg.\n"
            "Sunset  at 1325 @ Azimuth: 189 deg.\n");

  const Outcome json =
      run({"sunrise", "--lat", "69.65", "--lon", "18.96", "--zone", "1", "--format", "json"});
  const nlohmann::json doc = nlohmann::json::parse(json.out);
  EXPECT_EQ(doc["command"], "sunrise");
  ASSERT_EQ(doc["days"].size(), 1u);
  EXPECT_EQ(doc["days"][0], nlohmann::json::parse(R"({"date":"1995-06-21",
      "sunrise_local":null,"sunrise_azimuth_deg":null,"sunset_local":null,
      "sunset_azimuth_deg":null,"message":"Sun either up all day or not up at all!"})"));
}

// A zone far from the longitude moves a crossing before the date's midnight or
// after the next one; CSV and JSON then give it as the sun times do, "-03:19" or
// "29:07", never a broken clock text (a comma in it would split the CSV row). The
// text keeps the dialog's clock value. Universal times of the crossings from
// python3-ephem: 05:40 rise, 17:06 set at 10 N 10 E on 2025-12-31 and 2026-01-01.
TEST_F(CommandLineTest, SunriseBeforeMidnightOrAfterTheNextInCsvAndJson) {
  struct Case {
    const char* zone;
    const char* csvRow;
    const char* sunriseJson;
  };
  const Case kCases[] = {
      {"-9", "2026-01-01,-03:19,113,08:07,247,\r\n", "-03:19"},
      {"14", "2026-01-01,-04:20,113,07:06,247,\r\n", "-04:20"},
      {"-12", "2026-01-01,17:41,113,29:07,247,\r\n", "17:41"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.zone);
    const std::vector<std::string> place = {"sunrise", "--lat", "10",     "--lon",     "10",
                                            "--zone",  c.zone,  "--date", "2026-01-01"};
    std::vector<std::string> csv = place, json = place;
    csv.insert(csv.end(), {"--format", "csv"});
    json.insert(json.end(), {"--format", "json"});
    const Outcome rows = run(csv);
    ASSERT_EQ(rows.code, kExitSuccess) << rows.err;
    EXPECT_EQ(Lines(rows.out).size(), 2u);
    EXPECT_EQ(rows.out.substr(rows.out.find("\r\n") + 2), c.csvRow);
    const nlohmann::json doc = nlohmann::json::parse(run(json).out);
    EXPECT_EQ(doc["days"][0]["sunrise_local"].get<std::string>(), c.sunriseJson);
  }
  EXPECT_EQ(
      run({"sunrise", "--lat", "10", "--lon", "10", "--zone", "-9", "--date", "2026-01-01"}).out,
      "Sunrise at -359 @ Azimuth: 113 deg.\n"
      "Sunset  at  807 @ Azimuth: 247 deg.\n");
}

}  // namespace
}  // namespace azelo::cli
