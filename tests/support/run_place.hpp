#pragma once

#include <cstdint>

#include "settings/settings.hpp"

namespace azelo::testing {

// A place and a day of a Run in the window's settings.
struct RunPlace {
  const char* name;
  double latitude, longitude, zone;  // north and east positive
  std::int16_t month, day, start, stop, step;
  std::int16_t model = 0;  // the atmosphere model
};

// Sets the observer, the day, the hours and step, and the atmosphere model of a
// Run at the place.
inline void SetRunPlace(Settings& s, const RunPlace& p) {
  s.Latitude = p.latitude;
  s.LatitudeHemisphere = p.latitude < 0 ? "S" : "N";
  s.Longitude = p.longitude;
  s.LongitudeHemisphere = p.longitude < 0 ? "W" : "E";
  s.TimeZone = p.zone;
  s.Month = p.month;
  s.Day = p.day;
  s.StartHour = p.start;
  s.StopHour = p.stop;
  s.Increment = p.step;
  s.AtmosphereModel = p.model;
}

}  // namespace azelo::testing
