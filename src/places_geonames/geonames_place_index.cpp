// The place index over libgeonames, its translations and the zone table: the one
// file that sees GLib. The library is opened at the first use rather than linked:
// linked, it and GIO would load at every start of the program (about 1.4 MB more
// memory) for a dialog few starts open; and once the index is in the cache, it is
// not opened at all.
#include "places_geonames/geonames_place_index.hpp"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <geonames.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/atomic_file.hpp"
#include "common/regular_file.hpp"
#include "common/version.hpp"
#include "places/place_capitals.hpp"

namespace azelo {

namespace {

constexpr const char* kLibrary = "libgeonames.so.0";
constexpr const char* kTranslations = "geonames.mo";
// Part of every cache file's stamp: raise it when what this file puts into the index
// changes (the own table, the reading of a source), so that caches made by an
// earlier build are made again. The table of capitals needs no raise: its
// revision is part of the stamp.
constexpr int kReadingVersion = 3;

std::string Text(const gchar* text) { return text ? std::string(text) : std::string(); }

// The library's functions this file calls, found in the opened library (GLib's
// among them: the library brings it).
struct Geonames {
  decltype(&geonames_get_n_cities) getCount;
  decltype(&geonames_get_city) getCity;
  decltype(&geonames_city_free) freeCity;
  decltype(&geonames_city_get_name) name;
  decltype(&geonames_city_get_state) state;
  decltype(&geonames_city_get_country) country;
  decltype(&geonames_city_get_country_code) countryCode;
  decltype(&geonames_city_get_timezone) zone;
  decltype(&geonames_city_get_latitude) latitude;
  decltype(&geonames_city_get_longitude) longitude;
  decltype(&geonames_city_get_population) population;
  decltype(&g_variant_get_type_string) typeString;
  decltype(&g_variant_get_child_value) child;
  decltype(&g_variant_get_string) string;
  decltype(&g_variant_unref) unref;
};

template <typename Function>
void Find(void* library, const char* symbol, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, symbol));
  if (!function) {
    throw std::runtime_error(std::string("the city list ") + kLibrary + " lacks " + symbol);
  }
}

// Opened once and kept open: the program may make more indexes.
const Geonames& OpenGeonames(const std::string& path) {
  static const Geonames functions = [&path] {
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      const char* why = dlerror();
      throw std::runtime_error(std::string("the city list could not be loaded (") + kLibrary +
                               ", package libgeonames0): " + (why ? why : "unknown reason"));
    }
    Geonames g{};
    Find(library, "geonames_get_n_cities", g.getCount);
    Find(library, "geonames_get_city", g.getCity);
    Find(library, "geonames_city_free", g.freeCity);
    Find(library, "geonames_city_get_name", g.name);
    Find(library, "geonames_city_get_state", g.state);
    Find(library, "geonames_city_get_country", g.country);
    Find(library, "geonames_city_get_country_code", g.countryCode);
    Find(library, "geonames_city_get_timezone", g.zone);
    Find(library, "geonames_city_get_latitude", g.latitude);
    Find(library, "geonames_city_get_longitude", g.longitude);
    Find(library, "geonames_city_get_population", g.population);
    Find(library, "g_variant_get_type_string", g.typeString);
    Find(library, "g_variant_get_child_value", g.child);
    Find(library, "g_variant_get_string", g.string);
    Find(library, "g_variant_unref", g.unref);
    return g;
  }();
  return functions;
}

// A city's record in the library holds, untranslated, its GeoNames id, name,
// state code, state, country code, country, zone, population and position; the
// accessors give the names in the language of the messages. The id is what the
// translations are filed under; the untranslated names are the English ones.
struct RawCity {
  std::string id, name, stateCode, state, country;
};

RawCity ReadRaw(const Geonames& g, GeonamesCity* city) {
  RawCity raw;
  const char* type = g.typeString(city);
  if (!type || std::string_view(type) != "(sssssssudd)") return raw;  // another layout
  auto field = [&](gsize i) {
    GVariant* child = g.child(city, i);
    std::string value = Text(g.string(child, nullptr));
    g.unref(child);
    return value;
  };
  raw.id = field(0);
  raw.name = field(1);
  raw.stateCode = field(2);
  raw.state = field(3);
  raw.country = field(5);
  return raw;
}

