#include "settings/sunrise_report.hpp"

#include "common/number_text.hpp"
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
    results = SunriseAndSunset(SunObserver(settings), SunDay(settings));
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
