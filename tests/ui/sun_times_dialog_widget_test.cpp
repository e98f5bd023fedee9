#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>

#include "resources/commands.hpp"
#include "resources/control_ids.hpp"
#include "settings/settings.hpp"
#include "state/app_state.hpp"
#include "support/modal_driver.hpp"
#include "ui/solar/sun_times_dialog.hpp"
#include "ui/worksheet/worksheet_window.hpp"

namespace azelo {
namespace {

using testing::ModalDriver;
namespace id = ctl::suntimes;

struct Seen {
  QString caption;
  std::map<int, QString> texts;
};

constexpr int kBoxIds[] = {id::kSunrise,          id::kSunset,           id::kCivilDawn,
                           id::kCivilDusk,        id::kNauticalDawn,     id::kNauticalDusk,
                           id::kAstronomicalDawn, id::kAstronomicalDusk, id::kSolarNoon,
                           id::kNoonElevation,    id::kDayLength,        id::kGoldenMorning,
                           id::kGoldenEvening,    id::kBlueMorning,      id::kBlueEvening};

// Runs the dialog for the settings; when it comes up, notes what it shows and
// presses "&Ok".
std::optional<Seen> RunAndRead(const Settings& settings) {
  std::optional<Seen> seen;
  ModalDriver driver([&](TemplateDialog& dialog) {
    Seen s{dialog.windowTitle(), {}};
    s.texts[id::kDateLine] = dialog.text(id::kDateLine);
    s.texts[id::kNextLine] = dialog.text(id::kNextLine);
    for (int box : kBoxIds) s.texts[box] = dialog.text(box);
    seen = s;
    dialog.command(cmd::kOk);
  });
  RunSunTimesDialog(nullptr, settings);
  return seen;
}

Settings Tromso(std::int16_t month, std::int16_t day) {
  Settings s;
  s.Latitude = 69.65;
  s.Longitude = 18.96;
  s.TimeZone = 1;
  s.Month = month;
  s.Day = day;
  return s;
}

TEST(SunTimesDialog, ShowsTheDefaultObserversDay) {
  const Settings settings;  // June 21, 32.32 N, 106.78 W, zone -7
  const std::optional<Seen> seen = RunAndRead(settings);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->caption, "Sun Times for current observer position");
  const std::map<int, QString> expected = {
      {id::kDateLine, "Jun 21 1995, local standard time (zone -7)"},
      {id::kSunrise, "05:01"},
      {id::kSunset, "19:17"},
      {id::kCivilDawn, "04:32"},
      {id::kCivilDusk, "19:45"},
      {id::kNauticalDawn, "03:57"},
      {id::kNauticalDusk, "20:20"},
      {id::kAstronomicalDawn, "03:20"},
      {id::kAstronomicalDusk, "20:58"},
      {id::kSolarNoon, "12:09"},
      {id::kNoonElevation, "81.1"},
      {id::kDayLength, "14:16"},
      // Golden hour from -4 to +6 deg, blue hour from -6 to -4 deg of the sun's centre.
      {id::kGoldenMorning, "04:43-05:37"},
      {id::kGoldenEvening, "18:41-19:34"},
      {id::kBlueMorning, "04:32-04:43"},
      {id::kBlueEvening, "19:34-19:45"},
      {id::kNextLine, ""},
  };
  EXPECT_EQ(seen->texts, expected);
}

TEST(SunTimesDialog, SaysWhichWayTheSunStaysWithoutAMessage) {
  struct Case {
    const char* label;
    Settings settings;
    QString sunrise, civilDawn, dayLength;
  };
  const Case kCases[] = {
      {"midnight sun", Tromso(6, 21), "up all day", "up all day", "24:00"},
      {"polar night, twilight at noon", Tromso(12, 21), "down all day", "09:31", "00:00"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    const std::optional<Seen> seen = RunAndRead(c.settings);
    ASSERT_TRUE(seen);  // shown, not replaced by the Sunrise command's message
    EXPECT_EQ(seen->texts.at(id::kSunrise), c.sunrise);
    EXPECT_EQ(seen->texts.at(id::kSunset), c.sunrise);
    EXPECT_EQ(seen->texts.at(id::kCivilDawn), c.civilDawn);
    EXPECT_EQ(seen->texts.at(id::kDayLength), c.dayLength);
  }
}

TEST(SunTimesDialog, NamesTheNextDateOfACrossingThatDoesNotHappen) {
  // Tromso's polar night of 1995: the sun rises again on January 15 of 1996
  // (python3-ephem, sun's centre at -0.8333 deg: about 11:35 in zone +1); golden
  // light lasts from -4 deg to noon, as the sun climbs no higher than -3.1 deg.
  const std::optional<Seen> seen = RunAndRead(Tromso(12, 21));
  ASSERT_TRUE(seen);
  EXPECT_TRUE(seen->texts.at(id::kNextLine).startsWith("Next: sunrise 1996-01-1"))
      << seen->texts.at(id::kNextLine).toStdString();
  EXPECT_TRUE(seen->texts.at(id::kNextLine).contains(", sunset 1996-01-1"));
  EXPECT_TRUE(seen->texts.at(id::kGoldenMorning).contains("-11:"))
      << seen->texts.at(id::kGoldenMorning).toStdString();
  // The midnight sun: every crossing is missing; the golden hour is not.
  const std::optional<Seen> summer = RunAndRead(Tromso(6, 21));
  ASSERT_TRUE(summer);
  EXPECT_TRUE(summer->texts.at(id::kNextLine).startsWith("Next: sunrise 1995-07-2"))
      << summer->texts.at(id::kNextLine).toStdString();
  EXPECT_EQ(summer->texts.at(id::kBlueMorning), "up all day");
  if (const char* dir = std::getenv("AZELO_DIALOG_PNG_DIR")) {
    for (const auto& [name, settings] :
         {std::pair{"polar night", Tromso(12, 21)}, std::pair{"midnight sun", Tromso(6, 21)},
          std::pair{"default", Settings{}}}) {
      SunTimesDialog dialog(nullptr, PrepareSunTimesReport(settings));
      dialog.show();
      dialog.grab().save(QString::fromUtf8(dir) + "/sun times " + name + ".png");
    }
  }
}

TEST(SunTimesDialog, AnUnsetZoneIsEstimatedFromTheLongitude) {
  Settings settings;
  settings.TimeZone = kTimeZoneNotSet;
  const std::optional<Seen> seen = RunAndRead(settings);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->texts.at(id::kDateLine), "Jun 21 1995, local standard time (zone -7)");
  EXPECT_EQ(seen->texts.at(id::kSunrise), "05:01");
}

// The longest texts a box or label can hold fit without clipping at the dialog's
// font, and the boxes take no typing.
TEST(SunTimesDialog, EveryTextFitsItsBoxAndBoxesAreReadOnly) {
  SunTimesReport report;
  report.dateLine = "Sep 30 1995, local standard time (zone +12)";
  report.texts.sunrise = "down all day";
  report.texts.goldenMorning = "-00:59-24:59";
  // The longest next line: all eight crossings of the midnight sun.
  report.nextLine =
      "Next: sunrise 1995-07-26 00:42, sunset 1995-07-25 23:37, civil dawn 1995-08-09 00:04, "
      "civil dusk 1995-08-08 23:56, nautical dawn 1995-08-25 00:01, nautical dusk 1995-08-24 "
      "23:58, astronomical dawn 1995-09-10 00:00, astronomical dusk 1995-09-09 23:59";
  SunTimesDialog dialog(nullptr, report);
  dialog.show();
  for (int box : kBoxIds) {
    SCOPED_TRACE(box);
    QLineEdit* e = dialog.edit(box);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isReadOnly());
    QStyleOptionFrame option;
    option.initFrom(e);
    const QRect inside = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e);
    EXPECT_LE(e->fontMetrics().horizontalAdvance("down all day"), inside.width());
    EXPECT_LE(e->fontMetrics().horizontalAdvance("-00:59-24:59"), inside.width());
  }
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    SCOPED_TRACE(label->text().toStdString());
    if (label->wordWrap() && label->text().size() > 60) {
      EXPECT_LE(label->heightForWidth(label->width()), label->height());
    } else {
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text().remove('&')), label->width());
    }
  }
  QTest::keyClick(dialog.edit(id::kSunrise), Qt::Key_A);
  EXPECT_EQ(dialog.text(id::kSunrise), "down all day");
}

