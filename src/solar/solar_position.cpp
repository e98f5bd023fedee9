#include "solar/solar_position.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "solar/time_conversions.hpp"

namespace azelo {
namespace {

constexpr double kDaysPerJulianCentury = 36525;

// Reduces an angle to [0, 360).
double ReduceDegrees(double angleDeg) {
  double reduced = TruncMod(angleDeg, 360);
  if (reduced < 0) reduced += 360;
  return reduced;
}

[[noreturn]] void ArcSineRangeFailure() {
  std::fwrite(kArcSineRangeMessage.data(), 1, kArcSineRangeMessage.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  std::exit(EXIT_FAILURE);
}

}  // namespace

SolarPosition ComputeSolarPosition(double n, double u, double longitudeDeg, double latitudeDeg) {
  return ComputeSolarPosition(SunCoordinates(n), n, u, longitudeDeg, latitudeDeg);
}

SolarPosition ComputeSolarPosition(const SunCoordinatesResult& sun, double n, double u,
                                   double longitudeDeg, double latitudeDeg) {
  const double siderealDeg = LocalSiderealAngle(n, u, longitudeDeg);
  // Left unreduced: (-360, +360).
  const double hourAngleDeg = siderealDeg - sun.rightAscensionDeg;
  return HorizonCoordinates(latitudeDeg, hourAngleDeg, sun.declinationDeg);
}

double LocalSiderealAngle(double n, double u, double longitudeDeg) {
  const double centuries = n / kDaysPerJulianCentury;
  return ReduceDegrees(100.46 + 36000.77 * centuries + longitudeDeg + 15 * u);
}

SunCoordinatesResult SunCoordinates(double n) {
  constexpr double k = kDegreesToRadians;
  const double meanLongitude = ReduceDegrees(280.46 + 0.9856474 * n);
  const double meanAnomaly = ReduceDegrees(357.528 + 0.9856003 * n);
  const double eclipticLongitude = ReduceDegrees(meanLongitude + 1.915 * std::sin(meanAnomaly * k) +
                                                 0.02 * std::sin(2 * meanAnomaly * k));
  const EquatorialCoordinates equatorial = EclipticToEquatorial(eclipticLongitude, 0);
  return {meanLongitude, meanAnomaly, eclipticLongitude, equatorial.rightAscensionDeg,
          equatorial.declinationDeg};
}

EquatorialCoordinates EclipticToEquatorial(double eclipticLongitudeDeg,
                                           double eclipticLatitudeDeg) {
  constexpr double k = kEclipticDegreesToRadians;
  // The sun's latitude is 0, whose cosine and sine are exactly 1 and 0: the same
  // numbers without the calls.
  const bool onEcliptic = eclipticLatitudeDeg == 0;
  const double cosBeta = onEcliptic ? 1.0 : std::cos(eclipticLatitudeDeg * k);
  const double sinBeta = onEcliptic ? 0.0 : std::sin(eclipticLatitudeDeg * k);
  const double cosLambda = std::cos(eclipticLongitudeDeg * k);
  const double sinLambda = std::sin(eclipticLongitudeDeg * k);
  const double x = cosBeta * cosLambda;
  const double y = cosBeta * kCosObliquity * sinLambda - sinBeta * kSinObliquity;
  const double z = cosBeta * kSinObliquity * sinLambda + sinBeta * kCosObliquity;
  return {VectorAngle(x, y) / k, ArcSine(z) / k};
}

SolarPosition HorizonCoordinates(double latitudeDeg, double hourAngleDeg, double declinationDeg) {
  constexpr double k = kDegreesToRadians;
  // A table asks for one latitude row after row: its sine and cosine are kept (the
  // same numbers, computed once).
  thread_local double lastLatitudeDeg = 0, lastSinPhi = 0, lastCosPhi = 1;
  if (latitudeDeg != lastLatitudeDeg ||
      std::signbit(latitudeDeg) != std::signbit(lastLatitudeDeg)) {
    lastSinPhi = std::sin(latitudeDeg * k);
    lastCosPhi = std::cos(latitudeDeg * k);
    lastLatitudeDeg = latitudeDeg;
  }
  const double sinPhi = lastSinPhi;
  const double cosPhi = lastCosPhi;
  const double sinDelta = std::sin(declinationDeg * k);
  const double cosDelta = std::cos(declinationDeg * k);
  const double cosH = std::cos(hourAngleDeg * k);
  const double sinH = std::sin(hourAngleDeg * k);
  const double sinElevation = sinPhi * sinDelta + cosPhi * cosDelta * cosH;
  const double elevationDeg = ArcSine(sinElevation) / k;
  const double y = cosDelta * sinH;
  const double x = cosDelta * cosH * sinPhi - sinDelta * cosPhi;
  const double southAngleDeg = VectorAngle(x, y) / k;
  return {AzimuthFromSouthAngle(southAngleDeg), elevationDeg};
}

double AzimuthFromSouthAngle(double southAngleDeg) {
  return southAngleDeg > 180 ? southAngleDeg - 180 : southAngleDeg + 180;
}

double VectorAngle(double x, double y) {
  if (x == 0) return y >= 0 ? kPi / 2 : 3 * kPi / 2;
  const double angle = std::atan(y / x);
  if (x < 0) return angle + kPi;
  return y >= 0 ? angle : angle + 2 * kPi;
}

double ArcSine(double x) {
  if (x > 1 || x < -1) {
    if (std::fabs(x) - 1 > kArcSineRoundingSlack) ArcSineRangeFailure();
    x = x > 0 ? 1 : -1;
  }
  if (x == 1) return kPi / 2;
  if (x == -1) return -kPi / 2;
  return std::atan(x / std::sqrt(1 - x * x));
}

}  // namespace azelo
