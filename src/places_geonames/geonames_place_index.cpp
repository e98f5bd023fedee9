// The place index over libgeonames: the one file that sees GLib.
#include "places_geonames/geonames_place_index.hpp"

#include <geonames.h>

#include <string>

namespace azelo {

namespace {

std::string Text(const gchar* text) { return text ? std::string(text) : std::string(); }

class GeonamesPlaceIndex : public PlaceIndex {
 public:
  std::vector<PlaceRecord> matchName(std::string_view nameQuery) const override {
    std::vector<PlaceRecord> places;
    if (nameQuery.empty()) return places;
    const std::string query(nameQuery);  // the library wants a terminated string
    guint count = 0;
    GError* error = nullptr;
    gint* indices =
        geonames_query_cities_sync(query.c_str(), GEONAMES_QUERY_DEFAULT, &count, nullptr, &error);
    if (error) g_error_free(error);
    if (!indices) return places;
    places.reserve(count);
    for (guint i = 0; i < count; ++i) {
      GeonamesCity* city = geonames_get_city(indices[i]);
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
    g_free(indices);
    return places;
  }
};

}  // namespace

std::unique_ptr<PlaceIndex> MakeGeonamesPlaceIndex() {
  return std::make_unique<GeonamesPlaceIndex>();
}

}  // namespace azelo
