#include "state/init_settings.hpp"

#include <cassert>

#include "radiance/radiance_file.hpp"
#include "settings/date_zone.hpp"
#include "settings/settings_file.hpp"

namespace azelo {

namespace {

// The built-in defaults are the initial values of Settings; these copy the groups
// that start-up resets.
void SetObserverDefaults(Settings& s) {
  const Settings d;  // the built-in defaults
  s.LongitudeDegreesText = d.LongitudeDegreesText;
  s.LongitudeMinutesText = d.LongitudeMinutesText;
  s.LongitudeSecondsText = d.LongitudeSecondsText;
  s.LongitudeHemisphere = d.LongitudeHemisphere;
  s.LatitudeDegreesText = d.LatitudeDegreesText;
  s.LatitudeMinutesText = d.LatitudeMinutesText;
  s.LatitudeSecondsText = d.LatitudeSecondsText;
  s.LatitudeHemisphere = d.LatitudeHemisphere;
  s.Longitude = d.Longitude;
  s.Latitude = d.Latitude;
  s.TimeZone = d.TimeZone;
  s.TimeZoneText = d.TimeZoneText;
  s.AtmosphereModel = d.AtmosphereModel;
  s.AtmosphereText = d.AtmosphereText;
}

void SetDateAndTimeDefaults(Settings& s) {
  const Settings d;  // the built-in defaults
  s.MonthText = d.MonthText;
  s.DayText = d.DayText;
  s.Month = d.Month;
  s.Day = d.Day;
  s.StartHourText = d.StartHourText;
  s.StopHourText = d.StopHourText;
  s.IncrementText = d.IncrementText;
  s.StartHour = d.StartHour;
  s.StopHour = d.StopHour;
  s.Increment = d.Increment;
}

void SetPrintDefaults(Settings& s) {
  const Settings d;  // the built-in defaults
  s.PrintOffsetX = d.PrintOffsetX;
  s.PrintOffsetXText = d.PrintOffsetXText;
  s.PrintOffsetY = d.PrintOffsetY;
  s.PrintOffsetYText = d.PrintOffsetYText;
  s.PrintScaleX = d.PrintScaleX;
  s.PrintScaleXText = d.PrintScaleXText;
  s.PrintScaleY = d.PrintScaleY;
  s.PrintScaleYText = d.PrintScaleYText;
}

}  // namespace

bool InitSettings(AppState& state, const StartupPaths& paths, Prompter& mainWindow,
                  long long nowUtc) {
  Settings& s = state.settings;

  state.LineCount = 0;
  s.PositionEdited = false;
  state.RunComplete = false;
  s.SunriseStale = true;

  if (ReadSettingsFile(paths.settingsFile, s, mainWindow)) {
    ApplySettingsText(s);
  } else {
    SetObserverDefaults(s);
    // An atmosphere chosen before any position was saved.
    if (const std::optional<int> model = ReadAtmosphereOnlyFile(paths.settingsFile)) {
      s.AtmosphereModel = static_cast<std::int16_t>(*model);
      s.AtmosphereText = std::string(1, static_cast<char>('0' + *model));
    }
  }
  SetDateAndTimeDefaults(s);
  SetPrintDefaults(s);
  // The year, zone and start at today's date have keys of their own, read
  // whether or not the position was.
  ReadDateZoneFile(paths.settingsFile, s, mainWindow);
  OpenAtTodaysDate(s, nowUtc);

  // Reading every block of the data file checks the whole file.
  state.DataFilePath = ResolveDataFilePath(paths.installedDataDir);
  const std::int16_t chosenModel = s.AtmosphereModel;
  s.AtmosphereModel = kAtmosphereModelCount;
  const bool dataGood = LoadRadianceTables(state.DataFilePath, s.AtmosphereModel, state.radiance);
  if (dataGood) {
    // The settings file reader refuses models outside 1..5.
    assert(chosenModel >= 1 && chosenModel <= kAtmosphereModelCount);
    s.AtmosphereModel = chosenModel;
    s.AtmosphereName = AtmosphereLabels[static_cast<std::size_t>(s.AtmosphereModel)];
  } else {
    s.AtmosphereModel = 0;
    // assign() rather than = " ": GCC 12 warns falsely (-Wrestrict) on the latter.
    s.AtmosphereName.assign(1, ' ');
    mainWindow.ask({std::string(kDataFileProblemText), "* AZELO DATA PROBLEM ENCOUNTERED ! *",
                    Buttons::Ok, Icon::Exclamation});
  }

  return dataGood;
}

}  // namespace azelo
