#pragma once

#include <array>

#include "radiance/radiance_tables.hpp"

namespace azelo {

// Zenith angles in degrees of the 14 rows of RadianceTables.
inline constexpr std::array<double, 14> ZenithNodes = {0,  5,  10, 20, 30, 40, 50,
                                                       60, 70, 75, 80, 85, 88, 90};

// Sky radiance of the three bands, in the table's unit W/(cm^2 sr).
struct RadianceValues {
  double VisibleRadiance = 0, UvaRadiance = 0, UvbRadiance = 0;
};

// Radiance at zenith angle `zenithDeg` (degrees, 0..90) by quadratic Lagrange
// interpolation through three neighbouring rows of `tables`. The running sum of
// each band is set to 0 whenever it turns negative, after every term, so between
// 88 and 90 degrees the negative 85-degree term drops out. Atmosphere model 0 (no
// data loaded) and angles outside 0..90 give all zeros; so does a NaN angle.
RadianceValues EvaluateRadiance(double zenithDeg, int atmosphereModel,
                                const RadianceTables& tables);

}  // namespace azelo
