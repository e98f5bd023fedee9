#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Places by name: a query text in, the places it names out, best first. The list of
// places comes from outside the core (places_geonames/ reads the one of Debian's
// libgeonames); reading the query, matching, narrowing after a comma and ranking
// are decided here, on names folded once when the index is made.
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
  explicit PlaceIndex(std::vector<PlaceRecord> places);

  // The places a query names, best first. The query is a place name, optionally
  // followed after commas by parts that narrow it to a state or country ("Berlin,
  // Germany", "Portland, Maine"). The name matches where, folded (FoldPlaceText),
  // it begins a word of a place's folded name and runs on from there ("york",
  // "new york" and "new yo" all find West New York); each narrowing part must so
  // begin a word of the place's state or country, or be its country code, or a
  // usual short form of either ("USA", "UK"; "ME", "QC", "NSW" for the states,
  // provinces and territories of the United States, Canada and Australia). Order:
  // the name equal to the query, then names that begin with it, then the rest;
  // within each, larger places first, then the list's own order. An empty name
  // matches nothing.
  std::vector<PlaceRecord> find(std::string_view query) const;

  std::size_t size() const { return places_.size(); }

 private:
  struct Folded {
    std::string name, state, country, countryCode;
  };
  // Whether a folded narrowing part names this place's state or country.
  static bool Narrows(const Folded& f, const std::string& part);
  std::vector<PlaceRecord> places_;
  std::vector<Folded> folded_;  // places_[i] folded
};

// "Tromsø, Troms og Finnmark, Norway"; the state is left out when empty or the
// same as the name ("Berlin, Germany").
std::string PlaceFullName(const PlaceRecord& place);

// Text for matching: ASCII letters in lower case, the accented Latin letters as
// their plain ones ("Tromsø" -> "tromso", "Straße" -> "strasse"), apostrophes
// dropped ("Nuku'alofa" -> "nukualofa"), other ASCII punctuation and blanks as one
// blank between words ("Saint-Louis", "St. Louis" -> "saint louis", "st louis"),
// none at either end. Other characters stay as they are.
std::string FoldPlaceText(std::string_view text);

}  // namespace azelo
