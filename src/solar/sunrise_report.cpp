#include "solar/sunrise_report.hpp"

#include "common/number_text.hpp"
#include "solar/sunrise_search.hpp"

namespace azelo {
namespace {

constexpr int kTimeWidth = 4;
constexpr int kAzimuthWidth = 3;

std::string BoxText(double value, int width) { return FixedText(value, width, 0).substr(0, width); }

}  // namespace

std::optional<SunriseTexts> PrepareSunriseDialog(AppState& state, Prompter& mainWindow) {
  if (state.settings.SunriseStale) {
    state.sunrise = SunriseSearch(state.settings);
    state.sunset = SunsetSearch(state.settings);
    state.settings.SunriseStale = false;
  }
  if (state.sunrise.NoCrossing || state.sunset.NoCrossing) {
    mainWindow.ask({"Sun either up all day or not up at all!", "Land of midnight sun ?",
                    Buttons::Ok, Icon::Exclamation});
    return std::nullopt;
  }
  return SunriseTexts{BoxText(state.sunrise.CrossingClock, kTimeWidth),
                      BoxText(state.sunrise.Azimuth, kAzimuthWidth),
                      BoxText(state.sunset.CrossingClock, kTimeWidth),
                      BoxText(state.sunset.Azimuth, kAzimuthWidth)};
}

}  // namespace azelo
