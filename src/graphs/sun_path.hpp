#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.hpp"
#include "solar/observer.hpp"

// The sun's path across the sky as the Sun Path window draws it: the track of the
// chosen day and of three reference days of the year, as seen by one observer.
namespace azelo {

// One place of the sun on the sky.
struct SkyPoint {
  double localHours = 0;    // local standard time, hours after 0:00 of the date
  double azimuthDeg = 0;    // from north through east, (0, 360]
  double elevationDeg = 0;  // of the sun's centre, geometric, degrees
};

// How the sun's solar day meets the horizon.
enum class SunPathKind {
  Crosses,      // it rises or sets (or both) during the solar day
  AboveAllDay,  // it stays above the horizon: the track is a closed loop
  BelowAllDay,  // it stays below: there is no track
};

// The sun's track on one date, over the date's solar day (from its lowest point
// before noon to the next, as the sun times count it).
struct SunPathDay {
  SunPathKind kind = SunPathKind::BelowAllDay;
  // The track above the horizon in time order, at kSunPathStepMinutes and at its
  // ends: from the sunrise (or the solar day's start) to the sunset (or its end).
  // The sun's elevation rises until noon and falls after it, so the solar day
  // holds at most one such stretch.
  std::vector<SkyPoint> track;
  // The track's places at every whole hour of local standard time.
  std::vector<SkyPoint> hourMarks;
  // Where the sun crosses the geometric horizon, when it does within the solar day.
  std::optional<SkyPoint> sunrise;
  std::optional<SkyPoint> sunset;
};

// Minutes between the track's points.
inline constexpr double kSunPathStepMinutes = 4;

// The sun's track of an observer on a date.
SunPathDay ComputeSunPathDay(const Observer& observer, const CalendarDay& date);

// A day of the year drawn beside the chosen one.
struct SunPathReference {
  std::string_view label;  // "June solstice"
  SunPathDay day;
};

// The whole picture of the Sun Path window.
struct SunPath {
  // "For 21 Jun @    32.32 N,  106.78 W": the graph title without the atmosphere.
  std::string title;
  SunPathDay day;  // the settings' date
  // The solstices and the March equinox of CalculationYear, in that order: June,
  // December, March.
  std::array<SunPathReference, 3> references;
};

// The Sun Path of the settings' observer (SunObserver) and date (SettingsDate).
SunPath ComputeSunPath(const Settings& settings);

// The dates of the reference days in CalculationYear (the solstices and the March
// equinox fall on them in universal time).
inline constexpr CalendarDay kJuneSolstice{6, 21};
inline constexpr CalendarDay kDecemberSolstice{12, 22};
inline constexpr CalendarDay kMarchEquinox{3, 21};

}  // namespace azelo
