// The command line's named zones against the zone database as Python's zoneinfo
// reads it (tests/cli/data/zone_cases.csv, made by make_zone_cases.py beside it):
// every row a distinct instant, rows evenly spaced in real time, each labelled with
// the local time and offset the zone database gives for that instant.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_fixture.hpp"

#include <nlohmann/json.hpp>

namespace azelo::cli {
namespace {

using testing::CommandLineFixture;
using ::testing::HasSubstr;
using testing::kShippedData;
using testing::Outcome;

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, ',')) fields.push_back(field);
  return fields;
}

struct ZoneCase {
  std::vector<std::string> args;  // zone, date, days, start, stop, step
  std::vector<std::string> rows;  // "local,utc"
};

std::vector<ZoneCase> ReadCases() {
  std::ifstream in(AZELO_SOURCE_DIR "/tests/cli/data/zone_cases.csv");
  std::vector<ZoneCase> cases;
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> f = Split(line);
    if (f.size() == 7 && f[0] == "case") {
      cases.push_back({{f.begin() + 1, f.end()}, {}});
    } else if (f.size() == 3 && f[0] == "row" && !cases.empty()) {
      cases.back().rows.push_back(f[1] + "," + f[2]);
    }
  }
  return cases;
}

using CivilTimeTest = CommandLineFixture;

TEST_F(CivilTimeTest, NamedZoneRowsAreTheZoneDatabasesInstants) {
  const std::vector<ZoneCase> cases = ReadCases();
  ASSERT_FALSE(cases.empty());
  for (const ZoneCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Outcome o =
        run({"table",   "--lat",   "0:30N",   "--lon",    "0:30E",   "--tz",    c.args[0],
             "--date",  c.args[1], "--days",  c.args[2],  "--start", c.args[3], "--stop",
             c.args[4], "--step",  c.args[5], "--format", "csv",     "--data",  kShippedData});
    ASSERT_EQ(o.code, kExitSuccess) << o.err;
    std::vector<std::string> times;
    std::stringstream lines(o.out);
    std::string line;
    std::getline(lines, line);  // header
    while (std::getline(lines, line)) {
      const std::vector<std::string> f = Split(line);
      ASSERT_GE(f.size(), 2u);
      times.push_back(f[0] + "," + f[1]);
    }
    EXPECT_EQ(times, c.rows);
  }
}

TEST_F(CivilTimeTest, ClockChangeDaysHaveOneRowPerHourOfRealTime) {
  struct Case {
    const char* zone;
    const char* date;
    std::size_t rows;  // header excluded
  };
  // 0 to 24 h every 60 min: 23 real hours give 24 rows, 25 give 26.
  const Case kCases[] = {
      {"Europe/Berlin", "2026-03-29", 24},
      {"Europe/Berlin", "2026-10-25", 26},
      {"Europe/Berlin", "2026-06-21", 25},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.date);
    const Outcome o =
        run({"table", "--lat", "52.52", "--lon", "13.40", "--tz", c.zone, "--date", c.date,
             "--start", "0", "--stop", "24", "--step", "60", "--format", "csv"});
    ASSERT_EQ(o.code, kExitSuccess) << o.err;
    EXPECT_EQ(static_cast<std::size_t>(std::count(o.out.begin(), o.out.end(), '\n')), c.rows + 1);
  }
}

