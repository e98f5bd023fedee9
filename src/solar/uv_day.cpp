#include "solar/uv_day.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "solar/calendar.hpp"
#include "solar/solar_position.hpp"
#include "solar/spa.hpp"
#include "solar/time_conversions.hpp"
#include "solar/uv_index.hpp"
#include "solar/uv_model.hpp"

namespace azelo {

namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// The sun's cosine of the zenith angle over one local day, as ComputeSolarPosition
// gives it, at a fraction of its cost: the sun's right ascension and declination
// (SunCoordinates) are taken at every whole hour and interpolated linearly between
// them (they move by less than 0.05 deg an hour, and are smooth enough that the
// interpolation is off by less than 1e-6 deg); the sidereal angle, which carries the
// day's turn, is LocalSiderealAngle's linear formula, taken unreduced from 0:00.
class SunCosineTrack {
 public:
  SunCosineTrack(const Observer& observer, const CalendarDay& date)
      : observer_(observer),
        dayStart_(J2000DayStart(date.year, date.month, date.day)),
        sinLatitude_(std::sin(observer.latitudeDeg * kRadiansPerDegree)),
        cosLatitude_(std::cos(observer.latitudeDeg * kRadiansPerDegree)) {
    const J2000Instant start = instant(0);
    siderealAtStartDeg_ = LocalSiderealAngle(start.n, start.u, observer.longitudeDeg);
    double previousRa = 0;
    for (std::size_t hour = 0; hour < kAnchors; ++hour) {
      const SunCoordinatesResult sun = SunCoordinates(instant(static_cast<double>(hour)).n);
      double ra = sun.rightAscensionDeg;
      // Unwrapped, so that interpolation never runs the long way round.
      if (hour > 0) ra += 360 * std::round((previousRa - ra) / 360);
      previousRa = ra;
      rightAscension_[hour] = ra;
      sinDeclination_[hour] = std::sin(sun.declinationDeg * kRadiansPerDegree);
      cosDeclination_[hour] = std::cos(sun.declinationDeg * kRadiansPerDegree);
    }
  }

  // f(minute, mu) for every whole minute 0..1440 of the day, in order: cosineAt at
  // each of them, with the cosine of the hour angle carried from minute to minute by
  // a rotation (within an hour the hour angle moves by the same angle each minute),
  // so that a day costs two sines and cosines an hour instead of one a minute.
  template <class F>
  void forEachMinute(F&& f) const {
    constexpr int kMinutesPerHour = 60;
    for (std::size_t hour = 0; hour + 1 < kAnchors; ++hour) {
      const double h = static_cast<double>(hour);
      const double startDeg = siderealAtStartDeg_ + kSiderealDegPerHour * h - rightAscension_[hour];
      const double stepDeg =
          (kSiderealDegPerHour - (rightAscension_[hour + 1] - rightAscension_[hour])) /
          kMinutesPerHour;
      double c = std::cos(startDeg * kRadiansPerDegree);
      double s = std::sin(startDeg * kRadiansPerDegree);
      const double cd = std::cos(stepDeg * kRadiansPerDegree);
      const double sd = std::sin(stepDeg * kRadiansPerDegree);
      const int last = hour + 2 == kAnchors ? kMinutesPerHour : kMinutesPerHour - 1;
      for (int m = 0; m <= last; ++m) {
        const double frac = m / static_cast<double>(kMinutesPerHour);
        const double sinDec =
            sinDeclination_[hour] + frac * (sinDeclination_[hour + 1] - sinDeclination_[hour]);
        const double cosDec =
            cosDeclination_[hour] + frac * (cosDeclination_[hour + 1] - cosDeclination_[hour]);
        f(static_cast<int>(hour) * kMinutesPerHour + m,
          sinLatitude_ * sinDec + cosLatitude_ * cosDec * c);
        const double next = c * cd - s * sd;
        s = s * cd + c * sd;
        c = next;
      }
    }
  }

  // mu at a local standard time 0..24 hours after 0:00 of the date.
  double cosineAt(double localHours) const {
    const auto hour = static_cast<std::size_t>(std::min(std::floor(localHours), 23.0));
    const double f = localHours - static_cast<double>(hour);
    const auto lerp = [f, hour](const std::array<double, kAnchors>& a) {
      return a[hour] + f * (a[hour + 1] - a[hour]);
    };
    const double hourAngleDeg =
        siderealAtStartDeg_ + kSiderealDegPerHour * localHours - lerp(rightAscension_);
    return sinLatitude_ * lerp(sinDeclination_) +
           cosLatitude_ * lerp(cosDeclination_) * std::cos(hourAngleDeg * kRadiansPerDegree);
  }

 private:
  static constexpr std::size_t kAnchors = 25;  // 0:00, 1:00, ..., 24:00
  // LocalSiderealAngle's advance in one hour: 15 u plus 36000.77 T.
  static constexpr double kSiderealDegPerHour = 15 + 36000.77 / 36525 / 24;

  // n and u as ToJ2000Days gives them for the universal time of a local time.
  J2000Instant instant(double localHours) const {
    return J2000InstantAfter(dayStart_, localHours - observer_.zoneHours);
  }

