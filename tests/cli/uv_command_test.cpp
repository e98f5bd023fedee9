#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "cli/cli_fixture.hpp"

#include <nlohmann/json.hpp>
#include "solar/uv_day.hpp"
#include "solar/uv_index.hpp"
#include "worksheet/table_columns.hpp"

namespace azelo::cli {
namespace {

using ::testing::HasSubstr;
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
      "altitude_m":0,"surface":"grass","albedo":0.03,"aerosol_tau550":0.1,"spf":null,
      "sky":"clear sky; clouds not modelled"})"));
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
  EXPECT_NEAR(dose, reported, 0.005 * reported);
}

}  // namespace
}  // namespace azelo::cli
