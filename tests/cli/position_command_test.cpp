#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cli/cli_fixture.hpp"
#include "cli/command_line.hpp"

#include <nlohmann/json.hpp>
#include "solar/uv_model.hpp"

namespace azelo::cli {
namespace {

using ::testing::HasSubstr;
using testing::Outcome;

using PositionCommandTest = testing::CommandLineFixture;

nlohmann::json FirstRow(const Outcome& o) { return nlohmann::json::parse(o.out)["rows"][0]; }

// The reference: Debian's python3-ephem 4.1, computed once: Observer at the place,
// elevation 0, pressure 0 for az and alt (the geometric, topocentric centre), sun.dec
// (apparent geocentric), the hour angle sidereal_time() - sun.ra, the equation of
// time 4 min x (that hour angle - the mean sun's, 15 UT + longitude - 180), and alt
// again with pressure 1010 hPa and 10 deg C for the apparent elevation (ephem
// refracts below the horizon too: no apparent value for the sun below it).
TEST_F(PositionCommandTest, AgreesWithEphemAtGivenInstants) {
  struct Case {
    const char* lat;
    const char* lon;
    const char* at;
    double azimuth, elevation, apparent, declination, hourAngle, equationOfTime;
  };
  constexpr double kNoApparent = -99;
  const Case kCases[] = {
      {"52.52437", "13.41053", "2026-06-21T12:00Z", 203.7461, 59.2789, 59.2885, 23.4367, 12.9566,
       -1.8157},
      {"-33.87", "151.21", "2026-12-21T11:00+10:00", 51.4597, 74.4034, 74.4079, -23.4343, -13.2501,
       2.1596},
      {"69.65", "18.96", "2026-12-10T11:00:00Z", 185.3199, -2.6763, kNoApparent, -22.9332, 5.7716,
       7.2465},
      {"-0.18", "-78.47", "2026-03-20T12:00-05:00", 87.6672, 84.6815, 84.683, 0.0369, -5.3141,
       -7.3762},
      {"40", "-120", "2026-09-23T23:30Z", 245.0334, 26.1738, 26.2066, -0.3812, 54.4505, 7.8021},
  };
  // The program's low-precision sun is good to about 0.01 deg (its obliquity is
  // fixed); the equation of time to a few seconds.
  constexpr double kDeg = 0.02;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.at);
    const Outcome o = run({"position", "--lat", c.lat, "--lon", c.lon, "--zone", "0", "--at", c.at,
                           "--format", "json"});
    ASSERT_EQ(o.code, 0) << o.err;
    const nlohmann::json row = FirstRow(o);
    EXPECT_NEAR(row["azimuth_deg"].get<double>(), c.azimuth, kDeg);
    EXPECT_NEAR(row["elevation_deg"].get<double>(), c.elevation, kDeg);
    if (c.apparent != kNoApparent) {
      EXPECT_NEAR(row["apparent_elevation_deg"].get<double>(), c.apparent, kDeg);
    } else {
      EXPECT_EQ(row["apparent_elevation_deg"], row["elevation_deg"]);
      EXPECT_TRUE(row["air_mass"].is_null());
    }
    EXPECT_NEAR(row["declination_deg"].get<double>(), c.declination, kDeg);
    EXPECT_NEAR(row["hour_angle_deg"].get<double>(), c.hourAngle, kDeg);
    EXPECT_NEAR(row["equation_of_time_min"].get<double>(), c.equationOfTime, 0.1);
  }
}

