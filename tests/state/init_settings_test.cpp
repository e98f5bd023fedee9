#include "state/init_settings.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/radiance_fixture.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_folder.hpp"

namespace azelo {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedPrompter;
using testing::Shown;
using testing::WriteBytes;

// Line i (1..70) holds i, i + 100 and i + 200, so a block's rows show where they came from.
std::string DataFile(int damagedLine = 0) {
  return testing::RadianceDataText(
      [](const testing::RadianceLine& line) -> testing::RadianceLineValues {
        const double i = line.number;
        return {i, i + 100, i + 200};
      },
      damagedLine);
}

// Start-up looks for the data file in the current folder first: run in an empty one.
class InitSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = fs::current_path();
    fs::create_directory(folder_.path() / "cwd");
    fs::create_directory(folder_.path() / "share");
    fs::current_path(folder_.path() / "cwd");
  }
  void TearDown() override { fs::current_path(saved_); }

  StartupPaths paths() const { return {folder_ / "AZELO.INI", folder_ / "share"}; }
  void writeData(int damagedLine = 0) {
    WriteBytes(folder_ / "share/AZELO.DTA", DataFile(damagedLine));
  }
  void writeSettings(std::string_view text) { WriteBytes(folder_ / "AZELO.INI", text); }

  testing::TempFolder folder_;
  fs::path saved_;
};

const Message kDataProblem{
    "AZELO.DTA file not found or damaged! All flux values will be set to zero.",
    "* AZELO DATA PROBLEM ENCOUNTERED ! *", Buttons::Ok, Icon::Exclamation};
const Message kBadSettings{"Bad or missing data in AZELO.INI - all data ignored!",
                           "* AZELO.INI PROBLEM ENCOUNTERED ! *", Buttons::Ok, Icon::Exclamation};

TEST_F(InitSettingsTest, WithoutSettingsFileTakesTheBuiltInDefaults) {
  writeData();
  AppState state;
  // Leftovers that start-up must reset.
  state.LineCount = 12;
  state.RunComplete = true;
  state.settings.PositionEdited = true;
  state.settings.SunriseStale = false;
  state.settings.Month = 3;
  state.settings.MonthText = "3";
  state.settings.Increment = 5;
  state.settings.PrintScaleX = 2;
  state.settings.PrintOffsetYText = "7";
  state.settings.Longitude = 1;
  state.settings.TimeZoneText = "3";

  ScriptedPrompter prompter;
  EXPECT_TRUE(InitSettings(state, paths(), prompter));
  EXPECT_EQ(prompter.shown(), Shown{});

  // Every leftover is back at its built-in default; only the model's label is new.
  Settings expected;
  expected.AtmosphereName = " MLSum.";
  EXPECT_TRUE(state.settings == expected);
  EXPECT_EQ(state.LineCount, 0);
  EXPECT_FALSE(state.RunComplete);

  EXPECT_EQ(state.DataFilePath, folder_ / "share/AZELO.DTA");
  // The whole file was read: the tables hold the last block (lines 57..70).
  EXPECT_EQ(state.radiance[0][0], 57);
  EXPECT_EQ(state.radiance[13][2], 270);
}