TEST_F(CivilTimeTest, DefaultDateIsTodayInThePlacesZone) {
  // The fixture's clock stands at 1995-06-21 12:00 universal time: already the
  // 22nd in Kiritimati (+14), still the 21st in Honolulu (-10).
  struct Case {
    std::vector<std::string> args;
    const char* firstRow;
  };
  const Case kCases[] = {
      {{"--tz", "Pacific/Kiritimati"}, "1995-06-22T06:00:00+14:00"},
      {{"--tz", "Pacific/Honolulu"}, "1995-06-21T06:00:00-10:00"},
      {{"--tz", "Pacific/Honolulu", "--date", "today"}, "1995-06-21T06:00:00-10:00"},
      {{"--tz", "Pacific/Honolulu", "--date", "tomorrow"}, "1995-06-22T06:00:00-10:00"},
      {{"--zone", "-10", "--date", "yesterday"}, "1995-06-20T06:00:00-10:00"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::vector<std::string> args = {"table", "--lat", "1", "--lon", "-157", "--format", "csv"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome o = run(args);
    ASSERT_EQ(o.code, kExitSuccess) << o.err;
    EXPECT_THAT(o.out, HasSubstr("\r\n" + std::string(c.firstRow) + ","));
  }
}

TEST_F(CivilTimeTest, EveryNameOfTheZoneDatabaseIsKnown) {
  for (const char* name : {"US/Eastern", "Asia/Calcutta", "Europe/Kiev", "Asia/Katmandu",
                           "America/Godthab", "CET", "EST5EDT", "Etc/GMT-1", "Pacific/Apia"}) {
    SCOPED_TRACE(name);
    const Outcome o = run({"sunrise", "--lat", "10", "--lon", "10", "--tz", name, "--date",
                           "2026-06-21", "--format", "json"});
    EXPECT_EQ(o.code, kExitSuccess) << o.err;
    EXPECT_THAT(o.out, HasSubstr(std::string("\"zone\":\"") + name + "\""));
  }
  for (const char* bad : {"../../etc/passwd", "/etc/localtime", "zone.tab", "Nowhere/Atlantis"}) {
    SCOPED_TRACE(bad);
    const Outcome o = run({"sunrise", "--lat", "10", "--lon", "10", "--tz", bad});
    EXPECT_EQ(o.code, kExitBadInput);
    EXPECT_EQ(o.out, "");
  }
}

TEST_F(CivilTimeTest, EstimatedZoneIsNamed) {
  // The mid-Atlantic: no place within 300 km.
  const Outcome o = run({"sunrise", "--lat", "45", "--lon", "-35", "--date", "2026-06-21"});
  EXPECT_EQ(o.code, kExitSuccess);
  EXPECT_EQ(o.err,
            "azelo: warning: no zone given: using UTC-02:00, estimated from the longitude "
            "(--zone or --tz sets it)\n");
}

// Typed coordinates without a zone take the named zone of the nearest place, and say
// which; the rows are then those of that zone given with --tz. The offsets in force
// on 2026-01-01 at noon, from Python's zoneinfo (/usr/bin/python3: ZoneInfo(name)
// .utcoffset(datetime(2026, 1, 1, 12))), where the longitude's estimate is wrong.
TEST_F(CivilTimeTest, TypedCoordinatesTakeTheNearestPlacesZone) {
  struct Case {
    const char *lat, *lon;
    const char* zone;
    const char* place;
    const char* offset;  // zoneinfo's on 2026-01-01 (the estimate: +8, +6, +11, +0)
  };
  const Case kCases[] = {
      {"39.9", "116.4", "Asia/Shanghai", "Beijing, Beijing Municipality, China", "+08:00"},
      // Kashgar keeps Xinjiang's own zone, two hours behind Beijing.
      {"39.47", "75.99", "Asia/Urumqi", "Kashgar, Xinjiang Uyghur Autonomous Region, China",
       "+06:00"},
      // Lord Howe Island: half an hour of daylight saving time in January.
      {"-31.55", "159.08", "Australia/Lord_Howe", "Lord Howe, Australia", "+11:00"},
      // Galicia keeps Madrid's time, though it lies west of Greenwich.
      {"42.88", "-8.54", "Europe/Madrid", "Santiago de Compostela, Galicia, Spain", "+01:00"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.zone);
    const Outcome o = run({"table", "--lat", c.lat, "--lon", c.lon, "--date", "2026-01-01",
                           "--format", "csv", "--data", testing::kShippedData});
    ASSERT_EQ(o.code, kExitSuccess) << o.err;
    EXPECT_THAT(o.err, ::testing::StartsWith(std::string("azelo: warning: no zone given: using ") +
                                             c.zone + ", the zone of " + c.place + ", "));
    EXPECT_THAT(o.err, ::testing::EndsWith(" km away (--zone or --tz sets another)\n"));
    EXPECT_THAT(o.out, ::testing::HasSubstr(std::string("2026-01-01T12:00:00") + c.offset));
    const Outcome named = run({"table", "--lat", c.lat, "--lon", c.lon, "--tz", c.zone, "--date",
                               "2026-01-01", "--format", "csv", "--data", testing::kShippedData});
    EXPECT_EQ(o.out, named.out);
  }
}

// An estimated zone is never refused by the range of a typed one: at the date line
// the longitude's estimate is -12, outside the dialog's -11..+12.
TEST_F(CivilTimeTest, DateLineEstimateIsNotRefused) {
  // The issue's own case: Fiji's zone now, the nearest place being Labasa.
  const Outcome fiji = run({"suntimes", "--lat", "-14", "--lon", "-180", "--date", "2026-01-01"});
  EXPECT_EQ(fiji.code, kExitSuccess) << fiji.err;
  EXPECT_THAT(fiji.err, ::testing::HasSubstr("using Pacific/Fiji"));
  // Nothing within reach: the estimate of -12 itself.
  const Outcome estimate = run({"suntimes", "--lat", "0", "--lon", "-180", "--date", "2026-01-01"});
  EXPECT_EQ(estimate.code, kExitSuccess) << estimate.err;
  EXPECT_EQ(estimate.err,
            "azelo: warning: no zone given: using UTC-12:00, estimated from the longitude "
            "(--zone or --tz sets it)\n");
}

TEST_F(CivilTimeTest, SunTimesUseTheOffsetInForceAtEachEvent) {
  // Berlin on 2026-03-29, clocks forward at 02:00 CET: astronomical dawn (about
  // 04:10 CEST) already in summer time, like every later event. Checked against
  // Python's zoneinfo: the same instants on 2026-03-28 plus the day's drift.
  const Outcome change = run({"suntimes", "--lat", "52.52", "--lon", "13.40", "--tz",
                              "Europe/Berlin", "--date", "2026-03-29", "--format", "json"});
  const Outcome before = run({"suntimes", "--lat", "52.52", "--lon", "13.40", "--tz",
                              "Europe/Berlin", "--date", "2026-03-28", "--format", "json"});
  ASSERT_EQ(change.code, kExitSuccess) << change.err;
  // The clock of the ISO local time ("2026-03-29T04:10+02:00").
  const auto hours = [](const Outcome& o, const char* key) {
    const std::string text = o.out.substr(
        o.out.find(std::string("\"") + key + "\":\"") + std::string(key).size() + 4 + 11, 5);
    return std::stoi(text.substr(0, 2)) + std::stoi(text.substr(3, 2)) / 60.0;
  };
  for (const char* key : {"astronomical_dawn", "sunrise", "solar_noon", "sunset"}) {
    SCOPED_TRACE(key);
    // One hour later on the clock, less the few minutes the day moves.
    EXPECT_NEAR(hours(change, key) - hours(before, key), 1.0, 0.06);
  }
}

// Nuuk moves its clocks at 01:00 universal time, late on a Saturday evening: the
// day's noon is in the old offset, its last twilight in the new one. Each event
// reads the clock the zone shows at it, with its offset, on the next day's date
// when it comes after midnight.
// Expected times from python3-ephem (the sun's centre at -12 and -18 deg, upper
// limb at -0:34 refraction), turned into local time by Python's zoneinfo.
TEST_F(CivilTimeTest, SunTimesAfterAnEveningClockChangeUseTheNewOffset) {
  struct Case {
    const char* date;
    std::vector<std::pair<const char*, const char*>> times;  // key, local time
  };
  const Case kCases[] = {
      // -03 to -02 at 22:00 local: astronomical dusk 01:05Z is 23:05 -02.
      {"2022-03-26",
       {{"sunset", "2022-03-26T19:01-03:00"},
        {"nautical_dusk", "2022-03-26T20:51-03:00"},
        {"astronomical_dusk", "2022-03-26T23:05-02:00"}}},
      // -02 to -01 at 23:00 local: astronomical dusk 01:31Z is 00:31 -01 the next day.
      {"2024-03-30",
       {{"solar_noon", "2024-03-30T13:31-02:00"},
        {"nautical_dusk", "2024-03-30T22:08-02:00"},
        {"astronomical_dusk", "2024-03-31T00:31-01:00"}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.date);
    const Outcome o = run({"suntimes", "--lat", "64.18", "--lon", "-51.72", "--tz", "America/Nuuk",
                           "--date", c.date, "--format", "json"});
    ASSERT_EQ(o.code, kExitSuccess) << o.err;
    const nlohmann::json day = nlohmann::json::parse(o.out)["days"][0];
    for (const auto& [key, time] : c.times) EXPECT_EQ(day.value(key, std::string()), time) << key;
  }
}

}  // namespace
}  // namespace azelo::cli
