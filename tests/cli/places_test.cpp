#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli_fixture.hpp"

#include <nlohmann/json.hpp>
#include "common/regular_file.hpp"
#include "places/place_capitals.hpp"
#include "places_geonames/geonames_place_index.hpp"
#include "support/temp_folder.hpp"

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

// The names people use on the real list: capitals, exonyms and local names (the
// library's translations), transliterations, Saint written short, the own table's
// names, the city-states and territories the zone table adds, two Springfields told
// apart by their state with and without a comma. Each gives its city first.
TEST(GeonamesPlaceIndex, NamesPeopleUseGiveTheirCityFirst) {
  const PlaceIndex& index = SharedGeonamesPlaceIndex();
  struct Case {
    const char* query;
    const char* first;  // full name of the best match
    const char* zone;
  };
  const Case kCases[] = {
      {"Singapore", "Singapore, Singapore", "Asia/Singapore"},
      {"Gibraltar", "Gibraltar, Gibraltar", "Europe/Gibraltar"},
      {"Macau", "Macau, Macau", "Asia/Macau"},
      {"Macao", "Macau, Macau", "Asia/Macau"},
      {"Curaçao", "Curaçao, Curaçao", "America/Curacao"},
      {"Aruba", "Aruba, Aruba", "America/Aruba"},
      {"Lord Howe", "Lord Howe, Australia", "Australia/Lord_Howe"},
      {"München", "Munich, Bavaria, Germany", "Europe/Berlin"},
      {"Muenchen", "Munich, Bavaria, Germany", "Europe/Berlin"},
      {"Köln", "Cologne, North Rhine-Westphalia, Germany", "Europe/Berlin"},
      {"Koeln", "Cologne, North Rhine-Westphalia, Germany", "Europe/Berlin"},
      {"Wien", "Vienna, Austria", "Europe/Vienna"},
      {"Vienna", "Vienna, Austria", "Europe/Vienna"},
      {"Bombay", "Mumbai, Maharashtra, India", "Asia/Kolkata"},
      {"Kiev", "Kyiv, Kyiv City, Ukraine", "Europe/Kiev"},
      {"Saigon", "Ho Chi Minh City, Vietnam", "Asia/Ho_Chi_Minh"},
      {"Peking", "Beijing, Beijing Municipality, China", "Asia/Shanghai"},
      {"Den Haag", "The Hague, South Holland, Netherlands", "Europe/Amsterdam"},
      {"Lisboa", "Lisbon, Lisbon District, Portugal", "Europe/Lisbon"},
      {"NYC", "New York, United States of America", "America/New_York"},
      {"New York City", "New York, United States of America", "America/New_York"},
      {"Washington", "Washington D.C., District of Columbia, United States of America",
       "America/New_York"},
      {"St. Petersburg", "Saint Petersburg, Russia", "Europe/Moscow"},
      {"St Petersburg", "Saint Petersburg, Russia", "Europe/Moscow"},
      {"Sankt Petersburg", "Saint Petersburg, Russia", "Europe/Moscow"},
      {"St. Petersburg, Florida", "St. Petersburg, Florida, United States of America",
       "America/New_York"},
      {"Zuerich", "Zurich, Canton of Zurich, Switzerland", "Europe/Zurich"},
      {"Duesseldorf", "Düsseldorf, North Rhine-Westphalia, Germany", "Europe/Berlin"},
      {"Tromsoe", "Tromsø, Troms og Finnmark, Norway", "Europe/Oslo"},
      {"Paris", "Paris, Île-de-France Region, France", "Europe/Paris"},
      {"Paris Texas", "Paris, Texas, United States of America", "America/Chicago"},
      {"Portland ME", "Portland, State of Maine, United States of America", "America/New_York"},
      {"Springfield, Illinois", "Springfield, Illinois, United States of America",
       "America/Chicago"},
      {"Springfield IL", "Springfield, Illinois, United States of America", "America/Chicago"},
      {"Springfield MA", "Springfield, Massachusetts, United States of America",
       "America/New_York"},
      {"Canberra", "Canberra, Australian Capital Territory, Australia", "Australia/Sydney"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.query);
    const std::vector<PlaceRecord> found = index.find(c.query);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(PlaceFullName(found[0]), c.first);
    EXPECT_EQ(found[0].zone, c.zone);
  }
}

