#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/settings.hpp"
#include "solar/uv_model.hpp"

// The UV index's ground and air (altitude, surface albedo, aerosol) as the UV Index
// dialog, the settings file and the command line take them: one parser and one text
// form of each, so that the three agree.
namespace azelo {

// A value's text checked against its range; none for text that is no number or is
// out of range.
std::optional<double> ParseUvAltitude(std::string_view metres);  // 0..5000
std::optional<double> ParseUvAerosol(std::string_view tau);      // 0..0.3
// A surface name (grass, soil, sand, water, snow, fresh-snow; any case) or an albedo
// 0.02..0.9.
std::optional<double> ParseUvSurface(std::string_view text);
std::optional<double> ParseUvAlbedo(std::string_view albedo);  // 0.02..0.9

// The refusals, naming the range.
inline constexpr std::string_view kUvAltitudeRange = "0 to 5000 metres";
inline constexpr std::string_view kUvAlbedoRange = "0.02 to 0.9";
inline constexpr std::string_view kUvAerosolRange = "0 to 0.3";
inline constexpr std::string_view kUvSurfaceWords = "grass, soil, sand, water, snow, fresh-snow";

// The texts: whole metres ("3600"); an albedo and a depth with at most two decimals
// and no trailing zero ("0.6", "0.03", "0.1", "0"). Each fits the settings file's
// four characters.
std::string UvAltitudeText(double metres);
std::string UvDecimalText(double value);
// The surface's name when the albedo is one of kUvSurfaces', else its number.
std::string UvSurfaceText(double albedo);

// The settings' conditions, and storing them (numbers and texts).
UvConditions UvConditionsOf(const UvSettings& settings);
void StoreUvConditions(UvSettings& settings, const UvConditions& conditions);

// The UV Index dialog's three boxes.
struct UvConditionBoxes {
  std::string altitude;
  std::string surface;
  std::string aerosol;
};
UvConditionBoxes UvConditionBoxesOf(const UvSettings& settings);

// Checks the boxes in order: the conditions, or the message of the first refusal.
struct UvConditionsCheck {
  std::optional<UvConditions> conditions;
  std::string message;
};
UvConditionsCheck CheckUvConditionBoxes(const UvConditionBoxes& boxes);

}  // namespace azelo
