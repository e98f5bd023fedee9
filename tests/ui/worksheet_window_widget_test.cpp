#include "ui/worksheet/worksheet_window.hpp"

#include "ui/graphs/graph_command.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <deque>
#include <filesystem>

#include "output/table_csv.hpp"
#include "resources/commands.hpp"
#include "settings/atmosphere.hpp"
#include "support/poppler.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_folder.hpp"
#include "ui/graphs/sun_path_window.hpp"
#include "ui/platform/menu_builder.hpp"

namespace azelo {
namespace {

namespace fs = std::filesystem;
using testing::ForwardingPrompter;
using testing::ScriptedPrompter;
using testing::Shown;
using testing::WriteBytes;

// Answers the "File Save As" dialog from a script; nullopt cancels it.
class ScriptedChooser : public FileChooser {
 public:
  explicit ScriptedChooser(std::deque<std::optional<std::string>>& script) : script_(script) {}
  std::optional<std::string> chooseSaveFile() override {
    if (script_.empty()) return std::nullopt;
    auto next = script_.front();
    script_.pop_front();
    return next;
  }

 private:
  std::deque<std::optional<std::string>>& script_;
};

QStringList Texts(const QList<QAction*>& actions) {
  QStringList texts;
  for (QAction* a : actions) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return texts;
}

TEST(MenuResource, BuildsTheWholeBarInOrderWithItsCommands) {
  QMenuBar bar;
  std::vector<int> dispatched;
  const MenuResource* menu = FindMenuResource("azelo");
  ASSERT_NE(menu, nullptr);
  BuildMenuBar(bar, *menu, [&](int id) { dispatched.push_back(id); });

  EXPECT_EQ(Texts(bar.actions()),
            (QStringList{"&File", "&Control Data", "&Run", "Su&nrise", "Sun &Times", "&UV Index",
                         "R&eset", "&Graph", "&Help"}));
  struct Popup {
    int position;
    QStringList texts;
  };
  const Popup kPopups[] = {
      {0,
       {"&New", "Save&As", "&Copy", "&Export CSV...", "-", "&Print", "Print to P&DF...", "-",
        "E&xit"}},
      {1,
       {"&Observer Position Data...", "Find &Place...", "&Time of Day Data", "&Date and Zone...",
        "&Atmospheric model"}},
      {7, {"&Az and Elev vs time", "&Intensities vs time", "&UV Index vs time", "Sun &Path"}},
      {8,
       {"&Startup info", "&File info", "&Graph info", "&Reset info", "Su&nrise info",
        "&Time Zone info", "&Intensity info", "&Print info", "S&un Times info", "U&V Index info",
        "Find P&lace info", "Atm&osphere info", "Sun Pat&h info", "&Date and Zone info", "-",
        "&About Azelo..."}},
  };
  for (const Popup& p : kPopups) {
    SCOPED_TRACE(p.position);
    QMenu* popup = PopupAt(bar, p.position);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Texts(popup->actions()), p.texts);
  }
  QMenu* atmosphere = PopupAt(*PopupAt(bar, kControlDataMenuPosition), kAtmosphereMenuPosition);
  ASSERT_NE(atmosphere, nullptr);
  EXPECT_EQ(Texts(atmosphere->actions()),
            (QStringList{"&Tropical", "Midlatitude &summer", "Midlatitude &winter",
                         "Subarctic s&ummer", "Subarctic wi&nter"}));

