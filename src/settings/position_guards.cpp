#include "settings/position_guards.hpp"

#include <cmath>

#include "solar/time_zone.hpp"

namespace azelo {

namespace {

// A longitude or latitude closer to zero than this (degrees) is moved to it.
constexpr double kPositionGuardDeg = 0.0001;

const Message kMovedEast{"we are moving you a few feet to the east!", "Avoiding divisions by zero!",
                         Buttons::Ok, Icon::None};
const Message kMovedNorth{"we are moving you a few feet to the north!",
                          "Avoiding divisions by zero!", Buttons::Ok, Icon::None};

}  // namespace

void ApplyPositionGuards(PositionSettings& s, Prompter& window) {
  if (std::abs(s.Longitude) < kPositionGuardDeg) {
    window.ask(kMovedEast);
    s.Longitude = kPositionGuardDeg;
  }
  if (std::abs(s.Latitude) < kPositionGuardDeg) {
    s.Latitude = kPositionGuardDeg;
    window.ask(kMovedNorth);
  }
  if (s.TimeZone <= kTimeZoneNotSet) s.TimeZone = EstimateTimeZone(s.Longitude);
}

}  // namespace azelo
