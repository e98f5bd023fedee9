#include "settings/uv_conditions.hpp"

#include <cmath>

#include "common/ascii_case.hpp"
#include "common/number_text.hpp"

namespace azelo {

namespace {

std::optional<double> InRange(std::string_view text, double low, double high) {
  const std::optional<double> value = ParseDecimalReal(StripBlanks(text));
  if (!value || !(*value >= low && *value <= high)) return std::nullopt;
  return *value;
}

}  // namespace

std::optional<double> ParseUvAltitude(std::string_view metres) {
  return InRange(metres, kMinUvAltitudeM, kMaxUvAltitudeM);
}

std::optional<double> ParseUvAerosol(std::string_view tau) {
  return InRange(tau, kMinAerosolTau, kMaxAerosolTau);
}

std::optional<double> ParseUvAlbedo(std::string_view albedo) {
  return InRange(albedo, kMinUvAlbedo, kMaxUvAlbedo);
}

std::optional<double> ParseUvSurface(std::string_view text) {
  const std::string word = StripBlanks(text);
  for (const UvSurface& s : kUvSurfaces) {
    if (EqualsIgnoringCase(word, s.name)) return s.albedo;
  }
  return ParseUvAlbedo(word);
}

std::string UvAltitudeText(double metres) { return FixedText(metres, 0, 0); }

std::string UvDecimalText(double value) {
  std::string text = FixedText(value, 0, 2);
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

std::string UvSurfaceText(double albedo) {
  const std::string_view name = UvSurfaceName(albedo);
  return name.empty() ? UvDecimalText(albedo) : std::string(name);
}

UvConditions UvConditionsOf(const UvSettings& s) { return {s.UvAltitude, s.UvAlbedo, s.UvAerosol}; }

void StoreUvConditions(UvSettings& s, const UvConditions& c) {
  // The texts are what the settings file keeps; the numbers are read back from them,
  // so that a value and its saved form never differ.
  s.UvAltitudeText = UvAltitudeText(c.altitudeM);
  s.UvAlbedoText = UvDecimalText(c.albedo);
  s.UvAerosolText = UvDecimalText(c.aerosolTau);
  s.UvAltitude = ParseUvAltitude(s.UvAltitudeText).value_or(0);
  s.UvAlbedo = ParseUvAlbedo(s.UvAlbedoText).value_or(kGrassAlbedo);
  s.UvAerosol = ParseUvAerosol(s.UvAerosolText).value_or(kDefaultAerosolTau);
}

UvConditionBoxes UvConditionBoxesOf(const UvSettings& s) {
  return {s.UvAltitudeText, UvSurfaceText(s.UvAlbedo), s.UvAerosolText};
}

UvConditionsCheck CheckUvConditionBoxes(const UvConditionBoxes& boxes) {
  UvConditionsCheck check;
  const std::optional<double> altitude = ParseUvAltitude(boxes.altitude);
  if (!altitude) {
    check.message = "Altitude must be " + std::string(kUvAltitudeRange) + " above sea level.";
    return check;
  }
  const std::optional<double> albedo = ParseUvSurface(boxes.surface);
  if (!albedo) {
    check.message = "Surface must be " + std::string(kUvSurfaceWords) + ", or an albedo from " +
                    std::string(kUvAlbedoRange) + ".";
    return check;
  }
  const std::optional<double> aerosol = ParseUvAerosol(boxes.aerosol);
  if (!aerosol) {
    check.message = "Aerosol optical depth must be " + std::string(kUvAerosolRange) + ".";
    return check;
  }
  check.conditions = UvConditions{*altitude, *albedo, *aerosol};
  return check;
}

}  // namespace azelo