  // Every item reaches the dispatcher with its command number, in menu order.
  std::function<void(const QList<QAction*>&)> triggerAll = [&](const QList<QAction*>& actions) {
    for (QAction* a : actions) {
      if (a->menu()) {
        triggerAll(a->menu()->actions());
      } else if (!a->isSeparator()) {
        a->trigger();
      }
    }
  };
  triggerAll(bar.actions());
  EXPECT_EQ(dispatched,
            (std::vector<int>{101, 104, 107, 108, 106, 109, 105, 201, 203, 202, 204, 271, 272, 273,
                              274, 275, 401, 610, 620, 630, 701, 903, 904, 907, 908, 501, 502, 507,
                              503, 506, 505, 509, 508, 510, 511, 520, 521, 522, 512, 504}));
  // Choosing an item does not set a check mark by itself.
  EXPECT_FALSE(atmosphere->actions()[0]->isChecked());
}

// The main window opens 490 pixels wide on a 640 x 480 screen: every item of its bar
// shows there, none is hidden behind the bar's extension button; a bar with room
// keeps the style's own spacing.
TEST(MenuResource, EveryBarItemShowsInTheLayoutWidthOfASmallScreen) {
  for (const int width : {490, 1000}) {
    SCOPED_TRACE(width);
    QMainWindow window;
    BuildMenuBar(*window.menuBar(), *FindMenuResource("azelo"), [](int) {});
    const int natural = window.menuBar()->sizeHint().width();
    FitMenuBarItems(*window.menuBar(), width);
    window.resize(width, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (QAction* a : window.menuBar()->actions()) {
      SCOPED_TRACE(a->text().toStdString());
      const QRect item = window.menuBar()->actionGeometry(a);
      EXPECT_FALSE(item.isEmpty());
      EXPECT_TRUE(window.menuBar()->rect().contains(item));
    }
    const auto* more = window.menuBar()->findChild<QWidget*>("qt_menubar_ext_button");
    EXPECT_FALSE(more && more->isVisible());
    if (natural <= width) {
      EXPECT_EQ(window.menuBar()->sizeHint().width(), natural);
    }
  }
}

// The desktop's standard keys on the items they fit, shown in the menus; nothing
// else carries a shortcut.
TEST(MenuResource, StandardShortcutsOnTheirItems) {
  struct Case {
    const char* menu;
    int position;
    QString text;
    QKeySequence keys;
  };
  const Case kCases[] = {
      {"AZELO", 0, "&New", QKeySequence("Ctrl+N")},
      {"AZELO", 0, "Save&As", QKeySequence("Ctrl+S")},
      {"AZELO", 0, "&Copy", QKeySequence("Ctrl+C")},
      {"AZELO", 0, "&Print", QKeySequence("Ctrl+P")},
      {"AZELO", 0, "E&xit", QKeySequence("Ctrl+Q")},
      {"AZELO", 8, "&Startup info", QKeySequence("F1")},
  };
  QMenuBar bar;
  BuildMenuBar(bar, *FindMenuResource("AZELO"), [](int) {});
  int withKeys = 0;
  std::function<void(const QList<QAction*>&)> count = [&](const QList<QAction*>& actions) {
    for (QAction* a : actions) {
      if (a->menu()) count(a->menu()->actions());
      if (!a->shortcut().isEmpty()) ++withKeys;
    }
  };
  count(bar.actions());
  EXPECT_EQ(withKeys, static_cast<int>(std::size(kCases)));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text.toStdString());
    QAction* found = nullptr;
    for (QAction* a : PopupAt(bar, c.position)->actions()) {
      if (a->text() == c.text) found = a;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->shortcut(), c.keys);
  }
  QMenuBar graphBar;
  BuildMenuBar(graphBar, *FindMenuResource("GRAPH"), [](int) {});
  EXPECT_EQ(graphBar.actions()[0]->text(), "&Print");
  EXPECT_EQ(graphBar.actions()[0]->shortcut(), QKeySequence("Ctrl+P"));
}

class WorksheetWindowTest : public ::testing::Test {
 protected:
  // A short start-up tick: a display with a picture lasts ten of them.
  static constexpr int kTickMs = 300;

