#include "solar/sun_times.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "solar/solar_position.hpp"
#include "solar/time_conversions.hpp"

namespace azelo {
namespace {

// The sun's hour angle grows by 15 deg per hour of mean solar time; the true rate
// differs by well under a thousandth, so a step of -H / 15 hours converges fast.
constexpr double kHourAngleDegPerHour = 15;
constexpr int kTransitIterations = 8;
constexpr int kRootIterations = 60;
// Width of the narrow bracket tried beside a first guess of a crossing, hours.
constexpr double kGuessBracketHours = 0.05;

// An angle reduced to [-180, 180).
double ReduceToHalfTurn(double angleDeg) {
  return angleDeg - 360 * std::floor((angleDeg + 180) / 360);
}

// The evaluation context of one observer and date.
class SunAtPlace {
 public:
  SunAtPlace(const Observer& observer, const CalendarDay& date)
      : observer_(observer), dayStart_(J2000DayStart(date.year, date.month, date.day)) {}

  double elevationDeg(double localHours) const { return positionAt(localHours).Elevation; }

  SolarPosition positionAt(double localHours) const {
    const J2000Instant at = instant(localHours);
    return ComputeSolarPosition(at.n, at.u, observer_.longitudeDeg, observer_.latitudeDeg);
  }

  double declinationDeg(double localHours) const {
    return SunCoordinates(instant(localHours).n).declinationDeg;
  }

  double latitudeDeg() const { return observer_.latitudeDeg; }

  // The local time nearest guessHours at which the sun's hour angle is targetDeg.
  double hourAngleTime(double targetDeg, double guessHours) const {
    double t = guessHours;
    for (int i = 0; i < kTransitIterations; ++i) {
      const double step = -ReduceToHalfTurn(hourAngleDeg(t) - targetDeg) / kHourAngleDegPerHour;
      t += step;
      if (std::fabs(step) < kSunTimeToleranceHours / 100) break;
    }
    return t;
  }

 private:
  // The instant of a local time: n and u as ToJ2000Days gives them for the same
  // universal time, formed without the clock value so that any real time works.
  J2000Instant instant(double localHours) const {
    return J2000InstantAfter(dayStart_, localHours - observer_.zoneHours);
  }

  double hourAngleDeg(double localHours) const {
    const J2000Instant at = instant(localHours);
    return LocalSiderealAngle(at.n, at.u, observer_.longitudeDeg) -
           SunCoordinates(at.n).rightAscensionDeg;
  }

