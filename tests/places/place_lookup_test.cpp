#include "places/place_lookup.hpp"

#include <gtest/gtest.h>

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
      {"Москва", "Москва"},  // left as it is: no letter of the table
      {"", ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(FoldPlaceText(c.text), c.folded) << c.text;
}

PlaceRecord Place(const char* name, const char* state, const char* country, const char* code,
                  std::uint32_t population) {
  return {name, state, country, code, 0, 0, "Etc/UTC", population};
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