// The translations of one geonames.mo file (GNU gettext's format): message id to
// text. Cities are filed under their GeoNames id, countries under their code
// ("AT"), states under the country code and the state's ("US.ME").
void ReadTranslations(const std::string& path,
                      std::unordered_map<std::string, std::vector<std::string>>& into) {
  std::string bytes;
  if (ReadRegularFile(path, 64 << 20, bytes) != FileStatus::Ok || bytes.size() < 28) return;
  auto word = [&](std::size_t at, bool swap) -> std::uint32_t {
    if (at + 4 > bytes.size()) return 0;
    std::uint32_t w;
    std::memcpy(&w, bytes.data() + at, 4);
    return swap ? __builtin_bswap32(w) : w;
  };
  const std::uint32_t magic = word(0, false);
  if (magic != 0x950412deU && magic != 0xde120495U) return;
  const bool swap = magic == 0xde120495U;
  const std::uint32_t count = word(8, swap), ids = word(12, swap), texts = word(16, swap);
  auto string = [&](std::uint32_t table, std::uint32_t i) -> std::string_view {
    const std::uint64_t at = std::uint64_t{table} + std::uint64_t{i} * 8;
    if (at + 8 > bytes.size()) return {};
    const std::uint32_t length = word(at, swap), offset = word(at + 4, swap);
    if (std::uint64_t{offset} + length > bytes.size()) return {};
    return std::string_view(bytes.data() + offset, length);
  };
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::string_view id = string(ids, i);
    const std::string_view text = string(texts, i);
    if (id.empty() || text.empty() || text.find('\0') != std::string_view::npos) continue;
    std::vector<std::string>& names = into[std::string(id)];
    if (std::find(names.begin(), names.end(), text) == names.end()) names.emplace_back(text);
  }
}

// The translation files under the locale folder, in name order.
std::vector<std::string> TranslationFiles(const std::string& localeDir) {
  std::vector<std::string> files;
  DIR* dir = opendir(localeDir.c_str());
  if (!dir) return files;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    std::string path = localeDir + "/" + entry->d_name + "/LC_MESSAGES/" + kTranslations;
    struct stat s {};
    if (stat(path.c_str(), &s) == 0 && S_ISREG(s.st_mode)) files.push_back(std::move(path));
  }
  closedir(dir);
  std::sort(files.begin(), files.end());
  return files;
}

std::string FileStamp(const std::string& path) {
  struct stat s {};
  if (stat(path.c_str(), &s) != 0) return path + " missing\n";
  return path + " " + std::to_string(s.st_size) + " " + std::to_string(s.st_mtim.tv_sec) + "." +
         std::to_string(s.st_mtim.tv_nsec) + "\n";
}

// The language the library's names come in: that of the messages (the window sets
// it from the desktop; the command line keeps the C locale, so English), and the
// LANGUAGE list gettext also reads.
std::string MessagesLanguage() {
  const char* locale = std::setlocale(LC_MESSAGES, nullptr);
  std::string language = locale ? locale : "C";
  if (language == "POSIX" || language.starts_with("C.")) language = "C";  // untranslated
  if (language != "C") {
    if (const char* list = std::getenv("LANGUAGE"); list && *list)
      language += ":" + std::string(list);
  }
  return language;
}

// Names in common use that neither the list nor its translations have, by country
// code and the list's English name: a short table of our own.
struct OwnName {
  const char* countryCode;
  const char* listName;
  const char* name;
};

constexpr OwnName kOwnNames[] = {
    {"US", "New York", "NYC"},
    {"US", "New York", "New York City"},
    {"US", "Washington D.C.", "Washington"},
    {"US", "Washington D.C.", "Washington DC"},
    {"US", "Los Angeles", "L.A."},
    {"VN", "Ho Chi Minh City", "Saigon"},
    {"MO", "Macau", "Macao"},
    {"IN", "Mumbai", "Bombay"},
    {"IN", "Kolkata", "Calcutta"},
    {"IN", "Chennai", "Madras"},
    {"IN", "Bengaluru", "Bangalore"},
    {"CN", "Beijing", "Peking"},
    {"UA", "Kyiv", "Kiev"},
    {"MM", "Yangon", "Rangoon"},
    {"KZ", "Almaty", "Alma-Ata"},
};

// The zone database's principal cities (zone.tab): country code, position, zone.
struct ZoneCity {
  std::string countryCode;
  double latitude = 0, longitude = 0;
  std::string zone;
  std::string name;       // the zone's last part, blanks for underscores
  bool topLevel = false;  // "Area/City", not "America/Indiana/Petersburg"
};

