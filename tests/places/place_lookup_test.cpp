#include "places/place_lookup.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace azelo {
namespace {

TEST(FoldPlaceText, CaseAccentsAndPunctuation) {
  struct Case {
    const char* text;
    const char* folded;
  };
  const Case kCases[] = {
      {"Tromsø", "tromso"},
      {"SÃO PAULO", "sao paulo"},
      {"São Paulo", "sao paulo"},
      {"Straße", "strasse"},
      {"Łódź", "lodz"},
      {"Kraków", "krakow"},
      {"Constanța", "constanta"},
      {"Saint-Louis", "saint louis"},
      {"St. Louis", "st louis"},
      {"  New   York  ", "new york"},
      {"Nuku'alofa", "nukualofa"},
      {"Москва", "москва"},  // Cyrillic and Greek in lower case
      {"ЁЛКИ Київ", "ёлки київ"},
      {"Αθήνα ΑΘΉΝΑ", "αθήνα αθήνα"},
      {"東京", "東京"},  // left as it is: no letter of the tables
      {"", ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(FoldPlaceText(c.text), c.folded) << c.text;
}

// The spellings people type without the letters: ä ö ü ø å as ae oe ue oe aa; the
// other letters fold as before.
TEST(FoldPlaceText, TransliteratesUmlautsAndNordicLetters) {
  EXPECT_EQ(FoldPlaceText("Zürich", true), "zuerich");
  EXPECT_EQ(FoldPlaceText("Düsseldorf", true), "duesseldorf");
  EXPECT_EQ(FoldPlaceText("KÖLN", true), "koeln");
  EXPECT_EQ(FoldPlaceText("Tromsø", true), "tromsoe");
  EXPECT_EQ(FoldPlaceText("Århus", true), "aarhus");
  EXPECT_EQ(FoldPlaceText("Straße Łódź", true), "strasse lodz");
  EXPECT_EQ(FoldPlaceText("Zürich"), "zurich");
}

PlaceRecord Place(const char* name, const char* state, const char* country, const char* code,
                  std::uint32_t population) {
  PlaceRecord p;
  p.name = name;
  p.state = state;
  p.country = country;
  p.countryCode = code;
  p.zone = "Etc/UTC";
  p.population = population;
  return p;
}

std::vector<std::string> Names(const std::vector<PlaceRecord>& places) {
  std::vector<std::string> names;
  for (const PlaceRecord& p : places) names.push_back(p.name + "/" + p.state);
  return names;
}

// A small list where each rule of the order shows: the same name first, then
// names that begin with the query, then later words; larger places first within.
TEST(PlaceIndex, MatchesWordsRanksAndNarrows) {
  const PlaceIndex index({
      Place("Bernau bei Berlin", "Brandenburg", "Germany", "DE", 34866),
      Place("New Berlin", "Wisconsin", "United States of America", "US", 39825),
      Place("Berlingen", "Thurgau", "Switzerland", "CH", 20000),
      Place("Berlin", "Berlin", "Germany", "DE", 3426354),
      Place("Berlin", "New Hampshire", "United States of America", "US", 15000),
      Place("Portland", "Oregon", "United States of America", "US", 652503),
      Place("Portland", "State of Maine", "United States of America", "US", 66881),
      Place("Aberlin", "Nowhere", "Ruritania", "RU", 99999999),
  });
  struct Case {
    const char* query;
    std::vector<std::string> names;
  };
  const Case kCases[] = {
      {"berlin",
       {"Berlin/Berlin", "Berlin/New Hampshire", "Berlingen/Thurgau", "New Berlin/Wisconsin",
        "Bernau bei Berlin/Brandenburg"}},
      {"Berlin, Germany", {"Berlin/Berlin", "Bernau bei Berlin/Brandenburg"}},
      {"berlin,de", {"Berlin/Berlin", "Bernau bei Berlin/Brandenburg"}},
      {"Berlin, United States", {"Berlin/New Hampshire", "New Berlin/Wisconsin"}},
      {"Berlin, New Hampshire, USA", {"Berlin/New Hampshire"}},
      {"Berlin, New Hampshire, United", {"Berlin/New Hampshire"}},
      {"Berlin,",
       {"Berlin/Berlin", "Berlin/New Hampshire", "Berlingen/Thurgau", "New Berlin/Wisconsin",
        "Bernau bei Berlin/Brandenburg"}},
      {"Portland, Maine", {"Portland/State of Maine"}},
      {"Portland, Oregon", {"Portland/Oregon"}},
      {"portland, ore", {"Portland/Oregon"}},
      {"Portland, aine", {}},  // inside a word: no match
      {"new berl", {"New Berlin/Wisconsin"}},
      {"erlin", {}},
      {"", {}},
      {" , Germany", {}},
  };
  for (const Case& c : kCases) EXPECT_EQ(Names(index.find(c.query)), c.names) << c.query;
}

// Short forms after a comma: country abbreviations and the postal codes of states,
// provinces and territories, with or without stops, where the list spells the names
// out ("State of Maine", "Yukon Territory"). A code names one state, not another
// that holds its name, and only in its own country.
TEST(PlaceIndex, NarrowsByUsualShortForms) {
  const PlaceIndex index({
      Place("Portland", "Oregon", "United States of America", "US", 652503),
      Place("Portland", "State of Maine", "United States of America", "US", 66881),
      Place("Richmond", "Virginia", "United States of America", "US", 226610),
      Place("Richmond", "West Virginia", "United States of America", "US", 1000),
      Place("Richmond", "British Columbia", "Canada", "CA", 182000),
      Place("Perth", "Western Australia", "Australia", "AU", 1896548),
      Place("Perth", "Scotland", "United Kingdom", "GB", 43450),
      Place("Whitehorse", "Yukon Territory", "Canada", "CA", 25085),
      Place("Washington D.C.", "District of Columbia", "United States of America", "US", 689545),
      Place("Washington", "England", "United Kingdom", "GB", 53526),
  });
  struct Case {
    const char* query;
    std::vector<std::string> names;
  };
  const Case kCases[] = {
      {"Portland, ME", {"Portland/State of Maine"}},
      {"portland, or, usa", {"Portland/Oregon"}},
      {"Portland, U.S.A.", {"Portland/Oregon", "Portland/State of Maine"}},
      {"Portland, US", {"Portland/Oregon", "Portland/State of Maine"}},
      {"Richmond, VA", {"Richmond/Virginia"}},
      {"Richmond, WV", {"Richmond/West Virginia"}},
      {"Richmond, BC", {"Richmond/British Columbia"}},
      {"Richmond, CA", {"Richmond/British Columbia"}},  // Canada's code; no California here
      {"Perth, WA", {"Perth/Western Australia"}},
      {"Perth, UK", {"Perth/Scotland"}},
      {"Perth, N.S.W.", {}},
      {"Whitehorse, YT", {"Whitehorse/Yukon Territory"}},
      {"Washington, DC", {"Washington D.C./District of Columbia"}},
      {"Washington, UK", {"Washington/England"}},
      {"Portland, MEX", {}},
      {"Portland, TX", {}},
  };
  for (const Case& c : kCases) EXPECT_EQ(Names(index.find(c.query)), c.names) << c.query;
}

TEST(PlaceFullName, LeavesOutAStateThatRepeatsTheName) {
  EXPECT_EQ(PlaceFullName(Place("Tromsø", "Troms og Finnmark", "Norway", "NO", 1)),
            "Tromsø, Troms og Finnmark, Norway");
  EXPECT_EQ(PlaceFullName(Place("Berlin", "Berlin", "Germany", "DE", 1)), "Berlin, Germany");
  EXPECT_EQ(PlaceFullName(Place("Monaco", "", "Monaco", "MC", 1)), "Monaco, Monaco");
}

}  // namespace
}  // namespace azelo

namespace azelo {
namespace {

PlaceRecord Named(const char* name, const char* state, const char* country, const char* code,
                  std::uint32_t population, std::vector<std::string> ownNames = {},
                  std::vector<std::string> otherNames = {}) {
  PlaceRecord p = Place(name, state, country, code, population);
  p.ownNames = std::move(ownNames);
  p.otherNames = std::move(otherNames);
  return p;
}

// The names people use: other languages' names and the own table's, the
// transliterations, Saint written short, the state without its comma; and the
// order: a place's own name before another's local name, a zone's principal city
// before a larger place of the same name.
TEST(PlaceIndex, FindsOtherNamesInTheirOrder) {
  PlaceRecord vienna =
      Named("Wien", "Wien", "Österreich", "AT", 1691468, {"Vienna"}, {"Viena", "Vienne"});
  vienna.ownCountryNames = {"Austria"};
  vienna.otherCountryNames = {"Autriche", "Mamlaka"};
  PlaceRecord macau = Named("Macau", "", "Macau", "MO", 0, {"Macao"});
  macau.zoneCity = true;
  const PlaceIndex index({
      vienna,
      Named("Vienna", "Virginia", "United States of America", "US", 16522),
      Named("Wiener Neustadt", "Lower Austria", "Austria", "AT", 45000),
      Named("Cologne", "North Rhine-Westphalia", "Germany", "DE", 963395, {}, {"Köln", "Colonia"}),
      Named("Canton", "Ohio", "United States of America", "US", 70000),
      Named("Guangzhou", "Guangdong", "China", "CN", 16096724, {}, {"Canton", "Kanton"}),
      Named("Saint Petersburg", "Saint Petersburg", "Russia", "RU", 5028000, {},
            {"Sankt Peterburg"}),
      Named("St. Petersburg", "Florida", "United States of America", "US", 257083),
      Named("Stuttgart", "Baden-Württemberg", "Germany", "DE", 589793),
      Named("Zürich", "Zurich", "Switzerland", "CH", 341730),
      Named("Portland", "State of Maine", "United States of America", "US", 66881),
      Named("Portland", "Oregon", "United States of America", "US", 652503),
      Named("Paris", "Île-de-France", "France", "FR", 2138551),
      Named("Paris", "Texas", "United States of America", "US", 24782),
      Named("Macau", "Rio Grande do Norte", "Brazil", "BR", 18070),
      macau,
  });
  struct Case {
    const char* query;
    std::vector<std::string> names;
  };
  const Case kCases[] = {
      // The English name is the place's own, as the name shown is.
      {"Vienna", {"Wien/Wien", "Vienna/Virginia"}},
      {"wien", {"Wien/Wien", "Wiener Neustadt/Lower Austria"}},
      {"Viena", {"Wien/Wien"}},
      {"Wien, Austria", {"Wien/Wien", "Wiener Neustadt/Lower Austria"}},
      {"Vienna, Österreich", {"Wien/Wien"}},
      {"Vienna, Autriche", {"Wien/Wien"}},
      {"Vienna, Aus", {"Wien/Wien"}},  // the own name: a short part is enough
      {"Vienna, Mam", {}},             // another language's name needs more
      {"Vienna, Mamlak", {"Wien/Wien"}},
      {"Koeln", {"Cologne/North Rhine-Westphalia"}},
      {"Köln", {"Cologne/North Rhine-Westphalia"}},
      // Canton, Ohio is so named; Guangzhou is only called so in other languages.
      {"Canton", {"Canton/Ohio", "Guangzhou/Guangdong"}},
      {"St. Petersburg", {"Saint Petersburg/Saint Petersburg", "St. Petersburg/Florida"}},
      {"St Petersburg", {"Saint Petersburg/Saint Petersburg", "St. Petersburg/Florida"}},
      {"Sankt Petersburg", {"Saint Petersburg/Saint Petersburg", "St. Petersburg/Florida"}},
      {"saint pete", {"Saint Petersburg/Saint Petersburg", "St. Petersburg/Florida"}},
      // A last word still being typed is not taken for Saint.
      {"St", {"Stuttgart/Baden-Württemberg", "St. Petersburg/Florida"}},
      {"Zuerich", {"Zürich/Zurich"}},
      {"Zurich", {"Zürich/Zurich"}},
      {"Portland ME", {"Portland/State of Maine"}},
      {"Portland Oregon", {"Portland/Oregon"}},
      {"Paris Texas", {"Paris/Texas"}},
      {"Paris United States", {"Paris/Texas"}},
      {"Paris Nowhere", {}},
      // A zone's principal city before a larger place of its name.
      {"Macau", {"Macau/", "Macau/Rio Grande do Norte"}},
      {"Macao", {"Macau/"}},
  };
  for (const Case& c : kCases) EXPECT_EQ(Names(index.find(c.query)), c.names) << c.query;
}

std::vector<PlaceRecord> SmallList() {
  PlaceRecord oslo = Place("Oslo", "Oslo", "Norway", "NO", 580000);
  oslo.latitude = 59.9127;
  oslo.longitude = 10.7461;
  oslo.zone = "Europe/Oslo";
  oslo.otherNames = {"Christiania"};
  PlaceRecord tromso = Place("Tromsø", "Troms og Finnmark", "Norway", "NO", 52436);
  tromso.latitude = 69.6489;
  tromso.longitude = 18.9551;
  tromso.zone = "Europe/Oslo";
  return {oslo, tromso};
}

// The index's bytes open again as the same index, with its source text; bytes that
// are not an index are refused.
TEST(PlaceIndex, OpensItsOwnBytesAndRefusesOthers) {
  const PlaceIndex built(SmallList(), "source v1");
  const auto bytes =
      std::make_shared<std::string>(static_cast<const char*>(built.data()), built.byteSize());
  const auto opened = PlaceIndex::Open(bytes, bytes->data(), bytes->size());
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->source(), "source v1");
  EXPECT_EQ(opened->size(), 2u);
  EXPECT_EQ(Names(opened->find("christiania")), std::vector<std::string>{"Oslo/Oslo"});
  EXPECT_EQ(PlaceFullName(opened->at(1)), "Tromsø, Troms og Finnmark, Norway");

