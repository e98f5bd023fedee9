#pragma once

#include <memory>

#include "places/place_lookup.hpp"

namespace azelo {

// The index of the GeoNames cities of 15,000 people or more that Debian's
// libgeonames carries (built into the library: no files, no network), read from
// the library when made. Reading the 24,000 cities takes the library about 0.1 s,
// so it is done once; the library's own query is not used, as it walks them all
// again on each call (about 0.1 s too), where the index's search takes well under
// a millisecond.
std::unique_ptr<PlaceIndex> MakeGeonamesPlaceIndex();

// Both throw std::runtime_error, saying why, when the library cannot be opened.
// One index for the whole program, made at the first call (from any thread).
const PlaceIndex& SharedGeonamesPlaceIndex();

}  // namespace azelo
