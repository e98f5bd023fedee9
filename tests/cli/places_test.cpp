#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_fixture.hpp"

#include <nlohmann/json.hpp>
#include "places_geonames/geonames_place_index.hpp"

namespace azelo::cli {
namespace {

using ::testing::HasSubstr;
using testing::Outcome;
using ::testing::StartsWith;

// The lookup on the city list libgeonames carries. Positions and zones are
// GeoNames' (cities15000); the accents and case of the query do not count.
TEST(GeonamesPlaceIndex, TableOfQueries) {
  const PlaceIndex* index = &SharedGeonamesPlaceIndex();
  EXPECT_GT(index->size(), 20000u);
  struct Case {
    const char* query;
    const char* first;  // full name of the best match, or nullptr for none
    const char* state;
    double latitude, longitude;
    const char* zone;
  };
  const Case kCases[] = {
      {"Tromso", "Tromsø, Troms og Finnmark, Norway", "Troms og Finnmark", 69.6489, 18.9551,
       "Europe/Oslo"},
      {"tromsø", "Tromsø, Troms og Finnmark, Norway", "Troms og Finnmark", 69.6489, 18.9551,
       "Europe/Oslo"},
      {"TROMSO", "Tromsø, Troms og Finnmark, Norway", "Troms og Finnmark", 69.6489, 18.9551,
       "Europe/Oslo"},
      {"São Paulo", "São Paulo, Brazil", "São Paulo", -23.5475, -46.6361, "America/Sao_Paulo"},
      {"Sao Paulo", "São Paulo, Brazil", "São Paulo", -23.5475, -46.6361, "America/Sao_Paulo"},
      {"Berlin", "Berlin, Germany", "Berlin", 52.5244, 13.4105, "Europe/Berlin"},
      {"Berlin, Germany", "Berlin, Germany", "Berlin", 52.5244, 13.4105, "Europe/Berlin"},
      {"Portland", "Portland, Oregon, United States of America", "Oregon", 45.5234, -122.6762,
       "America/Los_Angeles"},
      {"Portland, Maine", "Portland, State of Maine, United States of America", "State of Maine",
       43.6574, -70.2589, "America/New_York"},
      {"Portland, Oregon", "Portland, Oregon, United States of America", "Oregon", 45.5234,
       -122.6762, "America/Los_Angeles"},
      // The short forms on the real names: "State of Maine", "Yukon Territory".
      {"Portland, ME", "Portland, State of Maine, United States of America", "State of Maine",
       43.6574, -70.2589, "America/New_York"},
      {"London, UK", "London, England, United Kingdom", "England", 51.5085, -0.1257,
       "Europe/London"},
      {"Whitehorse, YT", "Whitehorse, Yukon Territory, Canada", "Yukon Territory", 60.7161,
       -135.0538, "America/Whitehorse"},
      {"Las Cruces", "Las Cruces, New Mexico, United States of America", "New Mexico", 32.3123,
       -106.7783, "America/Denver"},
      {"Kathmandu", "Kathmandu, Bagmati Province, Nepal", "Bagmati Province", 27.7017, 85.3206,
       "Asia/Kathmandu"},
      {"Xyzzyq", nullptr, nullptr, 0, 0, nullptr},
      {"Berlin, Norway", nullptr, nullptr, 0, 0, nullptr},
      {"   ", nullptr, nullptr, 0, 0, nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.query);
    const std::vector<PlaceRecord> found = index->find(c.query);
    if (!c.first) {
      EXPECT_TRUE(found.empty());
      continue;
    }
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(PlaceFullName(found[0]), c.first);
    EXPECT_EQ(found[0].state, c.state);
    EXPECT_NEAR(found[0].latitude, c.latitude, 5e-5);
    EXPECT_NEAR(found[0].longitude, c.longitude, 5e-5);
    EXPECT_EQ(found[0].zone, c.zone);
  }
  // "Berlin" ranks the capital first, then the smaller places of that name and
  // those with Berlin as a later word.
  const std::vector<PlaceRecord> berlin = index->find("Berlin");
  ASSERT_GE(berlin.size(), 3u);
  EXPECT_EQ(PlaceFullName(berlin[1]), "New Berlin, Wisconsin, United States of America");
  EXPECT_EQ(PlaceFullName(berlin[2]), "Bernau bei Berlin, Brandenburg, Germany");
}

using PlacesCommandTest = testing::CommandLineFixture;

// --place sets what --lat, --lon and --zone/--tz leave; several matches name the
// choice on standard error; the JSON inputs carry the full name.
TEST_F(PlacesCommandTest, PlaceOptionTakesTheBestMatch) {
  const Outcome tromso =
      run({"sunrise", "--place", "Tromso", "--date", "2026-06-21", "--format", "json"});
  ASSERT_EQ(tromso.code, kExitSuccess) << tromso.err;
  const nlohmann::json inputs = nlohmann::json::parse(tromso.out)["inputs"];
  EXPECT_EQ(inputs["latitude_deg"], 69.6489);
  EXPECT_EQ(inputs["longitude_deg"], 18.95508);
  EXPECT_EQ(inputs["place"], "Tromsø, Troms og Finnmark, Norway");
  EXPECT_EQ(inputs["zone"], "Europe/Oslo");
  EXPECT_EQ(tromso.err, "");  // one match: nothing to say

  // The same answers as the numbers and the zone name themselves.
  const Outcome byName = run({"suntimes", "--place", "Tromso", "--date", "2026-06-21"});
  const Outcome byNumbers = run({"suntimes", "--lat", "69.64890", "--lon", "18.95508", "--date",
                                 "2026-06-21", "--tz", "Europe/Oslo"});
  ASSERT_EQ(byName.code, kExitSuccess) << byName.err;
  EXPECT_EQ(byName.out, byNumbers.out);

  const Outcome berlin = run({"sunrise", "--place", "Berlin", "--date", "2026-06-21"});
  ASSERT_EQ(berlin.code, kExitSuccess) << berlin.err;
  EXPECT_THAT(berlin.err, HasSubstr("azelo: 'Berlin' is Berlin, Germany (Europe/Berlin); 2 other "
                                    "places match, azelo places \"Berlin\" lists them\n"));

  // Explicit values win: here the latitude and the zone.
  const Outcome mixed = run({"table", "--place", "Berlin, Germany", "--lat", "10", "--zone", "2",
                             "--format", "json", "--data", testing::kShippedData});
  ASSERT_EQ(mixed.code, kExitSuccess) << mixed.err;
  const nlohmann::json mixedInputs = nlohmann::json::parse(mixed.out)["inputs"];
  EXPECT_EQ(mixedInputs["latitude_deg"], 10.0);
  EXPECT_EQ(mixedInputs["longitude_deg"], 13.41053);
  EXPECT_EQ(mixedInputs["zone"], "UTC+02:00");
  EXPECT_EQ(mixedInputs["place"], "Berlin, Germany");
  EXPECT_EQ(mixed.err,
            "azelo: 'Berlin, Germany' is Berlin, Germany (Europe/Berlin); 1 other place matches, "
            "azelo places \"Berlin, Germany\" lists them\n");
}

TEST_F(PlacesCommandTest, NoMatchIsBadInputWithNothingOnStandardOutput) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"suntimes", "--place", "Xyzzyq"},
        std::vector<std::string>{"table", "--place", "Berlin, Norway", "--format", "json"},
        std::vector<std::string>{"places", "Xyzzyq"}, std::vector<std::string>{"places"},
        std::vector<std::string>{"places", "--format", "yaml", "Berlin"},
        // A short option is no part of the name: not a search for "x" or "Berlin -v".
        std::vector<std::string>{"places", "-x"},
        std::vector<std::string>{"places", "Berlin", "-v"},
        std::vector<std::string>{"sunrise", "--place"}}) {
    SCOPED_TRACE(args.back());
    const Outcome o = run(args);
    EXPECT_EQ(o.code, kExitBadInput);
    EXPECT_EQ(o.out, "");
    EXPECT_THAT(o.err, StartsWith("azelo: "));
  }
  EXPECT_EQ(run({"suntimes", "--place", "Xyzzyq"}).err,
            "azelo: no place matches 'Xyzzyq' (azelo places NAME lists what a name finds)\n");
}

