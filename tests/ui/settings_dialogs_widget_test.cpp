#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/commands.hpp"
#include "resources/control_ids.hpp"
#include "settings/observer_position.hpp"
#include "settings/settings_file.hpp"
#include "settings/time_of_day.hpp"
#include "state/app_state.hpp"
#include "support/modal_driver.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_folder.hpp"
#include "ui/settings/date_zone_dialog.hpp"
#include "ui/settings/observer_position_dialog.hpp"
#include "ui/settings/time_of_day_dialog.hpp"

namespace azelo {
namespace {

using testing::ModalDriver;
using testing::ScriptedPrompter;
using testing::Shown;

// Answers the messages of every prompter it makes from one script, and notes who
// owned each message and whether that owner was still on screen.
class PrompterScript {
 public:
  explicit PrompterScript(std::deque<Answer> answers = {}) : answers_(std::move(answers)) {}

  PrompterFactory factory() {
    return [this](QWidget* owner) -> std::unique_ptr<Prompter> {
      return std::make_unique<Forwarding>(*this, owner);
    };
  }
  const Shown& shown() const { return answers_.shown(); }
  std::vector<QWidget*> owners;
  std::vector<bool> ownerVisible;

 private:
  class Forwarding : public Prompter {
   public:
    Forwarding(PrompterScript& script, QWidget* owner) : script_(script), owner_(owner) {}
    Answer ask(const Message& message) override {
      script_.owners.push_back(owner_);
      script_.ownerVisible.push_back(owner_->isVisible());
      return script_.answers_.ask(message);
    }

   private:
    PrompterScript& script_;
    QWidget* owner_;
  };
  ScriptedPrompter answers_;
};

ObserverBoxes Boxes(const ObserverPositionDialog& d) {
  return {d.text(105).toStdString(), d.text(106).toStdString(), d.text(109).toStdString(),
          d.text(102).toStdString(), d.text(103).toStdString(), d.text(108).toStdString(),
          d.text(112).toStdString()};
}

void ExpectSameBoxes(const ObserverBoxes& a, const ObserverBoxes& b) {
  EXPECT_EQ(a.latitudeDegrees, b.latitudeDegrees);
  EXPECT_EQ(a.latitudeMinutes, b.latitudeMinutes);
  EXPECT_EQ(a.latitudeHemisphere, b.latitudeHemisphere);
  EXPECT_EQ(a.longitudeDegrees, b.longitudeDegrees);
  EXPECT_EQ(a.longitudeMinutes, b.longitudeMinutes);
  EXPECT_EQ(a.longitudeHemisphere, b.longitudeHemisphere);
  EXPECT_EQ(a.timeZone, b.timeZone);
}

// Each box shows its own settings text: all seven differ, so a swapped id shows.
TEST(ObserverPositionDialog, OpensWithTheSettingsTexts) {
  AppState state;
  Settings& s = state.settings;
  s.LatitudeDegreesText = "45";
  s.LatitudeMinutesText = "30";
  s.LatitudeHemisphere = "S";
  s.LongitudeDegreesText = "170";
  s.LongitudeMinutesText = "15";
  s.LongitudeHemisphere = "E";
  s.TimeZoneText = "12";
  PrompterScript script;
  ObserverPositionDialog dialog(nullptr, state.settings, "unused.ini", script.factory());
  EXPECT_EQ(dialog.windowTitle(), "Observer Position");
  ExpectSameBoxes(Boxes(dialog), ObserverBoxesFromSettings(s));
  EXPECT_EQ(dialog.text(105), "45");
  EXPECT_EQ(dialog.text(102), "170");
}

TEST(ObserverPositionDialog, RefusedValueKeepsTheDialogOpen) {
  AppState state;
  const Settings before = state.settings;
  PrompterScript script;
  ObserverPositionDialog dialog(nullptr, state.settings, "unused.ini", script.factory());
  dialog.show();
  dialog.setText(105, "95");
  dialog.command(1);

  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_EQ(script.shown(),
            (Shown{{"Latitude must be between 0 and 90!", " Latitude Error ", Buttons::Ok}}));
  EXPECT_EQ(script.owners, std::vector<QWidget*>{&dialog});
  EXPECT_EQ(state.settings.Latitude, before.Latitude);
  EXPECT_EQ(state.settings.LatitudeDegreesText, before.LatitudeDegreesText);

  // Cancel after the refusal closes the dialog and keeps the old latitude.
  dialog.command(2);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 2);
  EXPECT_EQ(state.settings.Latitude, before.Latitude);
}

TEST(ObserverPositionDialog, AcceptedValuesCloseAndOfferToSave) {
  struct Case {
    Answer answer;
    bool saved;
  };
  for (const Case& c : {Case{Answer::No, false}, Case{Answer::Yes, true}}) {
    SCOPED_TRACE(c.saved ? "Yes" : "No");
    QTemporaryDir dir;
    const QString path = dir.filePath("AZELO.INI");
    AppState state;
    state.settings.SunriseStale = false;
    PrompterScript script({c.answer});
    ObserverPositionDialog dialog(nullptr, state.settings, path.toStdString(), script.factory());
    dialog.show();
    dialog.setText(105, "40");
    dialog.setText(106, "30");
    dialog.setText(109, "n");
    dialog.command(1);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_DOUBLE_EQ(state.settings.Latitude, 40.5);
    EXPECT_EQ(state.settings.LatitudeHemisphere, "N");
    EXPECT_TRUE(state.settings.SunriseStale);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, "Save new observer postion in AZELO.INI");
    // Asked by the dialog, after it has been told to end.
    EXPECT_EQ(script.owners, std::vector<QWidget*>{&dialog});
    EXPECT_EQ(script.ownerVisible, std::vector<bool>{false});
    EXPECT_EQ(QFile::exists(path), c.saved);
  }
}