// "+4030-07400" or "+404251-0740023": degrees and minutes (and seconds).
bool ParseZonePosition(std::string_view text, double& latitude, double& longitude) {
  const std::size_t split = text.find_first_of("+-", 1);
  if (split == std::string_view::npos || (text[0] != '+' && text[0] != '-')) return false;
  auto angle = [](std::string_view part, int degreeDigits, double& value) {
    const std::size_t digits = part.size() - 1;
    if (digits != static_cast<std::size_t>(degreeDigits + 2) &&
        digits != static_cast<std::size_t>(degreeDigits + 4)) {
      return false;
    }
    double parts[3] = {0, 0, 0};
    std::size_t at = 1;
    for (int p = 0; at < part.size(); ++p) {
      const std::size_t n = p == 0 ? static_cast<std::size_t>(degreeDigits) : 2;
      for (std::size_t i = 0; i < n; ++i) {
        const char c = part[at + i];
        if (c < '0' || c > '9') return false;
        parts[p] = parts[p] * 10 + (c - '0');
      }
      at += n;
    }
    value = (part[0] == '-' ? -1 : 1) * (parts[0] + parts[1] / 60 + parts[2] / 3600);
    return true;
  };
  return angle(text.substr(0, split), 2, latitude) && angle(text.substr(split), 3, longitude);
}

// Calls use(line) for each line of a table of the zone database (zone.tab,
// iso3166.tab) that is neither empty nor a comment; for none when the file cannot
// be read.
template <class Use>
void ForEachTableLine(const std::string& path, Use use) {
  std::string bytes;
  if (ReadRegularFile(path, 1 << 20, bytes) != FileStatus::Ok) return;
  std::size_t from = 0;
  while (from < bytes.size()) {
    std::size_t end = bytes.find('\n', from);
    if (end == std::string::npos) end = bytes.size();
    const std::string_view line(bytes.data() + from, end - from);
    from = end + 1;
    if (line.empty() || line[0] == '#') continue;
    use(line);
  }
}

std::vector<ZoneCity> ReadZoneTable(const std::string& zoneDir) {
  std::vector<ZoneCity> cities;
  ForEachTableLine(zoneDir + "/zone.tab", [&cities](std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t f = 0; f <= line.size();) {
      std::size_t tab = line.find('\t', f);
      if (tab == std::string_view::npos) tab = line.size();
      fields.push_back(line.substr(f, tab - f));
      f = tab + 1;
    }
    if (fields.size() < 3) return;
    ZoneCity z;
    z.countryCode = fields[0];
    z.zone = fields[2];
    if (!ParseZonePosition(fields[1], z.latitude, z.longitude)) return;
    const std::size_t slash = z.zone.rfind('/');
    if (slash == std::string::npos) return;
    z.name = z.zone.substr(slash + 1);
    std::replace(z.name.begin(), z.name.end(), '_', ' ');
    z.topLevel = z.zone.find('/') == slash;
    cities.push_back(std::move(z));
  });
  return cities;
}

// iso3166.tab: country code to the zone database's name of the country.
std::map<std::string, std::string> ReadCountryNames(const std::string& zoneDir) {
  std::map<std::string, std::string> names;
  ForEachTableLine(zoneDir + "/iso3166.tab", [&names](std::string_view line) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return;
    names[std::string(line.substr(0, tab))] = std::string(line.substr(tab + 1));
  });
  return names;
}

double Kilometres(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kRadians = 3.14159265358979323846 / 180;
  const double dLat = (lat2 - lat1) * kRadians, dLon = (lon2 - lon1) * kRadians;
  const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(lat1 * kRadians) * std::cos(lat2 * kRadians) * std::sin(dLon / 2) *
                       std::sin(dLon / 2);
  return 2 * 6371.0 * std::asin(std::min(1.0, std::sqrt(a)));
}

