// The place index over libgeonames: the one file that sees GLib.
#include "places_geonames/geonames_place_index.hpp"

#include <geonames.h>

#include <string>
#include <vector>

namespace azelo {

namespace {

std::string Text(const gchar* text) { return text ? std::string(text) : std::string(); }

}  // namespace

std::unique_ptr<PlaceIndex> MakeGeonamesPlaceIndex() {
  const gint count = geonames_get_n_cities();
  std::vector<PlaceRecord> places;
  places.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
  for (gint i = 0; i < count; ++i) {
    GeonamesCity* city = geonames_get_city(i);
    if (!city) continue;
    PlaceRecord p;
    p.name = Text(geonames_city_get_name(city));
    p.state = Text(geonames_city_get_state(city));
    p.country = Text(geonames_city_get_country(city));
    p.countryCode = Text(geonames_city_get_country_code(city));
    p.latitude = geonames_city_get_latitude(city);
    p.longitude = geonames_city_get_longitude(city);
    p.zone = Text(geonames_city_get_timezone(city));
    p.population = geonames_city_get_population(city);
    geonames_city_free(city);
    places.push_back(std::move(p));
  }
  return std::make_unique<PlaceIndex>(std::move(places));
}

const PlaceIndex& SharedGeonamesPlaceIndex() {
  static const std::unique_ptr<PlaceIndex> index = MakeGeonamesPlaceIndex();
  return *index;
}

}  // namespace azelo