// 69.5 degrees typed, saved: the next start reads 69.5 from the file, and its
// dialog shows the same position in whole degrees and minutes.
TEST(ObserverPositionDialog, AFractionOfADegreeIsKeptThroughTheSettingsFile) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("AZELO.INI").toStdString();
  AppState state;
  PrompterScript script({Answer::Yes});
  ObserverPositionDialog dialog(nullptr, state.settings, path, script.factory());
  dialog.show();
  dialog.setText(105, "69.5");
  dialog.setText(106, "0");
  dialog.command(1);
  ASSERT_FALSE(dialog.isVisible());
  EXPECT_DOUBLE_EQ(state.settings.Latitude, 69.5);

  AppState next;
  ScriptedPrompter quiet;
  ASSERT_TRUE(ReadSettingsFile(path, next.settings, quiet));
  ApplySettingsText(next.settings);
  EXPECT_DOUBLE_EQ(next.settings.Latitude, 69.5);
  PrompterScript none;
  ObserverPositionDialog reopened(nullptr, next.settings, path, none.factory());
  EXPECT_EQ(reopened.text(105), "69");
  EXPECT_EQ(reopened.text(106), "30");
  reopened.show();
  reopened.command(1);
  EXPECT_EQ(none.shown(), Shown{});  // nothing changed, nothing asked
  EXPECT_DOUBLE_EQ(next.settings.Latitude, 69.5);
}