  void SetUp() override {
    fs::create_directories(dir_ / "share");
    // A radiance table with the same values at every zenith angle and in every
    // block: daytime rows then show 100, 10.0 and 0.500.
    std::string table;
    for (int i = 0; i < 70; ++i) table += "0.01 0.001 0.00005\r\n";
    WriteBytes(dir_ / "share" / "AZELO.DTA", table);
    paths_ = {(dir_ / "config" / "AZELO.INI").string(), (dir_ / "share").string()};
  }
  void TearDown() override { window_.reset(); }

  WorksheetWindow& startWindow() {
    WorksheetWindowOptions options;
    options.graphs = InProcessGraphCommands();
    options.prompters = [this](QWidget*) -> std::unique_ptr<Prompter> {
      return std::make_unique<ForwardingPrompter>(prompter_);
    };
    options.fileChoosers = [this](QWidget*) -> std::unique_ptr<FileChooser> {
      return std::make_unique<ScriptedChooser>(files_);
    };
    options.settingsFile = paths_.settingsFile;
    options.findStartupPicture = [this] { return picture_; };
    options.startupTickMs = kTickMs;
    window_ = std::make_unique<WorksheetWindow>(state_, std::move(options));
    window_->show();
    window_->start(paths_);
    return *window_;
  }

  QMenu& atmosphereMenu() {
    return *PopupAt(*PopupAt(*window_->menuBar(), kControlDataMenuPosition),
                    kAtmosphereMenuPosition);
  }
  std::vector<bool> checks() {
    std::vector<bool> marks;
    for (QAction* a : atmosphereMenu().actions()) marks.push_back(a->isChecked());
    return marks;
  }

  testing::TempFolder folder_;
  const fs::path dir_ = folder_.path();
  StartupPaths paths_;
  AppState state_;
  ScriptedPrompter prompter_;
  std::deque<std::optional<std::string>> files_;
  std::optional<std::string> picture_;  // the start-up picture file, none by default
  std::unique_ptr<WorksheetWindow> window_;
};

TEST_F(WorksheetWindowTest, OpensScaledFromTheLayoutScreenWithItsTitle) {
  // The offscreen screen is 800 x 800: the 640 x 480 layout grows by 1.25 across
  // and by 5/3 down.
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 800));
  WorksheetWindow& w = startWindow();
  EXPECT_EQ(w.windowTitle(), "Azelo 1.32");
  EXPECT_EQ(w.initialFrameGeometry(), QRect(62, 83, 612, 666));
  EXPECT_EQ(w.frameGeometry().size(), QSize(612, 666));
}

TEST(WorksheetFont, LinesAreALineSpacingApartAndUnknownProportionalFontsGetMoreRoom) {
  QFont sans(QStringLiteral("DejaVu Sans"));
  sans.setStyleHint(QFont::SansSerif);
  QFont unknownFamily = sans;
  unknownFamily.setStyleHint(QFont::AnyStyle);
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setStyleHint(QFont::AnyStyle);
  ASSERT_TRUE(QFontInfo(mono).fixedPitch());

  EXPECT_EQ(MeasureWorksheetFont(sans).lineHeight, QFontMetrics(sans).lineSpacing());
  // A column unit is one and a half average characters ...
  EXPECT_EQ(MeasureWorksheetFont(mono).columnUnit,
            static_cast<int>(1.5 * QFontMetrics(mono).averageCharWidth()));
  // ... and half as much again for a proportional font of no known family.
  EXPECT_NEAR(MeasureWorksheetFont(unknownFamily).columnUnit,
              1.5 * MeasureWorksheetFont(sans).columnUnit, 1.5);
}

TEST_F(WorksheetWindowTest, StartupChecksTheModelAndTheFirstTickEndsTheDisplay) {
  WorksheetWindow& w = startWindow();
  EXPECT_EQ(prompter_.shown(), Shown{});
  EXPECT_EQ(checks(), (std::vector<bool>{false, true, false, false, false}));
  EXPECT_FALSE(w.view().showsWorksheet());
  EXPECT_TRUE(w.startupTimerActive());
  QTRY_VERIFY_WITH_TIMEOUT(!w.startupTimerActive(), 5000);
  EXPECT_TRUE(w.view().showsWorksheet());
  EXPECT_EQ(state_.LineCount, 0);
  EXPECT_TRUE(state_.settings.SunriseStale);
}

