#include "places/place_lookup.hpp"

#include <algorithm>

namespace azelo {

namespace {

// The accented Latin letters of Latin-1 and Latin Extended-A (and the Romanian
// comma letters) by code-point range, each range folding to one plain text.
struct Fold {
  char32_t first, last;
  const char* plain;
};

constexpr Fold kFolds[] = {
    {0xC0, 0xC5, "a"},   {0xC6, 0xC6, "ae"},   {0xC7, 0xC7, "c"},   {0xC8, 0xCB, "e"},
    {0xCC, 0xCF, "i"},   {0xD0, 0xD0, "d"},    {0xD1, 0xD1, "n"},   {0xD2, 0xD6, "o"},
    {0xD8, 0xD8, "o"},   {0xD9, 0xDC, "u"},    {0xDD, 0xDD, "y"},   {0xDE, 0xDE, "th"},
    {0xDF, 0xDF, "ss"},  {0xE0, 0xE5, "a"},    {0xE6, 0xE6, "ae"},  {0xE7, 0xE7, "c"},
    {0xE8, 0xEB, "e"},   {0xEC, 0xEF, "i"},    {0xF0, 0xF0, "d"},   {0xF1, 0xF1, "n"},
    {0xF2, 0xF6, "o"},   {0xF8, 0xF8, "o"},    {0xF9, 0xFC, "u"},   {0xFD, 0xFD, "y"},
    {0xFE, 0xFE, "th"},  {0xFF, 0xFF, "y"},    {0x100, 0x105, "a"}, {0x106, 0x10D, "c"},
    {0x10E, 0x111, "d"}, {0x112, 0x11B, "e"},  {0x11C, 0x123, "g"}, {0x124, 0x127, "h"},
    {0x128, 0x131, "i"}, {0x132, 0x133, "ij"}, {0x134, 0x135, "j"}, {0x136, 0x138, "k"},
    {0x139, 0x142, "l"}, {0x143, 0x14B, "n"},  {0x14C, 0x151, "o"}, {0x152, 0x153, "oe"},
    {0x154, 0x159, "r"}, {0x15A, 0x161, "s"},  {0x162, 0x167, "t"}, {0x168, 0x173, "u"},
    {0x174, 0x175, "w"}, {0x176, 0x178, "y"},  {0x179, 0x17E, "z"}, {0x17F, 0x17F, "s"},
    {0x218, 0x219, "s"}, {0x21A, 0x21B, "t"},
};

const char* FoldOf(char32_t c) {
  for (const Fold& f : kFolds) {
    if (c >= f.first && c <= f.last) return f.plain;
  }
  return nullptr;
}

// Whether needle begins a word of haystack (both folded: words split by one blank).
bool BeginsAWord(std::string_view haystack, std::string_view needle) {
  if (needle.empty()) return false;
  for (std::size_t at = haystack.find(needle); at != std::string_view::npos;
       at = haystack.find(needle, at + 1)) {
    if (at == 0 || haystack[at - 1] == ' ') return true;
  }
  return false;
}

// Short forms people write after a comma where the list spells the name out: a few
// countries' usual abbreviations, and the postal codes of the states, provinces and
// territories of the United States, Canada and Australia. All folded.
struct CountryShortForm {
  const char* shortForm;
  const char* countryCode;
};

constexpr CountryShortForm kCountryShortForms[] = {{"usa", "us"}, {"uk", "gb"}, {"uae", "ae"}};

struct StateCode {
  const char* countryCode;
  const char* code;
  const char* name;
};

constexpr StateCode kStateCodes[] = {
    {"us", "al", "alabama"},
    {"us", "ak", "alaska"},
    {"us", "az", "arizona"},
    {"us", "ar", "arkansas"},
    {"us", "ca", "california"},
    {"us", "co", "colorado"},
    {"us", "ct", "connecticut"},
    {"us", "de", "delaware"},
    {"us", "dc", "district of columbia"},
    {"us", "fl", "florida"},
    {"us", "ga", "georgia"},
    {"us", "hi", "hawaii"},
    {"us", "id", "idaho"},
    {"us", "il", "illinois"},
    {"us", "in", "indiana"},
    {"us", "ia", "iowa"},
    {"us", "ks", "kansas"},
    {"us", "ky", "kentucky"},
    {"us", "la", "louisiana"},
    {"us", "me", "maine"},
    {"us", "md", "maryland"},
    {"us", "ma", "massachusetts"},
    {"us", "mi", "michigan"},
    {"us", "mn", "minnesota"},
    {"us", "ms", "mississippi"},
    {"us", "mo", "missouri"},
    {"us", "mt", "montana"},
    {"us", "ne", "nebraska"},
    {"us", "nv", "nevada"},
    {"us", "nh", "new hampshire"},
    {"us", "nj", "new jersey"},
    {"us", "nm", "new mexico"},
    {"us", "ny", "new york"},
    {"us", "nc", "north carolina"},
    {"us", "nd", "north dakota"},
    {"us", "oh", "ohio"},
    {"us", "ok", "oklahoma"},
    {"us", "or", "oregon"},
    {"us", "pa", "pennsylvania"},
    {"us", "ri", "rhode island"},
    {"us", "sc", "south carolina"},
    {"us", "sd", "south dakota"},
    {"us", "tn", "tennessee"},
    {"us", "tx", "texas"},
    {"us", "ut", "utah"},
    {"us", "vt", "vermont"},
    {"us", "va", "virginia"},
    {"us", "wa", "washington"},
    {"us", "wv", "west virginia"},
    {"us", "wi", "wisconsin"},
    {"us", "wy", "wyoming"},
    {"ca", "ab", "alberta"},
    {"ca", "bc", "british columbia"},
    {"ca", "mb", "manitoba"},
    {"ca", "nb", "new brunswick"},
    {"ca", "nl", "newfoundland and labrador"},
    {"ca", "ns", "nova scotia"},
    {"ca", "nt", "northwest territories"},
    {"ca", "nu", "nunavut"},
    {"ca", "on", "ontario"},
    {"ca", "pe", "prince edward island"},
    {"ca", "qc", "quebec"},
    {"ca", "sk", "saskatchewan"},
    {"ca", "yt", "yukon"},
    {"au", "nsw", "new south wales"},
    {"au", "vic", "victoria"},
    {"au", "qld", "queensland"},
    {"au", "wa", "western australia"},
    {"au", "sa", "south australia"},
    {"au", "tas", "tasmania"},
    {"au", "nt", "northern territory"},
    {"au", "act", "australian capital territory"},
};

// Whether a folded state name is the named one: the same, or with a word before
// ("State of Maine") or after ("Yukon Territory"), but not another state that
// holds its name ("West Virginia" is not Virginia).
bool IsState(std::string_view state, std::string_view name) {
  if (state == name) return true;
  if (state.size() > name.size() && state.starts_with(name) && state[name.size()] == ' ') {
    return true;
  }
  const std::size_t of = state.size() - std::min(state.size(), name.size() + 4);
  return state.size() >= name.size() + 4 && state.substr(of, 4) == " of " && state.ends_with(name);
}

bool IsSeparator(unsigned char c) {
  return c <= ' ' || (c < 0x80 && !(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z') &&
                      !(c >= 'A' && c <= 'Z'));
}

}  // namespace

std::string FoldPlaceText(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  bool blank = false;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\'') {
      ++i;
      continue;
    }
    if (IsSeparator(c)) {
      blank = true;
      ++i;
      continue;
    }
    if (blank && !folded.empty()) folded += ' ';
    blank = false;
    // Two-byte sequences hold every letter the table folds.
    if ((c & 0xE0) == 0xC0 && i + 1 < text.size() &&
        (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
      const char32_t code =
          (static_cast<char32_t>(c & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
      if (const char* plain = FoldOf(code)) {
        folded += plain;
      } else {
        folded.append(text.substr(i, 2));
      }
      i += 2;
      continue;
    }
    folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    ++i;
  }
  return folded;
}

PlaceIndex::PlaceIndex(std::vector<PlaceRecord> places) : places_(std::move(places)) {
  folded_.reserve(places_.size());
  for (const PlaceRecord& p : places_) {
    folded_.push_back({FoldPlaceText(p.name), FoldPlaceText(p.state), FoldPlaceText(p.country),
                       FoldPlaceText(p.countryCode)});
  }
}

bool PlaceIndex::Narrows(const Folded& f, const std::string& part) {
  if (BeginsAWord(f.state, part) || BeginsAWord(f.country, part) || f.countryCode == part) {
    return true;
  }
  // Short forms, also written with stops ("U.S.A.", "N.S.W." fold to "u s a", "n s w").
  std::string compact = part;
  std::erase(compact, ' ');
  if (compact.size() > 3) return false;
  if (compact == f.countryCode) return true;
  for (const CountryShortForm& s : kCountryShortForms) {
    if (compact == s.shortForm && f.countryCode == s.countryCode) return true;
  }
  for (const StateCode& s : kStateCodes) {
    if (compact == s.code && f.countryCode == s.countryCode && IsState(f.state, s.name))
      return true;
  }
  return false;
}

std::vector<PlaceRecord> PlaceIndex::find(std::string_view query) const {
  const std::size_t comma = query.find(',');
  const std::string name = FoldPlaceText(query.substr(0, comma));
  std::vector<std::string> narrowing;
  for (std::size_t from = comma; from != std::string_view::npos;) {
    const std::size_t next = query.find(',', from + 1);
    std::string part = FoldPlaceText(query.substr(from + 1, next - from - 1));
    if (!part.empty()) narrowing.push_back(std::move(part));
    from = next;
  }
  if (name.empty()) return {};

  struct Match {
    int rank;  // 0 the same name, 1 a name that begins with it, 2 a later word
    std::size_t place;
  };
  std::vector<Match> matches;
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const Folded& f = folded_[i];
    if (!BeginsAWord(f.name, name)) continue;
    const bool narrowed =
        std::ranges::all_of(narrowing, [&](const std::string& part) { return Narrows(f, part); });
    if (!narrowed) continue;
    matches.push_back({f.name == name ? 0 : f.name.starts_with(name) ? 1 : 2, i});
  }
  std::ranges::stable_sort(matches, [&](const Match& a, const Match& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    return places_[a.place].population > places_[b.place].population;
  });
  std::vector<PlaceRecord> ranked;
  ranked.reserve(matches.size());
  for (const Match& m : matches) ranked.push_back(places_[m.place]);
  return ranked;
}

std::string PlaceFullName(const PlaceRecord& place) {
  std::string full = place.name;
  if (!place.state.empty() && place.state != place.name) full.append(", ").append(place.state);
  if (!place.country.empty()) full.append(", ").append(place.country);
  return full;
}

}  // namespace azelo
