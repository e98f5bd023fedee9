#include "solar/air_mass.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace azelo {

double RelativeAirMass(double elevationDeg) {
  if (!(elevationDeg > 0)) return std::numeric_limits<double>::quiet_NaN();
  const double h = std::min(elevationDeg, 90.0);
  constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
  return 1 / (std::sin(h * kRadiansPerDegree) + 0.50572 * std::pow(h + 6.07995, -1.6364));
}

}  // namespace azelo
