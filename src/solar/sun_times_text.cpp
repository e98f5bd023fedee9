#include "solar/sun_times_text.hpp"

#include <cmath>
#include <cstdlib>

#include "common/number_text.hpp"

namespace azelo {
namespace {

std::string TwoDigits(long long value) {
  std::string text = IntegerText(value, 0);
  return value < 10 ? "0" + text : text;
}

std::string MinutesText(long long minutes) {
  const std::string sign = minutes < 0 ? "-" : "";
  const long long magnitude = std::llabs(minutes);
  return sign + TwoDigits(magnitude / 60) + ":" + TwoDigits(magnitude % 60);
}

}  // namespace

std::string SunClockText(double localHours) { return MinutesText(std::llround(localHours * 60)); }

std::string SunEventText(const SunEvent& event, NoCrossingWords words) {
  switch (event.state) {
    case SunEventState::Occurs:
      return SunClockText(event.localHours);
    case SunEventState::AboveAllDay:
      return std::string(words.above);
    case SunEventState::BelowAllDay:
      return std::string(words.below);
  }
  return {};
}

std::string SunIntervalText(const SunInterval& interval, NoCrossingWords words) {
  switch (interval.state) {
    case SunEventState::Occurs:
      return SunClockText(interval.startHours) + "-" + SunClockText(interval.endHours);
    case SunEventState::AboveAllDay:
      return std::string(words.above);
    case SunEventState::BelowAllDay:
      return std::string(words.below);
  }
  return {};
}

std::string DurationText(double hours) { return MinutesText(std::llround(hours * 60)); }

std::string ElevationText(double elevationDeg, int decimals) {
  return FixedText(elevationDeg, 0, decimals);
}

SunTimesTexts FormatSunTimes(const SunTimes& times, NoCrossingWords words) {
  return {
      SunClockText(times.solarNoonHours),           ElevationText(times.noonElevationDeg, 1),
      SunEventText(times.sun.dawn, words),          SunEventText(times.sun.dusk, words),
      SunEventText(times.civil.dawn, words),        SunEventText(times.civil.dusk, words),
      SunEventText(times.nautical.dawn, words),     SunEventText(times.nautical.dusk, words),
      SunEventText(times.astronomical.dawn, words), SunEventText(times.astronomical.dusk, words),
      DurationText(times.dayLengthHours),           SunIntervalText(times.goldenMorning, words),
      SunIntervalText(times.goldenEvening, words),  SunIntervalText(times.blueMorning, words),
      SunIntervalText(times.blueEvening, words)};
}

}  // namespace azelo
