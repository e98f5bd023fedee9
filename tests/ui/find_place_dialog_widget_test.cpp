#include <gtest/gtest.h>

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "places_geonames/geonames_place_index.hpp"
#include "state/app_state.hpp"
#include "state/init_settings.hpp"
#include "support/scripted_prompter.hpp"
#include "ui/settings/find_place_dialog.hpp"
#include "ui/settings/observer_position_dialog.hpp"
#include "worksheet/run_table.hpp"

namespace azelo {
namespace {

using testing::ScriptedPrompter;
using testing::Shown;

// One script of answers for every prompter made from it; notes whether the owner
// of each message was still on screen.
class Script {
 public:
  explicit Script(std::deque<Answer> answers = {}) : answers_(std::move(answers)) {}
  PrompterFactory factory() {
    return [this](QWidget* owner) -> std::unique_ptr<Prompter> {
      return std::make_unique<Forwarding>(*this, owner);
    };
  }
  const Shown& shown() const { return answers_.shown(); }
  std::vector<bool> ownerVisible;

 private:
  class Forwarding : public Prompter {
   public:
    Forwarding(Script& script, QWidget* owner) : script_(script), owner_(owner) {}
    Answer ask(const Message& m) override {
      script_.ownerVisible.push_back(owner_->isVisible());
      return script_.answers_.ask(m);
    }

