#pragma once

#include <functional>
#include <memory>
#include <string>

#include "places/place_lookup.hpp"

namespace azelo {

// Where the places come from, Debian's but for our two short tables:
// - the GeoNames cities of 15,000 people or more that libgeonames carries (built
//   into the library), with their names in the 190 languages of its translations
//   (libgeonames-common: the geonames.mo files under the locale folder), the names
//   shown in the language of the program's messages;
// - the principal city of each zone of the zone database (tzdata's zone.tab, with
//   iso3166.tab for the countries' names), which adds the places the city list
//   lacks (Singapore, Macau, Gibraltar, Curaçao, Aruba, Lord Howe Island, the
//   Antarctic stations) and marks the cities that are a zone's principal one;
// - a short table of our own for names in common use that neither has (NYC);
// - and our table of national and states' capitals (places/place_capitals.hpp),
//   which the list does not mark.
struct GeonamesSources {
  std::string library;    // the library, "libgeonames.so.0" (found as dlopen finds it)
  std::string localeDir;  // "/usr/share/locale"
  std::string zoneDir;    // $TZDIR, else "/usr/share/zoneinfo"
  static GeonamesSources System();
};

// Reads the sources into a new index (about a quarter of a second: every city
// through the library, and every translation file). Throws std::runtime_error,
// saying why, when the library cannot be opened; the zone table and the
// translations are left out when missing.
std::unique_ptr<PlaceIndex> MakeGeonamesPlaceIndex(const GeonamesSources& sources);

// What the index of sources is made of, as a text that changes with any of them:
// the program's version, the revision of the table of capitals, the language of the
// names shown, and each source file with its size and time of change.
std::string GeonamesSourceStamp(const GeonamesSources& sources);

// The index kept in the cache file at cachePath: opened from it (mapped, a few
// milliseconds) when it is an index whose source text is stamp; otherwise made by
// build and written there atomically for the next start (a failed write is only
// a slower next start). A damaged, truncated or out-of-date file is never used.
// An empty cachePath makes the index without a cache.
std::unique_ptr<PlaceIndex> OpenCachedPlaceIndex(
    const std::string& cachePath, const std::string& stamp,
    const std::function<std::unique_ptr<PlaceIndex>()>& build);

// The cache file of the index for the language of the program's messages:
// $XDG_CACHE_HOME/azelo/places-LANGUAGE.index (else ~/.cache/azelo/...); empty when
// there is no such folder to use.
std::string PlaceIndexCachePath();

// One index for the whole program, made at the first call (from any thread) from
// the system's sources through the cache. Throws std::runtime_error, saying why,
// when it can neither be opened from the cache nor read from the library.
const PlaceIndex& SharedGeonamesPlaceIndex();

}  // namespace azelo
