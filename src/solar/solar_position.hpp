#pragma once

#include <string_view>

// Where the sun stands in an observer's sky at one instant: low-precision solar
// coordinates, a linear sidereal angle and the equatorial-to-horizon rotation.
// Geometric position of the sun's centre: no refraction, parallax or semidiameter.
namespace azelo {

// Degrees to radians (multiply) and back (divide) in the sun's coordinates and the
// horizon rotation.
inline constexpr double kDegreesToRadians = 0.017453292;
// Degrees to radians in the ecliptic-to-equatorial rotation.
inline constexpr double kEclipticDegreesToRadians = 0.01745329252;
// Cosine and sine of the obliquity of the ecliptic, held fixed at about 23.44 deg.
inline constexpr double kCosObliquity = 0.9175;
inline constexpr double kSinObliquity = 0.3978;
inline constexpr double kPi = 3.14159265358979;

// How far an ArcSine argument may lie beyond +-1 and still count as +-1: the
// rounding excess of a sine sum when the sun stands in the zenith.
inline constexpr double kArcSineRoundingSlack = 1e-12;

// The line ArcSine writes to standard output before it ends the program.
inline constexpr std::string_view kArcSineRangeMessage =
    "Fatal Error in function ASIN: Argument out of -1 to +1 range!";

// Position of the sun in the sky.
struct SolarPosition {
  double Azimuth;    // degrees from North through East (90 East), in (0, 360]
  double Elevation;  // degrees above the horizon, -90..+90, negative below it
};

// Sun's azimuth and elevation for one observer at one instant.
//
// Given:
//   n             days since J2000.0 (2000 January 1, 12:00 universal time)
//   u             universal hour of day, [0, 24)
//   longitudeDeg  observer longitude, degrees, east positive
//   latitudeDeg   observer latitude, degrees, north positive
// Returned:
//   SolarPosition  azimuth (degrees, North through East, (0, 360]) and geometric
//                  elevation of the sun's centre (degrees)
// Notes:
//   Every latitude -90..+90 and longitude -180..+180 is accepted, poles included.
//   Accuracy about 0.01 deg over the years near 2000.
// Reference:
//   The Astronomical Almanac, low-precision formulas for the Sun.
SolarPosition ComputeSolarPosition(double n, double u, double longitudeDeg, double latitudeDeg);

struct SunCoordinatesResult;

// The same with the sun's coordinates of the instant given (SunCoordinates(n)), for
// a caller that keeps them too.
SolarPosition ComputeSolarPosition(const SunCoordinatesResult& sun, double n, double u,
                                   double longitudeDeg, double latitudeDeg);

// Local sidereal angle of the observer's meridian.
//
// Given:
//   n             days since J2000.0
//   u             universal hour of day, [0, 24)
//   longitudeDeg  observer longitude, degrees, east positive
// Returned:
//   angle in degrees, [0, 360)
// Notes:
//   Linear formula 100.46 + 36000.77 T + longitude + 15 u, T in Julian centuries.
//   n already carries the fraction of the day, so 36000.77 T supplies the daily
//   advance of sidereal over universal time and the hour term is 15 u exactly.
double LocalSiderealAngle(double n, double u, double longitudeDeg);

// The sun's ecliptic and equatorial coordinates.
struct SunCoordinatesResult {
  double meanLongitudeDeg;      // L, [0, 360)
  double meanAnomalyDeg;        // g, [0, 360)
  double eclipticLongitudeDeg;  // lambda, [0, 360)
  double rightAscensionDeg;     // alpha, [0, 360)
  double declinationDeg;        // delta
};

// Apparent coordinates of the sun, low precision.
//
// Given:
//   n  days since J2000.0
// Returned:
//   SunCoordinatesResult  mean longitude, mean anomaly, ecliptic longitude, right
//                         ascension and declination, degrees
// Notes:
//   Mean longitude 280.46 + 0.9856474 n, mean anomaly 357.528 + 0.9856003 n,
//   equation of centre 1.915 sin g + 0.020 sin 2g; the ecliptic latitude is 0.
// Reference:
//   The Astronomical Almanac, low-precision formulas for the Sun.
SunCoordinatesResult SunCoordinates(double n);

struct EquatorialCoordinates {
  double rightAscensionDeg;  // [0, 360)
  double declinationDeg;     // -90..+90
};

// Rotation from ecliptic to equatorial coordinates with a fixed obliquity.
//
// Given:
//   eclipticLongitudeDeg, eclipticLatitudeDeg  degrees
// Returned:
//   EquatorialCoordinates  right ascension [0, 360) and declination, degrees
// Notes:
//   cos and sin of the obliquity are 0.9175 and 0.3978 (about 23.44 deg).
EquatorialCoordinates EclipticToEquatorial(double eclipticLongitudeDeg, double eclipticLatitudeDeg);

// Rotation from hour angle and declination to azimuth and elevation.
//
// Given:
//   latitudeDeg     observer latitude, degrees, north positive
//   hourAngleDeg    hour angle, degrees, positive toward the afternoon; unreduced
//   declinationDeg  degrees
// Returned:
//   SolarPosition   azimuth (degrees, North through East, (0, 360]) and elevation
// Notes:
//   The direction is first found from South toward West and then turned to North
//   by AzimuthFromSouthAngle.
SolarPosition HorizonCoordinates(double latitudeDeg, double hourAngleDeg, double declinationDeg);

// North-based azimuth of a South-based direction.
//
// Given:
//   southAngleDeg  direction from South toward West, degrees, [0, 360)
// Returned:
//   azimuth from North through East, degrees, (0, 360]: South 0 gives 180, West 90
//   gives 270, East 270 gives 90, North 180 gives 360
double AzimuthFromSouthAngle(double southAngleDeg);

// Direction angle of the vector (x, y), counter-clockwise from the +x axis.
//
// Given:
//   x, y  vector components
// Returned:
//   angle in radians, [0, 2 pi)
// Notes:
//   x = 0 is a case of its own: pi/2 for y >= 0 (the null vector included), 3 pi/2
//   for y < 0.
double VectorAngle(double x, double y);

// Arc sine.
//
// Given:
//   x  sine, -1..+1
// Returned:
//   angle in radians, [-pi/2, +pi/2]
// Notes:
//   An x beyond +-1 by no more than kArcSineRoundingSlack is taken as +-1. An x
//   truly outside is a programming error that no input can cause: the function
//   writes kArcSineRangeMessage and a newline to standard output and ends the
//   program with EXIT_FAILURE, in every build.
double ArcSine(double x);

}  // namespace azelo
