#pragma once

#include <string>

#include "common/prompter.hpp"
#include "settings/date_zone.hpp"
#include "state/app_state.hpp"

namespace azelo {

// Where start-up finds its files.
struct StartupPaths {
  std::string settingsFile;      // the settings file AZELO.INI
  std::string installedDataDir;  // folder of the installed AZELO.DTA
};

// Fills state at program start: resets the run state, takes the observer
// position, time zone and atmospheric model from the settings file (or the
// built-in defaults), sets the date, hours and graph-printing defaults, takes the
// year, named zone and Open at today's date from their keys (today's date in the
// place's zone at nowUtc, seconds since 1970, when that is checked), resolves
// state.DataFilePath and checks the whole data file. A damaged or missing data
// file sets the model to 0 and shows its message through mainWindow. Returns true
// when the data file check succeeded; the atmosphere menu then marks model
// AtmosphereModel (item AtmosphereModel - 1).
bool InitSettings(AppState& state, const StartupPaths& paths, Prompter& mainWindow,
                  long long nowUtc = CurrentUtcSeconds());

}  // namespace azelo