TEST_F(WorksheetWindowTest, StartupReadsTheModelFromTheSettingsFile) {
  fs::create_directories(dir_ / "config");
  WriteBytes(paths_.settingsFile,
             "[azelo]\r\nlongdeg=106\r\nlongmin=47\r\nlatdeg=32\r\nlatmin=19\r\natmodel=4\r\n"
             "longew=W\r\nlatns=N\r\ntimzon= -7\r\n");
  startWindow();
  EXPECT_EQ(checks(), (std::vector<bool>{false, false, false, true, false}));
  EXPECT_EQ(state_.settings.AtmosphereName, " SASum.");
}

TEST_F(WorksheetWindowTest, MissingDataFileWarnsAndLocksTheAtmosphereMenu) {
  fs::remove(dir_ / "share" / "AZELO.DTA");
  startWindow();
  EXPECT_EQ(prompter_.shown(),
            (Shown{{"AZELO.DTA file not found or damaged! All flux values will be set to zero.",
                    "* AZELO DATA PROBLEM ENCOUNTERED ! *", Buttons::Ok, Icon::Exclamation}}));
  EXPECT_EQ(checks(), std::vector<bool>(5, false));
  atmosphereMenu().actions()[4]->trigger();
  EXPECT_EQ(checks(), std::vector<bool>(5, false));
  EXPECT_EQ(state_.settings.AtmosphereModel, 0);
}

TEST_F(WorksheetWindowTest, ChoosingAnAtmosphereMovesTheCheckMark) {
  startWindow();
  atmosphereMenu().actions()[4]->trigger();
  EXPECT_EQ(checks(), (std::vector<bool>{false, false, false, false, true}));
  atmosphereMenu().actions()[4]->trigger();  // the same model again keeps its mark
  EXPECT_EQ(checks(), (std::vector<bool>{false, false, false, false, true}));
  EXPECT_EQ(state_.settings.AtmosphereName, ", SA Winter");
}

// The five models are one choice: radio items of one exclusive group.
TEST_F(WorksheetWindowTest, TheAtmospheresAreRadioItems) {
  startWindow();
  const QList<QAction*> items = atmosphereMenu().actions();
  ASSERT_EQ(items.size(), 5);
  QActionGroup* group = items[0]->actionGroup();
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->isExclusive());
  for (QAction* item : items) EXPECT_EQ(item->actionGroup(), group);
}

// A choice is saved as it is made, alone: the next start has it, and a position
// changed but not saved stays out of the file.
TEST_F(WorksheetWindowTest, AnAtmosphereChoiceIsSavedForTheNextStart) {
  fs::create_directories(dir_ / "config");
  const std::string saved =
      "[azelo]\nlongdeg=106\nlongmin=47\nlatdeg=32\nlatmin=19\natmodel=2\nlongew=W\n"
      "latns=N\ntimzon= -7\n";
  WriteBytes(paths_.settingsFile, saved);
  startWindow();
  state_.settings.LatitudeDegreesText = "45";  // as an unsaved OK leaves it
  atmosphereMenu().actions()[2]->trigger();
  EXPECT_EQ(prompter_.shown(), Shown{});
  std::string expected = saved;
  expected.replace(expected.find("atmodel=2"), 9, "atmodel=3");
  EXPECT_EQ(testing::ReadBytes(paths_.settingsFile), expected);

  window_.reset();
  state_ = AppState();
  startWindow();
  EXPECT_EQ(checks(), (std::vector<bool>{false, false, true, false, false}));
  EXPECT_EQ(state_.settings.AtmosphereModel, 3);
}

