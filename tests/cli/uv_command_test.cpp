#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "cli/cli_fixture.hpp"

#include <nlohmann/json.hpp>
#include "solar/uv_day.hpp"
#include "solar/uv_index.hpp"
#include "solar/uv_model.hpp"
#include "worksheet/table_columns.hpp"

namespace azelo::cli {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::Outcome;
using ::testing::StartsWith;

using UvCommandTest = testing::CommandLineFixture;

// The window's built-in place and date: 32.32 N, 106.78 W, zone -7, June 21, with
// the built-in Midlatitude summer (332 DU), sea level, grass and the rural aerosol.
// The peak of 9.9 rounds to 10: Very high.
TEST_F(UvCommandTest, TextShowsTheDayWithTheClearSkyNote) {
  const Outcome r = run({"uv", "--month", "6", "--day", "21"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "Clear sky; clouds not modelled.\n"
            "Midlatitude summer, ozone 332 DU\n"
            "altitude 0 m, grass (albedo 0.03), aerosol 0.1\n"
            "UV index max       9.9\n"
            "UV index max time  12:09\n"
            "Category           Very high\n"
            "Protection from    08:16\n"
            "Protection to      16:01\n"
            "Dose               5553 J/m2 (55.5 SED)\n"
            "Burn minutes       I 13, II 17, III 20, IV 30, V 40, VI 67\n");
}

TEST_F(UvCommandTest, JsonHasTheSharedShapeAndTheCoresNumbers) {
  const Outcome r = run({"uv", "--lat", "-33.87", "--lon", "151.2", "--zone", "10", "--date",
                         "2026-12-21", "--days", "2", "--ozone", "280", "--format", "json"});
  EXPECT_EQ(r.code, 0);
  const nlohmann::json doc = nlohmann::json::parse(r.out);
  EXPECT_EQ(doc["command"], "uv");
  EXPECT_EQ(doc["inputs"], nlohmann::json::parse(R"({"latitude_deg":-33.87,
      "longitude_deg":151.2,"zone":"UTC+10:00","first_date":"2026-12-21","days":2,
      "atmosphere":2,"atmosphere_name":"midlatitude-summer","ozone_du":280,
      "altitude_m":0,"surface":"grass","albedo":0.03,"aerosol_tau550":0.1,
      "algorithm":"almanac","spf":null,"sky":"clear sky; clouds not modelled"})"));
  ASSERT_EQ(doc["days"].size(), 2u);
  EXPECT_EQ(doc["days"][0]["date"], "2026-12-21");
  EXPECT_EQ(doc["days"][1]["date"], "2026-12-22");
  EXPECT_TRUE(doc["days"][0]["uv_index_max"].is_number());
  // The dose is the core's day integral.
  const UvDay day = ComputeUvDay({151.2, -33.87, 10}, {12, 21, 2026}, {280});
  EXPECT_THAT(r.out, HasSubstr("\"dose_J_per_m2\":" + std::to_string(std::lround(day.doseJPerM2))));
  EXPECT_THAT(r.out, HasSubstr("\"category\":\"Extreme\","
                               "\"protection_from\":\"2026-12-21T07:39+10:00\","
                               "\"protection_to\":\"2026-12-21T16:07+10:00\""));
  EXPECT_THAT(r.out, HasSubstr("\"burn_minutes\":{\"I\":10,\"II\":13,\"III\":16,\"IV\":23,"
                               "\"V\":31,\"VI\":52}"));
}

TEST_F(UvCommandTest, JsonGivesNullWhereATimeOrANumberDoesNotExist) {
  const Outcome r = run({"uv", "--lat", "69.65", "--lon", "18.96", "--zone", "1", "--date",
                         "2026-12-21", "--atmosphere", "subarctic-winter", "--format", "json"});
  ASSERT_EQ(r.code, 0);
  EXPECT_THAT(r.out, ::testing::Not(HasSubstr("\"none\"")));
  const nlohmann::json day = nlohmann::json::parse(r.out)["days"][0];
  for (const char* key : {"uv_index_max_time", "protection_from", "protection_to"}) {
    EXPECT_TRUE(day.contains(key)) << key;
    EXPECT_TRUE(day[key].is_null()) << key;
  }
  EXPECT_TRUE(day["burn_minutes"]["I"].is_null());
}

TEST_F(UvCommandTest, CsvAndAPolarNightReadNone) {
  const Outcome r = run({"uv", "--lat", "69.65", "--lon", "18.96", "--zone", "1", "--date",
                         "2026-12-21", "--atmosphere", "subarctic-winter", "--format", "csv"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out,
            "date,uv_index_max,uv_index_max_time,category,protection_from,protection_to,"
            "dose_J_per_m2,dose_sed,burn_minutes_I,burn_minutes_II,burn_minutes_III,"
            "burn_minutes_IV,burn_minutes_V,burn_minutes_VI\r\n"
            "2026-12-21,0.0,none,Low,none,none,0,0.0,none,none,none,none,none,none\r\n");
}

// A burn time longer than the day isn't reached at the peak's index: none, not
// hundreds of millions of minutes with the sun grazing the horizon.
TEST_F(UvCommandTest, BurnTimesLongerThanADayReadNone) {
  struct Case {
    const char* latitude;
    const char* row;
  };
  const Case kCases[] = {
      // Peak 0.3: 200 J/m^2 / (0.3 x 0.025 W/m^2) is about 9 hours for type I; type
      // V would need more than the day.
      {"55",
       "2026-12-21,0.3,2026-12-21T12:18+01:00,Low,none,none,92,0.9,526,658,789,1184,none,"
       "none\r\n"},
      // The sun just above the horizon at noon: an index above 0 that rounds to 0.0.
      {"66.5",
       "2026-12-21,0.0,2026-12-21T12:18+01:00,Low,none,none,1,0.0,none,none,none,none,"
       "none,none\r\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.latitude);
    const Outcome r = run({"uv", "--lat", c.latitude, "--lon", "10", "--zone", "1", "--date",
                           "2026-12-21", "--atmosphere", "midlatitude-winter", "--format", "csv"});
    EXPECT_EQ(r.code, 0);
    EXPECT_THAT(r.out, ::testing::EndsWith(c.row));
  }
}

TEST_F(UvCommandTest, BadOzoneOrAtmosphereIsBadInput) {
  for (const char* ozone : {"50", "601", "lots", ""}) {
    const Outcome r = run({"uv", "--ozone", ozone});
    EXPECT_EQ(r.code, 2) << ozone;
    EXPECT_THAT(r.err, HasSubstr("--ozone needs a total ozone column from 100 to 600")) << ozone;
    EXPECT_EQ(r.out, "");
  }
  const Outcome r = run({"uv", "--atmosphere", "arctic"});
  EXPECT_EQ(r.code, 2);
  EXPECT_THAT(r.err, HasSubstr("--atmosphere needs 1..5"));
}

// A column given to a fraction of a Dobson unit is used and reported as given, not
// rounded to a whole one in the inputs the output names.
TEST_F(UvCommandTest, AFractionalOzoneColumnIsReportedAsGiven) {
  struct Case {
    std::vector<std::string> args;
    double ozone;
  };
  const Case kCases[] = {
      {{"uv", "--ozone", "300.5"}, 300.5},
      {{"uv", "--ozone", "280"}, 280},
      {{"table", "--ozone", "300.25", "--data", testing::kShippedData}, 300.25},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.args[2]);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--date", "2026-06-21", "--format", "json"});
    const Outcome r = run(args);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["inputs"]["ozone_du"], c.ozone);
  }
  EXPECT_THAT(run({"uv", "--ozone", "300.5"}).out,
              HasSubstr("\nMidlatitude summer, ozone 300.5 DU\n"));
}

// The day's dose is the integral of the table's uv_index column: a one-minute
// table summed as 0.025 W/m^2 per unit index for 60 s a row.
TEST_F(UvCommandTest, DoseIsTheIntegralOfTheTablesColumn) {
  const std::vector<std::string> place = {"--lat", "-33.87", "--lon",      "151.2",        "--zone",
                                          "10",    "--date", "2026-12-21", "--atmosphere", "2"};
  std::vector<std::string> table = {
      "table",  "--format",           "csv", "--start", "0", "--stop", "24", "--step", "1",
      "--data", testing::kShippedData};
  table.insert(table.end(), place.begin(), place.end());
  std::vector<std::string> uv = {"uv", "--format", "json"};
  uv.insert(uv.end(), place.begin(), place.end());
  const Outcome rows = run(table);
  const Outcome day = run(uv);
  ASSERT_EQ(rows.code, 0) << rows.err;
  ASSERT_EQ(day.code, 0) << day.err;
  double dose = 0;
  std::size_t column = 0;
  while (column < kTableColumns.size() && kTableColumns[column].key != "uv_index") ++column;
  ASSERT_LT(column, kTableColumns.size());
  std::size_t start = rows.out.find("\r\n") + 2;  // after the header
  for (std::size_t end; (end = rows.out.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    std::string_view line(rows.out.data() + start, end - start);
    for (std::size_t i = 0; i < column; ++i) line.remove_prefix(line.find(',') + 1);
    dose += std::stod(std::string(line.substr(0, line.find(',')))) * 0.025 * 60;
  }
  const double reported = nlohmann::json::parse(day.out)["days"][0]["dose_J_per_m2"];
  EXPECT_NEAR(dose, reported, 0.001 * reported);
}

}  // namespace
}  // namespace azelo::cli

namespace azelo::cli {
namespace {

// azelo uv --zenith: the model alone, without a place or a date, at the mean
// Earth-Sun distance. On the grid's node (zenith 30, 300 DU, sea level, albedo 0.03,
// no aerosol) it is libRadtran's 8.51108, in every format; past the horizon 0.
TEST_F(UvCommandTest, ZenithGivesTheGridsValueInEveryFormat) {
  const std::vector<std::string> node = {"uv", "--zenith", "30",   "--ozone",   "300", "--altitude",
                                         "0",  "--albedo", "0.03", "--aerosol", "0"};
  std::vector<std::string> json = node;
  json.insert(json.end(), {"--format", "json"});
  const Outcome j = run(json);
  ASSERT_EQ(j.code, 0) << j.err;
  const nlohmann::json doc = nlohmann::json::parse(j.out);
  EXPECT_NEAR(doc["uv_index"].get<double>(), 8.51108, 0.01 * 8.51108);
  EXPECT_EQ(doc["inputs"], nlohmann::json::parse(R"({"zenith_deg":30,"atmosphere":2,
      "atmosphere_name":"midlatitude-summer","ozone_du":300,"altitude_m":0,"surface":"grass",
      "albedo":0.03,"aerosol_tau550":0,"earth_sun_distance_au":1,
      "sky":"clear sky; clouds not modelled"})"));
  std::vector<std::string> csv = node;
  csv.insert(csv.end(), {"--format", "csv"});
  EXPECT_EQ(
      run(csv).out,
      "zenith_deg,ozone_du,altitude_m,albedo,aerosol_tau550,earth_sun_distance_au,uv_index\r\n"
      "30,300,0,0.03,0,1,8.511\r\n");
  EXPECT_EQ(run(node).out,
            "Clear sky; clouds not modelled.\n"
            "Midlatitude summer, ozone 300 DU\n"
            "altitude 0 m, grass (albedo 0.03), aerosol 0\n"
            "Zenith angle       30 deg\n"
            "Earth-Sun distance mean (1 AU)\n"
            "UV index           8.511\n");
  // Off the nodes, against libRadtran's direct computation (the TUV cross-check's
  // set-up: 300 DU, albedo 0.1, aerosol 0.235 at 58.2 deg: 2.2248).
  const Outcome off = run({"uv", "--zenith", "58.2", "--ozone", "300", "--albedo", "0.1",
                           "--aerosol", "0.235", "--format", "json"});
  EXPECT_NEAR(nlohmann::json::parse(off.out)["uv_index"].get<double>(), 2.2248, 0.003 * 2.2248);
  EXPECT_EQ(
      nlohmann::json::parse(run({"uv", "--zenith", "95", "--format", "json"}).out)["uv_index"], 0);
}

TEST_F(UvCommandTest, BadGroundAirOrZenithIsBadInput) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case kCases[] = {
      {{"uv", "--altitude", "6000"}, "--altitude needs metres above sea level from 0 to 5000"},
      {{"table", "--altitude", "-1"}, "--altitude needs metres above sea level from 0 to 5000"},
      {{"uv", "--surface", "ice"}, "--surface needs grass, soil, sand, water, snow, fresh-snow"},
      {{"uv", "--albedo", "0.95"}, "--albedo needs a UV albedo from 0.02 to 0.9"},
      {{"uv", "--surface", "snow", "--albedo", "0.3"}, "--surface and --albedo cannot be used"},
      {{"table", "--aerosol", "0.4"}, "--aerosol needs an optical depth at 550 nm from 0 to 0.3"},
      {{"uv", "--spf", "0.5"}, "--spf needs a sun protection factor from 1 to 100"},
      {{"uv", "--zenith", "-3"}, "--zenith needs a solar zenith angle from 0 to 180 degrees"},
      {{"uv", "--zenith", "30", "--lat", "10"}, "--zenith takes no place, zone or date"},
      {{"uv", "--zenith", "30", "--spf", "30"}, "--spf needs a day"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.args[1]);
    const Outcome r = run(c.args);
    EXPECT_EQ(r.code, 2);
    EXPECT_THAT(r.err, HasSubstr(c.message));
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(UvCommandTest, WordValuesAreTakenInAnyCase) {
  // As --format, --atmosphere and zone names are: "Snow" is snow, "SPA" is spa, and
  // JSON names them as the help spells them.
  const std::vector<std::string> where = {"--lat",  "40", "--lon",  "-105",
                                          "--zone", "-7", "--date", "2026-06-21"};
  struct Case {
    std::vector<std::string> mixed, lower;
  };
  const Case kCases[] = {
      {{"uv", "--zenith", "30", "--surface", "Fresh-Snow"},
       {"uv", "--zenith", "30", "--surface", "fresh-snow"}},
      {{"uv", "--algorithm", "SPA"}, {"uv", "--algorithm", "spa"}},
      {{"position", "--at", "2026-06-21T18:00Z", "--algorithm", "Almanac", "--surface", "SAND"},
       {"position", "--at", "2026-06-21T18:00Z", "--algorithm", "almanac", "--surface", "sand"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.mixed.back());
    std::vector<std::string> mixed = c.mixed, lower = c.lower;
    for (auto* args : {&mixed, &lower}) {
      // position takes its date from --at.
      if (args->at(1) != "--zenith") {
        args->insert(args->end(), where.begin(), where.end() - (args->at(0) == "position" ? 2 : 0));
      }
      args->insert(args->end(), {"--format", "json"});
    }
    const Outcome a = run(mixed);
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.out, run(lower).out);
  }
}

// La Paz at 3600 m over snow against the same day at sea level over grass: the peak
// higher by the grid's factor for that height and ground at the noon sun's zenith
// angle (about 10 deg in December), the dose by about as much.
TEST_F(UvCommandTest, LaPazOnSnowIsHigherThanSeaLevelOnGrassByTheGridsFactors) {
  const std::vector<std::string> day = {"uv",         "--place",  "La Paz", "--date",
                                        "2026-12-21", "--format", "json"};
  std::vector<std::string> mountain = day;
  mountain.insert(mountain.end(), {"--altitude", "3600", "--surface", "snow"});
  const Outcome sea = run(day);
  const Outcome high = run(mountain);
  ASSERT_EQ(sea.code, 0) << sea.err;
  ASSERT_EQ(high.code, 0) << high.err;
  const nlohmann::json s = nlohmann::json::parse(sea.out), h = nlohmann::json::parse(high.out);
  EXPECT_EQ(h["inputs"]["altitude_m"], 3600);
  EXPECT_EQ(h["inputs"]["surface"], "snow");
  EXPECT_EQ(h["inputs"]["albedo"], 0.6);
  EXPECT_EQ(s["inputs"]["surface"], "grass");
  const double factor =
      UvIndexAtZenith({332, 3600, 0.6, 0.1}, 10) / UvIndexAtZenith({332, 0, 0.03, 0.1}, 10);
  EXPECT_NEAR(factor, 1.41, 0.02);
  const double peaks =
      h["days"][0]["uv_index_max"].get<double>() / s["days"][0]["uv_index_max"].get<double>();
  EXPECT_NEAR(peaks, factor, 0.015);
  const double doses =
      h["days"][0]["dose_J_per_m2"].get<double>() / s["days"][0]["dose_J_per_m2"].get<double>();
  EXPECT_GT(doses, 1.35);
  EXPECT_LT(doses, factor + 0.02);
}

// A sunscreen's factor multiplies the minutes to the minimal erythemal dose, in every
// format, and only when given.
TEST_F(UvCommandTest, SpfMultipliesTheBurnMinutes) {
  const std::vector<std::string> base = {"uv",     "--lat", "-33.87", "--lon",     "151.2",
                                         "--zone", "10",    "--date", "2026-12-21"};
  std::vector<std::string> json = base;
  json.insert(json.end(), {"--spf", "30", "--format", "json"});
  const nlohmann::json doc = nlohmann::json::parse(run(json).out);
  EXPECT_EQ(doc["inputs"]["spf"], 30);
  const nlohmann::json& d = doc["days"][0];
  for (const char* type : {"I", "II", "III", "IV"}) {
    EXPECT_NEAR(d["burn_minutes_spf"][type].get<double>(),
                30 * d["burn_minutes"][type].get<double>(), 15)
        << type;
  }
  EXPECT_TRUE(d["burn_minutes_spf"]["VI"].is_null());  // past a whole day
  std::vector<std::string> csv = base;
  csv.insert(csv.end(), {"--spf", "15", "--format", "csv"});
  EXPECT_THAT(run(csv).out, HasSubstr(",burn_minutes_VI,burn_minutes_spf_I,"));
  std::vector<std::string> text = base;
  text.insert(text.end(), {"--spf", "15"});
  const std::string out = run(text).out;
  EXPECT_THAT(out, HasSubstr("\nSunscreen SPF 15\n"));
  EXPECT_THAT(out, HasSubstr("\nBurn minutes SPF   I "));
  EXPECT_THAT(run(base).out, Not(HasSubstr("SPF")));
}

// The table's uv_index column follows the ground and air given, and its JSON inputs
// name them.
TEST_F(UvCommandTest, TableColumnFollowsAltitudeSurfaceAndAerosol) {
  const std::vector<std::string> base = {"table",
                                         "--lat",
                                         "-16.5",
                                         "--lon",
                                         "-68.15",
                                         "--zone",
                                         "-4",
                                         "--date",
                                         "2026-12-21",
                                         "--start",
                                         "12",
                                         "--stop",
                                         "12",
                                         "--format",
                                         "json",
                                         "--data",
                                         testing::kShippedData};
  std::vector<std::string> high = base;
  high.insert(high.end(), {"--altitude", "3600", "--albedo", "0.42", "--aerosol", "0"});
  const nlohmann::json low = nlohmann::json::parse(run(base).out);
  const nlohmann::json top = nlohmann::json::parse(run(high).out);
  EXPECT_EQ(top["inputs"]["altitude_m"], 3600);
  EXPECT_EQ(top["inputs"]["surface"], nullptr);
  EXPECT_EQ(top["inputs"]["albedo"], 0.42);
  EXPECT_EQ(top["inputs"]["aerosol_tau550"], 0);
  const double zenith = 90 - low["rows"][0]["elevation_deg"].get<double>();
  const double factor =
      UvIndexAtZenith({332, 3600, 0.42, 0}, zenith) / UvIndexAtZenith({332, 0, 0.03, 0.1}, zenith);
  EXPECT_NEAR(top["rows"][0]["uv_index"].get<double>() / low["rows"][0]["uv_index"].get<double>(),
              factor, 0.005);
}

}  // namespace
}  // namespace azelo::cli
