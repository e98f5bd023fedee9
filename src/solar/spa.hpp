#pragma once

#include <array>

// The reference solar position algorithm: the sun's topocentric zenith angle and
// azimuth to about 0.0003 deg over the years -2000..6000, for an observer at a
// height above sea level, with refraction for the pressure and temperature there.
//
// Steps: the Earth's heliocentric longitude, latitude and radius from the periodic
// terms (solar/spa_terms.hpp); the geocentric longitude and latitude; nutation in
// longitude and obliquity; the true obliquity of the ecliptic; aberration; the
// apparent sun; apparent sidereal time; the geocentric right ascension and
// declination; parallax for the observer's place on the ellipsoid and height;
// refraction; zenith and azimuth.
//
// Time: every instant is given as a Julian day of universal time (UT1, which UTC
// follows within 0.9 s) with Delta T = TT - UT in seconds (solar/delta_t.hpp).
//
// Reference:
//   I. Reda and A. Andreas, Solar Position Algorithm for Solar Radiation
//   Applications, NREL/TP-560-34302, National Renewable Energy Laboratory,
//   revised January 2008. The equation numbers below are the report's.
namespace azelo {

// Julian day of 1970-01-01 00:00 universal time.
inline constexpr double kUnixEpochJulianDay = 2440587.5;
// Julian day of J2000.0, 2000 January 1, 12:00 terrestrial time.
inline constexpr double kJ2000JulianDay = 2451545.0;

// Standard atmosphere at sea level, as the refraction formula assumes it.
inline constexpr double kStandardPressureHpa = 1013.25;
inline constexpr double kStandardTemperatureC = 15;
// Refraction at the horizon, degrees (34'): the sun counts as up, and refraction is
// applied, while its upper limb (0.26667 deg above the centre) lies above
// -kHorizonRefractionDeg.
inline constexpr double kHorizonRefractionDeg = 0.5667;
inline constexpr double kSunSemidiameterDeg = 0.26667;

// Air pressure, hPa, at a height above sea level in the standard atmosphere
// (ISO 2533 troposphere: 1013.25 (1 - 2.25577e-5 h)^5.25588).
double StandardPressureAtHeight(double heightM);

// The observer and the air: place, height, pressure and temperature.
struct SpaSite {
  double latitudeDeg = 0;                       // geodetic latitude, north positive
  double longitudeDeg = 0;                      // east positive
  double heightM = 0;                           // above sea level, metres
  double pressureHpa = kStandardPressureHpa;    // annual mean local pressure
  double temperatureC = kStandardTemperatureC;  // annual mean local temperature
};

// The sun seen from the Earth's centre at one instant of terrestrial time: what
// changes slowly (the part a table may compute at a few nodes of a day).
struct SpaGeocentricSun {
  double julianEphemerisDay = 0;        // JDE, terrestrial time
  double heliocentricLongitudeDeg = 0;  // L, [0, 360)
  double heliocentricLatitudeDeg = 0;   // B
  double radiusAu = 0;                  // R, Earth-Sun distance
  double geocentricLongitudeDeg = 0;    // Theta, [0, 360)
  double geocentricLatitudeDeg = 0;     // beta
  double nutationLongitudeDeg = 0;      // Delta psi
  double nutationObliquityDeg = 0;      // Delta epsilon
  double trueObliquityDeg = 0;          // epsilon
  double aberrationDeg = 0;             // Delta tau
  double apparentLongitudeDeg = 0;      // lambda, [0, 360)
  double rightAscensionDeg = 0;         // alpha, [0, 360)
  double declinationDeg = 0;            // delta
  double sinDeclination = 0;            // sin delta
  double cosDeclination = 1;            // cos delta
  double equationOfEquinoxesDeg = 0;    // Delta psi cos epsilon
  double sunMeanLongitudeDeg = 0;       // M of the equation of time, [0, 360)
};

// The geocentric sun at a Julian ephemeris day (equations 4 to 28 less the
// sidereal time; the sun's mean longitude of equation A1).
SpaGeocentricSun ComputeSpaGeocentricSun(double julianEphemerisDay);

// Mean sidereal time at Greenwich, degrees [0, 360), at a Julian day of universal
// time (equation 12).
double SpaMeanSiderealDeg(double julianDay);

// The sun in the observer's sky.
struct SpaPosition {
  double zenithDeg = 0;                     // topocentric zenith angle, refraction included
  double azimuthDeg = 0;                    // from North through East, [0, 360)
  double elevationDeg = 0;                  // 90 - zenith: apparent elevation of the centre
  double geometricElevationDeg = 0;         // topocentric elevation without refraction
  double refractionDeg = 0;                 // the refraction applied (0 below the horizon)
  double hourAngleDeg = 0;                  // H, observer's local hour angle, [0, 360)
  double topocentricRightAscensionDeg = 0;  // alpha'
  double topocentricDeclinationDeg = 0;     // delta'
  double topocentricHourAngleDeg = 0;       // H'
  double apparentSiderealDeg = 0;           // nu at Greenwich, [0, 360)
  double equationOfTimeMin = 0;             // apparent minus mean solar time, minutes
};

// Site values that do not change from row to row: the observer's place on the
// ellipsoid and the refraction factor of the air.
class SpaObserverFrame {
 public:
  explicit SpaObserverFrame(const SpaSite& site);
  const SpaSite& site() const { return site_; }