  Observer observer_;
  double dayStart_;
};

// The root of f in [a, b], where f(a) and f(b) differ in sign, to within tolerance:
// Brent's method (inverse quadratic interpolation and secant steps, safeguarded
// by bisection). R. P. Brent, Algorithms for Minimization without Derivatives
// (1973), chapter 4.
template <typename F>
double FindRoot(const F& f, double a, double b, double fa, double fb, double tolerance) {
  double c = a;
  double fc = fa;
  double d = b - a;
  double e = d;
  for (int i = 0; i < kRootIterations; ++i) {
    if ((fb > 0) == (fc > 0)) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const double tol = 2 * std::numeric_limits<double>::epsilon() * std::fabs(b) + tolerance / 2;
    const double half = (c - b) / 2;
    if (std::fabs(half) <= tol || fb == 0) return b;
    if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
      const double s = fb / fa;
      double p;
      double q;
      if (a == c) {
        p = 2 * half * s;
        q = 1 - s;
      } else {
        const double qa = fa / fc;
        const double r = fb / fc;
        p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
        q = (qa - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) {
        q = -q;
      } else {
        p = -p;
      }
      if (2 * p < std::min(3 * half * q - std::fabs(tol * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = half;
        e = d;
      }
    } else {
      d = half;
      e = d;
    }
    a = b;
    fa = fb;
    b += std::fabs(d) > tol ? d : std::copysign(tol, half);
    fb = f(b);
  }
  return b;
}

// The elevations at the ends of the date's solar day and at its noon.
struct SolarDay {
  double startHours, noonHours, endHours;  // lower transit, noon, lower transit
  double startDeg, noonDeg, endDeg;        // elevations there
  double noonDeclinationDeg;
};

// A stretch of time whose ends lie on opposite sides of a threshold.
struct Bracket {
  double a, b;    // hours
  double fa, fb;  // elevation - threshold there, of opposite signs
};

// Replaces the end of the bracket on the same side of the threshold as t by t,
// when t lies strictly inside.
template <typename F>
void Tighten(const F& f, Bracket& br, double t) {
  if (!(t > std::min(br.a, br.b) && t < std::max(br.a, br.b))) return;
  const double ft = f(t);
  if ((ft > 0) == (br.fa > 0)) {
    br.a = t;
    br.fa = ft;
  } else {
    br.b = t;
    br.fb = ft;
  }
}

// The crossing of a threshold within a bracket. The hour angle where the noon
// declination would meet the threshold gives a first guess; a narrow bracket
// beside it usually holds the crossing, which leaves the root finder a few steps.
template <typename F>
double Crossing(const F& f, Bracket br, double guessHours) {
  Tighten(f, br, guessHours);
  const double towardRoot = br.a == guessHours ? br.b - br.a : br.a - br.b;
  if (br.a == guessHours || br.b == guessHours) {
    Tighten(f, br, guessHours + std::copysign(kGuessBracketHours, towardRoot));
  }
  return FindRoot(f, br.a, br.b, br.fa, br.fb, kSunTimeToleranceHours);
}

// Hours between noon and a crossing of the threshold for a sun that kept the
// noon declination; 6 when the formula has no answer (the pole, a threshold
// out of reach), which still lies inside the bracket.
double GuessHalfArcHours(const SunAtPlace& day, const SolarDay& s, double thresholdDeg) {
  constexpr double k = kDegreesToRadians;
  const double phi = day.latitudeDeg() * k;
  const double delta = s.noonDeclinationDeg * k;
  const double denominator = std::cos(phi) * std::cos(delta);
  if (std::fabs(denominator) < 1e-9) return 6;
  const double cosH = (std::sin(thresholdDeg * k) - std::sin(phi) * std::sin(delta)) / denominator;
  if (cosH <= -1 || cosH >= 1) return 6;
  return std::acos(cosH) / k / kHourAngleDegPerHour;
}

DawnDusk Crossings(const SunAtPlace& day, const SolarDay& s, double thresholdDeg) {
  if (s.noonDeg < thresholdDeg) {
    return {{SunEventState::BelowAllDay, 0}, {SunEventState::BelowAllDay, 0}};
  }
  const auto above = [&](double t) { return day.elevationDeg(t) - thresholdDeg; };
  const double halfArc = GuessHalfArcHours(day, s, thresholdDeg);
  const double noonAbove = s.noonDeg - thresholdDeg;
  DawnDusk result;
  const double startAbove = s.startDeg - thresholdDeg;
  if (startAbove >= 0) {
    result.dawn = {SunEventState::AboveAllDay, 0};
  } else {
    result.dawn.localHours =
        Crossing(above, {s.startHours, s.noonHours, startAbove, noonAbove}, s.noonHours - halfArc);
  }
  const double endAbove = s.endDeg - thresholdDeg;
  if (endAbove >= 0) {
    result.dusk = {SunEventState::AboveAllDay, 0};
  } else {
    result.dusk.localHours =
        Crossing(above, {s.noonHours, s.endHours, noonAbove, endAbove}, s.noonHours + halfArc);
  }
  return result;
}

// Sunset - sunrise; a missing crossing counts from or to the end of the solar day.
double DayLength(const SolarDay& s, const DawnDusk& sun) {
  if (sun.dawn.state == SunEventState::BelowAllDay) return 0;
  if (sun.dawn.state == SunEventState::AboveAllDay &&
      sun.dusk.state == SunEventState::AboveAllDay) {
    return 24;
  }
  const double rise = sun.dawn.occurs() ? sun.dawn.localHours : s.startHours;
  const double set = sun.dusk.occurs() ? sun.dusk.localHours : s.endHours;
  return std::clamp(set - rise, 0.0, 24.0);
}

SolarDay FindSolarDay(const SunAtPlace& day) {
  SolarDay s{};
  s.noonHours = day.hourAngleTime(0, 12);
  s.startHours = day.hourAngleTime(180, s.noonHours - 12);
  s.endHours = day.hourAngleTime(180, s.noonHours + 12);
  s.startDeg = day.elevationDeg(s.startHours);
  s.noonDeg = day.elevationDeg(s.noonHours);
  s.endDeg = day.elevationDeg(s.endHours);
  s.noonDeclinationDeg = day.declinationDeg(s.noonHours);
  return s;
}

}  // namespace

double SunElevationAt(const Observer& observer, const CalendarDay& date, double localHours) {
  return SunAtPlace(observer, date).elevationDeg(localHours);
}

SolarPosition SunPositionAt(const Observer& observer, const CalendarDay& date, double localHours) {
  return SunAtPlace(observer, date).positionAt(localHours);
}

DawnDusk ComputeThresholdCrossings(const Observer& observer, const CalendarDay& date,
                                   double thresholdDeg) {
  const SunAtPlace day(observer, date);
  return Crossings(day, FindSolarDay(day), thresholdDeg);
}

SunTimes ComputeSunTimes(const Observer& observer, const CalendarDay& date) {
  const SunAtPlace day(observer, date);
  const SolarDay s = FindSolarDay(day);

  SunTimes times;
  times.solarNoonHours = s.noonHours;
  times.noonElevationDeg = s.noonDeg;
  times.sun = Crossings(day, s, kStandardRiseElevationDeg);
  times.civil = Crossings(day, s, kCivilTwilightElevationDeg);
  times.nautical = Crossings(day, s, kNauticalTwilightElevationDeg);
  times.astronomical = Crossings(day, s, kAstronomicalTwilightElevationDeg);
  times.dayLengthHours = DayLength(s, times.sun);
  return times;
}

}  // namespace azelo
