#include "settings/observer_position.hpp"

#include <gtest/gtest.h>

#include "settings/settings_file.hpp"
#include "state/app_state.hpp"

#include <filesystem>
#include <tuple>

#include "support/scripted_prompter.hpp"
#include "support/temp_folder.hpp"

namespace azelo {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedPrompter;
using testing::Shown;
using testing::TempFolder;

Message Error(std::string text, std::string caption) {
  return {std::move(text), std::move(caption), Buttons::Ok, Icon::None};
}

const Message kLongitudeRange = Error("Longitude must be between 0 and 180!", " Longitude Error ");
const Message kNegativeMinutes =
    Error("Negative Minute(s) value(s) are not valid!", "Minute Range Error !");
const Message kLargeMinutes =
    Error("Minute(s) value(s) > 60.0 not acceptable!", "Minute Range Error !");
const Message kNegativeSeconds =
    Error("Negative Second(s) value(s) are not valid!", "Second Range Error !");
const Message kLargeSeconds =
    Error("Second(s) value(s) > 60.0 not acceptable!", "Second Range Error !");
const Message kLongitudeLetter = Error("Longitude E(ast) or W(est) designator error!", "Error !");
const Message kLatitudeRange = Error("Latitude must be between 0 and 90!", " Latitude Error ");
const Message kLatitudeLetter = Error("Latitude N(orth) or S(outh) designator error!", "Error !");
const Message kZoneRange = Error("Time zone should be in range -11 to +12!", " TIme Zone Error !");
const Message kZoneWarning{"Time zone value is probably incorrect! Are you sure  ?",
                           "** WARNING ! **", Buttons::YesNo, Icon::None};
const Message kSaveQuestion{"Save new observer postion in AZELO.INI", "SAVE CHANGES ?",
                            Buttons::YesNo, Icon::Question};
const Message kSaveFailed = Error("Save Failed.", "* OOPS ! *");

// The settings as a start that read the file 106 47 W, 32 19 N, zone -7 leaves them.
AppState ReadFromFile() {
  AppState state;
  ApplySettingsText(state.settings);
  state.settings.SunriseStale = false;
  return state;
}

auto Snapshot(const Settings& s) {
  return std::tuple(s.LongitudeDegreesText, s.LongitudeMinutesText, s.LongitudeHemisphere,
                    s.LatitudeDegreesText, s.LatitudeMinutesText, s.LatitudeHemisphere,
                    s.TimeZoneText, s.LongitudeDegrees, s.LongitudeMinutes, s.LatitudeDegrees,
                    s.LatitudeMinutes, s.Longitude, s.Latitude, s.TimeZone, s.PositionEdited,
                    s.SunriseStale);
}

// Box texts that replace what the dialog opened with; nullptr keeps the box.
struct Edit {
  const char* latitudeDegrees = nullptr;
  const char* latitudeMinutes = nullptr;
  const char* latitudeHemisphere = nullptr;
  const char* longitudeDegrees = nullptr;
  const char* longitudeMinutes = nullptr;
  const char* longitudeHemisphere = nullptr;
  const char* timeZone = nullptr;
};

ObserverBoxes Apply(ObserverBoxes boxes, const Edit& e) {
  auto set = [](std::string& box, const char* text) {
    if (text) box = text;
  };
  set(boxes.latitudeDegrees, e.latitudeDegrees);
  set(boxes.latitudeMinutes, e.latitudeMinutes);
  set(boxes.latitudeHemisphere, e.latitudeHemisphere);
  set(boxes.longitudeDegrees, e.longitudeDegrees);
  set(boxes.longitudeMinutes, e.longitudeMinutes);
  set(boxes.longitudeHemisphere, e.longitudeHemisphere);
  set(boxes.timeZone, e.timeZone);
  return boxes;
}

TEST(AcceptObserverPosition, ChecksTheBoxesInOrder) {
  using enum DialogOutcome;
  using enum Answer;
  struct Case {
    const char* name;
    Edit edit;
    std::deque<Answer> answers;
    Shown shown;
    DialogOutcome outcome;
  };
  const Case kCases[] = {
      {"nothing changed: no question", {}, {}, {}, Close},
      {"181 degrees", {.longitudeDegrees = "181"}, {}, {kLongitudeRange}, StayOpen},
      {"negative degrees", {.longitudeDegrees = "-1"}, {}, {kLongitudeRange}, StayOpen},
      {"180 degrees", {.longitudeDegrees = "180", .timeZone = "-11"}, {No}, {kSaveQuestion}, Close},
      {"only the first failure shows",
       {.latitudeDegrees = "95", .longitudeDegrees = "181"},
       {},
       {kLongitudeRange},
       StayOpen},
      {"negative minutes", {.longitudeMinutes = "-5"}, {}, {kNegativeMinutes}, StayOpen},
      {"61 minutes", {.longitudeMinutes = "61"}, {}, {kLargeMinutes}, StayOpen},
      {"60 latitude minutes", {.latitudeMinutes = "60"}, {No}, {kSaveQuestion}, Close},
      {"60.5 latitude minutes", {.latitudeMinutes = "60.5"}, {}, {kLargeMinutes}, StayOpen},
      {"lower-case w is W", {.longitudeHemisphere = "w"}, {}, {}, Close},
      {"letter X", {.longitudeHemisphere = "X"}, {}, {kLongitudeLetter}, StayOpen},
      {"no letter", {.longitudeHemisphere = ""}, {}, {kLongitudeLetter}, StayOpen},
      {"95 degrees of latitude", {.latitudeDegrees = "95"}, {}, {kLatitudeRange}, StayOpen},
      {"90 degrees of latitude", {.latitudeDegrees = "90"}, {No}, {kSaveQuestion}, Close},
      {"latitude letter Q", {.latitudeHemisphere = "Q"}, {}, {kLatitudeLetter}, StayOpen},
      {"zone with a blank", {.timeZone = "- 7"}, {}, {}, Close},
      {"degrees with a blank", {.longitudeDegrees = "10 6"}, {}, {}, Close},
      {"characters past a box's limit are not read",
       {.latitudeMinutes = "19  7", .longitudeDegrees = "106      9", .timeZone = "-7   5"},
       {},
       {},
       Close},
      {"zone -5 confirmed", {.timeZone = "-5"}, {Yes, No}, {kZoneWarning, kSaveQuestion}, Close},
      {"zone -5 not confirmed", {.timeZone = "-5"}, {No}, {kZoneWarning}, StayOpen},
      {"zone -8 and -6 are near enough", {.timeZone = "-6"}, {No}, {kSaveQuestion}, Close},
      {"zone not set always draws the warning",
       {.timeZone = "-25"},
       {Yes, No},
       {kZoneWarning, kSaveQuestion},
       Close},
      {"zone 13 at 179 E",
       {.longitudeDegrees = "179", .longitudeHemisphere = "E", .timeZone = "13"},
       {},
       {kZoneRange},
       StayOpen},
      {"zone 13 at 100 E, confirmed all the same",
       {.longitudeDegrees = "100", .longitudeHemisphere = "E", .timeZone = "13"},
       {Yes},
       {kZoneRange, kZoneWarning},
       StayOpen},
      {"zone -12 at 106 W", {.timeZone = "-12"}, {Yes}, {kZoneRange, kZoneWarning}, StayOpen},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    AppState state = ReadFromFile();
    const auto before = Snapshot(state.settings);
    ScriptedPrompter prompter(c.answers);
    int ended = 0;
    const ObserverBoxes boxes = Apply(ObserverBoxesFromSettings(state.settings), c.edit);
    EXPECT_EQ(AcceptObserverPosition(
                  state.settings, boxes, prompter, [&] { ++ended; }, folder / "AZELO.INI"),
              c.outcome);
    EXPECT_EQ(prompter.shown(), c.shown);
    EXPECT_EQ(ended, c.outcome == Close ? 1 : 0);
    if (c.outcome == StayOpen) {
      EXPECT_EQ(Snapshot(state.settings), before);
    }
    EXPECT_FALSE(fs::exists(folder / "AZELO.INI"));
  }
}

TEST(AcceptObserverPosition, ChecksTheSecondsKeptInTheSettings) {
  struct Case {
    double longitudeSeconds, latitudeSeconds;
    Shown shown;
  };
  const Case kCases[] = {
      {-1, 0, {kNegativeSeconds}},
      {61, 0, {kLargeSeconds}},
      {0, -0.5, {kNegativeSeconds}},
      {60, 60.5, {kLargeSeconds}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(c.longitudeSeconds) + " " +
                 ::testing::PrintToString(c.latitudeSeconds));
    TempFolder folder;
    AppState state = ReadFromFile();
    state.settings.LongitudeSeconds = c.longitudeSeconds;
    state.settings.LatitudeSeconds = c.latitudeSeconds;
    ScriptedPrompter prompter;
    EXPECT_EQ(AcceptObserverPosition(state.settings, ObserverBoxesFromSettings(state.settings),
                                     prompter, nullptr, folder / "AZELO.INI"),
              DialogOutcome::StayOpen);
    EXPECT_EQ(prompter.shown(), c.shown);
  }
}

TEST(AcceptObserverPosition, StoresTheAcceptedPosition) {
  TempFolder folder;
  AppState state = ReadFromFile();
  const ObserverBoxes boxes{"3", "4", "s", "7", "5.4", "e", "1"};
  ScriptedPrompter prompter({Answer::No});
  EXPECT_EQ(AcceptObserverPosition(state.settings, boxes, prompter, nullptr, folder / "AZELO.INI"),
            DialogOutcome::Close);
  EXPECT_EQ(prompter.shown(), Shown{kSaveQuestion});
  Settings& s = state.settings;
  EXPECT_EQ(s.LongitudeDegreesText, "  7");
  EXPECT_EQ(s.LongitudeMinutesText, " 5");
  EXPECT_EQ(s.LongitudeHemisphere, "E");
  EXPECT_EQ(s.LatitudeDegreesText, " 3");
  EXPECT_EQ(s.LatitudeMinutesText, " 4");
  EXPECT_EQ(s.LatitudeHemisphere, "S");
  EXPECT_EQ(s.TimeZoneText, "  1");
  EXPECT_DOUBLE_EQ(s.LongitudeMinutes, 5.4);
  EXPECT_DOUBLE_EQ(s.LatitudeMinutes, 4);
  EXPECT_DOUBLE_EQ(s.Longitude, 7 + 5.4 / 60);
  EXPECT_DOUBLE_EQ(s.Latitude, -(3 + 4.0 / 60));
  EXPECT_DOUBLE_EQ(s.TimeZone, 1);
  EXPECT_TRUE(s.PositionEdited);
  EXPECT_TRUE(s.SunriseStale);

  // The same values again change nothing. The minutes box would now show the
  // rounded text, so it is given the exact value.
  s.SunriseStale = false;
  prompter.clear();
  ObserverBoxes again = ObserverBoxesFromSettings(s);
  again.longitudeMinutes = "5.4";
  EXPECT_EQ(AcceptObserverPosition(state.settings, again, prompter, nullptr, folder / "AZELO.INI"),
            DialogOutcome::Close);
  EXPECT_EQ(prompter.shown(), Shown{});
  EXPECT_FALSE(s.PositionEdited);
  EXPECT_FALSE(s.SunriseStale);
  EXPECT_FALSE(fs::exists(folder / "AZELO.INI"));
}

TEST(AcceptObserverPosition, OffersToSaveAfterAStartWithoutSettingsFile) {
  TempFolder folder;
  const std::string path = folder / "azelo/AZELO.INI";
  AppState state;  // the built-in defaults: the component numbers are 0
  ScriptedPrompter prompter({Answer::Yes});
  std::size_t shownAtEnd = 99;
  EXPECT_EQ(AcceptObserverPosition(
                state.settings, ObserverBoxesFromSettings(state.settings), prompter,
                [&] { shownAtEnd = prompter.shown().size(); }, path),
            DialogOutcome::Close);
  EXPECT_EQ(shownAtEnd, 0u);  // the dialog was told to end before the question
  EXPECT_EQ(prompter.shown(), Shown{kSaveQuestion});
  EXPECT_EQ(testing::ReadBytes(path),
            "[azelo]\nlongdeg=106\nlongmin=47\nlatdeg=32\nlatmin=19\natmodel=2\nlongew=W\n"
            "latns=N\ntimzon= -7\n");
}

TEST(AcceptObserverPosition, APointWithoutDigitsAfterItIsNoNumber) {
  // Such a box reads as 0, as any text that is not wholly a number does.
  struct Case {
    const char* name;
    Edit edit;
    Shown shown;  // after the save question is answered No
    std::string text;
  };
  const Case kCases[] = {
      {"zone -7. is 0, which the zone question doubts",
       {.timeZone = "-7."},
       {kZoneWarning, kSaveQuestion},
       "  0"},
      {"zone -7.0 is -7", {.timeZone = "-7.0"}, {}, " -7"},
      {"latitude minutes .5 are 0", {.latitudeMinutes = ".5"}, {kSaveQuestion}, " 0"},
      {"latitude minutes 1. are 0", {.latitudeMinutes = "1."}, {kSaveQuestion}, " 0"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    AppState state = ReadFromFile();
    ScriptedPrompter prompter({Answer::Yes, Answer::No});
    if (c.shown.size() < 2) prompter = ScriptedPrompter({Answer::No});
    const ObserverBoxes boxes = Apply(ObserverBoxesFromSettings(state.settings), c.edit);
    EXPECT_EQ(AcceptObserverPosition(state.settings, boxes, prompter, nullptr, "unused"),
              DialogOutcome::Close);
    EXPECT_EQ(prompter.shown(), c.shown);
    EXPECT_EQ(c.edit.timeZone ? state.settings.TimeZoneText : state.settings.LatitudeMinutesText,
              c.text);
  }
}

// A degree with a fraction is stored as whole degrees and minutes: the position in
// force, the boxes shown again and the settings file read at the next start all
// hold what was typed.
TEST(AcceptObserverPosition, ADegreeFractionBecomesMinutes) {
  struct Case {
    const char* name;
    Edit edit;
    std::string latitudeDegrees, latitudeMinutes, longitudeDegrees, longitudeMinutes;
    double latitude, longitude;
  };
  const Case kCases[] = {
      {"69.5 N",
       {.latitudeDegrees = "69.5", .latitudeMinutes = "0"},
       "69",
       "30",
       "106",
       "47",
       69.5,
       -(106 + 47.0 / 60)},
      {"69.5 and 39 minutes carry into the next degree",
       {.latitudeDegrees = "69.5", .latitudeMinutes = "39"},
       "70",
       " 9",
       "106",
       "47",
       70.15,
       -(106 + 47.0 / 60)},
      {"69.1 is 69 6, not a hair below",
       {.latitudeDegrees = "69.1", .latitudeMinutes = "0"},
       "69",
       " 6",
       "106",
       "47",
       69.1,
       -(106 + 47.0 / 60)},
      {"18.25 E",
       {.longitudeDegrees = "18.25",
        .longitudeMinutes = "0",
        .longitudeHemisphere = "E",
        .timeZone = "1"},
       "32",
       "19",
       " 18",
       "15",
       32 + 19.0 / 60,
       18.25},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string path = folder / "AZELO.INI";
    AppState state = ReadFromFile();
    ScriptedPrompter prompter({Answer::Yes});
    const ObserverBoxes boxes = Apply(ObserverBoxesFromSettings(state.settings), c.edit);
    ASSERT_EQ(AcceptObserverPosition(state.settings, boxes, prompter, nullptr, path),
              DialogOutcome::Close);
    EXPECT_EQ(prompter.shown(), Shown{kSaveQuestion});
    const Settings& s = state.settings;
    EXPECT_NEAR(s.Latitude, c.latitude, 1e-12);
    EXPECT_NEAR(s.Longitude, c.longitude, 1e-12);
    const ObserverBoxes shown = ObserverBoxesFromSettings(s);
    EXPECT_EQ(shown.latitudeDegrees, c.latitudeDegrees);
    EXPECT_EQ(shown.latitudeMinutes, c.latitudeMinutes);
    EXPECT_EQ(shown.longitudeDegrees, c.longitudeDegrees);
    EXPECT_EQ(shown.longitudeMinutes, c.longitudeMinutes);

    // The next start reads the same position.
    Settings next;
    ScriptedPrompter quiet;
    ASSERT_TRUE(ReadSettingsFile(path, next, quiet));
    ApplySettingsText(next);
    EXPECT_NEAR(next.Latitude, c.latitude, 1e-12);
    EXPECT_NEAR(next.Longitude, c.longitude, 1e-12);

    // And OK on the boxes shown again changes nothing.
    prompter = ScriptedPrompter();
    EXPECT_EQ(AcceptObserverPosition(state.settings, shown, prompter, nullptr, path),
              DialogOutcome::Close);
    EXPECT_EQ(prompter.shown(), Shown{});
    EXPECT_FALSE(state.settings.PositionEdited);
  }
}

// A fraction that is no whole number of minutes would be cut in the box and the
// file: it is refused, naming the degrees and minutes it stands for.
TEST(AcceptObserverPosition, ADegreeFractionOfNoWholeMinuteIsRefused) {
  AppState state = ReadFromFile();
  const auto before = Snapshot(state.settings);
  ScriptedPrompter prompter;
  const ObserverBoxes boxes =
      Apply(ObserverBoxesFromSettings(state.settings),
            {.longitudeDegrees = "18.96", .longitudeHemisphere = "E", .timeZone = "1"});
  EXPECT_EQ(AcceptObserverPosition(state.settings, boxes, prompter, nullptr, "unused"),
            DialogOutcome::StayOpen);
  EXPECT_EQ(prompter.shown(),
            Shown{Error("Longitude must be whole degrees and minutes: 18.96 degrees are 18 "
                        "degrees 57.6 minutes.",
                        " Longitude Error ")});
  EXPECT_EQ(Snapshot(state.settings), before);
}

TEST(AcceptObserverPosition, AFailedSaveIsReported) {
  TempFolder folder;
  testing::WriteBytes(folder / "file", "x");
  AppState state = ReadFromFile();
  ScriptedPrompter prompter({Answer::Yes});
  const ObserverBoxes boxes = Apply(ObserverBoxesFromSettings(state.settings), {.timeZone = "-6"});
  const std::string path = folder / "file/AZELO.INI";
  EXPECT_EQ(AcceptObserverPosition(state.settings, boxes, prompter, nullptr, path),
            DialogOutcome::Close);
  ASSERT_EQ(prompter.shown().size(), 2u);
  EXPECT_EQ(prompter.shown()[0], kSaveQuestion);
  // The fixed text, then the file and the system's reason.
  Message failed = prompter.shown()[1];
  EXPECT_EQ(failed.text, "Save Failed.\n" + path + ": Not a directory");
  failed.text = kSaveFailed.text;
  EXPECT_EQ(failed, kSaveFailed);
  EXPECT_EQ(state.settings.TimeZone, -6);  // kept all the same
}

}  // namespace
}  // namespace azelo
