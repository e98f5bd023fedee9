#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "solar/sun_times.hpp"

// The sun times as the window and the command line show them: times to the
// nearest minute as "HH:MM", a crossing that does not happen as a word.
namespace azelo {

// What a crossing that does not happen reads.
struct NoCrossingWords {
  std::string_view above;  // the sun stays above the threshold
  std::string_view below;  // the sun stays below it
};
inline constexpr NoCrossingWords kLongNoCrossingWords{"up all day", "down all day"};
inline constexpr NoCrossingWords kShortNoCrossingWords{"up", "down"};

// A local time rounded to the nearest minute, as "HH:MM". A time of the next day
// keeps counting ("24:30" is 00:30 after midnight), one before 0:00 of the date
// has a minus sign ("-00:30" is 23:30 of the day before).
std::string SunClockText(double localHours);
// SunClockText of a whole number of minutes after 0:00 of the date, appended, or
// written at p (room for kMinutesTextSize characters) with the end returned.
void AppendMinutesText(std::string& out, long long minutes);
inline constexpr std::size_t kMinutesTextSize = 24;
char* PutMinutesText(char* p, long long minutes);

// The time of a crossing, or the word for the way it does not happen.
std::string SunEventText(const SunEvent& event, NoCrossingWords words);

// A band's interval as "06:28-07:39", or the word for the way it does not happen.
std::string SunIntervalText(const SunInterval& interval, NoCrossingWords words);

// A duration rounded to the nearest minute, "HH:MM" ("24:00" for a whole day).
std::string DurationText(double hours);

// An elevation in degrees with the given decimals, without padding ("80.9").
std::string ElevationText(double elevationDeg, int decimals);

// Every value of a day's sun times as text.
struct SunTimesTexts {
  std::string solarNoon;
  std::string noonElevation;  // degrees, one decimal
  std::string sunrise;
  std::string sunset;
  std::string civilDawn;
  std::string civilDusk;
  std::string nauticalDawn;
  std::string nauticalDusk;
  std::string astronomicalDawn;
  std::string astronomicalDusk;
  std::string dayLength;
  // Golden and blue hour: "06:28-07:39", or the word for the way they do not happen.
  std::string goldenMorning;
  std::string goldenEvening;
  std::string blueMorning;
  std::string blueEvening;
};
SunTimesTexts FormatSunTimes(const SunTimes& times, NoCrossingWords words);

}  // namespace azelo
