#pragma once

#include <optional>
#include <string_view>

#include "solar/calendar.hpp"
#include "solar/spa.hpp"

// Which formula gives the sun's position, and what the reference algorithm needs
// besides the place: the site's height, its air and Delta T.
namespace azelo {

enum class SunAlgorithm {
  // The window's formula (solar/solar_position.hpp): low-precision almanac
  // coordinates, geometric elevation of the sun's centre, about 0.01 deg. The
  // default everywhere, so that the window, Save As and `--format text` agree.
  Almanac,
  // The reference algorithm (solar/spa.hpp): topocentric, refracted, 0.0003 deg.
  Spa,
};

// The name an option and the JSON give it: "almanac", "spa".
std::string_view SunAlgorithmName(SunAlgorithm algorithm);
// The algorithm of a name (exact, lower case); none for another word.
std::optional<SunAlgorithm> SunAlgorithmOfName(std::string_view name);

// The limits a user may give.
inline constexpr double kMinPressureHpa = 1;
inline constexpr double kMaxPressureHpa = 1200;
inline constexpr double kMinTemperatureC = -90;
inline constexpr double kMaxTemperatureC = 60;
inline constexpr double kMinDeltaTSeconds = -1000;
inline constexpr double kMaxDeltaTSeconds = 100000;

struct SunModel {
  SunAlgorithm algorithm = SunAlgorithm::Almanac;
  double heightM = 0;  // the site above sea level
  // The air of the refraction: none gives the standard atmosphere's pressure at
  // the height (StandardPressureAtHeight) and 15 deg C.
  std::optional<double> pressureHpa;
  std::optional<double> temperatureC;
  // TT - UT; none gives DeltaTSeconds of the date.
  std::optional<double> deltaTSeconds;

  double pressureOrStandard() const;
  double temperatureOrStandard() const;
};

// The reference algorithm's site for a place and a model.
SpaSite SpaSiteOf(const SunModel& model, double latitudeDeg, double longitudeDeg);

// Delta T for a date: the model's own, else DeltaTSeconds at the date's noon.
double DeltaTOnDate(const SunModel& model, const CalendarDay& date);

// Julian day of universal time of an instant given in seconds since 1970.
inline double JulianDayOfUnixSeconds(double unixSeconds) {
  return kUnixEpochJulianDay + unixSeconds / 86400;
}

}  // namespace azelo
