#include "solar/sun_events.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "solar/calendar.hpp"
#include "solar/solar_position.hpp"
#include "solar/time_conversions.hpp"

namespace azelo {
namespace {

constexpr double k = kDegreesToRadians;
constexpr double kDaysPerJulianCentury = 36525;
// Standard refraction at the horizon plus the sun's semidiameter (34' + 16').
constexpr double kStandardRiseDeg = -0.8333;
constexpr double kDipArcminutesPerRootMetre = 1.76;

constexpr int kTransitIterations = 8;
constexpr int kCrossingIterations = 8;
constexpr int kRootIterations = 60;
// A transit and a crossing are settled when a step is below this, hours (3.6 ms);
// the iteration shrinks the error a thousandfold a step, so the time is then known
// to microseconds.
constexpr double kSettledHours = 1e-6;
// The bracketing root finder stops when the crossing is known to this, hours.
constexpr double kRootToleranceHours = 1e-6;
// Width of the narrow bracket tried beside a first guess of a crossing, hours.
constexpr double kGuessBracketHours = 0.05;

// An angle reduced to [-180, 180).
double ReduceToHalfTurn(double angleDeg) {
  return angleDeg - 360 * std::floor((angleDeg + 180) / 360);
}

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

// A stretch of time whose ends lie on opposite sides of an elevation.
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

// The crossing within a bracket, with a first guess: a narrow bracket beside it
// usually holds the crossing, which leaves the root finder a few steps.
template <typename F>
double BracketedCrossing(const F& f, Bracket br, double guessHours) {
  Tighten(f, br, guessHours);
  const double towardRoot = br.a == guessHours ? br.b - br.a : br.a - br.b;
  if (br.a == guessHours || br.b == guessHours) {
    Tighten(f, br, guessHours + std::copysign(kGuessBracketHours, towardRoot));
  }
  return FindRoot(f, br.a, br.b, br.fa, br.fb, kRootToleranceHours);
}

// Parabola through (-1, f0), (0, f1), (1, f2), as coefficients of 1, x, x^2.
void FitParabola(double f0, double f1, double f2, double out[3]) {
  out[0] = f1;
  out[1] = (f2 - f0) / 2;
  out[2] = (f2 + f0) / 2 - f1;
}

double Parabola(const double c[3], double x) { return c[0] + x * (c[1] + x * c[2]); }

double ParabolaSlope(const double c[3], double x) { return c[1] + 2 * x * c[2]; }

// A missing crossing, or the sun inside a band over a whole half.
SunEvent NoCrossing(SunEventState state) { return {state, 0}; }

}  // namespace

double HorizonDipDeg(double heightM) {
  return heightM > 0 ? kDipArcminutesPerRootMetre * std::sqrt(heightM) / 60 : 0;
}

double RiseElevationDeg(double heightM) { return kStandardRiseDeg - HorizonDipDeg(heightM); }

SunDay::SunDay(const Observer& observer, const CalendarDay& date)
    : sinPhi_(std::sin(observer.latitudeDeg * k)), cosPhi_(std::cos(observer.latitudeDeg * k)) {
  // Days since J2000.0 at 0:00 universal time of the date, as ToJ2000Days forms them.
  const double dayStart = static_cast<double>(DayNumber(static_cast<std::int16_t>(date.year),
                                                        static_cast<std::int16_t>(date.month),
                                                        static_cast<std::int16_t>(date.day)) -
                                              DayNumber(2000, 1, 1)) -
                          0.5;
  const auto daysAt = [&](double localHours) {
    return dayStart + (localHours - observer.zoneHours) / 24;
  };
  // The sidereal angle 100.46 + 36000.77 T + longitude + 15 u is linear in time
  // once the whole turns that 15 u drops at each midnight are kept.
  const double centuryRate = 36000.77 / kDaysPerJulianCentury;
  siderealRate_ = centuryRate / 24 + 15;
  siderealAt0_ = 100.46 + observer.longitudeDeg + centuryRate * daysAt(0) - 15 * observer.zoneHours;

  // The mean noon nearest local 12:00: a zone far from the longitude's moves the
  // date's noon by whole days, never off the date.
  const double meanNoon = 12 + observer.zoneHours - observer.longitudeDeg / 15;
  nodeHours_ = meanNoon - 24 * std::round((meanNoon - 12) / 24);
  double ra[3];
  double sinDelta[3];
  double cosDelta[3];
  for (int i = 0; i < 3; ++i) {
    const SunCoordinatesResult sun = SunCoordinates(daysAt(nodeHours_ + 12 * (i - 1)));
    ra[i] = sun.rightAscensionDeg;
    sinDelta[i] = std::sin(sun.declinationDeg * k);
    cosDelta[i] = std::cos(sun.declinationDeg * k);
  }
  // The right ascension runs continuously through 360 at the March equinox.
  for (int i : {0, 2}) ra[i] += 360 * std::round((ra[1] - ra[i]) / 360);
  FitParabola(ra[0], ra[1], ra[2], ra_);
  FitParabola(sinDelta[0], sinDelta[1], sinDelta[2], sinDelta_);
  FitParabola(cosDelta[0], cosDelta[1], cosDelta[2], cosDelta_);

  noonHours_ = transit(0, nodeHours_);
  noonHourAngle_ = 360 * std::round(hourAngleDeg(noonHours_) / 360);
  startHours_ = transit(180, noonHours_ - 12);
  endHours_ = transit(180, noonHours_ + 12);
  noonDeg_ = elevationDeg(noonHours_);
  startDeg_ = elevationDeg(startHours_);
  endDeg_ = elevationDeg(endHours_);
}

SunDay::Declination SunDay::declinationAt(double localHours) const {
  const double x = (localHours - nodeHours_) / 12;
  return {Parabola(sinDelta_, x), Parabola(cosDelta_, x)};
}

double SunDay::hourAngleDeg(double localHours) const {
  return siderealAt0_ + siderealRate_ * localHours - Parabola(ra_, (localHours - nodeHours_) / 12);
}

double SunDay::hourAngleRate(double localHours) const {
  return siderealRate_ - ParabolaSlope(ra_, (localHours - nodeHours_) / 12) / 12;
}

double SunDay::elevationDeg(double localHours) const {
  const Declination d = declinationAt(localHours);
  // Reduced as ComputeSolarPosition's hour angle is: the radian factor is rounded,
  // so whole turns are not quite whole.
  const double s = sinPhi_ * d.sinDelta +
                   cosPhi_ * d.cosDelta * std::cos(ReduceToHalfTurn(hourAngleDeg(localHours)) * k);
  return std::asin(std::clamp(s, -1.0, 1.0)) / k;
}

double SunDay::transit(double targetDeg, double guessHours) const {
  double t = guessHours;
  for (int i = 0; i < kTransitIterations; ++i) {
    const double step = -ReduceToHalfTurn(hourAngleDeg(t) - targetDeg) / hourAngleRate(t);
    t += step;
    if (std::fabs(step) < kSettledHours) break;
  }
  return t;
}

double SunDay::crossing(double elevationDeg, double sinElevation, double side, double from,
                        double to, double fromDeg, double toDeg) const {
  // The hour angle at which the declination of the instant meets the elevation,
  // iterated: the declination moves by under 0.02 deg per hour, so each round
  // shrinks the error a thousandfold away from grazing crossings.
  const double noonHourAngle = noonHourAngle_;
  const double low = std::min(from, to);
  const double high = std::max(from, to);
  double t = noonHours_;
  bool settled = false;
  for (int i = 0; i < kCrossingIterations; ++i) {
    const Declination d = declinationAt(t);
    const double c = (sinElevation - sinPhi_ * d.sinDelta) / (cosPhi_ * d.cosDelta);
    if (!(c >= -1 && c <= 1)) break;
    const double target = side * std::acos(c) / k;
    const double step = (target - (hourAngleDeg(t) - noonHourAngle)) / hourAngleRate(t);
    t += step;
    if (!(t >= low - 1 && t <= high + 1)) break;
    if (std::fabs(step) < kSettledHours) {
      settled = true;
      break;
    }
  }
  if (settled && t >= low && t <= high) return t;
  const auto above = [&](double x) { return this->elevationDeg(x) - elevationDeg; };
  const double guess = std::clamp(t, low, high);
  return BracketedCrossing(above, {from, to, fromDeg - elevationDeg, toDeg - elevationDeg},
                           std::isfinite(guess) ? guess : (low + high) / 2);
}

DawnDusk SunDay::crossings(double elevationDeg) const {
  if (noonDeg_ < elevationDeg) {
    return {NoCrossing(SunEventState::BelowAllDay), NoCrossing(SunEventState::BelowAllDay)};
  }
  const double sinElevation = std::sin(elevationDeg * k);
  DawnDusk result;
  if (startDeg_ >= elevationDeg) {
    result.dawn = NoCrossing(SunEventState::AboveAllDay);
  } else {
    result.dawn.localHours =
        crossing(elevationDeg, sinElevation, -1, startHours_, noonHours_, startDeg_, noonDeg_);
  }
  if (endDeg_ >= elevationDeg) {
    result.dusk = NoCrossing(SunEventState::AboveAllDay);
  } else {
    result.dusk.localHours =
        crossing(elevationDeg, sinElevation, 1, noonHours_, endHours_, noonDeg_, endDeg_);
  }
  return result;
}

SunInterval SunDay::morningBand(double lowDeg, double highDeg) const {
  return morningBand(crossings(lowDeg), crossings(highDeg));
}

SunInterval SunDay::eveningBand(double lowDeg, double highDeg) const {
  return eveningBand(crossings(lowDeg), crossings(highDeg));
}

SunInterval SunDay::morningBand(const DawnDusk& low, const DawnDusk& high) const {
  if (low.dawn.state == SunEventState::BelowAllDay) return {SunEventState::BelowAllDay, 0, 0};
  if (high.dawn.state == SunEventState::AboveAllDay) return {SunEventState::AboveAllDay, 0, 0};
  return {SunEventState::Occurs, low.dawn.occurs() ? low.dawn.localHours : startHours_,
          high.dawn.occurs() ? high.dawn.localHours : noonHours_};
}

SunInterval SunDay::eveningBand(const DawnDusk& low, const DawnDusk& high) const {
  if (low.dusk.state == SunEventState::BelowAllDay) return {SunEventState::BelowAllDay, 0, 0};
  if (high.dusk.state == SunEventState::AboveAllDay) return {SunEventState::AboveAllDay, 0, 0};
  return {SunEventState::Occurs, high.dusk.occurs() ? high.dusk.localHours : noonHours_,
          low.dusk.occurs() ? low.dusk.localHours : endHours_};
}

std::optional<DatedSunEvent> FindNearestCrossing(const Observer& observer, const CalendarDay& date,
                                                 double elevationDeg, SunEdge edge, int direction) {
  const int step = direction < 0 ? -1 : 1;
  for (int d = 1; d <= kEventSearchDays; ++d) {
    const CalendarDay day = AddDays(date, step * d);
    const DawnDusk x = SunDay(observer, day).crossings(elevationDeg);
    const SunEvent& e = edge == SunEdge::Dawn ? x.dawn : x.dusk;
    if (e.occurs()) return DatedSunEvent{day, e.localHours};
  }
  return std::nullopt;
}

}  // namespace azelo
