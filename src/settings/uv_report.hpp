#pragma once

#include <array>
#include <string>
#include <string_view>

#include "settings/settings.hpp"
#include "solar/uv_day.hpp"

// The texts of a day's UV index summary, shared by the UV Index dialog and the
// command line's `azelo uv`: each value once, formatted once.
namespace azelo {

// Shown wherever the index is shown.
inline constexpr std::string_view kUvClearSkyNote = "clear sky; clouds not modelled";

// The skin types' names, I..VI.
inline constexpr std::array<std::string_view, 6> kSkinTypeNames = {"I",  "II", "III",
                                                                   "IV", "V",  "VI"};

// The word for a time that does not exist (no index of 3 or more, no sun).
inline constexpr std::string_view kUvNoneText = "none";

struct UvDayTexts {
  std::string peakIndex;       // one decimal: "8.7"
  std::string peakTime;        // "HH:MM", or "none" when the sun stays down
  std::string category;        // "Very high"
  std::string protectionFrom;  // "HH:MM", or "none" when the index stays below 3
  std::string protectionTo;
  std::string doseJPerM2;  // whole J/m^2: "4519"
  std::string doseSed;     // one decimal: "45.2"
  // Whole minutes for skin types I..VI, or "none" when the sun stays down.
  std::array<std::string, 6> burnMinutes;
  // The same under the day's sun protection factor; empty when it has none.
  std::array<std::string, 6> burnMinutesWithSpf;
};

UvDayTexts FormatUvDay(const UvDay& day);

// What the UV Index dialog shows.
struct UvReport {
  std::string dateLine;        // the day and the zone, as the Sun Times dialog has it
  std::string atmosphereLine;  // "Midlatitude summer, ozone 332 DU"
  // "altitude 0 m, grass (albedo 0.03), aerosol 0.1"
  std::string conditionsLine;
  UvDayTexts texts;
};

// The UV index summary of the settings' observer (Longitude, Latitude, the zone the
// sun computations use) on the settings' Month and Day in CalculationYear, for the
// settings' AtmosphereModel's ozone column and the UV Index dialog's altitude,
// surface and aerosol.
UvReport PrepareUvReport(const Settings& settings);

// "altitude 3600 m, snow (albedo 0.6), aerosol 0.1": the conditions as the UV texts
// name them.
std::string UvConditionsLine(const UvConditions& conditions);

}  // namespace azelo
