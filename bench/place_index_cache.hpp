#pragma once

// The place index of the system's sources, kept in one cache file for the whole
// run of a benchmark program, so that each benchmark opens the index from it
// rather than reading the sources again.
#include <memory>
#include <string>

#include "places/place_lookup.hpp"
#include "places_geonames/geonames_place_index.hpp"
#include "support/temp_folder.hpp"

namespace azelo::bench {

struct PlaceIndexCache {
  testing::TempFolder folder;
  std::string path = folder / "places.index";
  GeonamesSources sources = GeonamesSources::System();
  // The index from the cache file, made at the first use.
  std::unique_ptr<PlaceIndex> open() {
    return OpenCachedPlaceIndex(path, GeonamesSourceStamp(sources),
                                [&] { return MakeGeonamesPlaceIndex(sources); });
  }
};

inline PlaceIndexCache& SharedPlaceIndexCache() {
  static PlaceIndexCache cache;
  return cache;
}

}  // namespace azelo::bench