  Observer observer_;
  double dayStart_;
  double sinLatitude_, cosLatitude_;
  double siderealAtStartDeg_ = 0;
  std::array<double, kAnchors> rightAscension_{}, sinDeclination_{}, cosDeclination_{};
};

}  // namespace

double SunCosineAt(const Observer& observer, const CalendarDay& date, double localHours) {
  return SunCosineTrack(observer, date).cosineAt(localHours);
}

std::array<double, kMinutesPerDay + 1> SunCosinesOfDay(const Observer& observer,
                                                       const CalendarDay& date) {
  std::array<double, kMinutesPerDay + 1> mu{};
  SunCosineTrack(observer, date).forEachMinute([&mu](int minute, double value) {
    mu[static_cast<std::size_t>(minute)] = value;
  });
  return mu;
}

UvCategory CategoryOfUvIndex(double index) {
  const double whole = std::floor(index + 0.5);
  if (!(whole >= 3)) return UvCategory::Low;  // NaN too
  if (whole <= 5) return UvCategory::Moderate;
  if (whole <= 7) return UvCategory::High;
  if (whole <= 10) return UvCategory::VeryHigh;
  return UvCategory::Extreme;
}

std::string_view UvCategoryName(UvCategory category) {
  switch (category) {
    case UvCategory::Low:
      return "Low";
    case UvCategory::Moderate:
      return "Moderate";
    case UvCategory::High:
      return "High";
    case UvCategory::VeryHigh:
      return "Very high";
    case UvCategory::Extreme:
      return "Extreme";
  }
  return "Low";
}

std::array<double, kMinutesPerDay + 1> SpaSunCosinesOfDay(const Observer& observer,
                                                          const CalendarDay& date,
                                                          const SunModel& model) {
  const double dayStart =
      kUnixEpochJulianDay + static_cast<double>(DaysSinceEpoch(date)) - observer.zoneHours / 24;
  const double deltaT = DeltaTOnDate(model, date) / 86400;
  const SpaObserverFrame frame(SpaSiteOf(model, observer.latitudeDeg, observer.longitudeDeg));
  SpaSunInterpolator sun;
  std::array<double, kMinutesPerDay + 1> mu{};
  for (int minute = 0; minute <= kMinutesPerDay; ++minute) {
    const double julianDay = dayStart + minute / 1440.0;
    const SpaPosition p = frame.position(sun.at(julianDay + deltaT), julianDay);
    mu[static_cast<std::size_t>(minute)] = std::sin(p.elevationDeg * kRadiansPerDegree);
  }
  return mu;
}

UvDay ComputeUvDay(const Observer& observer, const CalendarDay& date,
                   const UvAtmosphere& atmosphere, double spf) {
  return ComputeUvDayFromCosines(SunCosinesOfDay(observer, date), date, atmosphere, spf);
}

UvDay ComputeUvDayFromCosines(const std::array<double, kMinutesPerDay + 1>& mu,
                              const CalendarDay& date, const UvAtmosphere& atmosphere, double spf) {
  UvDay day;
  day.ozoneDu = atmosphere.ozoneDu;
  day.atmosphere = atmosphere;
  day.earthSunFactor = EarthSunFactorOfDate(date);
  day.spf = spf;
  // No ozone column (no atmosphere chosen): nothing to compute with, as at night.
  if (!(atmosphere.ozoneDu > 0)) return day;
  const std::shared_ptr<const UvIndexTable> table = UvIndexTableFor(atmosphere);
  const double factor = day.earthSunFactor;
  double sum = 0;  // trapezoidal sum of the index over the minutes
  for (int minute = 0; minute <= kMinutesPerDay; ++minute) {
    const double hours = minute / 60.0;
    const double index = table->atCosine(mu[static_cast<std::size_t>(minute)]) * factor;
    sum += (minute == 0 || minute == kMinutesPerDay) ? 0.5 * index : index;
    if (index > day.peakIndex) {
      day.peakIndex = index;
      day.peakLocalHours = hours;
    }
    if (index >= kProtectionIndex) {
      if (!day.protectionNeeded) day.protectionFromHours = hours;
      day.protectionNeeded = true;
      day.protectionToHours = hours;
    }
  }
  day.sunUp = day.peakIndex > 0;
  day.category = CategoryOfUvIndex(day.peakIndex);
  day.doseJPerM2 = sum * kUvIndexIrradiance * kSecondsPerMinute;
  day.doseSed = day.doseJPerM2 / kStandardErythemalDoseJPerM2;
  if (day.sunUp) {
    const double peakIrradiance = day.peakIndex * kUvIndexIrradiance;
    for (std::size_t type = 0; type < kSkinTypeMedJPerM2.size(); ++type) {
      day.burnMinutes[type] = kSkinTypeMedJPerM2[type] / peakIrradiance / kSecondsPerMinute;
      if (spf > 0) day.burnMinutesWithSpf[type] = day.burnMinutes[type] * spf;
    }
  }
  return day;
}

}  // namespace azelo
