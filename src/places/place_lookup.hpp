#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Places by name: a query text in, the places it names out, best first. The places
// themselves come from a PlaceIndex, a list of cities that lives outside the core
// (places_geonames/ holds the one over Debian's libgeonames); the reading of the
// query, the narrowing after a comma and the order are decided here.
namespace azelo {

struct PlaceRecord {
  std::string name;         // "Tromsø"
  std::string state;        // "Troms og Finnmark"; may be empty
  std::string country;      // "Norway"
  std::string countryCode;  // "NO"; may be empty
  double latitude = 0;      // degrees, north positive
  double longitude = 0;     // degrees, east positive
  std::string zone;         // IANA name, "Europe/Oslo"
  std::uint32_t population = 0;
};

class PlaceIndex {
 public:
  virtual ~PlaceIndex() = default;
  // The places whose name matches nameQuery, ignoring case and accents; in any
  // order. An empty query matches nothing.
  virtual std::vector<PlaceRecord> matchName(std::string_view nameQuery) const = 0;
};

// The places a query names, best first. The query is a place name, optionally
// followed after commas by parts that narrow it to a state or country ("Berlin,
// Germany", "Portland, Maine"): each part must begin a word of the place's state or
// country, or be its country code. Order: the name equal to the query, then names
// that begin with it, then the rest; within each, larger places first. Blanks
// around the parts do not count; an empty name matches nothing.
std::vector<PlaceRecord> FindPlaces(const PlaceIndex& index, std::string_view query);

// "Tromsø, Troms og Finnmark, Norway"; the state is left out when empty or the
// same as the name ("Berlin, Germany").
std::string PlaceFullName(const PlaceRecord& place);

// Text for matching: ASCII letters in lower case, the accented Latin letters as
// their plain ones ("Tromsø" -> "tromso", "Straße" -> "strasse"), runs of blanks as
// one blank, none at either end. Other characters stay as they are.
std::string FoldPlaceText(std::string_view text);

}  // namespace azelo
