#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli/cli_fixture.hpp"
#include "solar/spa.hpp"

#include <nlohmann/json.hpp>

namespace azelo::cli {
namespace {

using ::testing::HasSubstr;
using testing::Outcome;

using SunModelOptionsTest = testing::CommandLineFixture;

// The worked example of NREL's report (Reda and Andreas, NREL/TP-560-34302, rev.
// 2008): Golden, Colorado, 2003-10-17, -7 h, 1830.14 m, 820 mbar, 11 deg C, Delta T 67 s.
const std::vector<std::string> kGolden = {"--lat",      "39.742476", "--lon",         "-105.1786",
                                          "--zone",     "-7",        "--altitude",    "1830.14",
                                          "--pressure", "820",       "--temperature", "11",
                                          "--delta-t",  "67",        "--algorithm",   "spa"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST_F(SunModelOptionsTest, SuntimesGivesTheReportsSunriseTransitAndSunset) {
  // The report: sunrise 06:12:43, transit 11:46:04.97. Its sunset, 17:20:19, is the
  // evening of October 16 (its method keeps every event within the universal day,
  // and 17:20 local is 00:20 UT of the 17th); the 17th's own sunset is 17:18:52
  // (PyEphem, centre at -0.8333 deg: 17:18:51).
  const Outcome day = run(With({"suntimes", "--date", "2003-10-17", "--format", "json"}, kGolden));
  ASSERT_EQ(day.code, 0) << day.err;
  const nlohmann::json doc = nlohmann::json::parse(day.out);
  EXPECT_EQ(doc["inputs"]["algorithm"], "spa");
  EXPECT_EQ(doc["inputs"]["altitude_m"], 1830.14);
  EXPECT_EQ(doc["inputs"]["pressure_hpa"], 820);
  EXPECT_EQ(doc["inputs"]["temperature_c"], 11);
  EXPECT_EQ(doc["inputs"]["delta_t_s"], 67);
  const nlohmann::json& times = doc["days"][0];
  EXPECT_EQ(times["sunrise"], "2003-10-17T06:13-07:00");
  EXPECT_EQ(times["solar_noon"], "2003-10-17T11:46-07:00");
  EXPECT_EQ(times["sunset"], "2003-10-17T17:19-07:00");
  const Outcome before =
      run(With({"suntimes", "--date", "2003-10-16", "--format", "csv"}, kGolden));
  ASSERT_EQ(before.code, 0) << before.err;
  EXPECT_THAT(before.out, HasSubstr(",2003-10-16T17:20-07:00,"));
}

TEST_F(SunModelOptionsTest, TableRowsAreTheReferencePosition) {
  const Outcome o = run(With({"table", "--date", "2003-10-17", "--start", "12", "--stop", "13",
                              "--step", "30", "--format", "json"},
                             kGolden));
  ASSERT_EQ(o.code, 0) << o.err;
  const nlohmann::json doc = nlohmann::json::parse(o.out);
  EXPECT_EQ(doc["inputs"]["algorithm"], "spa");
  EXPECT_EQ(doc["inputs"]["altitude_m"], 1830.14);
  EXPECT_EQ(doc["inputs"]["pressure_hpa"], 820);
  ASSERT_EQ(doc["rows"].size(), 3u);
  // 12:30 local (19:30 UT): the report's instant is 30 s later.
  const SpaSite site{39.742476, -105.1786, 1830.14, 820, 11};
  const SpaPosition p = ComputeSpaPosition(2452929.5 + 19.5 / 24, 67, site);
  const nlohmann::json& row = doc["rows"][1];
  EXPECT_EQ(row["utc_time"], "2003-10-17T19:30:00Z");
  EXPECT_NEAR(row["azimuth_deg"].get<double>(), p.azimuthDeg, 0.005);
  EXPECT_NEAR(row["elevation_deg"].get<double>(), p.elevationDeg, 0.005);
}

TEST_F(SunModelOptionsTest, TheDefaultStaysTheWindowsFormula) {
  const std::vector<std::string> place = {"table",      "--lat",    "39.742476", "--lon",
                                          "-105.1786",  "--zone",   "-7",        "--date",
                                          "2003-10-17", "--format", "csv"};
  const Outcome plain = run(place);
  const Outcome almanac = run(With(place, {"--algorithm", "almanac"}));
  ASSERT_EQ(plain.code, 0) << plain.err;
  EXPECT_EQ(plain.out, almanac.out);
  const Outcome spa = run(With(place, {"--algorithm", "spa"}));
  ASSERT_EQ(spa.code, 0) << spa.err;
  EXPECT_NE(plain.out, spa.out);
}

TEST_F(SunModelOptionsTest, UvDayFollowsTheReferenceSun) {
  // At sea level the two formulas differ by hundredths of a degree and by the
  // refraction: the day's peak index and its minute agree closely, and the JSON
  // names the algorithm.
  const std::vector<std::string> day = {
      "uv",     "--lat",      "39.74",        "--lon", "-105.18",  "--zone", "-7",
      "--date", "2026-06-21", "--atmosphere", "2",     "--format", "json"};
  const Outcome almanac = run(day);
  const Outcome spa = run(With(day, {"--algorithm", "spa"}));
  ASSERT_EQ(almanac.code, 0) << almanac.err;
  ASSERT_EQ(spa.code, 0) << spa.err;
  const nlohmann::json a = nlohmann::json::parse(almanac.out);
  const nlohmann::json b = nlohmann::json::parse(spa.out);
  EXPECT_EQ(a["inputs"]["algorithm"], "almanac");
  EXPECT_EQ(b["inputs"]["algorithm"], "spa");
  EXPECT_NEAR(a["days"][0]["uv_index_max"].get<double>(),
              b["days"][0]["uv_index_max"].get<double>(), 0.15);
  EXPECT_EQ(a["days"][0]["uv_index_max_time"], b["days"][0]["uv_index_max_time"]);
  EXPECT_NE(almanac.out, spa.out);
  const Outcome zenith = run({"uv", "--zenith", "30", "--ozone", "300", "--algorithm", "spa"});
  EXPECT_EQ(zenith.code, kExitBadInput);
}

TEST_F(SunModelOptionsTest, BadValuesAreRefusedWithTheirOption) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const std::vector<std::string> place = {"--lat", "40", "--lon", "-105", "--zone", "-7"};
  const Case cases[] = {
      {{"--algorithm", "vsop"}, "--algorithm needs almanac or spa, not 'vsop'"},
      {{"--pressure", "820"}, "--pressure needs --algorithm spa"},
      {{"--delta-t", "67"}, "--delta-t needs --algorithm spa"},
      {{"--algorithm", "spa", "--altitude", "5001"},
       "--altitude needs metres above sea level from 0 to 5000"},
      {{"--algorithm", "spa", "--pressure", "0"}, "--pressure needs hPa from 1 to 1200"},
      {{"--algorithm", "spa", "--temperature", "hot"}, "--temperature needs degrees Celsius"},
      {{"--algorithm", "spa", "--delta-t", "nan"}, "--delta-t needs seconds"},
  };
  for (const char* command : {"table", "suntimes", "uv"}) {
    for (const Case& c : cases) {
      std::vector<std::string> args = {command};
      args = With(With(args, place), c.args);
      const Outcome o = run(args);
      EXPECT_EQ(o.code, kExitBadInput) << command << " " << c.message;
      EXPECT_THAT(o.err, HasSubstr(c.message)) << command;
      EXPECT_EQ(o.out, "") << command;
    }
  }
  // --altitude is the UV index's ground in a table whatever the algorithm; suntimes
  // has no UV index, and its window formula no height.
  EXPECT_EQ(
      run({"table", "--lat", "40", "--lon", "-105", "--zone", "-7", "--altitude", "100"}).code,
      kExitSuccess);
  const Outcome o =
      run({"suntimes", "--lat", "40", "--lon", "-105", "--zone", "-7", "--altitude", "100"});
  EXPECT_EQ(o.code, kExitBadInput);
  EXPECT_THAT(o.err, HasSubstr("--altitude needs --algorithm spa"));
}

}  // namespace
}  // namespace azelo::cli
