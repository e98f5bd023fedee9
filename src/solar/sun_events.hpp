#pragma once

// The crossings of any elevation of the sun's centre on one civil day, the bands of
// golden and blue hour, the dip of the horizon for a raised observer, and the
// search for the nearest day on which a crossing happens.
//
// Times are local standard times of the observer's zone in hours after 0:00 of the
// date. Every event belongs to the date's solar day, from the sun's lowest point
// (lower transit) before its noon to the lowest point after it, so an evening event
// can fall after local midnight (24.5 is 00:30 of the next day) and, east of the
// zone's meridian, a morning one before it (-0.5 is 23:30 of the day before).
#include <optional>

#include "solar/observer.hpp"

namespace azelo {

// The elevations of the sun's centre, degrees, that a crossing may be asked for.
inline constexpr double kMinEventElevationDeg = -18;
inline constexpr double kMaxEventElevationDeg = 89;

// The bands of golden and blue hour: elevations of the sun's centre, degrees.
inline constexpr double kGoldenHourLowDeg = -4;
inline constexpr double kGoldenHourHighDeg = 6;
inline constexpr double kBlueHourLowDeg = -6;
inline constexpr double kBlueHourHighDeg = -4;

// The observer's height above the surrounding ground or sea, metres.
inline constexpr double kMaxObserverHeightM = 10000;

// How far a search for the previous or next day with a crossing goes, days.
inline constexpr int kEventSearchDays = 366;

// Whether a crossing happens on the date's solar day, and which way it does not.
enum class SunEventState {
  Occurs,
  AboveAllDay,  // the sun stays above the elevation: no crossing ("up")
  BelowAllDay,  // the sun stays below the elevation: no crossing ("down")
};

// One crossing of an elevation: a dawn (the sun rising through it) or a dusk.
struct SunEvent {
  SunEventState state = SunEventState::Occurs;
  double localHours = 0;  // local standard time when state is Occurs, else 0

  bool occurs() const { return state == SunEventState::Occurs; }
};

// The morning and the evening crossing of one elevation.
struct DawnDusk {
  SunEvent dawn;  // the sun rises through the elevation
  SunEvent dusk;  // the sun sets through it
};

// The time the sun spends within a band of elevations in the morning or in the
// evening half of the solar day.
struct SunInterval {
  // Occurs: the sun is within the band from startHours to endHours. AboveAllDay:
  // it stays above the band through that half; BelowAllDay: it never reaches it.
  SunEventState state = SunEventState::Occurs;
  double startHours = 0;
  double endHours = 0;

  bool occurs() const { return state == SunEventState::Occurs; }
};

// The dip of the sea (or level ground) horizon below the astronomical horizon for
// an eye heightM metres above it, degrees: 1.76' sqrt(heightM). The geometric dip,
// arccos(R / (R + h)) or 1.93' sqrt(h) for the Earth's radius R, is reduced by the
// refraction of the ray that grazes the horizon (standard terrestrial refraction);
// the coefficient is the one of the Nautical Almanac's dip table (Bowditch, The
// American Practical Navigator, NGA Pub. 9, "Dip of the sea horizon").
double HorizonDipDeg(double heightM);

// The elevation of the sun's centre at sunrise and sunset seen from heightM metres:
// the upper limb on the dipped horizon with standard refraction,
// -0.8333 deg - HorizonDipDeg(heightM).
double RiseElevationDeg(double heightM);

// One observer's sun over one date's solar day, set up once and asked for as many
// crossings as needed.
//
// The sun's right ascension and declination (ComputeSolarPosition's, the
// program's low-precision formula) are computed at three instants 12 hours apart
// around the date's noon and interpolated by a parabola in between; the
// sidereal angle is linear in time as it is there. Against ComputeSolarPosition the
// sine of the interpolated elevation stays within 3e-7 over the solar day (2e-5 deg
// of elevation within 30 deg of the horizon). A crossing is
// then the hour angle at which the elevation is reached, iterated with the
// declination of its own instant; where that does not settle (near the poles, or
// where the sun grazes the elevation) a bracketing root finder takes over.
class SunDay {
 public:
  SunDay(const Observer& observer, const CalendarDay& date);

  // Local time of the upper transit (hour angle 0) nearest local 12:00, and the
  // lower transits before and after it: the solar day.
  double noonHours() const { return noonHours_; }
  double startHours() const { return startHours_; }
  double endHours() const { return endHours_; }
  // Geometric elevations of the sun's centre at those times, degrees.
  double noonElevationDeg() const { return noonDeg_; }
  double startElevationDeg() const { return startDeg_; }
  double endElevationDeg() const { return endDeg_; }

  // The geometric elevation of the sun's centre at a local time, degrees.
  double elevationDeg(double localHours) const;

  // The morning and the evening crossing of an elevation of the sun's centre.
  DawnDusk crossings(double elevationDeg) const;

  // The time the sun spends between lowDeg and highDeg (low < high) in the
  // morning (rising) and in the evening (setting). A band the sun enters but does
  // not leave within a half runs to the solar noon (it never rises above the
  // band) or from the solar day's start or to its end (it never sinks below it).
  SunInterval morningBand(double lowDeg, double highDeg) const;
  SunInterval eveningBand(double lowDeg, double highDeg) const;
  // The same from the crossings of the band's two elevations, found already.
  SunInterval morningBand(const DawnDusk& low, const DawnDusk& high) const;
  SunInterval eveningBand(const DawnDusk& low, const DawnDusk& high) const;

 private:
  struct Declination {
    double sinDelta, cosDelta;
  };
  Declination declinationAt(double localHours) const;
  // The hour angle, degrees, unreduced and continuous over the solar day.
  double hourAngleDeg(double localHours) const;
  // The rate of the hour angle, degrees per hour.
  double hourAngleRate(double localHours) const;
  double transit(double targetDeg, double guessHours) const;
  double crossing(double elevationDeg, double sinElevation, double side, double from, double to,
                  double fromDeg, double toDeg) const;

  double sinPhi_, cosPhi_;
  double nodeHours_;  // the middle node; the others lie 12 hours either side
  // Parabola coefficients in x = (t - nodeHours_) / 12: value = c0 + c1 x + c2 x^2.
  double ra_[3];
  double sinDelta_[3];
  double cosDelta_[3];
  double siderealAt0_, siderealRate_;  // linear sidereal angle: a + b t (degrees)
  double noonHours_, startHours_, endHours_;
  double noonHourAngle_;  // the whole turns of the hour angle at noon, degrees
  double noonDeg_, startDeg_, endDeg_;
};

// Which crossing of an elevation.
enum class SunEdge { Dawn, Dusk };

// A crossing found on another day: the date whose solar day holds it and its local
// standard time there.
struct DatedSunEvent {
  CalendarDay date;
  double localHours = 0;
};

// The nearest date after (direction +1) or before (-1) date on which the crossing
// of elevationDeg happens, searched up to kEventSearchDays days away; nullopt when
// none does.
std::optional<DatedSunEvent> FindNearestCrossing(const Observer& observer, const CalendarDay& date,
                                                 double elevationDeg, SunEdge edge, int direction);

}  // namespace azelo