void AddDistinct(std::vector<std::string>& names, const std::string& name,
                 const std::string& shown) {
  if (name.empty() || name == shown) return;
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// The principal city of each zone of zone.tab: marks the list's city of that name
// near its position (within 30 km, same country), or, where the list has
// none, adds it.
void AddZoneCities(const GeonamesSources& sources, std::vector<PlaceRecord>& places,
                   const std::unordered_map<std::string, std::vector<std::string>>& translations) {
  const std::vector<ZoneCity> zones = ReadZoneTable(sources.zoneDir);
  const std::map<std::string, std::string> tableCountries = ReadCountryNames(sources.zoneDir);
  std::map<std::string, std::vector<std::size_t>> byCountry;
  for (std::size_t i = 0; i < places.size(); ++i) byCountry[places[i].countryCode].push_back(i);
  for (const ZoneCity& z : zones) {
    const std::string folded = FoldPlaceText(z.name);
    const std::vector<std::size_t>& same = byCountry[z.countryCode];
    std::size_t found = places.size();
    double nearest = 30;
    for (const std::size_t i : same) {
      const PlaceRecord& p = places[i];
      const double km = Kilometres(z.latitude, z.longitude, p.latitude, p.longitude);
      if (km > nearest) continue;
      bool named = FoldPlaceText(p.name).starts_with(folded);
      for (const std::string& n : p.ownNames) named = named || FoldPlaceText(n).starts_with(folded);
      if (named) {
        found = i;
        nearest = km;
      }
    }
    if (found < places.size()) {
      places[found].zoneCity = places[found].zoneCity || z.topLevel;
      continue;
    }
    PlaceRecord p;
    p.name = z.name;
    p.countryCode = z.countryCode;
    // The country as the list names it where it has a city there, else the zone
    // table's name.
    if (!same.empty()) {
      p.country = places[same.front()].country;
      p.ownCountryNames = places[same.front()].ownCountryNames;
      p.otherCountryNames = places[same.front()].otherCountryNames;
    } else {
      const auto named = tableCountries.find(z.countryCode);
      p.country = named != tableCountries.end() ? named->second : z.countryCode;
      if (const auto t = translations.find(z.countryCode); t != translations.end()) {
        for (const std::string& n : t->second) AddDistinct(p.otherCountryNames, n, p.country);
      }
    }
    // A zone named after its island or territory takes the country's spelling
    // ("America/Curacao": Curaçao); another keeps the country as a name of its own
    // ("Asia/Singapore" is found as Singapore either way).
    if (FoldPlaceText(p.country) == folded) {
      p.name = p.country;
    } else {
      AddDistinct(p.ownNames, p.country, p.name);
    }
    p.latitude = z.latitude;
    p.longitude = z.longitude;
    p.zone = z.zone;
    p.zoneCity = z.topLevel;
    places.push_back(std::move(p));
    byCountry[z.countryCode].push_back(places.size() - 1);
  }
}

std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

void MakeFolders(const std::string& folder) {
  for (std::size_t at = folder.find('/', 1);; at = folder.find('/', at + 1)) {
    mkdir(folder.substr(0, at).c_str(), 0700);
    if (at == std::string::npos) break;
  }
}

// The index of a cache file, mapped; nullptr when it is no index.
std::unique_ptr<PlaceIndex> MapIndex(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat s {};
  if (fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || s.st_size <= 0 ||
      s.st_size > (std::int64_t{1} << 30)) {
    close(fd);
    return nullptr;
  }
  const std::size_t size = static_cast<std::size_t>(s.st_size);
  void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (data == MAP_FAILED) return nullptr;
  std::shared_ptr<const void> owner(data,
                                    [size](const void* p) { munmap(const_cast<void*>(p), size); });
  return PlaceIndex::Open(owner, data, size);
}

}  // namespace

GeonamesSources GeonamesSources::System() {
  GeonamesSources s;
  s.library = std::string(AZELO_GEONAMES_LIBDIR) + "/" + kLibrary;
  struct stat st {};
  if (stat(s.library.c_str(), &st) != 0) s.library = kLibrary;  // dlopen's own search
  s.localeDir = "/usr/share/locale";
  // The zone database's folder, as zoneinfo/ reads it.
  const char* dir = std::getenv("TZDIR");
  s.zoneDir = dir && *dir ? std::string(dir) : std::string("/usr/share/zoneinfo");
  return s;
}