  auto refused = [](std::string damaged) {
    return PlaceIndex::Open(nullptr, damaged.data(), damaged.size()) == nullptr;
  };
  EXPECT_TRUE(refused(""));
  EXPECT_TRUE(refused(bytes->substr(0, bytes->size() - 8)));  // truncated
  EXPECT_TRUE(refused(*bytes + std::string(8, '\0')));        // a tail
  EXPECT_TRUE(refused(std::string(bytes->size(), '\0')));
  for (std::size_t at = 0; at < bytes->size(); at += 7) {  // any byte changed
    std::string damaged = *bytes;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
    EXPECT_TRUE(refused(damaged)) << "byte " << at;
  }
}

// A file made to pass the checks on open (its sum made right) with nonsense inside
// still reads no byte outside itself: every offset and count is checked where used.
TEST(PlaceIndex, CraftedBytesStayInsideTheBlock) {
  const PlaceIndex built(SmallList(), "source");
  const std::string good(static_cast<const char*>(built.data()), built.byteSize());
  constexpr std::size_t kHeader = 56, kSumAt = 48;
  for (std::size_t at = 0; at < good.size(); ++at) {
    if (at >= kSumAt && at < kHeader) continue;
    for (const unsigned char value : {0x00, 0x7F, 0xFF}) {
      std::string crafted = good;
      crafted[at] = static_cast<char>(value);
      std::uint64_t sum = 0;
      for (std::size_t i = 0; i < kSumAt; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, crafted.data() + i, 8);
        sum += word;
      }
      for (std::size_t i = kHeader; i + 8 <= crafted.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, crafted.data() + i, 8);
        sum += word;
      }
      std::memcpy(crafted.data() + kSumAt, &sum, 8);
      const auto index = PlaceIndex::Open(nullptr, crafted.data(), crafted.size());
      if (!index) continue;
      for (const char* query : {"o", "oslo", "tromso, norway", "oslo no", "c"}) {
        for (const PlaceRecord& p : index->find(query)) EXPECT_LE(p.name.size(), good.size());
      }
      index->nearest(60, 10, 20000);
      for (std::size_t i = 0; i < index->size(); ++i) index->at(i);
    }
  }
}