// Capitals first among places of their name, on the real list. Each case is one
// where the list's populations alone would put another place first (named after
// it, with its population and the capital's, GeoNames' figures as the list holds
// them), but for Columbia, Jackson and Kingston, which are also the largest.
TEST(GeonamesPlaceIndex, CapitalsComeBeforeLargerPlacesOfTheirName) {
  const PlaceIndex& index = SharedGeonamesPlaceIndex();
  struct Case {
    const char* query;
    const char* first;   // full name of the best match
    const char* second;  // the next one: the larger place population alone puts first
  };
  const Case kCases[] = {
      // A state's capital (116,565) before Springfield, Missouri (166,810) and
      // Springfield, Massachusetts (154,341).
      {"Springfield", "Springfield, Illinois, United States of America",
       "Springfield, Missouri, United States of America"},
      {"Columbia", "Columbia, South Carolina, United States of America",
       "Columbia, Missouri, United States of America"},
      // 164,549 before Salem, Tamil Nadu (917,414).
      {"Salem", "Salem, Oregon, United States of America", "Salem, Tamil Nadu, India"},
      {"Jackson", "Jackson, Mississippi, United States of America",
       "Jackson, Tennessee, United States of America"},
      // The capital of the Seychelles (22,881) before that of British Columbia
      // (289,625): a nation's before a province's.
      {"Victoria", "Victoria, English River, Seychelles", "Victoria, British Columbia, Canada"},
      // No Hamilton is a nation's or state's capital (Bermuda's, 902 people, is a
      // territory's): the largest first.
      {"Hamilton", "Hamilton, Ontario, Canada", "Hamilton, Waikato, New Zealand"},
      {"Kingston", "Kingston, Jamaica", "Kingston, Ontario, Canada"},
      // 49,736 before Charleston, South Carolina (132,609).
      {"Charleston", "Charleston, West Virginia, United States of America",
       "Charleston, South Carolina, United States of America"},
      // 37,522 before Dover, England (41,709).
      {"Dover", "Dover, Delaware, United States of America", "Dover, England, United Kingdom"},
      // 18,471 before Augusta, Georgia (43,459).
      {"Augusta", "Augusta, State of Maine, United States of America",
       "Augusta, Georgia, United States of America"},
      // Costa Rica's capital (335,007) before San Jose, California (1,026,908).
      {"San Jose", "San José, Costa Rica", "San Jose, California, United States of America"},
      // Antigua's capital (24,226) before Newfoundland's (99,182, a zone's city too).
      {"St. John's", "St John's, Saint John, Antigua and Barbuda",
       "St. John's, Newfoundland and Labrador, Canada"},
      {"Wien", "Vienna, Austria", "Wiener Neustadt, Lower Austria, Austria"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.query);
    const std::vector<PlaceRecord> found = index.find(c.query);
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(PlaceFullName(found[0]), c.first);
    EXPECT_EQ(PlaceFullName(found[1]), c.second);
  }
}

// Every entry of the table of capitals names a place of the list, of its country
// and marked so, but for the capitals too small for a list of cities of 15,000
// people or more: a misspelt entry shows here.
TEST(GeonamesPlaceIndex, EveryCapitalOfTheTableIsOnTheList) {
  const PlaceIndex& index = SharedGeonamesPlaceIndex();
  std::vector<std::string> missing;
  for (const CapitalEntry& entry : CapitalTable()) {
    const std::vector<PlaceRecord> found = index.find(entry.name);
    const bool marked = std::ranges::any_of(found, [&](const PlaceRecord& p) {
      return p.countryCode == entry.countryCode && p.capital >= entry.kind;
    });
    if (!marked) missing.push_back(std::string(entry.countryCode) + " " + entry.name);
  }
  EXPECT_EQ(missing,
            (std::vector<std::string>{"US Pierre", "US Montpelier", "CA Iqaluit", "IN Dispur"}));
}

