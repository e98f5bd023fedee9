#pragma once

// The relative optical air mass: the path of sunlight through the atmosphere,
// relative to the path with the sun in the zenith.
namespace azelo {

// The relative optical air mass at a solar elevation (degrees), by
//   F. Kasten and A. T. Young, "Revised optical air mass tables and approximation
//   formula", Applied Optics 28 (1989) 4735-4738:
//     X = 1 / (sin h + 0.50572 (h + 6.07995 deg)^-1.6364).
// The formula is fitted to the apparent (refracted) elevation; the position table
// passes the geometric elevation of the sun's centre it has, so that near the
// horizon, where refraction lifts the sun by up to about 0.6 deg, the value is the
// air mass of a sun standing that much lower (near 38 at a geometric 0 deg, about 31
// at the apparent elevation of that sun). NaN with the sun's centre on or below the
// horizon (and for a NaN): the table gives no value then.
double RelativeAirMass(double elevationDeg);

}  // namespace azelo
