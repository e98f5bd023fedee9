#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.hpp"
#include "state/app_state.hpp"
#include "state/reset.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_folder.hpp"
#include "worksheet/run_table.hpp"

namespace azelo::cli::testing {

inline const std::string kShippedData = AZELO_SOURCE_DIR "/data/AZELO.DTA";

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

// Runs the command line in-process, with a settings file that does not exist (the
// built-in defaults) and the shipped data file as the installed one.
class CommandLineFixture : public ::testing::Test {
 protected:
  Outcome run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const Context context{out, err, folder_ / "config/azelo/AZELO.INI", AZELO_SOURCE_DIR "/data",
                          now};
    std::vector<std::string_view> views(args.begin(), args.end());
    const int code = RunCommandLine(views, context);
    return {code, out.str(), err.str()};
  }

  azelo::testing::TempFolder folder_;
  // "Now" for the default date: 1995-06-21 12:00 universal time, the window's
  // built-in date.
  std::optional<long long> now = 9302LL * 86400 + 12 * 3600;
};

// The window's settings of a Run.
struct WindowSettings {
  double latitude, longitude;
  const char *latitudeLetter, *longitudeLetter;
  double zone;
  int month, day, start, stop, step, model;
};

// A complete Run of the window with these settings on the shipped data file.
inline void RunInWindow(const WindowSettings& w, AppState& state) {
  Settings& s = state.settings;
  s.Latitude = w.latitude;
  s.Longitude = w.longitude;
  s.LatitudeHemisphere = w.latitudeLetter;
  s.LongitudeHemisphere = w.longitudeLetter;
  s.TimeZone = w.zone;
  s.Month = static_cast<std::int16_t>(w.month);
  s.Day = static_cast<std::int16_t>(w.day);
  s.StartHour = static_cast<std::int16_t>(w.start);
  s.StopHour = static_cast<std::int16_t>(w.stop);
  s.Increment = static_cast<std::int16_t>(w.step);
  s.AtmosphereModel = static_cast<std::int16_t>(w.model);
  state.DataFilePath = kShippedData;
  azelo::testing::ScriptedPrompter window;
  ResetWorksheet(state);
  BuildRunTable(state.settings, state.radianceData(), state.worksheet(), window);
  EXPECT_TRUE(state.RunComplete);
}

}  // namespace azelo::cli::testing
