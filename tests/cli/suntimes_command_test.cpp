#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_fixture.hpp"
#include "cli/command_line.hpp"

#include <nlohmann/json.hpp>

namespace azelo::cli {
namespace {

using ::testing::HasSubstr;

using testing::Outcome;

// The command line in-process with the built-in defaults (no settings file).
using SunTimesCommandTest = testing::CommandLineFixture;

TEST_F(SunTimesCommandTest, JsonDatesTheDayAndHoldsTheElevenKeys) {
  // U.S. Naval Observatory: Atlanta, 6 September 2009, EDT: begin civil twilight
  // 6:50, sunrise 7:15, transit 13:36, sunset 19:56, end civil twilight 20:21.
  const Outcome r = run({"suntimes", "--lat", "33.8", "--lon", "-84.4", "--zone", "-4", "--date",
                         "2009-09-06", "--format", "json"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  const nlohmann::json doc = nlohmann::json::parse(r.out);
  EXPECT_EQ(doc["command"], "suntimes");
  EXPECT_EQ(doc["inputs"]["first_date"], "2009-09-06");
  EXPECT_EQ(doc["inputs"]["zone"], "UTC-04:00");
  ASSERT_EQ(doc["days"].size(), 1u);
  EXPECT_EQ(doc["days"][0], nlohmann::json::parse(R"({"date":"2009-09-06",
      "solar_noon":"13:36","noon_elevation":62.4,"sunrise":"07:15","sunset":"19:56",
      "civil_dawn":"06:50","civil_dusk":"20:21","nautical_dawn":"06:20","nautical_dusk":"20:51",
      "astronomical_dawn":"05:49","astronomical_dusk":"21:21","day_length":"12:41"})"));
}

TEST_F(SunTimesCommandTest, PolarDayAndNightReadUpAndDown) {
  struct Case {
    const char* date;
    const char* sunrise;
    const char* dayLength;
  };
  const Case kCases[] = {
      {"2026-06-21", "\"sunrise\":\"up\"", "\"day_length\":\"24:00\""},
      {"2026-12-21", "\"sunrise\":\"down\"", "\"day_length\":\"00:00\""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.date);
    const Outcome r = run({"suntimes", "--lat", "69.65", "--lon", "18.96", "--zone", "1", "--date",
                           c.date, "--format", "json"});
    EXPECT_EQ(r.code, 0);
    EXPECT_THAT(r.out, HasSubstr(c.sunrise));
    EXPECT_THAT(r.out, HasSubstr(c.dayLength));
  }
}

TEST_F(SunTimesCommandTest, TextListsTheValuesAsTheWindowDoes) {
  // The built-in observer and date of the window: June 21 1995, 32.32 N, 106.78 W,
  // zone -7.
  const Outcome r = run({"suntimes", "--month", "6", "--day", "21"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out,
            "Solar noon         12:09\n"
            "Noon elevation     81.1 deg.\n"
            "Sunrise            05:01\n"
            "Sunset             19:17\n"
            "Civil dawn         04:32\n"
            "Civil dusk         19:45\n"
            "Nautical dawn      03:57\n"
            "Nautical dusk      20:20\n"
            "Astronomical dawn  03:20\n"
            "Astronomical dusk  20:58\n"
            "Day length         14:16\n");
}

TEST_F(SunTimesCommandTest, SeveralDaysAndCsv) {
  const Outcome json = run({"suntimes", "--lat", "52", "--lon", "13.4", "--zone", "1", "--date",
                            "2026-03-20", "--days", "2", "--format", "json"});
  EXPECT_EQ(json.code, 0);
  const nlohmann::json doc = nlohmann::json::parse(json.out);
  EXPECT_EQ(doc["inputs"]["days"], 2);
  ASSERT_EQ(doc["days"].size(), 2u);
  EXPECT_EQ(doc["days"][0]["date"], "2026-03-20");
  EXPECT_EQ(doc["days"][1]["date"], "2026-03-21");
  const Outcome csv = run({"suntimes", "--lat", "52", "--lon", "13.4", "--zone", "1", "--date",
                           "2026-03-20", "--days", "2", "--format", "csv"});
  EXPECT_EQ(csv.code, 0);
  EXPECT_THAT(csv.out, ::testing::StartsWith(
                           "date,solar_noon,noon_elevation,sunrise,sunset,civil_dawn,civil_dusk,"
                           "nautical_dawn,nautical_dusk,astronomical_dawn,astronomical_dusk,"
                           "day_length\r\n2026-03-20,"));
  EXPECT_THAT(csv.out, HasSubstr("\r\n2026-03-21,"));
}

TEST_F(SunTimesCommandTest, BadInputIsRefusedWithNothingOnStandardOutput) {
  const Outcome r = run({"suntimes", "--lat", "95", "--lon", "0"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_THAT(r.err, HasSubstr("azelo: "));
}

}  // namespace
}  // namespace azelo::cli