// The cache: opened when its stamp is the sources' own, made again (and replaced)
// when the stamp differs, when the file is damaged or cut short, or is no index.
TEST(PlaceIndexCache, RebuiltWhenTheDataChangesAndRefusedWhenDamaged) {
  const azelo::testing::TempFolder folder;
  const std::string path = folder / "cache/azelo/places-C.index";
  int builds = 0;
  auto build = [&] {
    ++builds;
    PlaceRecord p;
    p.name = "Tromsø";
    p.country = "Norway";
    p.zone = "Europe/Oslo";
    return std::make_unique<PlaceIndex>(std::vector<PlaceRecord>{p},
                                        "stamp " + std::to_string(builds));
  };
  EXPECT_EQ(OpenCachedPlaceIndex(path, "stamp 1", build)->size(), 1u);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(OpenCachedPlaceIndex(path, "stamp 1", build)->source(), "stamp 1");
  EXPECT_EQ(builds, 1);  // from the file
  // The data changed: made again and written for the next start.
  EXPECT_EQ(OpenCachedPlaceIndex(path, "stamp 2", build)->source(), "stamp 2");
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(OpenCachedPlaceIndex(path, "stamp 2", build)->find("tromso").size(), 1u);
  EXPECT_EQ(builds, 2);

  std::string bytes;
  ASSERT_EQ(ReadRegularFile(path, 1 << 20, bytes), FileStatus::Ok);
  const std::string damaged[] = {
      bytes.substr(0, bytes.size() / 2),
      std::string(bytes).replace(bytes.size() / 2, 1, "\x7f"),
      "not an index",
      "",
  };
  for (const std::string& d : damaged) {
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << d;
    }
    const int before = builds;
    builds = 1;  // the one the stamp names
    const auto index = OpenCachedPlaceIndex(path, "stamp 2", build);
    EXPECT_EQ(builds, 2) << "damaged cache used";
    EXPECT_EQ(index->find("tromso").size(), 1u);
    builds = before;
  }
  // A cache that cannot be written is only a slower start.
  { std::ofstream(folder / "blocker") << "a file, not a folder"; }
  const auto unwritable =
      OpenCachedPlaceIndex(folder / "blocker/azelo/places.index", "stamp 3", build);
  EXPECT_EQ(unwritable->size(), 1u);
}

// The stamp of the real sources changes with the zone table (its file, as the
// cache test above shows, is then made again) and holds the table of capitals'
// revision.
TEST(PlaceIndexCache, StampFollowsTheSourceFiles) {
  const azelo::testing::TempFolder folder;
  GeonamesSources sources = GeonamesSources::System();
  const std::string original = GeonamesSourceStamp(sources);
  EXPECT_EQ(GeonamesSourceStamp(sources), original);
  std::filesystem::create_directories(folder / "zoneinfo");
  std::filesystem::copy_file(sources.zoneDir + "/zone.tab", folder / "zoneinfo/zone.tab");
  sources.zoneDir = (folder / "zoneinfo");
  const std::string copied = GeonamesSourceStamp(sources);
  EXPECT_NE(copied, original);
  {
    std::ofstream out(folder / "zoneinfo/zone.tab", std::ios::app);
    out << "XX\t+0000+00000\tEtc/Nowhere\n";
  }
  EXPECT_NE(GeonamesSourceStamp(sources), copied);
  // And with the table of capitals, through its revision.
  EXPECT_THAT(original, HasSubstr("\ncapitals " + std::to_string(CapitalTableRevision()) + "\n"));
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
  EXPECT_THAT(berlin.err, HasSubstr("azelo: 'Berlin' is Berlin, Germany (Europe/Berlin); 4 other "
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
            "Name               State           Country                   Latitude  Longitude  "
            "Zone              Population\n"
            "Berlin             Berlin          Germany                    52.5244    13.4105  "
            "Europe/Berlin        3426354\n"
            "New Berlin         Wisconsin       United States of America   42.9764   -88.1084  "
            "America/Chicago        39825\n"
            "Bernau bei Berlin  Brandenburg     Germany                    52.6798    13.5871  "
            "Europe/Berlin          34866\n"
            // Named so in a language of the translations (Latvian "Bērlingtona"):
            // after every place whose own name holds Berlin.
            "Burlington         North Carolina  United States of America   36.0957   -79.4378  "
            "America/New_York       52472\n"
            "Burlington         Vermont         United States of America   44.4759   -73.2121  "
            "America/New_York       42452\n");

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
  // --format in any case, as for the other commands.
  EXPECT_EQ(run({"places", "--format=JSON", "sao paulo"}).out, json.out);
  EXPECT_EQ(run({"places", "Portland,", "Maine", "--format", "Csv"}).out, csv.out);
}

}  // namespace
}  // namespace azelo::cli
