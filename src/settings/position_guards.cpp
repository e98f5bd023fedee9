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

// The two moves, each with its message, in the Run's order.
void GuardPosition(double& longitude, double& latitude, Prompter& window) {
  if (std::abs(longitude) < kPositionGuardDeg) {
    window.ask(kMovedEast);
    longitude = kPositionGuardDeg;
  }
  if (std::abs(latitude) < kPositionGuardDeg) {
    latitude = kPositionGuardDeg;
    window.ask(kMovedNorth);
  }
}

}  // namespace

void ApplyPositionGuards(Observer& observer, Prompter& window) {
  GuardPosition(observer.longitudeDeg, observer.latitudeDeg, window);
}

void ApplyPositionGuards(PositionSettings& s, Prompter& window) {
  GuardPosition(s.Longitude, s.Latitude, window);
  if (s.TimeZone <= kTimeZoneNotSet) s.TimeZone = EstimateTimeZone(s.Longitude);
}

}  // namespace azelo