TEST(ObserverPositionDialog, CancelLeavesTheSettingsAlone) {
  struct Case {
    const char* name;
    std::function<void(TemplateDialog&)> cancel;
  };
  const Case kCases[] = {
      {"command 2", [](TemplateDialog& d) { d.command(2); }},
      {"Escape", [](TemplateDialog& d) { QTest::keyClick(d.edit(105), Qt::Key_Escape); }},
      {"close box", [](TemplateDialog& d) { d.close(); }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    AppState state;
    const Settings before = state.settings;
    PrompterScript script;
    ObserverPositionDialog dialog(nullptr, state.settings, "unused.ini", script.factory());
    dialog.show();
    dialog.setText(105, "10");
    dialog.setText(102, "10");
    dialog.setText(108, "E");
    dialog.setText(112, "1");
    c.cancel(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(state.settings.Latitude, before.Latitude);
    EXPECT_EQ(state.settings.Longitude, before.Longitude);
    EXPECT_EQ(state.settings.TimeZone, before.TimeZone);
    EXPECT_EQ(state.settings.LongitudeHemisphere, before.LongitudeHemisphere);
    EXPECT_TRUE(script.shown().empty());
  }
}

TEST(ObserverPositionDialog, RunsModallyUntilOkIsAccepted) {
  AppState state;
  PrompterScript script({Answer::No});
  ModalDriver driver([](TemplateDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Observer Position");
    d.setText(105, "50");
    QTest::keyClick(d.edit(112), Qt::Key_Return);
  });
  RunObserverPositionDialog(nullptr, state.settings, "unused.ini", script.factory());
  EXPECT_TRUE(driver.acted());
  EXPECT_DOUBLE_EQ(state.settings.Latitude, 50 + 19.0 / 60);
}

TEST(TimeOfDayDialog, OpensWithTheSettingsTexts) {
  AppState state;
  Settings& s = state.settings;
  s.MonthText = " 3";
  s.DayText = "14";
  s.StartHourText = " 5";
  s.StopHourText = "18";
  s.IncrementText = "30";
  PrompterScript script;
  TimeOfDayDialog dialog(nullptr, state.settings, script.factory());
  EXPECT_EQ(dialog.windowTitle(), "Time of Day Data");
  const TimeOfDayBoxes expected = TimeOfDayBoxesFromSettings(s);
  EXPECT_EQ(dialog.text(101).toStdString(), expected.month);
  EXPECT_EQ(dialog.text(102).toStdString(), expected.day);
  EXPECT_EQ(dialog.text(103).toStdString(), expected.startHour);
  EXPECT_EQ(dialog.text(104).toStdString(), expected.stopHour);
  EXPECT_EQ(dialog.text(105).toStdString(), expected.increment);
  EXPECT_EQ(dialog.text(102), "14");
}

TEST(TimeOfDayDialog, OkClosesOnlyWhenTheValuesAreAccepted) {
  struct Case {
    const char* month;
    const char* day;
    bool closes;
    Shown shown;
  };
  const Case kCases[] = {
      {"13", "1", false, {{"Month ID > 12. Not Valid!", "ERROR !", Buttons::Ok}}},
      {"2", "29", false, {{"Not that many days in selected month!", "Error !", Buttons::Ok}}},
      {"3", "31", true, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.month) + "/" + c.day);
    AppState state;
    const Settings before = state.settings;
    PrompterScript script;
    TimeOfDayDialog dialog(nullptr, state.settings, script.factory());
    dialog.show();
    dialog.setText(101, c.month);
    dialog.setText(102, c.day);
    dialog.setText(103, "0");
    dialog.setText(104, "24");
    dialog.setText(105, "15");
    dialog.command(1);

    EXPECT_EQ(dialog.isVisible(), !c.closes);
    EXPECT_EQ(dialog.result(), c.closes ? 1 : 0);
    EXPECT_EQ(script.shown(), c.shown);
    if (c.closes) {
      EXPECT_EQ(state.settings.Month, 3);
      EXPECT_EQ(state.settings.Day, 31);
      EXPECT_EQ(state.settings.StartHour, 0);
      EXPECT_EQ(state.settings.StopHour, 24);
      EXPECT_EQ(state.settings.Increment, 15);
    } else {
      EXPECT_EQ(state.settings.Month, before.Month);
      EXPECT_EQ(state.settings.Day, before.Day);
      EXPECT_EQ(state.settings.StopHour, before.StopHour);
    }
  }
}

// Enter in a box runs the OK procedure although OK is not the default button.
TEST(TimeOfDayDialog, EnterAcceptsAndEscapeCancels) {
  AppState state;
  PrompterScript script;
  TimeOfDayDialog accepted(nullptr, state.settings, script.factory());
  accepted.show();
  accepted.setText(102, "4");
  QTest::keyClick(accepted.edit(102), Qt::Key_Return);
  EXPECT_FALSE(accepted.isVisible());
  EXPECT_EQ(state.settings.Day, 4);

  TimeOfDayDialog cancelled(nullptr, state.settings, script.factory());
  cancelled.show();
  cancelled.setText(102, "9");
  QTest::keyClick(cancelled.edit(102), Qt::Key_Escape);
  EXPECT_FALSE(cancelled.isVisible());
  EXPECT_EQ(state.settings.Day, 4);
  EXPECT_TRUE(script.shown().empty());
}

TEST(TimeOfDayDialog, RunsModallyUntilCancelled) {
  AppState state;
  const Settings before = state.settings;
  PrompterScript script;
  ModalDriver driver([](TemplateDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Time of Day Data");
    d.setText(101, "13");
    d.command(1);  // refused: stays open
    d.command(2);
  });
  RunTimeOfDayDialog(nullptr, state.settings, script.factory());
  EXPECT_TRUE(driver.acted());
  EXPECT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(state.settings.Month, before.Month);
}

// With a named zone the hours are its civil times, and the note says so.
TEST(TimeOfDayDialog, TheNoteNamesTheTimesTheHoursAre) {
  AppState state;
  PrompterScript script;
  TimeOfDayDialog standard(nullptr, state.settings, script.factory());
  EXPECT_EQ(standard.text(ctl::when::kNoteFirstLine),
            "NOTE: Use Your Local STANDARD times (NOT DAYLIGHT) for start ");
  EXPECT_EQ(standard.text(ctl::when::kNoteSecondLine),
            "and stop hours for the output position vs time tables.");
  state.settings.ZoneName = "Europe/Berlin";
  TimeOfDayDialog civil(nullptr, state.settings, script.factory());
  EXPECT_EQ(civil.text(ctl::when::kNoteFirstLine),
            "NOTE: Use the CIVIL times of the zone (WITH DAYLIGHT) for");
  EXPECT_EQ(civil.text(ctl::when::kNoteSecondLine), "start and stop hours (zone Europe/Berlin).");
}

// 2024-03-30T23:30Z (Python's datetime): 00:30 of 31 March in Berlin.
constexpr long long k20240330T2330Z = 1711841400;

TEST(DateZoneDialog, OpensWithTheSettingsAndTabsInTheirOrder) {
  AppState state;
  Settings& s = state.settings;
  s.Year = 2024;
  s.YearText = "2024";
  s.ZoneName = "Europe/Berlin";
  s.OpenAtToday = true;
  s.Month = 2;
  s.Day = 29;
  PrompterScript script;
  DateZoneDialog dialog(nullptr, s, "", script.factory());
  EXPECT_EQ(dialog.windowTitle(), "Date and Zone");
  EXPECT_EQ(dialog.text(ctl::datezone::kYear), "2024");
  EXPECT_EQ(dialog.text(ctl::datezone::kZone), "Europe/Berlin");
  EXPECT_TRUE(dialog.checked(ctl::datezone::kOpenAtToday));
  EXPECT_EQ(dialog.text(ctl::datezone::kDateLine), "Date: Feb 29 2024");
  // The date line follows the year box.
  dialog.setText(ctl::datezone::kYear, "");
  EXPECT_EQ(dialog.text(ctl::datezone::kDateLine), "Date: Feb 29 1995");

  // Year, Zone, Today, Open at today's date, OK, Cancel.
  dialog.show();
  QWidget* w = dialog.edit(ctl::datezone::kYear);
  EXPECT_EQ(dialog.focusWidget(), w);
  const std::vector<QWidget*> order = {dialog.edit(ctl::datezone::kZone),
                                       dialog.button(ctl::datezone::kToday),
                                       dialog.checkBox(ctl::datezone::kOpenAtToday),
                                       dialog.button(cmd::kOk), dialog.button(cmd::kCancel)};
  for (QWidget* next : order) {
    w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    EXPECT_EQ(w, next);
  }
}

TEST(DateZoneDialog, TodayThenOkSetsTheYearAndTheDateOfTimeOfDayData) {
  AppState state;
  state.settings.Longitude = 13.4;
  testing::TempFolder folder;
  PrompterScript script;
  DateZoneDialog dialog(nullptr, state.settings, folder / "AZELO.INI", script.factory(),
                        [] { return k20240330T2330Z; });
  dialog.show();
  dialog.setText(ctl::datezone::kZone, "Europe/Berlin");
  dialog.command(ctl::datezone::kToday);
  EXPECT_EQ(dialog.text(ctl::datezone::kYear), "2024");
  EXPECT_EQ(dialog.text(ctl::datezone::kDateLine), "Date: Mar 31 2024");
  EXPECT_EQ(state.settings.Month, 6);  // nothing is in force before OK
  dialog.checkBox(ctl::datezone::kOpenAtToday)->click();
  dialog.command(cmd::kOk);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(script.shown().empty());
  const Settings& s = state.settings;
  EXPECT_EQ(s.Year, 2024);
  EXPECT_EQ(s.ZoneName, "Europe/Berlin");
  EXPECT_TRUE(s.OpenAtToday);
  EXPECT_EQ(s.Month, 3);
  EXPECT_EQ(s.Day, 31);
  EXPECT_EQ(testing::ReadBytes(folder / "AZELO.INI"),
            "[azelo]\nyear=2024\ntzname=Europe/Berlin\nopentoday=1\n");
}

TEST(DateZoneDialog, RefusedValuesKeepItOpenAndCancelChangesNothing) {
  AppState state;
  const Settings before = state.settings;
  PrompterScript script;
  ModalDriver driver([](TemplateDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Date and Zone");
    d.setText(ctl::datezone::kYear, "1900");
    d.command(cmd::kOk);  // refused: stays open
    d.setText(ctl::datezone::kYear, "2024");
    d.setText(ctl::datezone::kZone, "Europe/Nowhere");
    d.command(cmd::kOk);               // refused
    d.command(ctl::datezone::kToday);  // the same zone refused
    QTest::keyClick(d.edit(ctl::datezone::kYear), Qt::Key_Escape);
  });
  RunDateZoneDialog(nullptr, state.settings, "", script.factory());
  EXPECT_TRUE(driver.acted());
  ASSERT_EQ(script.shown().size(), 3u);
  EXPECT_EQ(script.shown()[0].text, "Year must be 1901 to 2099!");
  EXPECT_EQ(script.shown()[1].caption, " INPUT DATA ERROR !");
  EXPECT_EQ(script.shown()[2], script.shown()[1]);
  EXPECT_TRUE(state.settings == before);
}

}  // namespace
}  // namespace azelo
