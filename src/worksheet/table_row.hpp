#pragma once

#include <limits>

#include "radiance/radiance_eval.hpp"
#include "solar/observer.hpp"
#include "solar/solar_position.hpp"

namespace azelo {

// One time step of the position table.
struct TableRow {
  double localClock = 0;    // local clock value (100 x hours + minutes), not wrapped
  double globalClock = 0;   // universal clock value of the same instant, not wrapped:
                            // negative before 0:00 of the date, 2400 and more after it
  SolarPosition sun{};      // azimuth and elevation, degrees
  RadianceValues radiance;  // W/(cm^2 sr), as the tables hold it
  double uvIndex = 0;       // clear-sky UV index (solar/uv_index.hpp); 0 at night
  // The sun's declination (degrees) and the equation of time (apparent minus mean
  // solar time, minutes) of the instant, from the coordinates the position takes.
  double declinationDeg = 0;
  double equationOfTimeMin = 0;
  // Relative optical air mass at the row's geometric elevation (RelativeAirMass);
  // NaN with the sun's centre on or below the horizon.
  double airMass = std::numeric_limits<double>::quiet_NaN();

  // When the row lies: the instant, and the local civil time the zone's clocks
  // show then (the instant plus the offset in force).
  CalendarDay date;             // the table day the row belongs to
  long long utcSeconds = 0;     // seconds since 1970-01-01 00:00 universal time
  long long offsetSeconds = 0;  // local = universal + offset
};

// A clock value wrapped into one day, 0..2399 (never -0).
double WrapClock(double clock);

}  // namespace azelo
