#include "places/place_capitals.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "places/place_lookup.hpp"

namespace azelo {
namespace {

PlaceRecord Place(const char* name, const char* state, const char* code, std::uint32_t population,
                  double latitude = 0, double longitude = 0) {
  PlaceRecord p;
  p.name = name;
  p.state = state;
  p.countryCode = code;
  p.country = code;
  p.population = population;
  p.latitude = latitude;
  p.longitude = longitude;
  return p;
}

std::vector<std::string> Names(const std::vector<PlaceRecord>& places) {
  std::vector<std::string> names;
  for (const PlaceRecord& p : places) names.push_back(p.name + "/" + p.state);
  return names;
}

// Entries find their place by country, name and state, as folded (case, accents,
// "St." and the typographic apostrophe do not count); where a country has several
// of the name, the most populous (Santiago); never by position: a place at the
// capital's coordinates under another name is not marked.
TEST(MarkCapitals, MatchesByNameCountryAndState) {
  std::vector<PlaceRecord> places = {
      Place("Springfield", "Missouri", "US", 166810),
      Place("Springfield", "Illinois", "US", 116565),
      Place("Salem", "Tamil Nadu", "IN", 917414),
      Place("Salem", "Oregon", "US", 164549),
      Place("Augusta", "State of Maine", "US", 18471),  // the list's name of the state
      Place("Santiago", "Santiago Metropolitan", "CL", 4837295),
      Place("Santiago", "Other", "CL", 9000),
      Place("St John\u2019s", "Saint John", "AG", 24226),
      Place("ST. JOHN'S", "Newfoundland and Labrador", "CA", 99182),
      Place("Berlin", "Berlin", "DE", 3426354),
      Place("Elsewhere", "Oregon", "US", 1, 44.9429, -123.0351),  // Salem's position
      Place("Virginia City", "West Virginia", "US", 1),
  };
  const CapitalEntry table[] = {
      {Capital::State, "US", "Illinois", "Springfield"},
      {Capital::State, "US", "Oregon", "Salem"},
      {Capital::State, "US", "Maine", "Augusta"},
      {Capital::National, "CL", "", "Santiago"},
      {Capital::National, "AG", "", "Saint John's"},
      {Capital::State, "CA", "Newfoundland and Labrador", "St. John's"},
      {Capital::State, "DE", "Berlin", "Berlin"},  // a state's and the nation's: the nation's
      {Capital::National, "DE", "", "Berlin"},
      {Capital::State, "US", "Virginia", "Virginia City"},  // not in West Virginia
      {Capital::State, "US", "Vermont", "Montpelier"},      // not in the list
  };
  const std::vector<CapitalEntry> unmatched = MarkCapitals(places, table);
  std::vector<Capital> marks;
  for (const PlaceRecord& p : places) marks.push_back(p.capital);
  using enum Capital;
  EXPECT_EQ(marks, (std::vector<Capital>{None, State, None, State, State, National, None, National,
                                         State, National, None, None}));
  ASSERT_EQ(unmatched.size(), 2u);
  EXPECT_STREQ(unmatched[0].name, "Virginia City");
  EXPECT_STREQ(unmatched[1].name, "Montpelier");
}

// The order: a whole name before a beginning; within each, national capitals,
// then states', then the others, before a zone's principal city and population.
TEST(PlaceIndex, RanksCapitalsBeforeLargerPlacesOfTheirName) {
  auto marked = [](PlaceRecord p, Capital capital, bool zoneCity = false) {
    p.capital = capital;
    p.zoneCity = zoneCity;
    return p;
  };
  PlaceRecord ciudadVictoria = Place("Ciudad Victoria", "Tamaulipas", "MX", 305155);
  PlaceRecord rome = Place("Rome", "Lazio", "IT", 2318895);
  rome.otherNames = {"Roma"};
  PlaceRecord vientiane = Place("Vientiane", "Vientiane Prefecture", "LA", 196731);
  vientiane.otherNames = {"Wientian"};
  const PlaceIndex index({
      Place("Springfield", "Missouri", "US", 166810),
      marked(Place("Springfield", "Illinois", "US", 116565), Capital::State),
      Place("Springfield", "Massachusetts", "US", 154341),
      marked(Place("Victoria", "British Columbia", "CA", 289625), Capital::State),
      Place("Victoria", "Texas", "US", 67574),
      marked(Place("Victoria", "English River", "SC", 22881), Capital::National),
      marked(ciudadVictoria, Capital::State),
      marked(Place("St. John's", "Newfoundland and Labrador", "CA", 99182), Capital::State, true),
      marked(Place("St John's", "Saint John", "AG", 24226), Capital::National),
      Place("Roma", "Queensland", "AU", 6000),
      marked(rome, Capital::National),
      marked(vientiane, Capital::National),
      Place("Wiener Neustadt", "Lower Austria", "AT", 45000),
      Place("Wien", "Wien", "AT", 1691468),
  });
  struct Case {
    const char* query;
    std::vector<std::string> names;
  };
  const Case kCases[] = {
      {"Springfield",
       {"Springfield/Illinois", "Springfield/Missouri", "Springfield/Massachusetts"}},
      // The nation's capital before a state's; a beginning after every whole name.
      {"Victoria",
       {"Victoria/English River", "Victoria/British Columbia", "Victoria/Texas",
        "Ciudad Victoria/Tamaulipas"}},
      // A capital before a zone's principal city.
      {"St. John's", {"St John's/Saint John", "St. John's/Newfoundland and Labrador"}},
      // Another language's whole name of a capital before a smaller place's own one.
      {"Roma", {"Rome/Lazio", "Roma/Queensland"}},
      // A beginning of an own name before that of another language's, capital or not.
      {"Wien", {"Wien/Wien", "Wiener Neustadt/Lower Austria", "Vientiane/Vientiane Prefecture"}},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> names = Names(index.find(c.query));
    EXPECT_EQ(names, c.names) << c.query;
  }
  // The mark survives the index's bytes.
  const std::vector<PlaceRecord> found = index.find("Springfield, Illinois");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].capital, Capital::State);
}

// A cached index carries the table's revision in its stamp: any change to an entry
// changes it.
TEST(CapitalTableRevision, ChangesWithEveryField) {
  const CapitalEntry table[] = {{Capital::State, "US", "Illinois", "Springfield"}};
  const std::uint64_t revision = CapitalTableRevision(table);
  EXPECT_EQ(CapitalTableRevision(table), revision);
  const CapitalEntry changed[][1] = {
      {{Capital::National, "US", "Illinois", "Springfield"}},
      {{Capital::State, "CA", "Illinois", "Springfield"}},
      {{Capital::State, "US", "Illinoi", "Springfield"}},
      {{Capital::State, "US", "Illinois", "Springfielt"}},
      {{Capital::State, "US", "IllinoisS", "pringfield"}},  // the fields stay apart
  };
  for (const auto& other : changed) EXPECT_NE(CapitalTableRevision(other), revision);
  EXPECT_NE(CapitalTableRevision(), revision);
}

}  // namespace
}  // namespace azelo
