#include "settings/sunrise_report.hpp"

#include "common/number_text.hpp"
#include "settings/date_zone.hpp"
#include "settings/sun_observer.hpp"
#include "solar/sunrise_search.hpp"

namespace azelo {
namespace {

constexpr int kTimeWidth = 4;
constexpr int kAzimuthWidth = 3;

std::string BoxText(double value, int width) { return FixedText(value, width, 0).substr(0, width); }

}  // namespace

std::optional<SunriseTexts> PrepareSunriseDialog(Settings& settings, SunriseResults& results,
                                                 Prompter& mainWindow) {
  if (settings.SunriseStale) {
    // In a named zone the search runs in the day's offset at noon, and each
    // crossing reads the clock in force at it.
    const std::unique_ptr<ZoneRule> zone = SettingsZone(settings);
    const CalendarDay day = SettingsDate(settings);
    results = SunriseAndSunset(DaySunObserver(settings, *zone), day);
    for (HorizonCrossing* crossing : {&results.sunrise, &results.sunset}) {
      if (!crossing->NoCrossing) {
        crossing->CrossingClock = ClockInForce(*zone, day, crossing->CrossingClock);
      }
    }
    settings.SunriseStale = false;
  }
  if (results.sunrise.NoCrossing || results.sunset.NoCrossing) {
    mainWindow.ask({kNoCrossingText, kNoCrossingCaption, Buttons::Ok, Icon::Exclamation});
    return std::nullopt;
  }
  return SunriseDialogTexts(results.sunrise, results.sunset);
}

SunriseTexts SunriseDialogTexts(const HorizonCrossing& sunrise, const HorizonCrossing& sunset) {
  return SunriseTexts{
      BoxText(sunrise.CrossingClock, kTimeWidth), BoxText(sunrise.Azimuth, kAzimuthWidth),
      BoxText(sunset.CrossingClock, kTimeWidth), BoxText(sunset.Azimuth, kAzimuthWidth)};
}

}  // namespace azelo