   private:
    Script& script_;
    QWidget* owner_;
  };
  ScriptedPrompter answers_;
};

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Typed {
  const char* latitudeDegrees;
  const char* latitudeMinutes;
  const char* latitudeLetter;
  const char* longitudeDegrees;
  const char* longitudeMinutes;
  const char* longitudeLetter;
  const char* zone;
};

// The observer dialog after the user typed these values and pressed OK.
void TypeIntoObserverDialog(const Typed& t, Settings& settings, const std::string& path,
                            Script& script) {
  ObserverPositionDialog d(nullptr, settings, path, script.factory());
  d.show();
  d.setText(105, t.latitudeDegrees);
  d.setText(106, t.latitudeMinutes);
  d.setText(109, t.latitudeLetter);
  d.setText(102, t.longitudeDegrees);
  d.setText(103, t.longitudeMinutes);
  d.setText(108, t.longitudeLetter);
  d.setText(112, t.zone);
  d.command(1);
  EXPECT_EQ(d.result(), 1);
}

// Typing a name and Enter leaves the settings, the messages and the saved file just
// as the observer dialog leaves them for the same values typed by hand. The
// positions are GeoNames' (rounded to the minute); the zones' standard offsets are
// those of Python's zoneinfo (Europe/Oslo +1, Asia/Kathmandu +5:45,
// America/Sao_Paulo -3).
TEST(FindPlaceDialog, EnterFillsThePositionAsTheObserverDialogWould) {
  struct Case {
    const char* query;
    Typed typed;
    double latitude, longitude, zone;
    const char* zoneName;  // the place's named zone, which fills the Date and Zone's zone
  };
  const Case kCases[] = {
      {"Tromso",
       {"69", "39", "N", "18", "57", "E", "1"},
       69 + 39 / 60.0,
       18 + 57 / 60.0,
       1,
       "Europe/Oslo"},
      {"kathmandu",
       {"27", "42", "N", "85", "19", "E", "5.75"},
       27 + 42 / 60.0,
       85 + 19 / 60.0,
       5.75,
       "Asia/Kathmandu"},
      {"São Paulo",
       {"23", "33", "S", "46", "38", "W", "-3"},
       -(23 + 33 / 60.0),
       -(46 + 38 / 60.0),
       -3,
       "America/Sao_Paulo"},
  };
  for (const Case& c : kCases) {
    for (const Answer save : {Answer::Yes, Answer::No}) {
      SCOPED_TRACE(std::string(c.query) + (save == Answer::Yes ? " saved" : " not saved"));
      QTemporaryDir dir;
      const QString foundPath = dir.filePath("found/AZELO.INI");
      const QString typedPath = dir.filePath("typed/AZELO.INI");
      ASSERT_TRUE(QDir(dir.path()).mkpath("found") && QDir(dir.path()).mkpath("typed"));

      AppState found;
      found.settings.SunriseStale = false;
      Script foundScript({save});
      FindPlaceDialog dialog(nullptr, found.settings, foundPath.toStdString(),
                             foundScript.factory(), SharedGeonamesPlaceIndex());
      dialog.show();
      dialog.searchBox()->insert(QString::fromUtf8(c.query));  // QTest types ASCII only
      ASSERT_FALSE(dialog.matches().empty());
      QTest::keyClick(dialog.searchBox(), Qt::Key_Return);
      EXPECT_FALSE(dialog.isVisible());
      EXPECT_EQ(dialog.result(), QDialog::Accepted);

      AppState typed;
      typed.settings.SunriseStale = false;
      Script typedScript({save});
      TypeIntoObserverDialog(c.typed, typed.settings, typedPath.toStdString(), typedScript);

      // As typed, and the place's named zone besides.
      EXPECT_EQ(found.settings.ZoneName, c.zoneName);
      Settings withoutZone = found.settings;
      withoutZone.ZoneName.clear();
      EXPECT_TRUE(withoutZone == typed.settings);
      EXPECT_NEAR(found.settings.Latitude, c.latitude, 1e-9);
      EXPECT_NEAR(found.settings.Longitude, c.longitude, 1e-9);
      EXPECT_EQ(found.settings.TimeZone, c.zone);
      EXPECT_TRUE(found.settings.SunriseStale);
      EXPECT_EQ(foundScript.shown(), typedScript.shown());
      ASSERT_EQ(foundScript.shown().size(), 1u);
      EXPECT_EQ(foundScript.shown()[0].text, "Save new observer postion in AZELO.INI");
      // Asked after the dialog has gone, as the observer dialog asks it.
      EXPECT_EQ(foundScript.ownerVisible, std::vector<bool>{false});
      EXPECT_EQ(QFile::exists(foundPath), save == Answer::Yes);
      // The zone is saved with the position.
      const QByteArray zoneKeys =
          save == Answer::Yes ? QByteArray("year=\ntzname=") + c.zoneName + "\nopentoday=0\n"
                              : QByteArray();
      EXPECT_EQ(FileBytes(foundPath), FileBytes(typedPath) + zoneKeys);
    }
  }
}

// Found by name, Tromsø's position shows in the Run's parameter line as it would
// typed by hand: 69°39' N, 18°57' E, one decimal.
TEST(FindPlaceDialog, TromsoShowsInTheRun) {
  AppState state;
  Script script({Answer::No});
  FindPlaceDialog dialog(nullptr, state.settings, "unused.ini", script.factory(),
                         SharedGeonamesPlaceIndex());
  dialog.show();
  QTest::keyClicks(dialog.searchBox(), "Tromso");
  QTest::keyClick(dialog.searchBox(), Qt::Key_Return);
  state.DataFilePath = AZELO_SOURCE_DIR "/data/AZELO.DTA";
  ScriptedPrompter window;
  BuildRunTable(state.settings, state.radianceData(), state.worksheet(), window);
  std::vector<std::string> fields;
  for (const WorksheetLine& line : state.lines) {
    for (const std::string& f : line.fields) fields.push_back(f);
  }
  EXPECT_NE(std::find(fields.begin(), fields.end(), " 69.7 N"), fields.end());
  EXPECT_NE(std::find(fields.begin(), fields.end(), " 18.9 E"), fields.end());
}

// The list follows the typing; Enter takes the selected row, a double click its
// row, and with nothing selected the first. "Berlin" lists Berlin, Germany first,
// New Berlin (Wisconsin, 42°59' N 88°07' W, America/Chicago: -6) after it.
TEST(FindPlaceDialog, TakesTheSelectedOrTheFirstMatch) {
  enum class Take { EnterFirst, EnterSelected, DoubleClick };
  struct Case {
    const char* name;
    Take take;
    double latitude;
    double zone;
  };
  const Case kCases[] = {
      {"Enter, none selected", Take::EnterFirst, 52 + 31 / 60.0, 1},
      {"Enter on the second", Take::EnterSelected, 42 + 59 / 60.0, -6},
      {"double click on the second", Take::DoubleClick, 42 + 59 / 60.0, -6},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    AppState state;
    Script script({Answer::No});
    FindPlaceDialog dialog(nullptr, state.settings, "unused.ini", script.factory(),
                           SharedGeonamesPlaceIndex());
    dialog.show();
    QTest::keyClicks(dialog.searchBox(), "Berl");
    const int whileTyping = dialog.matchList()->topLevelItemCount();
    QTest::keyClicks(dialog.searchBox(), "in");
    QTreeWidget& list = *dialog.matchList();
    ASSERT_GE(list.topLevelItemCount(), 2);
    EXPECT_GT(whileTyping, list.topLevelItemCount());
    EXPECT_EQ(list.topLevelItem(0)->text(0), "Berlin");
    EXPECT_EQ(list.topLevelItem(0)->text(2), "Germany");
    EXPECT_EQ(list.topLevelItem(1)->text(0), "New Berlin");
    EXPECT_EQ(list.topLevelItem(1)->text(3), "42°59' N  88°07' W");

    if (c.take == Take::EnterFirst) {
      QTest::keyClick(dialog.searchBox(), Qt::Key_Enter);
    } else if (c.take == Take::EnterSelected) {
      list.setFocus();
      list.setCurrentItem(list.topLevelItem(1));
      QTest::keyClick(&list, Qt::Key_Return);
    } else {
      const QRect row = list.visualItemRect(list.topLevelItem(1));
      QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
      QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row.center());
    }
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_NEAR(state.settings.Latitude, c.latitude, 1e-9);
    EXPECT_EQ(state.settings.TimeZone, c.zone);
    // One OK: one save question.
    EXPECT_EQ(script.shown().size(), 1u);
  }
}

// A zone with a fraction of an hour, found by name or typed, is saved as it is in
// force: the next start reads the same zone, the observer dialog shows it, and its
// OK with nothing edited changes nothing and asks nothing. Standard offsets from
// Python's zoneinfo: Asia/Kathmandu +5:45, Asia/Kolkata +5:30, America/St_Johns
// -3:30.
TEST(FindPlaceDialog, FractionalZoneSurvivesTheSaveAndTheNextStart) {
  struct Case {
    const char* name;
    const char* query;  // found by name; typed when empty
    Typed typed;
    double zone;
    const char* zoneText;
  };
  const Case kCases[] = {
      {"Kathmandu found", "kathmandu", {}, 5.75, "5.75"},
      {"Delhi typed", "", {"28", "39", "N", "77", "13", "E", "5.5"}, 5.5, "5.5"},
      {"St. John's typed", "", {"47", "34", "N", "52", "43", "W", "-3.5"}, -3.5, "-3.5"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const std::string path = dir.filePath("AZELO.INI").toStdString();

    AppState first;
    Script saveScript({Answer::Yes});
    if (*c.query) {
      FindPlaceDialog dialog(nullptr, first.settings, path, saveScript.factory(),
                             SharedGeonamesPlaceIndex());
      dialog.show();
      dialog.searchBox()->insert(QString::fromUtf8(c.query));
      QTest::keyClick(dialog.searchBox(), Qt::Key_Return);
      EXPECT_FALSE(dialog.isVisible());
    } else {
      TypeIntoObserverDialog(c.typed, first.settings, path, saveScript);
    }
    ASSERT_EQ(first.settings.TimeZone, c.zone);
    ASSERT_EQ(saveScript.shown().size(), 1u);
    EXPECT_TRUE(FileBytes(QString::fromStdString(path))
                    .contains(QByteArray("timzon=") + QByteArray(c.zoneText) + '\n'));

    AppState next;
    ScriptedPrompter mainWindow;
    ASSERT_TRUE(InitSettings(next, {path, AZELO_SOURCE_DIR "/data"}, mainWindow));
    EXPECT_TRUE(mainWindow.shown().empty());
    EXPECT_EQ(next.settings.TimeZone, c.zone);
    EXPECT_EQ(next.settings.ZoneName, *c.query ? "Asia/Kathmandu" : "");

    Script untouched;
    ObserverPositionDialog observer(nullptr, next.settings, path, untouched.factory());
    observer.show();
    EXPECT_EQ(observer.text(112), c.zoneText);
    observer.command(1);
    EXPECT_FALSE(observer.isVisible());
    EXPECT_TRUE(untouched.shown().empty());
    EXPECT_EQ(next.settings.TimeZone, c.zone);
  }
}

// Escape, Cancel and Enter with no match leave the settings and the file alone.
TEST(FindPlaceDialog, EscapeAndNoMatchChangeNothing) {
  for (const bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "Escape" : "no match");
    AppState state;
    const Settings before = state.settings;
    Script script;
    FindPlaceDialog dialog(nullptr, state.settings, "unused.ini", script.factory(),
                           SharedGeonamesPlaceIndex());
    dialog.show();
    QTest::keyClicks(dialog.searchBox(), escape ? "Tromso" : "Xyzzyq");
    QTest::keyClick(dialog.searchBox(), escape ? Qt::Key_Escape : Qt::Key_Return);
    EXPECT_EQ(dialog.isVisible(), !escape);
    EXPECT_EQ(dialog.matchList()->topLevelItemCount(), escape ? 1 : 0);
    EXPECT_TRUE(state.settings == before);
    EXPECT_TRUE(script.shown().empty());
  }
}

// A zone beyond the typed zone's range, found by name, is taken as the zone database
// has it: Apia keeps Samoa's time, UTC+13, Kiritimati UTC+14, Nuku'alofa UTC+13
// (Python's zoneinfo: Pacific/Apia, Pacific/Kiritimati, Pacific/Tongatapu); only the
// save question is asked. Typed into the observer dialog, the same +13 is still
// refused with that dialog's message.
TEST(FindPlaceDialog, TakesAZoneBeyondTheTypedRange) {
  struct Case {
    const char* query;
    double zone;
  };
  for (const Case& c : {Case{"Apia", 13}, Case{"Kiritimati", 14}, Case{"Nuku'alofa", 13}}) {
    SCOPED_TRACE(c.query);
    AppState state;
    Script script({Answer::No});
    FindPlaceDialog dialog(nullptr, state.settings, "unused.ini", script.factory(),
                           SharedGeonamesPlaceIndex());
    dialog.show();
    dialog.searchBox()->insert(QString::fromUtf8(c.query));
    QTest::keyClick(dialog.searchBox(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(state.settings.TimeZone, c.zone);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, "Save new observer postion in AZELO.INI");
    // The Run takes the zone as it is: no message, a complete table.
    state.DataFilePath = AZELO_SOURCE_DIR "/data/AZELO.DTA";
    ScriptedPrompter window;
    BuildRunTable(state.settings, state.radianceData(), state.worksheet(), window);
    EXPECT_TRUE(window.shown().empty());
    EXPECT_TRUE(state.RunComplete);
  }

  AppState typed;
  const Settings before = typed.settings;
  Script typedScript;
  ObserverPositionDialog observer(nullptr, typed.settings, "unused.ini", typedScript.factory());
  observer.show();
  for (const auto& [id, text] : {std::pair{105, "13"},
                                 {106, "50"},
                                 {109, "S"},
                                 {102, "171"},
                                 {103, "46"},
                                 {108, "W"},
                                 {112, "13"}}) {
    observer.setText(id, text);
  }
  observer.command(1);
  EXPECT_TRUE(observer.isVisible());
  EXPECT_TRUE(typed.settings == before);
  ASSERT_FALSE(typedScript.shown().empty());
  EXPECT_EQ(typedScript.shown()[0].text, "Time zone should be in range -11 to +12!");
}

// A name that finds nothing says so in the dialog; a match clears the line again.
// The population shows beside each place (two Springfields told apart).
TEST(FindPlaceDialog, SaysWhenNothingMatchesAndShowsThePopulation) {
  AppState state;
  Script script;
  FindPlaceDialog dialog(nullptr, state.settings, "unused.ini", script.factory(),
                         SharedGeonamesPlaceIndex());
  dialog.resize(920, 420);  // its width on a large screen, whatever the test screen's
  dialog.show();
  QTest::keyClicks(dialog.searchBox(), "Xyzzyq");
  EXPECT_TRUE(dialog.statusLine()->isVisible());
  EXPECT_EQ(dialog.statusLine()->text(), "No place matches 'Xyzzyq'.");
  EXPECT_EQ(dialog.matchList()->topLevelItemCount(), 0);

  dialog.searchBox()->clear();
  EXPECT_FALSE(dialog.statusLine()->isVisible());
  QTest::keyClicks(dialog.searchBox(), "Springfield");
  EXPECT_FALSE(dialog.statusLine()->isVisible());
  const QTreeWidget& list = *dialog.matchList();
  ASSERT_GE(list.topLevelItemCount(), 2);
  EXPECT_EQ(list.headerItem()->text(5), "Population");
  // The state capital first, then the larger Springfields.
  EXPECT_EQ(list.topLevelItem(0)->text(1), "Illinois");
  EXPECT_EQ(list.topLevelItem(0)->text(5), QLocale().toString(116565));
  EXPECT_EQ(list.topLevelItem(1)->text(1), "Missouri");
  EXPECT_EQ(list.topLevelItem(1)->text(5), QLocale().toString(166810));
  // Every column as wide as its text where the room allows: the country is not cut.
  const int countryText = list.fontMetrics().horizontalAdvance("United States of America");
  EXPECT_GE(list.header()->sectionSize(2), countryText);
}

// On a screen narrower than the dialog's own width (640 x 480, 800 x 600) it opens
// within the screen, its buttons in reach.
TEST(FindPlaceDialog, OpensWithinTheScreen) {
  AppState state;
  Script script;
  FindPlaceDialog dialog(nullptr, state.settings, "unused.ini", script.factory(),
                         SharedGeonamesPlaceIndex());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const QRect screen = dialog.screen()->availableGeometry();
  EXPECT_LE(dialog.frameGeometry().width(), screen.width());
  for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
    SCOPED_TRACE(button->text().toStdString());
    const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
    EXPECT_TRUE(screen.contains(shown));
  }
}

// The same text finds the same city whatever the desktop's language: under German
// the list shows "Wien", and "Vienna" still finds it first, as the command line
// does (its English name is one of its own).
TEST(FindPlaceDialog, FindsTheEnglishNameUnderAnotherLanguage) {
  const std::string previous = std::setlocale(LC_MESSAGES, nullptr);
  if (!std::setlocale(LC_MESSAGES, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
  const char* language = std::getenv("LANGUAGE");
  const std::string savedLanguage = language ? language : "";
  unsetenv("LANGUAGE");
  const GeonamesSources sources = GeonamesSources::System();
  const std::unique_ptr<PlaceIndex> german =
      OpenCachedPlaceIndex(PlaceIndexCachePath(), GeonamesSourceStamp(sources),
                           [&] { return MakeGeonamesPlaceIndex(sources); });
  std::setlocale(LC_MESSAGES, previous.c_str());
  if (language) setenv("LANGUAGE", savedLanguage.c_str(), 1);

  for (const PlaceIndex* index :
       std::vector<const PlaceIndex*>{german.get(), &SharedGeonamesPlaceIndex()}) {
    AppState state;
    Script script({Answer::No});
    FindPlaceDialog dialog(nullptr, state.settings, "unused.ini", script.factory(), *index);
    dialog.show();
    QTest::keyClicks(dialog.searchBox(), "Vienna");
    ASSERT_GE(dialog.matches().size(), 2u);
    EXPECT_EQ(dialog.matches()[0].countryCode, "AT");
    EXPECT_EQ(dialog.matches()[0].zone, "Europe/Vienna");
    EXPECT_EQ(dialog.matches()[1].state, "Virginia");
  }
  EXPECT_EQ(german->find("Vienna").front().name, "Wien");
  EXPECT_EQ(german->find("Vienna").front().country, "Österreich");
  EXPECT_EQ(german->find("Wien").front().name, "Wien");
}

}  // namespace
}  // namespace azelo
