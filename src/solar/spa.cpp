#include "solar/spa.hpp"

#include <algorithm>
#include <cmath>

#include "solar/spa_terms.hpp"

namespace azelo {
namespace {

constexpr double kPiSpa = 3.141592653589793;
constexpr double kRad = kPiSpa / 180;
constexpr double kDaysPerJulianCentury = 36525;
// Equatorial radius of the Earth, metres, and 1 - flattening of the ellipsoid.
constexpr double kEarthRadiusM = 6378140;
constexpr double kPolarAxisRatio = 0.99664719;

// An angle in [0, 360). By floor rather than fmod, which costs several times
// more; the result may differ from fmod's in the last bit.
double Reduce360(double deg) {
  const double r = deg - 360 * std::floor(deg * (1.0 / 360));
  return r < 360 ? r : 0;  // a value a hair below a whole turn rounds up to 360
}

// Sum of A cos(B + C tau) over one series.
template <std::size_t N>
double SeriesSum(const std::array<spa_terms::EarthTerm, N>& terms, double tau) {
  double sum = 0;
  for (const auto& t : terms) sum += t.a * std::cos(t.b + t.c * tau);
  return sum;
}

// (X0 + X1 tau + X2 tau^2 + ...) / 1e8, the value of one coordinate's series.
template <class... Series>
double EarthCoordinate(double tau, const Series&... series) {
  const double sums[] = {SeriesSum(series, tau)...};
  double value = 0;
  for (std::size_t i = sizeof...(Series); i-- > 0;) value = value * tau + sums[i];
  return value / 1e8;
}

double Cubic(double a, double b, double c, double d, double t) {
  return ((d * t + c) * t + b) * t + a;
}

}  // namespace

double StandardPressureAtHeight(double heightM) {
  return kStandardPressureHpa * std::pow(1 - 2.25577e-5 * heightM, 5.25588);
}

SpaGeocentricSun ComputeSpaGeocentricSun(double julianEphemerisDay) {
  using namespace spa_terms;
  SpaGeocentricSun sun;
  sun.julianEphemerisDay = julianEphemerisDay;
  const double jce = (julianEphemerisDay - kJ2000JulianDay) / kDaysPerJulianCentury;  // eq. 6
  const double jme = jce / 10;                                                        // eq. 7

  // Earth heliocentric longitude, latitude and radius (eqs. 9-11, 14-16, 17-18).
  const double lRad = EarthCoordinate(jme, kL0, kL1, kL2, kL3, kL4, kL5);
  const double bRad = EarthCoordinate(jme, kB0, kB1);
  sun.radiusAu = EarthCoordinate(jme, kR0, kR1, kR2, kR3, kR4);
  sun.heliocentricLongitudeDeg = Reduce360(lRad / kRad);
  sun.heliocentricLatitudeDeg = bRad / kRad;

  // Geocentric longitude and latitude (eqs. 13-14).
  sun.geocentricLongitudeDeg = Reduce360(sun.heliocentricLongitudeDeg + 180);
  sun.geocentricLatitudeDeg = -sun.heliocentricLatitudeDeg;

  // Nutation (eqs. 15-23): the five fundamental arguments, degrees.
  const double x[5] = {
      297.85036 + jce * (445267.111480 + jce * (-0.0019142 + jce / 189474)),
      357.52772 + jce * (35999.050340 + jce * (-0.0001603 - jce / 300000)),
      134.96298 + jce * (477198.867398 + jce * (0.0086972 + jce / 56250)),
      93.27191 + jce * (483202.017538 + jce * (-0.0036825 + jce / 327270)),
      125.04452 + jce * (-1934.136261 + jce * (0.0020708 + jce / 450000)),
  };
  double psi = 0, eps = 0;
  for (const auto& term : kNutation) {
    double arg = 0;
    for (int j = 0; j < 5; ++j) arg += x[j] * term.y[j];
    arg *= kRad;
    psi += (term.a + term.b * jce) * std::sin(arg);
    eps += (term.c + term.d * jce) * std::cos(arg);
  }
  sun.nutationLongitudeDeg = psi / 36000000;
  sun.nutationObliquityDeg = eps / 36000000;

  // True obliquity of the ecliptic (eqs. 24-25).
  const double u = jme / 10;
  const double meanObliquityArcsec =
      84381.448 +
      u * (-4680.93 +
           u * (-1.55 +
                u * (1999.25 +
                     u * (-51.38 +
                          u * (-249.67 +
                               u * (-39.05 + u * (7.12 + u * (27.87 + u * (5.79 + u * 2.45)))))))));
  sun.trueObliquityDeg = meanObliquityArcsec / 3600 + sun.nutationObliquityDeg;

  // Aberration and the apparent longitude (eqs. 26-27).
  sun.aberrationDeg = -20.4898 / (3600 * sun.radiusAu);
  sun.apparentLongitudeDeg =
      Reduce360(sun.geocentricLongitudeDeg + sun.nutationLongitudeDeg + sun.aberrationDeg);

  // Geocentric right ascension and declination (eqs. 28-30).
  const double lambda = sun.apparentLongitudeDeg * kRad;
  const double epsilon = sun.trueObliquityDeg * kRad;
  const double beta = sun.geocentricLatitudeDeg * kRad;
  const double sinLambda = std::sin(lambda);
  sun.rightAscensionDeg =
      Reduce360(std::atan2(sinLambda * std::cos(epsilon) - std::tan(beta) * std::sin(epsilon),
                           std::cos(lambda)) /
                kRad);
  sun.sinDeclination =
      std::sin(beta) * std::cos(epsilon) + std::cos(beta) * std::sin(epsilon) * sinLambda;
  sun.declinationDeg = std::asin(sun.sinDeclination) / kRad;
  sun.cosDeclination = std::cos(sun.declinationDeg * kRad);
  sun.equationOfEquinoxesDeg = sun.nutationLongitudeDeg * std::cos(epsilon);

  // The sun's mean longitude of the equation of time (eq. A2).
  sun.sunMeanLongitudeDeg = Reduce360(
      280.4664567 +
      jme * (360007.6982779 +
             jme * (0.03032028 + jme * (1.0 / 49931 + jme * (-1.0 / 15300 - jme / 2000000)))));
  return sun;
}

namespace {

// Equation 12, inline for the per-row part: the divisions by constants as
// products with their reciprocals (the last bit may differ; the angle does not
// by 1e-12 deg).
// Unreduced: the caller reduces the sum it needs.
inline double MeanSiderealTurnsDeg(double julianDay) {
  const double days = julianDay - kJ2000JulianDay;
  const double jc = days * (1 / kDaysPerJulianCentury);
  return 280.46061837 + 360.98564736629 * days + jc * jc * (0.000387933 - jc * (1 / 38710000.0));
}

// Radians to degrees by a product.
constexpr double kDegPerRad = 180 / kPiSpa;

}  // namespace

double SpaMeanSiderealDeg(double julianDay) { return Reduce360(MeanSiderealTurnsDeg(julianDay)); }

SpaObserverFrame::SpaObserverFrame(const SpaSite& site) : site_(site) {
  const double phi = site.latitudeDeg * kRad;
  sinLatitude_ = std::sin(phi);
  cosLatitude_ = std::cos(phi);
  // Observer's place on the ellipsoid (eqs. 34-36). atan2 keeps the poles finite.
  const double reduced = std::atan2(kPolarAxisRatio * sinLatitude_, cosLatitude_);
  const double heightRatio = site.heightM / kEarthRadiusM;
  parallaxX_ = std::cos(reduced) + heightRatio * cosLatitude_;
  parallaxY_ = kPolarAxisRatio * std::sin(reduced) + heightRatio * sinLatitude_;
  refractionFactor_ = (site.pressureHpa / 1010) * (283 / (273 + site.temperatureC));
}

SpaPosition SpaObserverFrame::position(const SpaGeocentricSun& sun, double julianDay) const {
  // The per-row part, lean: one sincos, asin, tan (above the horizon) and atan2;
  // the divisions by constants as products, the quotients of one denominator from
  // its reciprocal. The angles move by no more than a few units of the last bit.
  SpaPosition p;
  // Apparent sidereal time and the observer's hour angle (eqs. 12-15, 32).
  // The sine and cosine take the hour angle unreduced (within -360..720 deg); its
  // reduction for the output runs beside them.
  const double meanSiderealDeg = Reduce360(MeanSiderealTurnsDeg(julianDay));
  const double hourAngleDeg =
      meanSiderealDeg + (sun.equationOfEquinoxesDeg + site_.longitudeDeg - sun.rightAscensionDeg);
  p.apparentSiderealDeg = Reduce360(meanSiderealDeg + sun.equationOfEquinoxesDeg);
  p.hourAngleDeg = Reduce360(hourAngleDeg);

  // Parallax (eqs. 33, 37-40). The equatorial horizontal parallax xi (4.3e-5 rad)
  // and the parallax in right ascension (below 1e-4 rad) are small enough for
  // their sines and cosines to be the first terms of their series (the next ones
  // are below 1e-17), and H' = H - Delta alpha turns (sin H, cos H) by that angle.
  const double xi = (8.794 / 3600 * kRad) / sun.radiusAu;
  const double sinXi = xi * (1 - xi * xi * (1.0 / 6));
  const double h = hourAngleDeg * kRad;
  const double sinH = std::sin(h), cosH = std::cos(h);
  const double sinDelta = sun.sinDeclination, cosDelta = sun.cosDeclination;
  const double xSinXi = parallaxX_ * sinXi;
  const double denominator = cosDelta - xSinXi * cosH;
  // 1 / denominator from 1 / cos delta, which does not wait for the hour angle:
  // the denominator is cos delta (1 - r), r = x sin xi cos H / cos delta below 5e-5,
  // and 1 / (1 - r) = 1 + r + r^2 + r^3 to 1e-17.
  const double perCosDelta = 1 / cosDelta;
  const double r = xSinXi * cosH * perCosDelta;
  const double perDenominator = perCosDelta * (1 + r * (1 + r * (1 + r)));
  // The denominator is near cos delta (above 0.9): atan2 is the arctangent of the
  // quotient, below 1e-4, by its series (the next term is below 1e-20).
  const double q = -xSinXi * sinH * perDenominator;
  const double deltaAlpha = q * (1 - q * q * (1.0 / 3));
  const double d2 = deltaAlpha * deltaAlpha;
  const double cosDeltaAlpha = 1 - d2 * 0.5;
  const double sinDeltaAlpha = deltaAlpha * (1 - d2 * (1.0 / 6));
  const double numerator = (sinDelta - parallaxY_ * sinXi) * cosDeltaAlpha;
  // delta' = atan2(numerator, denominator) differs from delta by the parallax in
  // declination (below 1e-4 rad): its tangent by the difference formula, and the
  // angle by the arctangent's series.
  const double t = (numerator * cosDelta - denominator * sinDelta) /
                   (denominator * cosDelta + numerator * sinDelta);
  const double deltaPrime = sun.declinationDeg * kRad + t * (1 - t * t * (1.0 / 3));
  const double hPrime = p.hourAngleDeg * kRad - deltaAlpha;
  p.topocentricRightAscensionDeg = Reduce360(sun.rightAscensionDeg + deltaAlpha * kDegPerRad);
  p.topocentricDeclinationDeg = deltaPrime * kDegPerRad;
  p.topocentricHourAngleDeg = hPrime * kDegPerRad;

  // Elevation without refraction (eq. 41), then refraction (eqs. 42-43).
  const double perNorm = 1 / std::sqrt(numerator * numerator + denominator * denominator);
  const double sinDeltaPrime = numerator * perNorm, cosDeltaPrime = denominator * perNorm;
  const double sinHPrime = sinH * cosDeltaAlpha - cosH * sinDeltaAlpha;
  const double cosHPrime = cosH * cosDeltaAlpha + sinH * sinDeltaAlpha;
  const double e0 =
      std::asin(std::clamp(sinLatitude_ * sinDeltaPrime + cosLatitude_ * cosDeltaPrime * cosHPrime,
                           -1.0, 1.0)) *
      kDegPerRad;
  p.geometricElevationDeg = e0;
  if (e0 >= -(kSunSemidiameterDeg + kHorizonRefractionDeg)) {
    p.refractionDeg = refractionFactor_ * (1.02 / 60) / std::tan((e0 + 10.3 / (e0 + 5.11)) * kRad);
  }
  p.elevationDeg = e0 + p.refractionDeg;
  p.zenithDeg = 90 - p.elevationDeg;

  // Azimuth from North through East (eqs. 44-46): the astronomers' azimuth,
  // measured from South toward West, turned by 180 deg. tan delta' is the
  // numerator over the denominator.
  const double gamma =
      std::atan2(sinHPrime, cosHPrime * sinLatitude_ - numerator * perDenominator * cosLatitude_);
  p.azimuthDeg = Reduce360(gamma * kDegPerRad + 180);

  // Equation of time (eqs. A1-A4), minutes, within +-20: e / 360 stays far from a
  // half, so floor(x + 0.5) rounds it as std::round would.
  double e =
      sun.sunMeanLongitudeDeg - 0.0057183 - sun.rightAscensionDeg + sun.equationOfEquinoxesDeg;
  e -= 360 * std::floor(e * (1.0 / 360) + 0.5);
  p.equationOfTimeMin = 4 * e;
  return p;
}

SpaPosition ComputeSpaPosition(double julianDay, double deltaTSeconds, const SpaSite& site) {
  const SpaGeocentricSun sun = ComputeSpaGeocentricSun(julianDay + deltaTSeconds / 86400);
  return SpaObserverFrame(site).position(sun, julianDay);
}

SpaGeocentricSun SpaSunInterpolator::at(double julianEphemerisDay) {
  const double grid = (julianEphemerisDay - kJ2000JulianDay) / kSpaNodeSpacingDays;
  const long long below = static_cast<long long>(std::floor(grid));
  const long long first = below - 1;
  if (!valid_ || first != firstNode_) {
    SpaGeocentricSun fresh[4];
    for (int i = 0; i < 4; ++i) {
      const long long node = first + i;
      const long long offset = node - firstNode_;
      if (valid_ && offset >= 0 && offset < 4) {
        fresh[i] = nodes_[offset];
      } else {
        fresh[i] = ComputeSpaGeocentricSun(kJ2000JulianDay +
                                           static_cast<double>(node) * kSpaNodeSpacingDays);
      }
    }
    for (int i = 0; i < 4; ++i) nodes_[i] = fresh[i];
    firstNode_ = first;
    valid_ = true;
    // Cubic through the nodes at -1, 0, 1, 2 of the grid: the Lagrange form
    // rewritten as a polynomial in t, its coefficients made once per set of nodes.
    auto fit = [](double y0, double y1, double y2, double y3) {
      return Cubic4{y1, -y0 / 3 - y1 / 2 + y2 - y3 / 6, (y0 + y2) / 2 - y1,
                    (y3 - y0) / 6 + (y1 - y2) / 2};
    };
    auto unwrap = [](double reference, double angle) {
      if (angle - reference > 180) return angle - 360;
      if (angle - reference < -180) return angle + 360;
      return angle;
    };
    for (std::size_t m = 0; m < kInterpolated.size(); ++m) {
      const auto member = kInterpolated[m].member;
      const double y1 = nodes_[1].*member;
      if (kInterpolated[m].angle) {
        cubics_[m] = fit(unwrap(y1, nodes_[0].*member), y1, unwrap(y1, nodes_[2].*member),
                         unwrap(y1, nodes_[3].*member));
      } else {
        cubics_[m] = fit(nodes_[0].*member, y1, nodes_[2].*member, nodes_[3].*member);
      }
    }
  }
  // t in [0, 1) from node 0.
  const double t = grid - static_cast<double>(below);
  auto at = [&](std::size_t m) {
    const Cubic4& c = cubics_[m];
    return Cubic(c.a, c.b, c.c, c.d, t);
  };
  // The members the per-instant part reads are interpolated; the others are the
  // node's before the instant.
  SpaGeocentricSun sun = nodes_[1];
  sun.julianEphemerisDay = julianEphemerisDay;
  sun.radiusAu = at(0);
  sun.rightAscensionDeg = Reduce360(at(1));
  sun.declinationDeg = at(2);
  sun.sinDeclination = at(3);
  sun.cosDeclination = at(4);
  sun.equationOfEquinoxesDeg = at(5);
  sun.sunMeanLongitudeDeg = Reduce360(at(6));
  return sun;
}

namespace {

// The fraction of a day count, [0, 1).
double Fraction(double x) { return x - std::floor(x); }

// Hour angle limited to (-180, 180].
double Limit180(double deg) {
  double r = Reduce360(deg);
  return r > 180 ? r - 360 : r;
}

}  // namespace

SpaSunDay ComputeSpaSunDay(double julianDayAtZeroUt, double zoneHours, double deltaTSeconds,
                           const SpaSite& site, double thresholdDeg) {
  // Apparent sidereal time at 0:00 UT, and the sun at 0:00 TT of the day before,
  // the day and the day after (eqs. A5-A7).
  const SpaGeocentricSun today = ComputeSpaGeocentricSun(julianDayAtZeroUt);
  const double nu = Reduce360(SpaMeanSiderealDeg(julianDayAtZeroUt) + today.equationOfEquinoxesDeg);
  const SpaGeocentricSun before = ComputeSpaGeocentricSun(julianDayAtZeroUt - 1);
  const SpaGeocentricSun after = ComputeSpaGeocentricSun(julianDayAtZeroUt + 1);
  const double alpha[3] = {before.rightAscensionDeg, today.rightAscensionDeg,
                           after.rightAscensionDeg};
  const double delta[3] = {before.declinationDeg, today.declinationDeg, after.declinationDeg};
  const double sigma = site.longitudeDeg;
  const double phi = site.latitudeDeg * kRad;

  // Approximate transit, as a fraction of the UT day; the transit nearest local
  // noon (eq. A8).
  double m0 = Fraction((alpha[1] - sigma - nu) / 360);
  m0 += std::round(12.0 / 24 - zoneHours / 24 - m0);

  // Quadratic interpolation of the sun's coordinates (eqs. A13-A14); a and b of
  // the right ascension are taken modulo one turn when it wraps.
  auto differences = [](const double v[3], bool wraps) {
    double a = v[1] - v[0];
    double b = v[2] - v[1];
    if (wraps) {
      if (std::fabs(a) > 2) a = Fraction(a);
      if (std::fabs(b) > 2) b = Fraction(b);
    }
    return std::array<double, 2>{a, b};
  };
  const auto alphaDiff = differences(alpha, true);
  const auto deltaDiff = differences(delta, false);
  auto interpolate = [](double middle, const std::array<double, 2>& d, double n) {
    return middle + n * (d[0] + d[1] + (d[1] - d[0]) * n) / 2;
  };
  struct Local {
    double deltaPrime;  // declination, degrees
    double hPrime;      // hour angle, degrees (-180, 180]
    double elevation;   // degrees
  };
  auto at = [&](double m) {
    const double nuI = nu + 360.985647 * m;      // eq. A11
    const double n = m + deltaTSeconds / 86400;  // eq. A12
    const double alphaI = interpolate(alpha[1], alphaDiff, n);
    const double deltaI = interpolate(delta[1], deltaDiff, n);
    Local l;
    l.deltaPrime = deltaI;
    l.hPrime = Limit180(nuI + sigma - alphaI);  // eq. A15
    l.elevation = std::asin(std::sin(phi) * std::sin(deltaI * kRad) +
                            std::cos(phi) * std::cos(deltaI * kRad) * std::cos(l.hPrime * kRad)) /
                  kRad;  // eq. A16
    return l;
  };

  SpaSunDay result;
  const Local transit = at(m0);
  const double mTransit = m0 - transit.hPrime / 360;  // eq. A17
  result.transitLocalHours = 24 * mTransit + zoneHours;

  // Local hour angle of the crossing (eq. A9).
  const double cosH0 = (std::sin(thresholdDeg * kRad) - std::sin(phi) * std::sin(delta[1] * kRad)) /
                       (std::cos(phi) * std::cos(delta[1] * kRad));
  if (!(std::fabs(cosH0) <= 1)) {
    result.crossing.state = cosH0 < -1 ? SpaEventState::AboveAllDay : SpaEventState::BelowAllDay;
    return result;
  }
  const double h0 = std::acos(cosH0) / kRad;
  // Rise and set (eqs. A10, A18-A19), each refined once from its first estimate.
  auto refine = [&](double m) {
    const Local l = at(m);
    return m + (l.elevation - thresholdDeg) / (360 * std::cos(l.deltaPrime * kRad) * std::cos(phi) *
                                               std::sin(l.hPrime * kRad));
  };
  result.crossing.riseLocalHours = 24 * refine(m0 - h0 / 360) + zoneHours;
  result.crossing.setLocalHours = 24 * refine(m0 + h0 / 360) + zoneHours;
  return result;
}

}  // namespace azelo