// Without a saved position the choice is the file's only key, and the next start
// takes it with the built-in position, as the command line does.
TEST_F(WorksheetWindowTest, AnAtmosphereChosenBeforeAnyPositionIsSavedIsKept) {
  ASSERT_FALSE(fs::exists(paths_.settingsFile));
  startWindow();
  atmosphereMenu().actions()[3]->trigger();
  EXPECT_EQ(testing::ReadBytes(paths_.settingsFile), "[azelo]\natmodel=4\n");
  window_.reset();
  state_ = AppState();
  startWindow();
  EXPECT_EQ(prompter_.shown(), Shown{});
  EXPECT_EQ(checks(), (std::vector<bool>{false, false, false, true, false}));
  EXPECT_EQ(state_.settings.Latitude, 32.32);
}

// After the data file fails in a Run the models are locked: a click changes
// neither the model nor the mark, and nothing is saved.
TEST_F(WorksheetWindowTest, ALockedAtmosphereMenuKeepsItsMark) {
  startWindow();
  atmosphereMenu().actions()[4]->trigger();
  const std::string file = testing::ReadBytes(paths_.settingsFile);
  TurnRadianceOff(state_.settings);
  atmosphereMenu().actions()[0]->trigger();
  EXPECT_EQ(checks(), (std::vector<bool>{false, false, false, false, true}));
  atmosphereMenu().actions()[4]->trigger();
  EXPECT_EQ(checks(), (std::vector<bool>{false, false, false, false, true}));
  EXPECT_EQ(state_.settings.AtmosphereModel, 0);
  EXPECT_EQ(testing::ReadBytes(paths_.settingsFile), file);
}

TEST_F(WorksheetWindowTest, RunEndsTheStartupDisplayAndScrollsToTheEnd) {
  WorksheetWindow& w = startWindow();
  w.command(cmd::kRun);
  EXPECT_FALSE(w.startupTimerActive());
  EXPECT_TRUE(w.view().showsWorksheet());
  EXPECT_EQ(state_.LineCount, 19);
  EXPECT_TRUE(state_.RunComplete);
  EXPECT_TRUE(state_.DataChanged);
  const int page = w.view().scroller().pageHeight();
  EXPECT_EQ(w.view().scroller().y(), std::max(0, 19 - page - 1));

  QTest::keyClick(&w.view(), Qt::Key_Home);
  EXPECT_EQ(w.view().scroller().y(), 0);
  QTest::keyClick(&w.view(), Qt::Key_End);
  EXPECT_EQ(w.view().scroller().y(), std::max(0, 19 - page - 2));

  // The worksheet is painted: the view holds dark text pixels now.
  const QImage image = w.view().viewport()->grab().toImage();
  bool text = false;
  for (int y = 0; y < image.height() && !text; ++y) {
    for (int x = 0; x < image.width() && !text; ++x) text = qGray(image.pixel(x, y)) < 100;
  }
  EXPECT_TRUE(text);
}

TEST_F(WorksheetWindowTest, RunThenSaveAsWritesTheWorksheet) {
  WorksheetWindow& w = startWindow();
  w.command(cmd::kRun);
  const fs::path saved = dir_ / "results.txt";
  files_.push_back(saved.string());
  w.command(cmd::kSaveAs);
  EXPECT_FALSE(state_.DataChanged);

  const std::string bytes = testing::ReadBytes(saved);
  std::vector<std::string> lines;
  std::size_t start = bytes.find("\n\r\n") + 3;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  ASSERT_EQ(lines.size(), 19u);
  const char* const kExpected[] = {
      "           Local Global  Solar  Solar  Visible   UV-A    UV-B  Observ.",
      "            time   time  Azim.  Elev.  Intens. Intens. Intens. Params.",
      "                                                                      ",
      "             600   1300     69     11      100    10.0   0.500  21 Jun",
      "             700   1400     76     23      100    10.0   0.500  32.3 N",
      "             800   1500     82     35      100    10.0   0.500 106.8 W",
      "             900   1600     90     48      100    10.0   0.500  MLSum.",
  };
  for (std::size_t i = 0; i < std::size(kExpected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i], kExpected[i]);
  }
  // Noon: the reference position 167.08 / 80.91; 20:00: the sun has set.
  EXPECT_EQ(lines[9], "            1200   1900    167     81      100    10.0   0.500        ");
  EXPECT_EQ(lines[17], "            2000    300    305     -9        0     0.0   0.000        ");
  EXPECT_EQ(lines[18], std::string(70, ' '));
}