TEST_F(InitSettingsTest, SettingsFileAndDataFileDecideTheModel) {
  const std::string kModel4 =
      "[azelo]\r\nlongdeg=7\r\nlongmin=5\r\nlatdeg=50\r\nlatmin=30\r\natmodel=4\r\n"
      "longew=e\r\nlatns=N\r\ntimzon=1\r\n";
  struct Case {
    const char* name;
    std::optional<std::string> settingsFile;
    std::optional<int> dataFile;  // damaged line, 0 for a good file; nothing: no file
    bool dataGood;
    Shown shown;
    std::int16_t model;
    std::string name_, longitudeDegreesText, timeZoneText;
  };
  const Case kCases[] = {
      {"model 4 from the file", kModel4, 0, true, {}, 4, " SASum.", "  7", "  1"},
      {"no data file", kModel4, std::nullopt, false, {kDataProblem}, 0, " ", "  7", "  1"},
      {"a damaged line of a block never chosen",
       kModel4,
       66,
       false,
       {kDataProblem},
       0,
       " ",
       "  7",
       "  1"},
      {"bad settings, then no data file",
       "[azelo]\r\nlongdeg=\r\n",
       std::nullopt,
       false,
       {kBadSettings, kDataProblem},
       0,
       " ",
       "106",
       "-7"},
      {"bad settings give the default model",
       "[azelo]\r\nlongdeg=1\r\n",
       0,
       true,
       {kBadSettings},
       2,
       " MLSum.",
       "106",
       "-7"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    fs::remove(folder_ / "AZELO.INI", ec);
    fs::remove(folder_ / "share/AZELO.DTA", ec);
    if (c.settingsFile) writeSettings(*c.settingsFile);
    if (c.dataFile) writeData(*c.dataFile);

    AppState state;
    ScriptedPrompter prompter;
    EXPECT_EQ(InitSettings(state, paths(), prompter), c.dataGood);
    EXPECT_EQ(prompter.shown(), c.shown);
    EXPECT_EQ(state.settings.AtmosphereModel, c.model);
    EXPECT_EQ(state.settings.AtmosphereName, c.name_);
    EXPECT_EQ(state.settings.LongitudeDegreesText, c.longitudeDegreesText);
    EXPECT_EQ(state.settings.TimeZoneText, c.timeZoneText);
  }
}

TEST_F(InitSettingsTest, ASettingsFileIsAppliedToTheNumbers) {
  writeData();
  writeSettings(
      "[azelo]\nlongdeg=7\nlongmin=30\nlatdeg=5\nlatmin=15\natmodel=1\nlongew=w\n"
      "latns=s\n");
  AppState state;
  ScriptedPrompter prompter;
  ASSERT_TRUE(InitSettings(state, paths(), prompter));
  const Settings& s = state.settings;
  EXPECT_EQ(s.LongitudeHemisphere, "W");
  EXPECT_DOUBLE_EQ(s.Longitude, -7.5);
  EXPECT_DOUBLE_EQ(s.Latitude, -5.25);
  EXPECT_EQ(s.LongitudeDegrees, 7);
  EXPECT_EQ(s.TimeZone, kTimeZoneNotSet);
  EXPECT_EQ(s.TimeZoneText, "-25");
  EXPECT_EQ(s.LongitudeSecondsText, " 0");
  EXPECT_EQ(s.AtmosphereName, " Trop. ");
}

// The UV Index dialog's values are read at start, with the position and without it
// (none saved yet), and the position's defaults leave them alone.
TEST_F(InitSettingsTest, TheUvIndexValuesAreReadAtStart) {
  writeData();
  for (const char* file :
       {"[azelo]\nlongdeg=7\nlongmin=30\nlatdeg=5\nlatmin=15\natmodel=1\nlongew=w\nlatns=s\n"
        "uvalt=3600\nuvalb=0.8\nuvaer=0.2\n",
        "[azelo]\nuvalt=3600\nuvalb=0.8\nuvaer=0.2\n"}) {
    SCOPED_TRACE(file);
    writeSettings(file);
    AppState state;
    ScriptedPrompter prompter;
    ASSERT_TRUE(InitSettings(state, paths(), prompter));
    EXPECT_EQ(state.settings.UvAltitude, 3600);
    EXPECT_EQ(state.settings.UvAlbedo, 0.8);
    EXPECT_EQ(state.settings.UvAerosol, 0.2);
    EXPECT_TRUE(prompter.shown().empty());
  }
}

// Open at today's date: the date of the start's instant in the place's zone, the
// named zone when the file has one, else the observer's standard time. The instant
// 2024-02-28T15:30Z (1709134200, Python's datetime) is 00:30 of 29 February at +9
// and 10:30 of 28 February in New York (EST, -5).
TEST_F(InitSettingsTest, OpenAtTodaysDateTakesTodayInThePlacesZone) {
  constexpr long long kNow = 1709134200;
  const std::string kTokyo =
      "[azelo]\nlongdeg=139\nlongmin=41\nlatdeg=35\nlatmin=41\natmodel=2\nlongew=E\n"
      "latns=N\ntimzon=9\n";
  struct Case {
    const char* name;
    std::string extraKeys;
    std::int16_t year, month, day;
    std::string zone;
  };
  const Case kCases[] = {
      {"not checked: the year of the file, the default date", "year=2030\n", 2030, 6, 21, ""},
      {"the observer's standard time", "opentoday=1\n", 2024, 2, 29, ""},
      {"the named zone", "opentoday=1\ntzname=America/New_York\n", 2024, 2, 28, "America/New_York"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    writeData();
    writeSettings(kTokyo + c.extraKeys);
    AppState state;
    ScriptedPrompter prompter;
    ASSERT_TRUE(InitSettings(state, paths(), prompter, kNow));
    EXPECT_EQ(prompter.shown(), Shown{});
    const Settings& s = state.settings;
    EXPECT_EQ(s.Year, c.year);
    EXPECT_EQ(s.Month, c.month);
    EXPECT_EQ(s.Day, c.day);
    EXPECT_EQ(s.ZoneName, c.zone);
    EXPECT_EQ(s.LongitudeDegreesText, "139");
  }
}

TEST_F(InitSettingsTest, ADataFileInTheCurrentFolderComesFirst) {
  writeData();
  WriteBytes("AZELO.DTA", DataFile(3));  // damaged, and still the one used
  AppState state;
  ScriptedPrompter prompter;
  EXPECT_FALSE(InitSettings(state, paths(), prompter));
  EXPECT_EQ(state.DataFilePath, (fs::current_path() / "AZELO.DTA").string());
  EXPECT_EQ(prompter.shown(), Shown{kDataProblem});
}

}  // namespace
}  // namespace azelo
