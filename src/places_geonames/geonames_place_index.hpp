#pragma once

#include <memory>

#include "places/place_lookup.hpp"

namespace azelo {

// The GeoNames cities of 15,000 people or more that Debian's libgeonames carries
// (built into the library: no files, no network). Its query ignores case and
// accents and matches the beginnings of the words of a name.
std::unique_ptr<PlaceIndex> MakeGeonamesPlaceIndex();

}  // namespace azelo
