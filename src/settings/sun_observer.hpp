#pragma once

#include "settings/settings.hpp"
#include "solar/observer.hpp"

namespace azelo {

// The zone the sun computations use: the settings' TimeZone, or, when that is not
// set (kTimeZoneNotSet or less), the estimate from the settings' Longitude. The
// estimate is not stored.
double SearchTimeZone(const PositionSettings& settings);

// The observer of the settings for the sun computations: Longitude, Latitude and
// SearchTimeZone.
Observer SunObserver(const PositionSettings& settings);

// The date of the sun computations: the settings' Month and Day in their Year
// (CalculationYear unless the user set one in the Date and Zone dialog).
CalendarDay SettingsDate(const Settings& settings);

}  // namespace azelo
