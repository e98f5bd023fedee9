#include "settings/date_zone.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "settings/settings_file.hpp"
#include "settings/time_of_day.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_folder.hpp"

namespace azelo {
namespace {

using testing::ReadBytes;
using testing::ScriptedPrompter;
using testing::Shown;
using testing::TempFolder;
using testing::WriteBytes;

Message Error(std::string text, std::string caption) {
  return {std::move(text), std::move(caption), Buttons::Ok, Icon::None};
}

const Message kBadYear = Error("Year must be 1901 to 2099!", "ERROR !");
Message BadZone(const std::string& name) {
  return Error("No time zone named " + name +
                   "!\nUse a name of the zone database, such as Europe/Berlin,\n"
                   "or leave the box empty for standard time.",
               " INPUT DATA ERROR !");
}
const Message kBadFileData{"Bad date or zone data in AZELO.INI - ignored!",
                           "* AZELO.INI PROBLEM ENCOUNTERED ! *", Buttons::Ok, Icon::Exclamation};

// Instants (seconds since 1970, computed with Python's datetime.fromisoformat):
// 2024-03-30T23:30Z is 00:30 of 31 March in Berlin (CET, +1) and 16:30 of 30 March at
// zone -7; 2024-02-28T15:30Z is 00:30 of 29 February in Tokyo (+9).
constexpr long long k20240330T2330Z = 1711841400;
constexpr long long k20240228T1530Z = 1709134200;

auto DateZoneOf(const Settings& s) {
  return std::tuple(s.Year, s.YearText, s.ZoneName, s.OpenAtToday, s.Month, s.MonthText, s.Day,
                    s.DayText);
}

TEST(AcceptDateZone, ChecksYearZoneAndTheDayInTheYear) {
  using enum DialogOutcome;
  struct Case {
    const char* name;
    DateZoneBoxes boxes;
    Shown shown;
    DialogOutcome outcome;
    int year;  // the year in force after OK
  };
  const Case kCases[] = {
      {"empty: the calculation year", {"", "", false, 6, 21}, {}, Close, 1995},
      {"2024 and Berlin", {"2024", "Europe/Berlin", true, 3, 31}, {}, Close, 2024},
      {"blanks around both", {" 2024 ", " Europe/Berlin ", false, 3, 31}, {}, Close, 2024},
      {"a zone in another case", {"2024", "europe/BERLIN", false, 3, 31}, {}, Close, 2024},
      {"the first year", {"1901", "", false, 6, 21}, {}, Close, 1901},
      {"the last year", {"2099", "", false, 6, 21}, {}, Close, 2099},
      {"1900", {"1900", "", false, 6, 21}, {kBadYear}, StayOpen, 1995},
      {"2100", {"2100", "", false, 6, 21}, {kBadYear}, StayOpen, 1995},
      {"not a number", {"20x4", "", false, 6, 21}, {kBadYear}, StayOpen, 1995},
      {"a zone the database lacks",
       {"2024", "Europe/Berln", false, 6, 21},
       {BadZone("Europe/Berln")},
       StayOpen,
       1995},
      {"not a zone name",
       {"", "../../etc/passwd", false, 6, 21},
       {BadZone("../../etc/passwd")},
       StayOpen,
       1995},
      {"29 February in a leap year", {"2024", "", false, 2, 29}, {}, Close, 2024},
      {"29 February in 2023",
       {"2023", "", false, 2, 29},
       {Error("Not that many days in selected month!\n29 Feb is not in 2023.", "Error !")},
       StayOpen,
       1995},
      {"29 February without a year",
       {"", "", false, 2, 29},
       {Error("Not that many days in selected month!\n29 Feb is not in 1995.", "Error !")},
       StayOpen,
       1995},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Settings s;
    s.Longitude = 13.4;  // Berlin's: Europe/Berlin is no far zone
    const auto before = DateZoneOf(s);
    ScriptedPrompter dialog;
    EXPECT_EQ(AcceptDateZone(s, c.boxes, dialog, ""), c.outcome);
    EXPECT_EQ(dialog.shown(), c.shown);
    EXPECT_EQ(s.Year, c.year);
    if (c.outcome == StayOpen) {
      EXPECT_EQ(DateZoneOf(s), before);
    } else {
      // The database's own spelling is kept.
      if (!c.boxes.zone.empty()) {
        EXPECT_EQ(s.ZoneName, "Europe/Berlin");
      }
      EXPECT_EQ(s.Month, c.boxes.month);
      EXPECT_EQ(s.Day, c.boxes.day);
      EXPECT_EQ(s.OpenAtToday, c.boxes.openAtToday);
    }
  }
}

// A zone far from the longitude's asks the observer dialog's question: No keeps
// the dialog open with nothing changed, Yes takes the zone.
TEST(AcceptDateZone, AFarZoneAsksFirst) {
  const Message kQuestion{"Time zone value is probably incorrect! Are you sure  ?",
                          "** WARNING ! **", Buttons::YesNo, Icon::None};
  Settings s;  // 106.78 W, about -7
  ScriptedPrompter no({Answer::No});
  EXPECT_EQ(AcceptDateZone(s, {"2024", "Europe/Berlin", false, 6, 21}, no, ""),
            DialogOutcome::StayOpen);
  EXPECT_EQ(no.shown(), Shown{kQuestion});
  EXPECT_EQ(s.ZoneName, "");
  ScriptedPrompter yes({Answer::Yes});
  EXPECT_EQ(AcceptDateZone(s, {"2024", "Europe/Berlin", false, 6, 21}, yes, ""),
            DialogOutcome::Close);
  EXPECT_EQ(s.ZoneName, "Europe/Berlin");
  // Denver's own zone is near: no question.
  ScriptedPrompter near;
  EXPECT_EQ(AcceptDateZone(s, {"2024", "America/Denver", false, 6, 21}, near, ""),
            DialogOutcome::Close);
  EXPECT_EQ(near.shown(), Shown{});
}

TEST(AcceptDateZone, StoresTextsAndMarksTheSunriseStale) {
  Settings s;
  s.Longitude = 13.4;
  s.SunriseStale = false;
  ScriptedPrompter dialog;
  ASSERT_EQ(AcceptDateZone(s, {" 2024", "Europe/Berlin ", true, 3, 31}, dialog, ""),
            DialogOutcome::Close);
  EXPECT_EQ(DateZoneOf(s),
            std::tuple(std::int16_t{2024}, std::string("2024"), std::string("Europe/Berlin"), true,
                       std::int16_t{3}, std::string(" 3"), std::int16_t{31}, std::string("31")));
  EXPECT_TRUE(s.SunriseStale);

  // OK again without a change leaves the sunrise as it is.
  s.SunriseStale = false;
  ASSERT_EQ(AcceptDateZone(s, DateZoneBoxesFromSettings(s), dialog, ""), DialogOutcome::Close);
  EXPECT_FALSE(s.SunriseStale);
  // The year alone changes the sunrise's day.
  ASSERT_EQ(AcceptDateZone(s, {"2025", "Europe/Berlin", true, 3, 31}, dialog, ""),
            DialogOutcome::Close);
  EXPECT_TRUE(s.SunriseStale);
}

TEST(DateZoneDateLine, ShowsTheDateInTheYearBoxsYear) {
  EXPECT_EQ(DateZoneDateLine({"", "", false, 6, 21}), "Date: Jun 21 1995");
  EXPECT_EQ(DateZoneDateLine({"2024", "", false, 2, 29}), "Date: Feb 29 2024");
  EXPECT_EQ(DateZoneDateLine({"19", "", false, 2, 29}), "Date: Feb 29 1995");
}

TEST(FillToday, TakesTodayInTheZoneBoxsZoneOrTheObserversStandardTime) {
  const PositionSettings observer;  // zone -7
  ScriptedPrompter dialog;
  DateZoneBoxes berlin{"", "Europe/Berlin", false, 6, 21};
  ASSERT_TRUE(FillToday(berlin, observer, k20240330T2330Z, dialog));
  EXPECT_EQ(std::tie(berlin.year, berlin.month, berlin.day),
            std::make_tuple(std::string("2024"), std::int16_t{3}, std::int16_t{31}));

  DateZoneBoxes standard{"1999", "", false, 6, 21};
  ASSERT_TRUE(FillToday(standard, observer, k20240330T2330Z, dialog));
  EXPECT_EQ(std::tie(standard.year, standard.month, standard.day),
            std::make_tuple(std::string("2024"), std::int16_t{3}, std::int16_t{30}));

  // The zone box's name must be one of the database's; nothing changes otherwise.
  DateZoneBoxes unknown{"1999", "Mars/Olympus", false, 6, 21};
  EXPECT_FALSE(FillToday(unknown, observer, k20240330T2330Z, dialog));
  EXPECT_EQ(unknown.year, "1999");
  EXPECT_EQ(dialog.shown(), Shown{BadZone("Mars/Olympus")});
}

TEST(AcceptTimeOfDay, TakesTheTwentyNinthOfFebruaryInALeapYearOnly) {
  const TimeOfDayBoxes leapDay{"2", "29", "6", "20", "60"};
  for (const int year : {1995, 2023, 2100 - 1}) {
    SCOPED_TRACE(year);
    Settings s;
    s.Year = static_cast<std::int16_t>(year);
    ScriptedPrompter dialog;
    EXPECT_EQ(AcceptTimeOfDay(s, leapDay, dialog), DialogOutcome::StayOpen);
    EXPECT_EQ(dialog.shown(), Shown{Error("Not that many days in selected month!", "Error !")});
  }
  for (const int year : {1904, 2000, 2024}) {
    SCOPED_TRACE(year);
    Settings s;
    s.Year = static_cast<std::int16_t>(year);
    ScriptedPrompter dialog;
    EXPECT_EQ(AcceptTimeOfDay(s, leapDay, dialog), DialogOutcome::Close);
    EXPECT_EQ(s.Day, 29);
  }
}

TEST(OpenAtTodaysDate, TakesTodayInThePlacesZoneWhenChecked) {
  Settings s;
  s.ZoneName = "Asia/Tokyo";
  OpenAtTodaysDate(s, k20240228T1530Z);
  EXPECT_EQ(s.Year, CalculationYear);  // not checked: nothing changes
  EXPECT_EQ(s.Month, 6);

  s.OpenAtToday = true;
  OpenAtTodaysDate(s, k20240228T1530Z);
  EXPECT_EQ(DateZoneOf(s),
            std::tuple(std::int16_t{2024}, std::string("2024"), std::string("Asia/Tokyo"), true,
                       std::int16_t{2}, std::string(" 2"), std::int16_t{29}, std::string("29")));
}

// The keys of the Date and Zone dialog beside the observer position's keys.
class DateZoneFileTest : public ::testing::Test {
 protected:
  std::string path() const { return folder_ / "AZELO.INI"; }
  TempFolder folder_;
};

constexpr std::string_view kPositionOnly =
    "[azelo]\nlongdeg=  7\nlongmin=30\nlatdeg=52\nlatmin=31\natmodel=3\nlongew=E\nlatns=N\n"
    "timzon=  1\n";

TEST_F(DateZoneFileTest, AnOlderFileReadsAsBefore) {
  WriteBytes(path(), kPositionOnly);
  Settings s;
  ScriptedPrompter window;
  ASSERT_TRUE(ReadSettingsFile(path(), s, window));
  ReadDateZoneFile(path(), s, window);
  EXPECT_EQ(window.shown(), Shown{});
  EXPECT_EQ(s.LongitudeDegreesText, "7");
  EXPECT_EQ(s.TimeZoneText, "1");
  EXPECT_TRUE(static_cast<const DateZoneSettings&>(s) == DateZoneSettings{});
}

TEST_F(DateZoneFileTest, OkWritesTheNewKeysAndKeepsThePositionsKeys) {
  WriteBytes(path(), kPositionOnly);
  Settings s;
  s.Longitude = 7.5;
  ScriptedPrompter dialog;
  ASSERT_EQ(AcceptDateZone(s, {"2024", "Europe/Berlin", true, 3, 31}, dialog, path()),
            DialogOutcome::Close);
  EXPECT_EQ(dialog.shown(), Shown{});
  EXPECT_EQ(ReadBytes(path()),
            std::string(kPositionOnly) + "year=2024\ntzname=Europe/Berlin\nopentoday=1\n");

  // Read back: the new keys on their own, the position's as before.
  Settings back;
  ASSERT_TRUE(ReadSettingsFile(path(), back, dialog));
  ReadDateZoneFile(path(), back, dialog);
  EXPECT_EQ(dialog.shown(), Shown{});
  EXPECT_EQ(back.LatitudeDegreesText, "52");
  EXPECT_EQ(back.Year, 2024);
  EXPECT_EQ(back.YearText, "2024");
  EXPECT_EQ(back.ZoneName, "Europe/Berlin");
  EXPECT_TRUE(back.OpenAtToday);

  // Saving the position keeps the new keys; clearing the year and zone writes them empty.
  ASSERT_TRUE(WriteSettingsFile(path(), back));
  ASSERT_EQ(AcceptDateZone(back, {"", "", false, 3, 31}, dialog, path()), DialogOutcome::Close);
  Settings cleared;
  cleared.Year = 2000;
  cleared.ZoneName = "UTC";
  ReadDateZoneFile(path(), cleared, dialog);
  EXPECT_EQ(dialog.shown(), Shown{});
  EXPECT_TRUE(static_cast<const DateZoneSettings&>(cleared) == DateZoneSettings{});
}

TEST_F(DateZoneFileTest, TheNewKeysAloneLeaveThePositionAtItsDefaults) {
  WriteBytes(path(), "[azelo]\nyear=2024\ntzname=america/new_york\n");
  Settings s;
  ScriptedPrompter window;
  EXPECT_FALSE(ReadSettingsFile(path(), s, window));  // no longdeg: silently the defaults
  ReadDateZoneFile(path(), s, window);
  EXPECT_EQ(window.shown(), Shown{});
  EXPECT_EQ(s.Year, 2024);
  EXPECT_EQ(s.ZoneName, "America/New_York");
  EXPECT_FALSE(s.OpenAtToday);
}

TEST_F(DateZoneFileTest, ABadValueIsLeftOutWithOneMessage) {
  WriteBytes(path(),
             std::string(kPositionOnly) + "year=1900\ntzname=Nowhere/City\nopentoday=yes\n");
  Settings s;
  ScriptedPrompter window;
  ASSERT_TRUE(ReadSettingsFile(path(), s, window));
  ReadDateZoneFile(path(), s, window);
  EXPECT_EQ(window.shown(), Shown{kBadFileData});
  EXPECT_TRUE(static_cast<const DateZoneSettings&>(s) == DateZoneSettings{});
  EXPECT_EQ(s.LatitudeDegreesText, "52");  // the position's keys are not touched
}

TEST_F(DateZoneFileTest, AFailedWriteIsReportedAndTheValuesStayInForce) {
  std::filesystem::create_directory(path());  // a folder where the file should be
  Settings s;
  ScriptedPrompter dialog;
  ASSERT_EQ(AcceptDateZone(s, {"2024", "", false, 6, 21}, dialog, path()), DialogOutcome::Close);
  ASSERT_EQ(dialog.shown().size(), 1u);
  EXPECT_EQ(dialog.shown()[0].caption, "* OOPS ! *");
  EXPECT_EQ(dialog.shown()[0].text.rfind("Save Failed.\n" + path() + ": ", 0), 0u);
  EXPECT_EQ(s.Year, 2024);
}

}  // namespace
}  // namespace azelo
