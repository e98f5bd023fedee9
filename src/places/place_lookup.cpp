#include "places/place_lookup.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <numbers>
#include <ranges>
#include <unordered_map>
#include <utility>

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

// The letters written with a following e (or a doubled a) where the letter itself
// cannot be typed: ä ö ü ø å in both cases.
constexpr std::pair<char32_t, const char*> kTransliterations[] = {
    {0xC4, "ae"}, {0xE4, "ae"}, {0xD6, "oe"}, {0xF6, "oe"}, {0xDC, "ue"},
    {0xFC, "ue"}, {0xD8, "oe"}, {0xF8, "oe"}, {0xC5, "aa"}, {0xE5, "aa"},
};

const char* FoldOf(char32_t c, bool transliterate) {
  if (transliterate) {
    for (const auto& [letter, plain] : kTransliterations) {
      if (c == letter) return plain;
    }
  }
  for (const Fold& f : kFolds) {
    if (c >= f.first && c <= f.last) return f.plain;
  }
  return nullptr;
}

// The lower-case letter of a capital of the Cyrillic and Greek alphabets (which
// the translations write the names of Russia, Ukraine, Greece ... in); any other
// character as it is.
char32_t LowerCyrillicOrGreek(char32_t c) {
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;                // А..Я
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;                // Ѐ..Џ
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;  // Α..Ω
  if (c == 0x386) return 0x3AC;                                 // Ά
  if (c >= 0x388 && c <= 0x38A) return c + 0x25;                // Έ Ή Ί
  if (c == 0x38C) return 0x3CC;                                 // Ό
  if (c == 0x38E || c == 0x38F) return c + 0x3F;                // Ύ Ώ
  return c;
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

bool IsSeparator(unsigned char c) {
  return c <= ' ' || (c < 0x80 && !(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z') &&
                      !(c >= 'A' && c <= 'Z'));
}

// Folded words for "Saint" and "Sainte", written out, short or in German and the
// Nordic languages.
std::string_view SaintWord(std::string_view word) {
  if (word == "st" || word == "sankt" || word == "saint") return "saint";
  if (word == "ste" || word == "sainte") return "sainte";
  return {};
}

// folded with every "st", "sankt" (and "ste") word written as "saint" ("sainte"),
// leaving the last word as it is when keepLast (a word still being typed: "st" may
// yet become "stuttgart").
std::string WithSaint(std::string_view folded, bool keepLast) {
  std::string out;
  out.reserve(folded.size() + 8);
  std::size_t from = 0;
  while (from <= folded.size()) {
    std::size_t blank = folded.find(' ', from);
    const bool last = blank == std::string_view::npos;
    if (last) blank = folded.size();
    const std::string_view word = folded.substr(from, blank - from);
    const std::string_view saint = last && keepLast ? std::string_view() : SaintWord(word);
    if (!out.empty()) out += ' ';
    out += saint.empty() ? word : saint;
    from = blank + 1;
  }
  return out;
}

// The flat index. Every section starts on an 8-byte boundary; texts are NUL-ended
// in one string section, whose offset 0 holds the empty text.
constexpr char kMagic[8] = {'A', 'Z', 'P', 'L', 'A', 'C', 'E', 'S'};
// Raise it when the layout or the folding of the names changes: an index made
// before is then refused (and a cache of it made again).
constexpr std::uint32_t kFormatVersion = 3;
constexpr std::uint32_t kByteOrderMark = 0x01020304;

struct Header {
  char magic[8];
  std::uint32_t version, byteOrder;
  std::uint32_t placeCount, keyCount, wordCount, regionCount, regionNameCount, stringBytes;
  std::uint32_t sourceText, reserved;
  std::uint64_t sum;  // of the 64-bit words before it and after the header
};
static_assert(sizeof(Header) == 56);

struct FlatPlace {
  std::uint32_t name, state, country, countryCode, zone;
  std::uint32_t foldedCode;                  // the folded country code
  std::uint32_t stateRegion, countryRegion;  // the folded names of each (regions)
  std::uint32_t population, flags;
  std::uint32_t otherStateRegion, otherCountryRegion;  // in other languages
  double latitude, longitude;
};
static_assert(sizeof(FlatPlace) == 64);
constexpr std::uint32_t kZoneCity = 1;
constexpr std::uint32_t kStateCapital = 2;
constexpr std::uint32_t kNationalCapital = 4;

// A folded name of a place. kOtherName marks the names in other languages.
struct FlatKey {
  std::uint32_t text, place;
};
constexpr std::uint32_t kOtherName = 0x80000000U;

// A word of a key: where it begins in the string section, and the key.
struct FlatWord {
  std::uint32_t text, key;
};

constexpr std::size_t Padded(std::size_t n) { return (n + 7) / 8 * 8; }

// The sum of the 64-bit words of data, two at a time in each of four sums (every
// open of a cached index sums the whole file: this keeps it to about one
// instruction for eight bytes).
std::uint64_t SumOfWords(const unsigned char* data, std::size_t size) {
  using Pair = std::uint64_t __attribute__((vector_size(16)));
  Pair sums[4] = {};
  std::size_t i = 0;
  for (; i + 4 * sizeof(Pair) <= size; i += 4 * sizeof(Pair)) {
    for (int k = 0; k < 4; ++k) {
      Pair block;
      std::memcpy(&block, data + i + k * sizeof(Pair), sizeof(Pair));
      sums[k] += block;
    }
  }
  const Pair all = sums[0] + sums[1] + sums[2] + sums[3];
  std::uint64_t sum = all[0] + all[1];
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    sum += word;
  }
  return sum;
}

template <typename T>
T Read(const unsigned char* section, std::size_t i) {
  T value;
  std::memcpy(&value, section + i * sizeof(T), sizeof(T));
  return value;
}

// Builds the string section, storing each distinct text once.
class StringTable {
 public:
  StringTable() { bytes_.push_back('\0'); }
  std::uint32_t add(std::string_view text) {
    if (text.empty()) return 0;
    const auto [at, added] = offsets_.try_emplace(std::string(text), 0);
    if (added) {
      at->second = static_cast<std::uint32_t>(bytes_.size());
      bytes_.append(text).push_back('\0');
    }
    return at->second;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::unordered_map<std::string, std::uint32_t> offsets_;
};

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

double Kilometres(double lat1, double lon1, double lat2, double lon2) {
  const double dLat = Radians(lat2 - lat1), dLon = Radians(lon2 - lon1);
  const double a =
      std::sin(dLat / 2) * std::sin(dLat / 2) +
      std::cos(Radians(lat1)) * std::cos(Radians(lat2)) * std::sin(dLon / 2) * std::sin(dLon / 2);
  return 2 * 6371.0 * std::asin(std::min(1.0, std::sqrt(a)));
}

}  // namespace

bool FoldedStateIs(std::string_view state, std::string_view name) {
  if (name.empty()) return false;
  if (state == name) return true;
  if (state.size() > name.size() && state.starts_with(name) && state[name.size()] == ' ') {
    return true;
  }
  const std::size_t of = state.size() - std::min(state.size(), name.size() + 4);
  return state.size() >= name.size() + 4 && state.substr(of, 4) == " of " && state.ends_with(name);
}

std::string FoldPlaceText(std::string_view text, bool transliterate) {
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
      if (const char* plain = FoldOf(code, transliterate)) {
        folded += plain;
      } else if (const char32_t lower = LowerCyrillicOrGreek(code); lower != code) {
        folded += static_cast<char>(0xC0 | (lower >> 6));
        folded += static_cast<char>(0x80 | (lower & 0x3F));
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

PlaceIndex::PlaceIndex(const std::vector<PlaceRecord>& places, std::string_view source) {
  StringTable strings;
  std::vector<FlatPlace> flatPlaces;
  std::vector<FlatKey> keys;
  std::vector<std::uint32_t> regionFirst;  // per region: its first name
  std::vector<std::uint32_t> regionNames;
  std::map<std::vector<std::uint32_t>, std::uint32_t> regionOf;  // names -> region
  flatPlaces.reserve(places.size());

  // A region: its distinct folded names, the first one the name shown.
  auto region = [&](const std::string& name, const std::vector<std::string>& others) {
    std::vector<std::uint32_t> names;
    if (const std::uint32_t folded = strings.add(FoldPlaceText(name)); folded != 0) {
      names.push_back(folded);
    }
    for (const std::string& n : others) {
      const std::uint32_t folded = strings.add(FoldPlaceText(n));
      if (folded != 0 && std::ranges::find(names, folded) == names.end()) names.push_back(folded);
    }
    const auto [at, added] = regionOf.try_emplace(names, 0);
    if (added) {
      at->second = static_cast<std::uint32_t>(regionFirst.size());
      regionFirst.push_back(static_cast<std::uint32_t>(regionNames.size()));
      regionNames.insert(regionNames.end(), names.begin(), names.end());
    }
    return at->second;
  };

  for (std::size_t i = 0; i < places.size(); ++i) {
    const PlaceRecord& p = places[i];
    FlatPlace f{};
    f.name = strings.add(p.name);
    f.state = strings.add(p.state);
    f.country = strings.add(p.country);
    f.countryCode = strings.add(p.countryCode);
    f.zone = strings.add(p.zone);
    f.foldedCode = strings.add(FoldPlaceText(p.countryCode));
    f.stateRegion = region(p.state, p.ownStateNames);
    f.countryRegion = region(p.country, p.ownCountryNames);
    f.otherStateRegion = region({}, p.otherStateNames);
    f.otherCountryRegion = region({}, p.otherCountryNames);
    f.population = p.population;
    f.flags = (p.zoneCity ? kZoneCity : 0) |
              (p.capital == Capital::National ? kNationalCapital : 0) |
              (p.capital == Capital::State ? kStateCapital : 0);
    f.latitude = p.latitude;
    f.longitude = p.longitude;
    flatPlaces.push_back(f);

    // Each name folded plainly and transliterated, each also with "Saint" written
    // out; a text that is one of the place's own names is not also another name.
    std::vector<std::pair<std::uint32_t, bool>> texts;  // text, other name
    auto addName = [&](const std::string& name, bool other) {
      for (const bool transliterate : {false, true}) {
        const std::string folded = FoldPlaceText(name, transliterate);
        for (const std::string& form : {folded, WithSaint(folded, false)}) {
          const std::uint32_t text = strings.add(form);
          if (text == 0) continue;
          if (std::ranges::none_of(texts, [&](const auto& t) { return t.first == text; })) {
            texts.emplace_back(text, other);
          }
        }
      }
    };
    addName(p.name, false);
    for (const std::string& n : p.ownNames) addName(n, false);
    for (const std::string& n : p.otherNames) addName(n, true);
    for (const auto& [text, other] : texts) {
      keys.push_back({text, static_cast<std::uint32_t>(i) | (other ? kOtherName : 0)});
    }
  }
  const std::uint32_t sourceText = strings.add(source);
  regionFirst.push_back(static_cast<std::uint32_t>(regionNames.size()));  // the end

  // Every word start of every key, sorted by the text from there on.
  const std::string& s = strings.bytes();
  std::vector<FlatWord> words;
  for (std::uint32_t k = 0; k < keys.size(); ++k) {
    const std::uint32_t at = keys[k].text;
    words.push_back({at, k});
    for (std::uint32_t c = at; s[c] != '\0'; ++c) {
      if (s[c] == ' ') words.push_back({c + 1, k});
    }
  }
  std::ranges::stable_sort(words, [&](const FlatWord& a, const FlatWord& b) {
    return std::strcmp(s.c_str() + a.text, s.c_str() + b.text) < 0;
  });

  Header h{};
  std::memcpy(h.magic, kMagic, sizeof(kMagic));
  h.version = kFormatVersion;
  h.byteOrder = kByteOrderMark;
  h.placeCount = static_cast<std::uint32_t>(flatPlaces.size());
  h.keyCount = static_cast<std::uint32_t>(keys.size());
  h.wordCount = static_cast<std::uint32_t>(words.size());
  h.regionCount = static_cast<std::uint32_t>(regionFirst.size() - 1);
  h.regionNameCount = static_cast<std::uint32_t>(regionNames.size());
  h.stringBytes = static_cast<std::uint32_t>(s.size());
  h.sourceText = sourceText;

  std::string bytes(sizeof(Header), '\0');
  auto append = [&](const void* from, std::size_t n) {
    bytes.append(static_cast<const char*>(from), n);
    bytes.resize(Padded(bytes.size()), '\0');
  };
  append(flatPlaces.data(), flatPlaces.size() * sizeof(FlatPlace));
  append(keys.data(), keys.size() * sizeof(FlatKey));
  append(words.data(), words.size() * sizeof(FlatWord));
  append(regionFirst.data(), regionFirst.size() * sizeof(std::uint32_t));
  append(regionNames.data(), regionNames.size() * sizeof(std::uint32_t));
  append(s.data(), s.size());
  std::memcpy(bytes.data(), &h, sizeof(Header));
  h.sum = SumOfWords(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  std::memcpy(bytes.data(), &h, sizeof(Header));

  auto owned = std::make_shared<std::string>(std::move(bytes));
  data_ = reinterpret_cast<const unsigned char*>(owned->data());
  size_ = owned->size();
  owner_ = std::move(owned);
  layOut();
}

std::unique_ptr<PlaceIndex> PlaceIndex::Open(std::shared_ptr<const void> owner, const void* data,
                                             std::size_t size) {
  std::unique_ptr<PlaceIndex> index(new PlaceIndex());
  index->owner_ = std::move(owner);
  index->data_ = static_cast<const unsigned char*>(data);
  index->size_ = size;
  if (!index->layOut()) return nullptr;
  return index;
}

bool PlaceIndex::layOut() {
  if (data_ == nullptr || size_ < sizeof(Header) || size_ % 8 != 0) return false;
  Header h;
  std::memcpy(&h, data_, sizeof(Header));
  if (std::memcmp(h.magic, kMagic, sizeof(kMagic)) != 0 || h.version != kFormatVersion ||
      h.byteOrder != kByteOrderMark) {
    return false;
  }
  // The sections' sizes, in 64 bits so that no count can wrap them.
  const std::uint64_t sizes[] = {
      Padded(std::uint64_t{h.placeCount} * sizeof(FlatPlace)),
      Padded(std::uint64_t{h.keyCount} * sizeof(FlatKey)),
      Padded(std::uint64_t{h.wordCount} * sizeof(FlatWord)),
      Padded((std::uint64_t{h.regionCount} + 1) * sizeof(std::uint32_t)),
      Padded(std::uint64_t{h.regionNameCount} * sizeof(std::uint32_t)),
      Padded(std::uint64_t{h.stringBytes}),
  };
  std::uint64_t total = sizeof(Header);
  for (const std::uint64_t n : sizes) total += n;
  if (total != size_ || h.stringBytes == 0) return false;
  if (SumOfWords(data_, offsetof(Header, sum)) +
          SumOfWords(data_ + sizeof(Header), size_ - sizeof(Header)) !=
      h.sum) {
    return false;
  }
  const unsigned char* at = data_ + sizeof(Header);
  places_ = at;
  keys_ = places_ + sizes[0];
  words_ = keys_ + sizes[1];
  regions_ = words_ + sizes[2];
  regionNames_ = regions_ + sizes[3];
  strings_ = reinterpret_cast<const char*>(regionNames_ + sizes[4]);
  // The string section begins with the empty text and ends with a NUL, so that
  // every offset inside it reads a NUL-ended text.
  if (strings_[0] != '\0' || strings_[h.stringBytes - 1] != '\0') return false;
  placeCount_ = h.placeCount;
  keyCount_ = h.keyCount;
  wordCount_ = h.wordCount;
  regionCount_ = h.regionCount;
  regionNameCount_ = h.regionNameCount;
  stringBytes_ = h.stringBytes;
  sourceText_ = h.sourceText;
  return true;
}

std::string_view PlaceIndex::text(std::uint32_t offset) const {
  if (offset >= stringBytes_) return {};
  return std::string_view(strings_ + offset);
}

std::size_t PlaceIndex::size() const { return placeCount_; }

std::string_view PlaceIndex::source() const { return text(sourceText_); }

PlaceRecord PlaceIndex::at(std::size_t i) const {
  const FlatPlace f = Read<FlatPlace>(places_, i);
  PlaceRecord p;
  p.name = text(f.name);
  p.state = text(f.state);
  p.country = text(f.country);
  p.countryCode = text(f.countryCode);
  p.latitude = f.latitude;
  p.longitude = f.longitude;
  p.zone = text(f.zone);
  p.population = f.population;
  p.zoneCity = (f.flags & kZoneCity) != 0;
  p.capital = (f.flags & kNationalCapital) ? Capital::National
              : (f.flags & kStateCapital)  ? Capital::State
                                           : Capital::None;
  return p;
}

bool PlaceIndex::narrows(std::size_t place, const std::string& part) const {
  const FlatPlace f = Read<FlatPlace>(places_, place);
  const std::string_view code = text(f.foldedCode);
  auto names = [&](std::uint32_t region) {
    std::vector<std::string_view> list;
    if (region >= regionCount_) return list;
    const auto first = Read<std::uint32_t>(regions_, region);
    const auto end = std::min(Read<std::uint32_t>(regions_, region + 1), regionNameCount_);
    for (std::uint32_t n = first; n < end; ++n) {
      list.push_back(text(Read<std::uint32_t>(regionNames_, n)));
    }
    return list;
  };
  const std::vector<std::string_view> states = names(f.stateRegion);
  const std::vector<std::string_view> countries = names(f.countryRegion);
  auto beginsAny = [&](const std::vector<std::string_view>& list) {
    return std::ranges::any_of(list, [&](std::string_view n) { return BeginsAWord(n, part); });
  };
  if (beginsAny(states) || beginsAny(countries) || code == part) return true;
  // Short forms, also written with stops ("U.S.A.", "N.S.W." fold to "u s a", "n s w").
  std::string compact = part;
  std::erase(compact, ' ');
  if (compact.size() > 3) {
    return beginsAny(names(f.otherStateRegion)) || beginsAny(names(f.otherCountryRegion));
  }
  if (compact == code) return true;
  for (const CountryShortForm& s : kCountryShortForms) {
    if (compact == s.shortForm && code == s.countryCode) return true;
  }
  for (const StateCode& s : kStateCodes) {
    if (compact != s.code || code != s.countryCode) continue;
    if (std::ranges::any_of(states, [&](std::string_view n) { return FoldedStateIs(n, s.name); })) {
      return true;
    }
  }
  return false;
}

std::vector<std::size_t> PlaceIndex::match(const std::string& name,
                                           const std::vector<std::string>& narrowing,
                                           std::size_t limit) const {
  if (name.empty() || placeCount_ == 0) return {};
  // The words that begin with the name: one run of the sorted list.
  auto word = [&](std::size_t i) { return Read<FlatWord>(words_, i); };
  std::size_t low = 0, high = wordCount_;
  while (low < high) {  // the first word not less than the name
    const std::size_t mid = low + (high - low) / 2;
    if (text(word(mid).text) < std::string_view(name)) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  // Rank of each place: 0 its own name is the query, 1 another name is, 2 its own
  // name begins with it, 3 a later word of its own name does, 4 and 5 the same of
  // another name (after every own name: a name in some language that begins so is
  // a weaker hint than the place's own); 6 no match.
  std::vector<std::uint8_t> rank(placeCount_, 6);
  std::vector<std::size_t> found;
  for (std::size_t i = low; i < wordCount_; ++i) {
    const FlatWord w = word(i);
    const std::string_view from = text(w.text);
    if (!from.starts_with(name)) break;
    if (w.key >= keyCount_) continue;
    const FlatKey k = Read<FlatKey>(keys_, w.key);
    const std::size_t place = k.place & ~kOtherName;
    if (place >= placeCount_) continue;
    const bool atStart = w.text == k.text;
    const bool other = (k.place & kOtherName) != 0;
    const std::uint8_t r = atStart && from.size() == name.size() ? (other ? 1 : 0)
                           : atStart                             ? (other ? 4 : 2)
                                                                 : (other ? 5 : 3);
    if (rank[place] == 6) found.push_back(place);
    rank[place] = std::min(rank[place], r);
  }
  std::erase_if(found, [&](std::size_t place) {
    return !std::ranges::all_of(narrowing,
                                [&](const std::string& part) { return narrows(place, part); });
  });
  // The sort key, most significant first: the match (a whole name, whether own or
  // another language's, then the ranks of a beginning); a national capital, a
  // state's, another place; own or other among whole names; a zone's principal
  // city; the population, larger first.
  std::vector<std::pair<std::uint64_t, std::size_t>> order;  // sort key, place
  order.reserve(found.size());
  for (const std::size_t place : found) {
    const FlatPlace f = Read<FlatPlace>(places_, place);
    const std::uint64_t match = rank[place] <= 1 ? 0 : rank[place] - 1;
    const std::uint64_t capital = (f.flags & kNationalCapital) ? 0
                                  : (f.flags & kStateCapital)  ? 1
                                                               : 2;
    const std::uint64_t key = (match << 38) | (capital << 36) | (std::uint64_t{rank[place]} << 33) |
                              (std::uint64_t{(f.flags & kZoneCity) ? 0U : 1U} << 32) |
                              (0xFFFFFFFFU - f.population);
    order.emplace_back(key, place);
  }
  if (order.size() > limit) {
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(limit),
                      order.end());
    order.resize(limit);
  } else {
    std::ranges::sort(order);
  }
  std::vector<std::size_t> ranked;
  ranked.reserve(order.size());
  for (const auto& [key, place] : order) ranked.push_back(place);
  return ranked;
}

std::vector<PlaceRecord> PlaceIndex::find(std::string_view query, std::size_t limit) const {
  const std::size_t comma = query.find(',');
  const std::string_view namePart = query.substr(0, comma);
  // "St" and "Sankt" as "Saint", but not a last word still being typed.
  const bool lastWordEnds =
      !namePart.empty() && IsSeparator(static_cast<unsigned char>(namePart.back()));
  const std::string name = WithSaint(FoldPlaceText(namePart), !lastWordEnds);
  std::vector<std::string> narrowing;
  for (std::size_t from = comma; from != std::string_view::npos;) {
    const std::size_t next = query.find(',', from + 1);
    std::string part = FoldPlaceText(query.substr(from + 1, next - from - 1));
    if (!part.empty()) narrowing.push_back(std::move(part));
    from = next;
  }
  std::vector<std::size_t> places = match(name, narrowing, limit);
  // Without a comma, the last one to three words may name the state or country.
  if (places.empty() && comma == std::string_view::npos) {
    std::size_t cut = name.size();
    for (int words = 1; words <= 3 && places.empty(); ++words) {
      cut = name.rfind(' ', cut == 0 ? 0 : cut - 1);
      if (cut == std::string::npos || cut == 0) break;
      places = match(name.substr(0, cut), {name.substr(cut + 1)}, limit);
    }
  }
  std::vector<PlaceRecord> ranked;
  ranked.reserve(places.size());
  for (const std::size_t place : places) ranked.push_back(at(place));
  return ranked;
}

std::optional<NearPlace> PlaceIndex::nearest(double latitude, double longitude,
                                             double maxKilometres) const {
  std::optional<NearPlace> best;
  std::size_t bestPlace = 0;
  double bestKm = maxKilometres;
  // A degree of latitude is 111 km: places farther north or south need no distance.
  const double latitudeReach = maxKilometres / 111.0 + 0.01;
  // And a degree of longitude is 111 km times the cosine of the latitude: at the
  // band's edge nearer the pole it is shortest, so no place within reach is left
  // out (none is when the band reaches a pole).
  const double poleward = std::fabs(latitude) + latitudeReach;
  const double longitudeReach =
      poleward >= 89 ? 360 : latitudeReach / std::cos(Radians(poleward)) + 0.01;
  for (std::size_t i = 0; i < placeCount_; ++i) {
    // The latitude alone first: most places are ruled out by it.
    const unsigned char* at = places_ + i * sizeof(FlatPlace);
    double placeLatitude, placeLongitude;
    std::memcpy(&placeLatitude, at + offsetof(FlatPlace, latitude), sizeof(double));
    if (!(std::fabs(placeLatitude - latitude) <= latitudeReach)) continue;
    std::memcpy(&placeLongitude, at + offsetof(FlatPlace, longitude), sizeof(double));
    const double apart = std::fabs(std::remainder(placeLongitude - longitude, 360.0));
    if (!(apart <= longitudeReach)) continue;
    const double km = Kilometres(latitude, longitude, placeLatitude, placeLongitude);
    if (km <= bestKm && (!best || km < bestKm)) {
      bestKm = km;
      bestPlace = i;
      best = NearPlace{};
    }
  }
  if (best) best = NearPlace{at(bestPlace), bestKm};
  return best;
}

std::string PlaceFullName(const PlaceRecord& place) {
  std::string full = place.name;
  if (!place.state.empty() && place.state != place.name) full.append(", ").append(place.state);
  if (!place.country.empty()) full.append(", ").append(place.country);
  return full;
}

}  // namespace azelo