TEST(PlaceIndex, NearestPlaceWithinTheDistance) {
  const PlaceIndex index(SmallList());
  const auto nearOslo = index.nearest(59.95, 10.8, 100);
  ASSERT_TRUE(nearOslo.has_value());
  EXPECT_EQ(nearOslo->place.name, "Oslo");
  EXPECT_NEAR(nearOslo->kilometres, 5.2, 0.2);
  EXPECT_EQ(index.nearest(69, 19, 100)->place.name, "Tromsø");
  EXPECT_FALSE(index.nearest(0, 0, 300).has_value());
  EXPECT_FALSE(PlaceIndex(std::vector<PlaceRecord>{}).nearest(0, 0, 1e6).has_value());
  // Across the date line and near a pole, where a degree of longitude is short.
  PlaceRecord dateLine = Place("Date Line", "", "Fiji", "FJ", 1);
  dateLine.latitude = -16.5;
  dateLine.longitude = 179.9;
  PlaceRecord north = Place("North", "", "Norway", "NO", 1);
  north.latitude = 88;
  north.longitude = 100;
  const PlaceIndex far({dateLine, north});
  EXPECT_EQ(far.nearest(-16.5, -179.9, 50)->place.name, "Date Line");
  EXPECT_NEAR(far.nearest(-16.5, -179.9, 50)->kilometres, 21.3, 0.1);
  // Over the pole: 180 degrees of longitude at 88 N are 444 km.
  const auto overThePole = far.nearest(88, -80, 500);
  ASSERT_TRUE(overThePole.has_value());
  EXPECT_NEAR(overThePole->kilometres, 444.8, 0.5);
  EXPECT_FALSE(far.nearest(88, -80, 400).has_value());
  // 60 degrees of longitude at 80 N are about 1150 km, a few degrees of latitude less.
  north.latitude = 80;
  const PlaceIndex north80({north});
  EXPECT_TRUE(north80.nearest(80, 160, 1200).has_value());
}

}  // namespace
}  // namespace azelo
