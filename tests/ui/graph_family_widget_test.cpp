// The graph windows are one family: the two-chart graph window, the UV index
// window and the Sun Path window share the menu bar, its commands, the placement on
// the layout screen, Escape and Ctrl+W, and the following of a dark palette, in the
// window and in what it saves.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>

#include "state/reset.hpp"
#include "support/graph_desk.hpp"
#include "support/scripted_prompter.hpp"
#include "ui/graphs/graph_command.hpp"
#include "ui/graphs/graph_window.hpp"
#include "ui/graphs/sun_path_window.hpp"
#include "ui/graphs/uv_graph_window.hpp"
#include "worksheet/run_table.hpp"

namespace azelo {
namespace {

using testing::DarkPalette;

struct Desk : testing::GraphDesk {
  Desk() {
    state.settings.AtmosphereName = ", ML Summer";
    state.DataFilePath = AZELO_SOURCE_DIR "/data/AZELO.DTA";
    ResetWorksheet(state);
    BuildRunTable(state.settings, state.radianceData(), state.worksheet(), mainPrompter);
  }
};

struct Member {
  const char* name;
  QString title;
  QPoint layoutTopLeft;  // on the 640 x 480 layout screen
  std::function<GraphFrame*(Desk&)> open;
};

const Member kFamily[] = {
    {"graph",
     "AZELO Graphs",
     {100, 30},
     [](Desk& d) -> GraphFrame* {
       d.state.GraphKind = kElevationAzimuthGraph;
       return RunGraphCommand(&d.main, d.state, d.mainPrompter, d.prompters);
     }},
    {"uv",
     "AZELO UV Index",
     {100, 30},
     [](Desk& d) -> GraphFrame* {
       d.state.GraphKind = kUvIndexGraph;
       RunGraphCommand(&d.main, d.state, d.mainPrompter, d.prompters);
       const auto windows = d.main.findChildren<UvGraphWindow*>();
       return windows.isEmpty() ? nullptr : windows.front();
     }},
    {"sun path",
     "AZELO Sun Path",
     {110, 20},
     [](Desk& d) -> GraphFrame* {
       return RunSunPathCommand(&d.main, d.state, d.mainPrompter, d.prompters);
     }},
};

TEST(GraphFamily, EveryWindowHasTheGraphMenuTitleAndPlace) {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  for (const Member& m : kFamily) {
    SCOPED_TRACE(m.name);
    Desk desk;
    ASSERT_TRUE(desk.state.RunComplete);
    QPointer<GraphFrame> window = m.open(desk);
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), m.title);
    EXPECT_EQ(window->parentWidget(), &desk.main);
    QStringList items;
    for (const QAction* a : window->menuBar()->actions()) items << a->text();
    EXPECT_EQ(items, (QStringList{"&Print", "Print to P&DF...", "Save &Image...", "&Scale-factors",
                                  "P&osition", "&Help"}));
    // Every item shows in the bar: none is hidden behind the bar's extension button,
    // however narrow the layout makes the window on a small screen.
    for (const QAction* a : window->menuBar()->actions()) {
      SCOPED_TRACE(a->text().toStdString());
      const QRect item = window->menuBar()->actionGeometry(const_cast<QAction*>(a));
      EXPECT_FALSE(item.isEmpty());
      EXPECT_TRUE(window->menuBar()->rect().contains(item));
    }
    const auto* more = window->menuBar()->findChild<QWidget*>("qt_menubar_ext_button");
    EXPECT_FALSE(more && more->isVisible());
    // Beside the main window on the layout screen, not at the screen's corner.
    EXPECT_EQ(window->frameGeometry().topLeft(),
              QPoint(static_cast<int>(m.layoutTopLeft.x() * screen.width() / 640.0),
                     static_cast<int>(m.layoutTopLeft.y() * screen.height() / 480.0)));
    // Escape closes every one.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window && window->isVisible());
    EXPECT_FALSE(desk.state.GraphWindowOpen);
  }
}

// The graph titles name the Run's date, place and atmosphere.
TEST(GraphFamily, TheRunsTitle) {
  Desk desk;
  desk.state.settings.Day = 1;  // after the Run
  auto* graph = static_cast<GraphWindow*>(kFamily[0].open(desk));
  ASSERT_TRUE(graph);
  EXPECT_EQ(graph->title(), "For 21 Jun @    32.32 N,  106.78 W, ML Summer");
  graph->close();
  auto* uv = static_cast<UvGraphWindow*>(kFamily[1].open(desk));
  ASSERT_TRUE(uv);
  EXPECT_EQ(uv->title(), "For 21 Jun @    32.32 N,  106.78 W, ML Summer");
  uv->close();
}

// A dark desktop palette: every window's ground is the palette's, on screen and
// in its saved image, and its texts stand out; a light one gives white. With
// AZELO_GRAPH_PNG_DIR set, the windows are left there as pictures.
TEST(GraphFamily, EveryWindowFollowsADarkPalette) {
  const QPalette original = QApplication::palette();
  for (const bool dark : {false, true}) {
    QApplication::setPalette(dark ? DarkPalette() : original);
    const QColor expected = dark ? QColor(0x2d, 0x2d, 0x30) : QColor(Qt::white);
    for (const Member& m : kFamily) {
      SCOPED_TRACE(std::string(m.name) + (dark ? " dark" : " light"));
      Desk desk;
      GraphFrame* window = m.open(desk);
      ASSERT_TRUE(window);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
      QCoreApplication::processEvents();
      EXPECT_EQ(window->dark(), dark);
      const QImage shown = window->chartArea()->grab().toImage();
      const QImage saved = QImage::fromData(window->imageBytes(GraphImageType::Png), "png");
      ASSERT_FALSE(saved.isNull());
      for (const QImage* image : {&shown, &saved}) {
        EXPECT_EQ(image->pixelColor(2, image->height() / 2), expected);
        // Text in the palette's text colour, or black on white.
        int standingOut = 0;
        for (int y = 0; y < image->height(); y += 2) {
          for (int x = 0; x < image->width(); x += 2) {
            const QColor c = image->pixelColor(x, y);
            if (std::abs(c.lightness() - expected.lightness()) > 120) ++standingOut;
          }
        }
        EXPECT_GT(standingOut, 50);
      }
      if (const char* dir = std::getenv("AZELO_GRAPH_PNG_DIR")) {
        window->grab().save(QString::fromUtf8(dir) + "/family " + m.name +
                            (dark ? " dark" : " light") + ".png");
      }
      window->close();
    }
  }
  QApplication::setPalette(original);
}

}  // namespace
}  // namespace azelo
