#pragma once

#include <cstddef>

// How many characters the observer-position and time-of-day procedures read from
// each of their entries (settings/observer_position.hpp, settings/time_of_day.hpp).
// The procedures cut every text to these limits; the dialog templates take them as
// the boxes' limits, so that a box holds no more than its procedure reads.
namespace azelo::limits {

// Observer position.
inline constexpr std::size_t kDegreesRead = 9;
inline constexpr std::size_t kMinutesRead = 4;
inline constexpr std::size_t kHemisphereRead = 1;
inline constexpr std::size_t kTimeZoneRead = 5;

// Time of day.
inline constexpr std::size_t kMonthRead = 4;
inline constexpr std::size_t kValueRead = 19;  // day, hours and increment

}  // namespace azelo::limits