TEST(SunTimesDialog, TheMainWindowsCommandShowsItOverTheWindowAndLeavesSunriseAlone) {
  AppState state;
  WorksheetWindow window(state, WorksheetWindowOptions{});
  QString caption;
  QWidget* parent = nullptr;
  ModalDriver driver([&](TemplateDialog& dialog) {
    caption = dialog.windowTitle();
    parent = dialog.parentWidget();
    dialog.command(cmd::kOk);
  });
  window.command(cmd::kSunTimes);
  EXPECT_EQ(caption, "Sun Times for current observer position");
  EXPECT_EQ(parent, &window);
  // The Sunrise command's results and their staleness are its own.
  EXPECT_TRUE(state.settings.SunriseStale);
}

TEST(SunTimesDialog, OkEnterAndEscapeEndIt) {
  struct Case {
    const char* name;
    std::function<void(SunTimesDialog&)> press;
    int result;
  };
  const Case kCases[] = {
      {"Ok", [](SunTimesDialog& d) { QTest::mouseClick(d.button(cmd::kOk), Qt::LeftButton); }, 1},
      {"Enter", [](SunTimesDialog& d) { QTest::keyClick(d.edit(id::kSunset), Qt::Key_Return); }, 1},
      {"Escape", [](SunTimesDialog& d) { QTest::keyClick(d.edit(id::kSunset), Qt::Key_Escape); },
       2},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    SunTimesDialog dialog(nullptr, SunTimesReport{});
    ModalDriver driver([&](TemplateDialog&) { c.press(dialog); });
    EXPECT_EQ(dialog.exec(), c.result);
  }
}

}  // namespace
}  // namespace azelo