// The dark pixel columns of rows y0..y1 of an image: the leftmost and rightmost,
// or -1 when the band is blank.
std::pair<int, int> InkColumns(const QImage& image, int y0, int y1) {
  int left = -1, right = -1;
  for (int y = std::max(0, y0); y < std::min(image.height(), y1); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        if (left < 0 || x < left) left = x;
        right = std::max(right, x);
      }
    }
  }
  return {left, right};
}

TEST_F(WorksheetWindowTest, FieldsEndAtTheirColumnsTrailingBlanksIncluded) {
  WorksheetWindow& w = startWindow();
  w.view().setShowsWorksheet(true);  // past the start-up display
  const int unit = w.fontMetrics().columnUnit;
  const int lineHeight = w.fontMetrics().lineHeight;
  const QFontMetrics fm(w.view().font());
  for (std::size_t k = 0; k < kFieldCount; ++k) {
    SCOPED_TRACE(k);
    state_.lines.clear();
    WorksheetFields fields = kBlankLine;
    fields[k] = "      8";
    state_.lines.AddLine(2, fields);
    const QImage image = w.view().viewport()->grab().toImage();
    EXPECT_EQ(InkColumns(image, 0, lineHeight).first, -1);  // line 1 is empty
    const auto [left, right] = InkColumns(image, lineHeight, 2 * lineHeight);
    const int end = unit * kFieldRightEnds[k];
    EXPECT_LT(right, end);
    EXPECT_GE(left, end - fm.horizontalAdvance('8') - 1);
  }
  // A trailing blank keeps its room: the text ends one blank short of the column.
  state_.lines.clear();
  WorksheetFields fields = kBlankLine;
  fields[5] = "  UV-A ";
  state_.lines.AddLine(1, fields);
  const QImage image = w.view().viewport()->grab().toImage();
  EXPECT_LE(InkColumns(image, 0, lineHeight).second,
            unit * kFieldRightEnds[5] - fm.horizontalAdvance(' '));
}

TEST_F(WorksheetWindowTest, ClosingWithUnsavedResultsAsksFirst) {
  WorksheetWindow& w = startWindow();
  w.command(cmd::kRun);
  prompter_.clear();
  prompter_.answer(Answer::Cancel);
  w.close();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(prompter_.shown(), (Shown{{"Do you want to save?", "Data have changed!",
                                       Buttons::YesNoCancel, Icon::Question}}));
  prompter_.answer(Answer::No);
  w.command(cmd::kExit);
  EXPECT_FALSE(w.isVisible());
}

TEST_F(WorksheetWindowTest, ResetEmptiesTheWorksheetWithoutAsking) {
  WorksheetWindow& w = startWindow();
  w.command(cmd::kRun);
  prompter_.clear();
  w.command(cmd::kReset);
  EXPECT_EQ(state_.LineCount, 0);
  EXPECT_TRUE(state_.lines.empty());
  EXPECT_FALSE(state_.DataChanged);
  EXPECT_EQ(w.view().scroller().y(), 0);
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(prompter_.shown(), Shown{});
}

}  // namespace
}  // namespace azelo

