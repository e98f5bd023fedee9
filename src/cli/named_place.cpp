#include "cli/named_place.hpp"

#include <stdexcept>

#include "common/number_text.hpp"
#include "places_geonames/geonames_place_index.hpp"

namespace azelo::cli {

std::vector<PlaceRecord> LookUpPlaces(std::string_view query) {
  try {
    return SharedGeonamesPlaceIndex().find(query);
  } catch (const std::runtime_error& e) {
    throw BadInput(e.what());  // the library could not be opened
  }
}

std::optional<NearPlace> NearestPlace(double latitude, double longitude) {
  try {
    return SharedGeonamesPlaceIndex().nearest(latitude, longitude, kNearestZoneKilometres);
  } catch (const std::runtime_error&) {
    return std::nullopt;  // no list: the longitude's estimate
  }
}

PlaceOptions WithNamedPlace(const PlaceOptions& options, std::ostream& err, std::string& fullName) {
  if (!options.placeQuery) return options;
  const std::string& query = *options.placeQuery;
  const std::vector<PlaceRecord> places = LookUpPlaces(query);
  if (places.empty()) {
    throw BadInput("no place matches '" + query + "' (azelo places NAME lists what a name finds)");
  }
  const PlaceRecord& chosen = places.front();
  fullName = PlaceFullName(chosen);

  PlaceOptions o = options;
  if (!o.latitude) o.latitude = FixedText(chosen.latitude, 0, 6);
  if (!o.longitude) o.longitude = FixedText(chosen.longitude, 0, 6);
  if (!o.zoneHours && !o.tzName) o.tzName = chosen.zone;
  if (places.size() > 1) {
    const std::size_t others = places.size() - 1;
    err << "azelo: '" << query << "' is " << fullName << " (" << chosen.zone << "); " << others
        << (others == 1 ? " other place matches" : " other places match") << ", azelo places \""
        << query << "\" lists them\n";
  }
  return o;
}

}  // namespace azelo::cli