  // The per-instant part (equations 13 to 43, A1 to A4): sidereal time, hour
  // angle, parallax, refraction, zenith and azimuth, from the geocentric sun and
  // the Julian day of universal time.
  SpaPosition position(const SpaGeocentricSun& sun, double julianDay) const;

 private:
  SpaSite site_;
  double sinLatitude_ = 0, cosLatitude_ = 0;
  double parallaxX_ = 0, parallaxY_ = 0;  // x = rho cos phi', y = rho sin phi'
  double refractionFactor_ = 0;           // (P / 1010) (283 / (273 + T))
};

// The sun's position for one instant, computed in full.
//
// Given:
//   julianDay      Julian day of universal time (2440587.5 + Unix seconds / 86400)
//   deltaTSeconds  TT - UT, seconds (DeltaTSeconds)
//   site           place, height, pressure and temperature
// Returned:
//   SpaPosition    zenith, azimuth and the intermediate angles
SpaPosition ComputeSpaPosition(double julianDay, double deltaTSeconds, const SpaSite& site);

// The geocentric sun along a stretch of time, at table speed: computed in full at
// nodes every kSpaNodeSpacingDays of terrestrial time (on a fixed grid, so a row's
// value does not depend on where its table starts) and interpolated between them
// by a cubic through the four nearest nodes. Against the full algorithm the
// zenith angle and azimuth computed from it are off by less than 1e-9 deg (over a
// year at three sites, tests/solar/spa_test.cpp: at most 9.2e-10 deg; the
// equation of time by 4e-9 min). Keeps the four nodes of the last call, so rows in
// time order compute each node once.
inline constexpr double kSpaNodeSpacingDays = 0.25;

class SpaSunInterpolator {
 public:
  // The geocentric sun at an instant: the members SpaObserverFrame::position reads
  // (right ascension, declination with its sine and cosine, radius, equation of the
  // equinoxes, the sun's mean longitude) interpolated; the others are those of the
  // node before it.
  SpaGeocentricSun at(double julianEphemerisDay);

 private:
  long long firstNode_ = 0;  // grid index of nodes_[0]
  bool valid_ = false;
  SpaGeocentricSun nodes_[4];
  // The members interpolated, in the order of cubics_ (angles unwrapped about node 1).
  struct Interpolated {
    double SpaGeocentricSun::*member;
    bool angle;
  };
  static constexpr std::array<Interpolated, 7> kInterpolated = {{
      {&SpaGeocentricSun::radiusAu, false},
      {&SpaGeocentricSun::rightAscensionDeg, true},
      {&SpaGeocentricSun::declinationDeg, false},
      {&SpaGeocentricSun::sinDeclination, false},
      {&SpaGeocentricSun::cosDeclination, false},
      {&SpaGeocentricSun::equationOfEquinoxesDeg, false},
      {&SpaGeocentricSun::sunMeanLongitudeDeg, true},
  }};
  // Each member's cubic a + b t + c t^2 + d t^3, t from node 1 in grid steps.
  struct Cubic4 {
    double a, b, c, d;
  };
  std::array<Cubic4, kInterpolated.size()> cubics_{};
};

// Sun transit, sunrise and sunset of one day (appendix A.2).
enum class SpaEventState {
  Occurs,
  AboveAllDay,  // the sun stays above the threshold
  BelowAllDay,  // the sun stays below it
};

struct SpaRiseSet {
  SpaEventState state = SpaEventState::Occurs;
  double riseLocalHours = 0;  // local standard time when state is Occurs
  double setLocalHours = 0;
};

struct SpaSunDay {
  double transitLocalHours = 0;  // local standard time of the sun's transit
  SpaRiseSet crossing;           // of the threshold asked for
};

// The sun's transit and its crossings of one elevation of the centre on a date.
//
// Given:
//   julianDayAtZeroUt  Julian day of 0:00 universal time of the date
//   zoneHours          local standard time - universal time, hours
//   deltaTSeconds      TT - UT, seconds
//   site               place and height (the pressure and temperature are not used)
//   thresholdDeg       elevation of the sun's centre at the crossing: -0.8333 for
//                      sunrise and sunset (refraction 34' and semidiameter 16'),
//                      -6, -12, -18 for the twilights
// Returned:
//   SpaSunDay  local standard times in hours; the transit is the one nearest local
//              noon, the rise before it and the set after it, so times may lie
//              below 0 or beyond 24 (the date's solar day, as solar/sun_times.hpp)
// Notes:
//   The sun's right ascension and declination at 0:00 TT of the day before, the
//   day and the day after are interpolated quadratically (equations A5 to A16).
SpaSunDay ComputeSpaSunDay(double julianDayAtZeroUt, double zoneHours, double deltaTSeconds,
                           const SpaSite& site, double thresholdDeg);

// Sunrise and sunset threshold of the report: -(0.26667 + 0.5667) = -0.8333 deg.
inline constexpr double kSpaRiseSetElevationDeg = -0.8333;

}  // namespace azelo