std::unique_ptr<PlaceIndex> MakeGeonamesPlaceIndex(const GeonamesSources& sources) {
  const Geonames& g = OpenGeonames(sources.library);
  std::unordered_map<std::string, std::vector<std::string>> translations;
  for (const std::string& file : TranslationFiles(sources.localeDir)) {
    ReadTranslations(file, translations);
  }
  auto translated = [&](const std::string& id) -> const std::vector<std::string>* {
    const auto t = translations.find(id);
    return t == translations.end() ? nullptr : &t->second;
  };

  const gint count = g.getCount();
  std::vector<PlaceRecord> places;
  places.reserve(count > 0 ? static_cast<std::size_t>(count) + 500 : 0);
  for (gint i = 0; i < count; ++i) {
    GeonamesCity* city = g.getCity(i);
    if (!city) continue;
    PlaceRecord p;
    p.name = Text(g.name(city));
    p.state = Text(g.state(city));
    p.country = Text(g.country(city));
    p.countryCode = Text(g.countryCode(city));
    p.latitude = g.latitude(city);
    p.longitude = g.longitude(city);
    p.zone = Text(g.zone(city));
    p.population = g.population(city);
    const RawCity raw = ReadRaw(g, city);
    g.freeCity(city);

    AddDistinct(p.ownNames, raw.name, p.name);
    if (const auto* names = raw.id.empty() ? nullptr : translated(raw.id)) {
      for (const std::string& n : *names) AddDistinct(p.otherNames, n, p.name);
    }
    AddDistinct(p.ownStateNames, raw.state, p.state);
    if (const auto* names = translated(p.countryCode + "." + raw.stateCode)) {
      for (const std::string& n : *names) AddDistinct(p.otherStateNames, n, p.state);
    }
    AddDistinct(p.ownCountryNames, raw.country, p.country);
    if (const auto* names = translated(p.countryCode)) {
      for (const std::string& n : *names) AddDistinct(p.otherCountryNames, n, p.country);
    }
    places.push_back(std::move(p));
  }
  AddZoneCities(sources, places, translations);
  // The own table's names, by the English name (the first own name where the name
  // shown is another language's).
  for (PlaceRecord& p : places) {
    const std::string english = p.ownNames.empty() ? p.name : p.ownNames.front();
    for (const OwnName& own : kOwnNames) {
      if (p.countryCode == own.countryCode && (english == own.listName || p.name == own.listName)) {
        AddDistinct(p.ownNames, own.name, p.name);
      }
    }
  }
  // The capitals, by the list's English names: after the zone table has added the
  // city-states (Singapore).
  MarkCapitals(places);
  return std::make_unique<PlaceIndex>(places, GeonamesSourceStamp(sources));
}

std::string GeonamesSourceStamp(const GeonamesSources& sources) {
  std::string stamp = "azelo " + std::string(kVersion) + " reading " +
                      std::to_string(kReadingVersion) + "\ncapitals " +
                      std::to_string(CapitalTableRevision()) + "\nlanguage " + MessagesLanguage() +
                      "\n";
  stamp += FileStamp(sources.library);
  stamp += FileStamp(sources.localeDir);
  for (const std::string& file : TranslationFiles(sources.localeDir)) stamp += FileStamp(file);
  stamp += FileStamp(sources.zoneDir + "/zone.tab");
  stamp += FileStamp(sources.zoneDir + "/iso3166.tab");
  return stamp;
}

std::unique_ptr<PlaceIndex> OpenCachedPlaceIndex(
    const std::string& cachePath, const std::string& stamp,
    const std::function<std::unique_ptr<PlaceIndex>()>& build) {
  if (!cachePath.empty()) {
    std::unique_ptr<PlaceIndex> cached = MapIndex(cachePath);
    if (cached && cached->source() == stamp) return cached;
  }
  std::unique_ptr<PlaceIndex> index = build();
  if (index && !cachePath.empty()) {
    MakeFolders(Folder(cachePath));
    WriteFileAtomically(
        cachePath, std::string_view(static_cast<const char*>(index->data()), index->byteSize()));
  }
  return index;
}

std::string PlaceIndexCachePath() {
  std::string folder;
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && cache[0] == '/') {
    folder = cache;
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    folder = std::string(home) + "/.cache";
  } else {
    return {};
  }
  std::string language;
  for (const char c : MessagesLanguage()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '_' || c == '-' || c == '@';
    language += plain ? c : '_';
  }
  return folder + "/azelo/places-" + language.substr(0, 100) + ".index";
}

const PlaceIndex& SharedGeonamesPlaceIndex() {
  static const std::unique_ptr<PlaceIndex> index = [] {
    const GeonamesSources sources = GeonamesSources::System();
    return OpenCachedPlaceIndex(PlaceIndexCachePath(), GeonamesSourceStamp(sources),
                                [&] { return MakeGeonamesPlaceIndex(sources); });
  }();
  return *index;
}

}  // namespace azelo