TEST_F(PositionCommandTest, ShadowIsTheObjectHeightOverTheTangentOfTheElevation) {
  const Outcome o =
      run({"position", "--at", "2026-06-21T12:00Z", "--lat", "52.52437", "--lon", "13.41053",
           "--tz", "Europe/Berlin", "--object-height", "10", "--format", "json"});
  ASSERT_EQ(o.code, 0) << o.err;
  const nlohmann::json row = FirstRow(o);
  EXPECT_EQ(row["local_time"], "2026-06-21T14:00:00+02:00");
  EXPECT_EQ(row["utc_time"], "2026-06-21T12:00:00Z");
  const double elevation = row["apparent_elevation_deg"].get<double>();
  EXPECT_NEAR(row["shadow_length_m"].get<double>(),
              10 / std::tan(elevation * 3.14159265358979323846 / 180), 0.002);
  EXPECT_NEAR(row["shadow_azimuth_deg"].get<double>(),
              std::fmod(row["azimuth_deg"].get<double>() + 180, 360), 1e-4);
  EXPECT_TRUE(row["uv_index"].is_number());
  // Below the horizon: no shadow, no air mass; the keys are there, null.
  const Outcome night = run({"position", "--at", "2026-06-21T23:00Z", "--lat", "52.52", "--lon",
                             "13.41", "--zone", "1", "--object-height", "10", "--format", "json"});
  const nlohmann::json dark = FirstRow(night);
  EXPECT_TRUE(dark["shadow_length_m"].is_null());
  EXPECT_TRUE(dark["air_mass"].is_null());
  EXPECT_EQ(dark["above_horizon"], false);
  const Outcome text = run({"position", "--at", "2026-06-21T12:00Z", "--lat", "52.52437", "--lon",
                            "13.41053", "--tz", "Europe/Berlin", "--object-height", "10"});
  EXPECT_THAT(text.out, HasSubstr("Shadow             5.94 m toward 23.74 deg."));
}

TEST_F(PositionCommandTest, LocalTimesSeriesAndNow) {
  // A local time in the place's zone; a series every 30 minutes, both ends.
  const Outcome series =
      run({"position", "--lat", "52.52", "--lon", "13.41", "--tz", "Europe/Berlin", "--at",
           "2026-10-25T01:30", "--until", "2026-10-25T04:00", "--every", "30", "--format", "csv"});
  ASSERT_EQ(series.code, 0) << series.err;
  // 01:30 CEST to 04:00 CET is three and a half hours of real time: 8 instants, the
  // repeated hour once in each offset.
  EXPECT_EQ(std::count(series.out.begin(), series.out.end(), '\n'), 1 + 8);
  EXPECT_THAT(series.out, HasSubstr("\n2026-10-25T02:30:00+02:00,2026-10-25T00:30:00Z,"));
  EXPECT_THAT(series.out, HasSubstr("\n2026-10-25T02:30:00+01:00,2026-10-25T01:30:00Z,"));
  // The default instant is now (the fixture's clock: 1995-06-21 12:00 UTC).
  const Outcome now =
      run({"position", "--lat", "0", "--lon", "0", "--zone", "0", "--format", "json"});
  EXPECT_EQ(FirstRow(now)["utc_time"], "1995-06-21T12:00:00Z");
  // The repeated hour's local time takes the first and says so.
  const Outcome twice = run({"position", "--lat", "52.52", "--lon", "13.41", "--tz",
                             "Europe/Berlin", "--at", "2026-10-25T02:30", "--format", "json"});
  EXPECT_EQ(FirstRow(twice)["utc_time"], "2026-10-25T00:30:00Z");
  EXPECT_THAT(twice.err, HasSubstr("show that time twice"));
}

TEST_F(PositionCommandTest, RefusesBadInstantsAndOptions) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case kCases[] = {
      {{"--at", "2026-06-21"}, "--at needs now or a date and time"},
      {{"--at", "2026-02-30T12:00Z"}, "--at needs"},
      {{"--at", "2026-06-21T25:00Z"}, "--at needs"},
      {{"--at", "2026-06-21T12:00+15:00"}, "--at needs"},
      {{"--at", "2026-03-29T02:30"}, "is not a time the clocks of Europe/Berlin show"},
      {{"--every", "10"}, "--every and --until go together"},
      {{"--at", "2026-06-21T12:00Z", "--until", "2026-06-21T11:00Z", "--every", "5"},
       "--until is before --at"},
      {{"--object-height", "-1"}, "--object-height needs"},
      {{"--height", "20000"}, "--height needs"},
      {{"--date", "2026-06-21"}, "takes an instant (--at), not --date"},
      {{"--delta-t", "60"}, "--delta-t needs --algorithm spa"},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> args = {"position", "--lat", "52.52",        "--lon",
                                     "13.41",    "--tz",  "Europe/Berlin"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(c.message);
    const Outcome r = run(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, HasSubstr(c.message));
  }
}

