#include "settings/settings.hpp"

#include <cmath>

#include "common/ascii_case.hpp"
#include "common/number_text.hpp"
#include "solar/calendar.hpp"

namespace azelo {

namespace {

// Converts text to its component and rewrites it as a whole number of width w.
double Component(std::string& text, int w) {
  const double value = TextToReal(text);
  text = FixedText(value, w, 0);
  return value;
}

// Upper-cases the hemisphere text (ASCII) and tells whether it starts with letter.
bool UpperCaseStartsWith(std::string& hemisphere, char letter) {
  hemisphere = ToUpperAscii(hemisphere);
  return !hemisphere.empty() && hemisphere.front() == letter;
}

}  // namespace

void ApplySettingsText(Settings& s) {
  s.LongitudeDegrees = Component(s.LongitudeDegreesText, 3);
  s.LongitudeMinutes = Component(s.LongitudeMinutesText, 2);
  s.LongitudeSeconds = Component(s.LongitudeSecondsText, 2);
  s.LatitudeDegrees = Component(s.LatitudeDegreesText, 2);
  s.LatitudeMinutes = Component(s.LatitudeMinutesText, 2);
  s.LatitudeSeconds = Component(s.LatitudeSecondsText, 2);

  s.Longitude = s.LongitudeDegrees + s.LongitudeMinutes / 60 + s.LongitudeSeconds / 3600;
  if (UpperCaseStartsWith(s.LongitudeHemisphere, 'W')) s.Longitude = -s.Longitude;

  s.Latitude = s.LatitudeDegrees + s.LatitudeMinutes / 60 + s.LatitudeSeconds / 3600;
  if (UpperCaseStartsWith(s.LatitudeHemisphere, 'S')) s.Latitude = -s.Latitude;

  s.TimeZone = TextToReal(s.TimeZoneText);
  s.TimeZoneText = TimeZoneTextOf(s.TimeZone);

  s.AtmosphereModel = TextToInt16(s.AtmosphereText).value;
  s.AtmosphereText = IntegerText(s.AtmosphereModel, 0);
}

std::string TimeZoneTextOf(double hours) {
  if (std::fmod(std::round(hours * 100), 100) == 0) return FixedText(hours, 3, 0);
  std::string text = FixedText(hours, 0, 2);
  if (text.back() == '0') text.pop_back();
  return text;
}

int DaysInMonthOf(int month, int year) {
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsLeapYear(year)) return 29;
  return DaysInMonth[static_cast<std::size_t>(month)];
}

}  // namespace azelo
