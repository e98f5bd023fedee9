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

}  // namespace

char* PutMinutesText(char* p, long long minutes) {
  if (minutes > -100 * 60 && minutes < 100 * 60) {
    // The usual clock, written by hand.
    const long long magnitude = minutes < 0 ? -minutes : minutes;
    const long long hours = magnitude / 60;
    const long long rest = magnitude % 60;
    if (minutes < 0) *p++ = '-';
    *p++ = static_cast<char>('0' + hours / 10);
    *p++ = static_cast<char>('0' + hours % 10);
    *p++ = ':';
    *p++ = static_cast<char>('0' + rest / 10);
    *p++ = static_cast<char>('0' + rest % 10);
    return p;
  }
  const unsigned long long magnitude =
      minutes < 0 ? 0ULL - static_cast<unsigned long long>(minutes) : minutes;
  std::string text = minutes < 0 ? "-" : "";
  text += TwoDigits(static_cast<long long>(magnitude / 60));
  text += ':';
  text += TwoDigits(static_cast<long long>(magnitude % 60));
  return p + text.copy(p, kMinutesTextSize);
}

void AppendMinutesText(std::string& out, long long minutes) {
  char text[kMinutesTextSize];
  out.append(text, PutMinutesText(text, minutes));
}

namespace {

std::string MinutesText(long long minutes) {
  std::string text;  // within std::string's own storage: nothing allocated
  AppendMinutesText(text, minutes);
  return text;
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
  std::string text;
  AppendFixedText(text, elevationDeg, 0, decimals);  // FixedText's text, by its fast path
  return text;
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