TEST_F(PlacesCommandTest, PlacesListsTheMatchesInEachFormat) {
  const Outcome text = run({"places", "Berlin"});
  ASSERT_EQ(text.code, kExitSuccess) << text.err;
  EXPECT_EQ(text.out,
            "Name               State        Country                   Latitude  Longitude  "
            "Zone             Population\n"
            "Berlin             Berlin       Germany                    52.5244    13.4105  "
            "Europe/Berlin       3426354\n"
            "New Berlin         Wisconsin    United States of America   42.9764   -88.1084  "
            "America/Chicago       39825\n"
            "Bernau bei Berlin  Brandenburg  Germany                    52.6798    13.5871  "
            "Europe/Berlin         34866\n");

  const Outcome csv = run({"places", "Portland,", "Maine", "--format", "csv"});
  ASSERT_EQ(csv.code, kExitSuccess) << csv.err;
  EXPECT_THAT(csv.out,
              StartsWith("name,state,country,latitude_deg,longitude_deg,zone,population\r\n"
                         "Portland,State of Maine,United States of America,43.6574,-70.2589,"
                         "America/New_York,66881\r\n"));

  const Outcome json = run({"places", "--format=json", "sao paulo"});
  ASSERT_EQ(json.code, kExitSuccess) << json.err;
  EXPECT_EQ(json.out,
            "{\"command\":\"places\",\"query\":\"sao paulo\",\"places\":[\n"
            "{\"name\":\"São Paulo\",\"state\":\"São Paulo\",\"country\":\"Brazil\","
            "\"full_name\":\"São Paulo, Brazil\",\"latitude_deg\":-23.5475,"
            "\"longitude_deg\":-46.6361,\"zone\":\"America/Sao_Paulo\",\"population\":10021295}\n"
            "]}\n");
}

}  // namespace
}  // namespace azelo::cli
