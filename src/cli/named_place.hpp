#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/place_options.hpp"
#include "places/place_lookup.hpp"

// --place: a city by name in place of the numbers.
namespace azelo::cli {

// The places a query names, best first, from the city list the program carries;
// bad input when that list cannot be opened.
std::vector<PlaceRecord> LookUpPlaces(std::string_view query);

// How far the place whose zone typed coordinates take may lie: 300 km. A zone
// covers far more than that around its cities (the nearest city's zone is the
// right one away from borders, where the longitude's estimate is wrong for much
// of the world: China, Spain, Argentina, India's half hour); farther out, at sea,
// the estimate stands.
inline constexpr double kNearestZoneKilometres = 300;

// The place nearest a position within kNearestZoneKilometres, from the city list;
// none also when the list cannot be opened (the estimate then stands).
std::optional<NearPlace> NearestPlace(double latitude, double longitude);

// The options with --place worked in: the best match's latitude, longitude and
// zone fill whichever of --lat, --lon and --zone/--tz were not given. When other places match too,
// err names the one chosen and how many others there are. fullName gets the chosen place's full
// name ("Tromsø, Troms og Finnmark, Norway"); options without --place come back as they are. No
// match is bad input.
PlaceOptions WithNamedPlace(const PlaceOptions& options, std::ostream& err, std::string& fullName);

}  // namespace azelo::cli
