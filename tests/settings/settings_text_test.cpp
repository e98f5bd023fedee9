#include <gtest/gtest.h>

#include "settings/settings.hpp"

namespace azelo {
namespace {

struct TextCase {
  const char* name;
  Settings read;  // texts as the settings file gave them
  std::string longitudeDegreesText, longitudeMinutesText, latitudeDegreesText, latitudeMinutesText,
      longitudeHemisphere, latitudeHemisphere, timeZoneText, atmosphereText;
  double longitude, latitude, timeZone;
  std::int16_t model;
};

Settings Read(std::string longdeg, std::string longmin, std::string longew, std::string latdeg,
              std::string latmin, std::string latns, std::string timzon, std::string atmodel) {
  Settings s;
  s.LongitudeDegreesText = std::move(longdeg);
  s.LongitudeMinutesText = std::move(longmin);
  s.LongitudeHemisphere = std::move(longew);
  s.LatitudeDegreesText = std::move(latdeg);
  s.LatitudeMinutesText = std::move(latmin);
  s.LatitudeHemisphere = std::move(latns);
  s.TimeZoneText = std::move(timzon);
  s.AtmosphereText = std::move(atmodel);
  return s;
}

TEST(ApplySettingsText, NormalisesTextsAndDerivesNumbers) {
  const TextCase kCases[] = {
      {"narrow values are padded", Read("7", "5", "E", "3", "4", "N", "-7", "2"), "  7", " 5", " 3",
       " 4", "E", "N", " -7", "2", 7 + 5.0 / 60, 3 + 4.0 / 60, -7, 2},
      {"lower-case letters become upper case and set the signs",
       Read("106", "47", "w", "32", "19", "s", "-7", "3"), "106", "47", "32", "19", "W", "S", " -7",
       "3", -(106 + 47.0 / 60), -(32 + 19.0 / 60), -7, 3},
      {"missing time zone stays not set", Read("10", "0", "E", "0", "30", "N", "-25", "1"), " 10",
       " 0", " 0", "30", "E", "N", "-25", "1", 10, 0.5, -25, 1},
      {"wide values are never cut, numbers round",
       Read("1234", "123", "W", "12", "7.6", "N", "+12", "05"), "1234", "123", "12", " 8", "W", "N",
       " 12", "5", -(1234 + 123.0 / 60), 12 + 7.6 / 60, 12, 5},
      {"a zone's fraction of an hour stays", Read("85", "19", "E", "27", "42", "N", "5.75", "2"),
       " 85", "19", "27", "42", "E", "N", "5.75", "2", 85 + 19.0 / 60, 27 + 42.0 / 60, 5.75, 2},
      {"text that is not a number gives 0", Read("abc", "", "X", "1x", " 7", "Q", "?", "x"), "  0",
       " 0", " 0", " 7", "X", "Q", "  0", "0", 0, 7.0 / 60, 0, 0},
  };
  for (const TextCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Settings s = c.read;
    ApplySettingsText(s);
    EXPECT_EQ(s.LongitudeDegreesText, c.longitudeDegreesText);
    EXPECT_EQ(s.LongitudeMinutesText, c.longitudeMinutesText);
    EXPECT_EQ(s.LongitudeSecondsText, " 0");
    EXPECT_EQ(s.LatitudeDegreesText, c.latitudeDegreesText);
    EXPECT_EQ(s.LatitudeMinutesText, c.latitudeMinutesText);
    EXPECT_EQ(s.LongitudeHemisphere, c.longitudeHemisphere);
    EXPECT_EQ(s.LatitudeHemisphere, c.latitudeHemisphere);
    EXPECT_EQ(s.TimeZoneText, c.timeZoneText);
    EXPECT_EQ(s.AtmosphereText, c.atmosphereText);
    EXPECT_DOUBLE_EQ(s.Longitude, c.longitude);
    EXPECT_DOUBLE_EQ(s.Latitude, c.latitude);
    EXPECT_DOUBLE_EQ(s.TimeZone, c.timeZone);
    EXPECT_EQ(s.AtmosphereModel, c.model);
  }
}

TEST(ApplySettingsText, SecondsTakePartInThePosition) {
  Settings s = Read("10", "30", "W", "20", "0", "S", "-1", "2");
  s.LongitudeSecondsText = "36";
  s.LatitudeSecondsText = "18";
  ApplySettingsText(s);
  EXPECT_DOUBLE_EQ(s.LongitudeDegrees, 10);
  EXPECT_DOUBLE_EQ(s.LongitudeMinutes, 30);
  EXPECT_DOUBLE_EQ(s.LongitudeSeconds, 36);
  EXPECT_DOUBLE_EQ(s.Longitude, -(10 + 30.0 / 60 + 36.0 / 3600));
  EXPECT_DOUBLE_EQ(s.Latitude, -(20 + 18.0 / 3600));
  EXPECT_EQ(s.LatitudeSecondsText, "18");
}

}  // namespace
}  // namespace azelo
