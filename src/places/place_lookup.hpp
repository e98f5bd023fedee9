#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Places by name: a query text in, the places it names out, best first. The list of
// places comes from outside the core (places_geonames/ reads the one of Debian's
// libgeonames); reading the query, matching, narrowing and ranking are decided here,
// on names folded once when the index is made.
//
// The index is one flat block of bytes (PlaceIndex::bytes): the places, their folded
// names and a sorted list of the words of those names. The edge keeps it as a cache
// file and opens it again without reading the list (PlaceIndex::Open); a query then
// looks up its words by binary search instead of walking every name.
namespace azelo {

// Whether a place is the capital of its country or of its state (places/place_capitals.hpp).
enum class Capital : std::uint8_t { None = 0, State = 1, National = 2 };

struct PlaceRecord {
  std::string name;              // "Tromsø"
  std::string state;             // "Troms og Finnmark"; may be empty
  std::string country;           // "Norway"
  std::string countryCode;       // "NO"; may be empty
  double latitude = 0;           // degrees, north positive
  double longitude = 0;          // degrees, east positive
  std::string zone;              // IANA name, "Europe/Oslo"
  std::uint32_t population = 0;  // 0 where the list has no figure

  // Only given to the index; find() leaves them empty. Other names of the place that
  // match as its own name does: its English name where the name shown is another
  // language's, and the usual names of our own table ("NYC", "Saigon").
  std::vector<std::string> ownNames;
  // Its names in other languages, local and former names ("Wien", "München",
  // "Bombay"): found too, after the places whose own name it is.
  std::vector<std::string> otherNames;
  // More names of the state and the country, for narrowing: their own (the English
  // one where the name shown is another language's), and those in other languages
  // ("Wien, Österreich"), which narrow only with more than three letters (so many
  // names of so many languages would let any short part through).
  std::vector<std::string> ownStateNames, otherStateNames;
  std::vector<std::string> ownCountryNames, otherCountryNames;
  // The principal city of a time zone of the zone database ("Europe/Vienna"): first
  // among places of the same name.
  bool zoneCity = false;
  // A national capital, then a state's, comes first among places of the same name.
  Capital capital = Capital::None;
};

// A place and how far it lies from a position.
struct NearPlace {
  PlaceRecord place;
  double kilometres = 0;
};

class PlaceIndex {
 public:
  // Builds the index of a list; source is a text the edge keeps with it (what the
  // list was read from, to tell when a cached index is out of date).
  explicit PlaceIndex(const std::vector<PlaceRecord>& places, std::string_view source = {});

  // An index in bytes that bytes() gave; nullptr when they are not one (truncated,
  // damaged, another format version). owner keeps the bytes alive.
  static std::unique_ptr<PlaceIndex> Open(std::shared_ptr<const void> owner, const void* data,
                                          std::size_t size);

  // The places a query names, best first. The query is a place name, optionally
  // followed after commas by parts that narrow it to a state or country ("Berlin,
  // Germany", "Portland, Maine"); without a comma, when the whole text names no
  // place, its last words may narrow it ("Portland ME", "Paris Texas"). The name
  // matches where, folded (FoldPlaceText, also with ä, ö, ü, ø, å as ae, oe, ue, oe,
  // aa, and "St", "St." and "Sankt" as "Saint"), it begins a word of one of a place's
  // folded names and runs on from there ("york", "new york" and "new yo" all find
  // West New York); each narrowing part must so begin a word of the place's state or
  // country (in any language the list has), or be its country code, or a usual short
  // form of either ("USA", "UK"; "ME", "QC", "NSW" for the states, provinces and
  // territories of the United States, Canada and Australia). Order: places one of
  // whose names is the query; then those with an own name that begins with it,
  // then with a later word of an own name that does, then the same of the names in
  // other languages (a weaker hint). Within each, national capitals, then states'
  // capitals, then the others ("Springfield" gives Illinois' capital before the
  // larger Springfields, "Victoria" the capital of the Seychelles before that of
  // British Columbia); then, among the whole names, a place's own name before
  // another language's; then a zone's principal city, then larger places, then
  // the list's own order. An empty name matches nothing. At most limit places come
  // back: the first in that order (a list that shows a hundred needs no more).
  std::vector<PlaceRecord> find(std::string_view query,
                                std::size_t limit = std::numeric_limits<std::size_t>::max()) const;

  // The place nearest a position, when one lies within maxKilometres (great-circle
  // distance on a sphere of 6371 km).
  std::optional<NearPlace> nearest(double latitude, double longitude, double maxKilometres) const;

  std::size_t size() const;
  PlaceRecord at(std::size_t i) const;
  std::string_view source() const;

  // The index as one block of bytes, for Open.
  const void* data() const { return data_; }
  std::size_t byteSize() const { return size_; }

  PlaceIndex(const PlaceIndex&) = delete;
  PlaceIndex& operator=(const PlaceIndex&) = delete;

 private:
  PlaceIndex() = default;
  struct Layout;
  bool layOut();  // finds the sections in data_; false when they do not fit
  std::string_view text(std::uint32_t offset) const;
  bool narrows(std::size_t place, const std::string& part) const;
  std::vector<std::size_t> match(const std::string& name, const std::vector<std::string>& narrowing,
                                 std::size_t limit) const;

  std::shared_ptr<const void> owner_;
  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  // The sections, set by layOut.
  const unsigned char* places_ = nullptr;
  const unsigned char* keys_ = nullptr;
  const unsigned char* words_ = nullptr;
  const unsigned char* regions_ = nullptr;
  const unsigned char* regionNames_ = nullptr;
  const char* strings_ = nullptr;
  std::uint32_t placeCount_ = 0, keyCount_ = 0, wordCount_ = 0, regionCount_ = 0,
                regionNameCount_ = 0, stringBytes_ = 0, sourceText_ = 0;
};

// "Tromsø, Troms og Finnmark, Norway"; the state is left out when empty or the
// same as the name ("Berlin, Germany").
std::string PlaceFullName(const PlaceRecord& place);

// Text for matching: ASCII letters in lower case, the accented Latin letters as
// their plain ones ("Tromsø" -> "tromso", "Straße" -> "strasse"), apostrophes
// dropped ("Nuku'alofa" -> "nukualofa"), other ASCII punctuation and blanks as one
// blank between words ("Saint-Louis", "St. Louis" -> "saint louis", "st louis"),
// none at either end; Cyrillic and Greek capitals in lower case ("Москва" ->
// "москва"). Other characters stay as they are. transliterate writes ä, ö,
// ü, ø and å (either case) as ae, oe, ue, oe and aa, as German and the Nordic
// languages do without those letters ("Zürich" -> "zuerich").
std::string FoldPlaceText(std::string_view text, bool transliterate = false);

// Whether a folded state name is the folded name: the same, or with a word before
// ("State of Maine") or after ("Yukon Territory"), but not another state that holds
// the name ("West Virginia" is not Virginia).
bool FoldedStateIs(std::string_view state, std::string_view name);

}  // namespace azelo
