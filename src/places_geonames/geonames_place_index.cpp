// The place index over libgeonames: the one file that sees GLib. The library is
// opened at the first use rather than linked: linked, it and GIO would load at every
// start of the program (about 1.4 MB more memory) for a dialog few starts open.
#include "places_geonames/geonames_place_index.hpp"

#include <dlfcn.h>
#include <geonames.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace azelo {

namespace {

constexpr const char* kLibrary = "libgeonames.so.0";

std::string Text(const gchar* text) { return text ? std::string(text) : std::string(); }

// The library's functions this file calls, found in the opened library.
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
};

template <typename Function>
void Find(void* library, const char* symbol, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, symbol));
  if (!function) {
    throw std::runtime_error(std::string("the city list ") + kLibrary + " lacks " + symbol);
  }
}

// Opened once and kept open: the program may make more indexes.
const Geonames& OpenGeonames() {
  static const Geonames functions = [] {
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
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
    return g;
  }();
  return functions;
}

}  // namespace

std::unique_ptr<PlaceIndex> MakeGeonamesPlaceIndex() {
  const Geonames& g = OpenGeonames();
  const gint count = g.getCount();
  std::vector<PlaceRecord> places;
  places.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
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
    g.freeCity(city);
    places.push_back(std::move(p));
  }
  return std::make_unique<PlaceIndex>(std::move(places));
}

const PlaceIndex& SharedGeonamesPlaceIndex() {
  static const std::unique_ptr<PlaceIndex> index = MakeGeonamesPlaceIndex();
  return *index;
}

}  // namespace azelo