namespace azelo {
namespace {

// A 2 x 2 bitmap of 1 bit per pixel, all pixels the palette's second colour (red).
std::string RedBitmap() {
  std::string bytes(14, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto put16 = [&](std::uint16_t v) {
    bytes.push_back(static_cast<char>(v & 0xFF));
    bytes.push_back(static_cast<char>(v >> 8));
  };
  put32(40);                             // information header size
  put32(2);                              // width
  put32(2);                              // height
  put16(1);                              // planes
  put16(1);                              // bits per pixel
  for (int i = 0; i < 6; ++i) put32(0);  // compression .. important colours
  put32(0x00000000);                     // colour 0: black
  put32(0x00FF0000);                     // colour 1: red (stored blue, green, red, 0)
  put32(0x000000C0);                     // row 1: pixels 1 1 in the first byte, padded
  put32(0x000000C0);                     // row 2
  return bytes;
}

TEST_F(WorksheetWindowTest, AStartupPictureIsShownForTheWholeDisplay) {
  WriteBytes(dir_ / "azelo.bmp", RedBitmap());
  picture_ = (dir_ / "azelo.bmp").string();
  WorksheetWindow& w = startWindow();
  // Past the first tick, which would end a display without a picture.
  QTRY_COMPARE(w.view().viewport()->grab().toImage().pixelColor(5, 5), QColor(255, 0, 0));
  EXPECT_TRUE(w.startupTimerActive());
  EXPECT_FALSE(w.view().showsWorksheet());
  w.command(cmd::kRun);  // Run ends the display at once
  EXPECT_FALSE(w.startupTimerActive());
  EXPECT_NE(w.view().viewport()->grab().toImage().pixelColor(5, 5), QColor(255, 0, 0));
}

TEST_F(WorksheetWindowTest, GraphBeforeAnyRunHasNothingToPlot) {
  WorksheetWindow& w = startWindow();
  w.command(cmd::kGraphIntensities);
  EXPECT_EQ(state_.GraphKind, kIntensitiesGraph);
  EXPECT_EQ(prompter_.shown(), (Shown{{"There is nothing to plot! Execute a 'Run' and retry.",
                                       " NO DATA AVAILABLE! ", Buttons::Ok, Icon::None}}));
}

}  // namespace
}  // namespace azelo

namespace azelo {
namespace {

// Ctrl+C after a Run: the plain text is tab-separated cells (a spreadsheet pastes
// one cell per field, the header once), the HTML form a table of the same cells.
TEST_F(WorksheetWindowTest, CtrlCCopiesTheWorksheetAsCells) {
  WorksheetWindow& w = startWindow();
  w.command(cmd::kRun);
  QGuiApplication::clipboard()->clear();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keySequence(&w, QKeySequence("Ctrl+C"));

  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(data->hasText());
  const QStringList rows = data->text().split('\n');
  ASSERT_EQ(rows.size(), 17);  // the title row and 15 results, each ended
  EXPECT_EQ(rows[0].split('\t'),
            (QStringList{"Date", "Local time", "Global time", "Solar Azim.", "Solar Elev.",
                         "Visible Intens.", "UV-A Intens.", "UV-B Intens."}));
  for (int i = 1; i < 16; ++i) EXPECT_EQ(rows[i].split('\t').size(), 8) << rows[i].toStdString();
  EXPECT_EQ(rows[1].split('\t'),
            (QStringList{"1995-06-21", "06:00", "13:00", "69", "11", "100", "10.0", "0.500"}));
  EXPECT_EQ(rows[16], "");
  EXPECT_EQ(QString::fromUtf8(data->data("text/tab-separated-values")), data->text());

  ASSERT_TRUE(data->hasHtml());
  const QString html = data->html();
  EXPECT_EQ(html.count("<tr>"), 16);
  EXPECT_TRUE(
      html.contains("<tr><td>1995-06-21</td><td>06:00</td><td>13:00</td><td>69</td>"
                    "<td>11</td><td>100</td><td>10.0</td><td>0.500</td></tr>"));
  EXPECT_EQ(prompter_.shown(), Shown{});
}

// Graph -> Sun Path opens its window before any Run, with no message.
TEST_F(WorksheetWindowTest, SunPathOpensWithoutARun) {
  WorksheetWindow& w = startWindow();
  w.command(cmd::kGraphSunPath);
  const QList<SunPathWindow*> windows = w.findChildren<SunPathWindow*>();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_TRUE(windows.front()->isVisible());
  EXPECT_EQ(windows.front()->windowTitle(), "AZELO Sun Path");
  EXPECT_EQ(prompter_.shown(), Shown{});
  windows.front()->close();
}

TEST_F(WorksheetWindowTest, ExportCsvWritesTheLastRun) {
  WorksheetWindow& w = startWindow();
  files_.push_back((dir_ / "early").string());
  w.command(cmd::kExportCsv);
  EXPECT_EQ(prompter_.shown(), Shown{kNothingToExport});
  EXPECT_FALSE(fs::exists(dir_ / "early.csv"));
  EXPECT_EQ(files_.size(), 1u);  // no dialog
  files_.clear();
  prompter_.clear();

  w.command(cmd::kRun);
  ASSERT_EQ(state_.runs.size(), 1u);
  const std::string expected = RunResultCsv(state_.runs.front());
  // A change after the Run waits for the next one.
  state_.settings.Day = 1;
  files_.push_back((dir_ / "run").string());
  w.command(cmd::kExportCsv);
  EXPECT_EQ(prompter_.shown(), Shown{});
  const std::string csv = testing::ReadBytes(dir_ / "run.csv");
  EXPECT_EQ(csv, expected);
  EXPECT_NE(csv.find("-06-21T06:00:00"), std::string::npos);
  EXPECT_EQ(csv.substr(0, csv.find("\r\n") + 2), TableCsvHeader());
  EXPECT_TRUE(state_.DataChanged);  // the worksheet itself is still unsaved

  w.command(cmd::kReset);
  w.command(cmd::kExportCsv);
  EXPECT_EQ(prompter_.shown(), Shown{kNothingToExport});
}

// Print to PDF with no printer needed: the worksheet's 66-line pages under their
// header, into the file named.
TEST_F(WorksheetWindowTest, PrintToPdfWritesThePrintedPages) {
  if (!testing::HavePoppler()) GTEST_SKIP() << testing::kNoPoppler;
  WorksheetWindow& w = startWindow();
  state_.settings.Increment = 10;  // 6:00 to 20:00: 85 rows over two pages
  w.command(cmd::kRun);
  ASSERT_GT(state_.lines.size(), 62u);
  ASSERT_LT(state_.lines.size(), 124u);
  files_.push_back((dir_ / "worksheet").string());
  w.command(cmd::kPrintToPdf);
  EXPECT_EQ(prompter_.shown(), Shown{});

  const QString pdf = QString::fromStdString((dir_ / "worksheet.pdf").string());
  const auto info = testing::PopplerOutput("pdfinfo", {pdf});
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->contains(QRegularExpression("Pages:\\s+2\\n"))) << info->toStdString();
  EXPECT_TRUE(info->contains(QRegularExpression("Title:\\s+HardCopy\\n")));
  for (const int page : {1, 2}) {
    SCOPED_TRACE(page);
    const QString n = QString::number(page);
    const auto text = testing::PopplerOutput("pdftotext", {"-layout", "-f", n, "-l", n, pdf, "-"});
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->trimmed().startsWith("Azelo Results:"));
    EXPECT_EQ(
        text->contains(QRegularExpression("600 +1300 +69 +11 +100 +10\\.0 +0\\.500 +21 Jun\\n")),
        page == 1);
  }
  // Saving over it asks first, as Save As does.
  files_.push_back((dir_ / "worksheet.pdf").string());
  prompter_.answer(Answer::Cancel);
  w.command(cmd::kPrintToPdf);
  EXPECT_EQ(prompter_.shown(),
            (Shown{{"Destroy file: " + (dir_ / "worksheet.pdf").string() + " ?",
                    "* File Already Exists! *", Buttons::YesNoCancel, Icon::Question}}));
}

}  // namespace
}  // namespace azelo