TEST_F(PositionCommandTest, HelpListsNoDateOptionsSinceItRefusesThem) {
  // --date, --days, --month and --day are refused (--at gives the instant), so its
  // help does not offer them; the other place options stay.
  const Outcome r = run({"position", "--help"});
  ASSERT_EQ(r.code, 0);
  for (const char* refused : {"  --date ", "  --days ", "  --month "}) {
    EXPECT_THAT(r.out, ::testing::Not(HasSubstr(refused))) << refused;
  }
  for (const char* kept : {"  --lat ", "  --tz ", "  --place ", "  --format ", "  --at "}) {
    EXPECT_THAT(r.out, HasSubstr(kept)) << kept;
  }
  EXPECT_THAT(r.out, ::testing::Not(HasSubstr("tomorrow, yesterday")));
}

TEST_F(PositionCommandTest, ReferenceAlgorithmGivesTheReportsExample) {
  // Reda and Andreas, NREL/TP-560-34302, the example: topocentric zenith 50.11162,
  // azimuth 194.34024.
  const Outcome o = run({"position",
                         "--algorithm",
                         "spa",
                         "--at",
                         "2003-10-17T12:30:30-07:00",
                         "--lat",
                         "39.742476",
                         "--lon",
                         "-105.1786",
                         "--zone",
                         "-7",
                         "--altitude",
                         "1830.14",
                         "--pressure",
                         "820",
                         "--temperature",
                         "11",
                         "--delta-t",
                         "67",
                         "--format",
                         "json"});
  ASSERT_EQ(o.code, 0) << o.err;
  const nlohmann::json row = FirstRow(o);
  // To the report's five decimals.
  EXPECT_EQ(row["zenith_deg"].dump(), "50.11162");
  EXPECT_EQ(row["azimuth_deg"].dump(), "194.34024");
  EXPECT_NEAR(row["apparent_elevation_deg"].get<double>(), 90 - 50.11162, 1e-5);
}

}  // namespace
}  // namespace azelo::cli

namespace azelo::cli {
namespace {

// The UV index is the radiative-transfer model's at the geometric elevation, as the
// table's column and the day's summary take it: 0 once the sun's centre is at or
// below the horizon, though refraction still lifts it into view; and it follows the
// ground and air given.
TEST_F(PositionCommandTest, UvIndexIsZeroWithTheSunsCentreDownAndFollowsTheGround) {
  const Outcome r =
      run({"position", "--lat", "52.52", "--lon", "13.40", "--zone", "1", "--at",
           "2026-06-21T20:20", "--until", "2026-06-21T20:50", "--every", "1", "--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json doc = nlohmann::json::parse(r.out);
  int refractedOnly = 0;
  for (const nlohmann::json& row : doc["rows"]) {
    const double geometric = row["elevation_deg"].get<double>();
    const double uv = row["uv_index"].get<double>();
    if (geometric <= 0) {
      EXPECT_EQ(uv, 0) << row["local_time"];
      if (row["apparent_elevation_deg"].get<double>() > 0) ++refractedOnly;
    } else {
      EXPECT_GT(uv, 0) << row["local_time"];
    }
  }
  EXPECT_GT(refractedOnly, 0);  // the instants the apparent elevation would have counted

  const std::vector<std::string> noon = {
      "position",         "--lat",    "52.52", "--lon", "13.40", "--zone", "1", "--at",
      "2026-06-21T13:00", "--format", "json"};
  std::vector<std::string> snow = noon;
  snow.insert(snow.end(), {"--surface", "fresh-snow", "--altitude", "2000", "--aerosol", "0"});
  const nlohmann::json low = nlohmann::json::parse(run(noon).out);
  const nlohmann::json high = nlohmann::json::parse(run(snow).out);
  EXPECT_EQ(high["inputs"]["surface"], "fresh-snow");
  EXPECT_EQ(high["inputs"]["altitude_m"], 2000);
  const double zenith = 90 - low["rows"][0]["elevation_deg"].get<double>();
  const double factor =
      UvIndexAtZenith({332, 2000, 0.8, 0}, zenith) / UvIndexAtZenith({332, 0, 0.03, 0.1}, zenith);
  EXPECT_NEAR(high["rows"][0]["uv_index"].get<double>() / low["rows"][0]["uv_index"].get<double>(),
              factor, 0.005);
}

}  // namespace
}  // namespace azelo::cli
