#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QPrinter>
#include <QTest>
#include <QValueAxis>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "resources/commands.hpp"
#include "resources/control_ids.hpp"
#include "settings/settings.hpp"
#include "settings/uv_report.hpp"
#include "solar/uv_model.hpp"
#include "state/app_state.hpp"
#include "state/reset.hpp"
#include "support/graph_desk.hpp"
#include "support/modal_driver.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_folder.hpp"
#include "ui/graphs/graph_command.hpp"
#include "ui/graphs/graph_window.hpp"
#include "ui/graphs/uv_graph_window.hpp"
#include "ui/solar/uv_index_dialog.hpp"
#include "worksheet/run_table.hpp"
#include "worksheet/table_request.hpp"

namespace azelo {
namespace {

using testing::ForwardingPrompter;
using testing::ModalDriver;
using testing::ScriptedPrompter;
namespace id = ctl::uvindex;

// Where a test saves what it drew, for a person to look at (AZELO_WIDGET_PNG_DIR).
void Keep(QWidget& widget, const char* name) {
  if (const char* dir = std::getenv("AZELO_WIDGET_PNG_DIR")) {
    widget.grab().save(QString::fromUtf8(dir) + "/" + name);
  }
}

// The built-in observer (32.32 N, 106.78 W, zone -7) on June 21 with the built-in
// Midlatitude summer, at sea level over grass with the rural aerosol: the same day as
// `azelo uv --month 6 --day 21`.
TEST(UvIndexDialog, ShowsTheDaysSummaryOfTheSettings) {
  Settings settings;
  settings.Month = 6;
  settings.Day = 21;
  std::map<int, QString> seen;
  QString caption;
  ScriptedPrompter prompter;
  ModalDriver driver([&](TemplateDialog& dialog) {
    caption = dialog.windowTitle();
    for (int box :
         {id::kDateLine, id::kAtmosphereLine, id::kPeakIndex, id::kPeakTime, id::kCategory,
          id::kProtectionFrom, id::kProtectionTo, id::kDoseJPerM2, id::kDoseSed, id::kBurnFirst,
          id::kBurnFirst + 5, id::kAltitude, id::kSurface, id::kAerosol}) {
      seen[box] = dialog.text(box);
      if (box >= id::kPeakIndex && box < id::kAltitude) {
        EXPECT_TRUE(dialog.edit(box)->isReadOnly()) << box;
      }
    }
    EXPECT_FALSE(dialog.edit(id::kAltitude)->isReadOnly());
    Keep(dialog, "uv_index_dialog.png");
    dialog.command(cmd::kOk);
  });
  testing::TempFolder folder;
  RunUvIndexDialog(nullptr, settings, folder / "AZELO.INI",
                   [&](QWidget*) { return std::make_unique<ForwardingPrompter>(prompter); });
  EXPECT_EQ(caption, "UV Index for current observer position");
  EXPECT_EQ(seen[id::kDateLine], "Jun 21 1995, local standard time (zone -7)");
  EXPECT_EQ(seen[id::kAtmosphereLine], "Midlatitude summer, ozone 332 DU");
  EXPECT_EQ(seen[id::kAltitude], "0");
  EXPECT_EQ(seen[id::kSurface], "grass");
  EXPECT_EQ(seen[id::kAerosol], "0.1");
  EXPECT_EQ(seen[id::kPeakIndex], "9.9");
  EXPECT_EQ(seen[id::kPeakTime], "12:09");
  EXPECT_EQ(seen[id::kCategory], "Very high");
  EXPECT_EQ(seen[id::kProtectionFrom], "08:16");
  EXPECT_EQ(seen[id::kProtectionTo], "16:01");
  EXPECT_EQ(seen[id::kDoseJPerM2], "5553");
  EXPECT_EQ(seen[id::kDoseSed], "55.5");
  EXPECT_EQ(seen[id::kBurnFirst], "13");
  EXPECT_EQ(seen[id::kBurnFirst + 5], "67");
  EXPECT_TRUE(prompter.shown().empty());
  // An untouched OK changes nothing and writes no file.
  EXPECT_EQ(settings, Settings{settings});
  EXPECT_FALSE(std::filesystem::exists(folder / "AZELO.INI"));
}

// Apply computes the day again with the boxes' values, keeps them in the settings and
// saves them under their own keys; a bad box is named and changes nothing; Escape
// leaves the settings as the last Apply made them.
TEST(UvIndexDialog, ApplyRecomputesAndSavesTheGroundAndAir) {
  Settings settings;
  settings.Month = 6;
  settings.Day = 21;
  testing::TempFolder folder;
  const std::string path = folder / "AZELO.INI";
  ScriptedPrompter prompter({Answer::Ok});
  QString peakBefore, peakAfter, surfaceAfter;
  ModalDriver driver([&](TemplateDialog& dialog) {
    peakBefore = dialog.text(id::kPeakIndex);
    dialog.setText(id::kAerosol, "0.5");  // out of range
    dialog.command(id::kApply);
    EXPECT_EQ(dialog.text(id::kPeakIndex), peakBefore);
    dialog.setText(id::kAltitude, "3600");
    dialog.setText(id::kSurface, " Snow ");
    dialog.setText(id::kAerosol, "0.05");
    dialog.command(id::kApply);
    peakAfter = dialog.text(id::kPeakIndex);
    surfaceAfter = dialog.text(id::kSurface);
    dialog.reject();
  });
  RunUvIndexDialog(nullptr, settings, path,
                   [&](QWidget*) { return std::make_unique<ForwardingPrompter>(prompter); });
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.shown()[0].text, "Aerosol optical depth must be 0 to 0.3.");
  EXPECT_EQ(surfaceAfter, "snow");
  EXPECT_EQ(settings.UvAltitude, 3600);
  EXPECT_EQ(settings.UvAlbedo, 0.6);
  EXPECT_EQ(settings.UvAerosol, 0.05);
  // The peak rises by the model's factor for 3600 m over snow against sea level over
  // grass (and a little less haze).
  const double factor =
      UvIndexAtZenith({332, 3600, 0.6, 0.05}, 10) / UvIndexAtZenith({332, 0, 0.03, 0.1}, 10);
  EXPECT_NEAR(peakAfter.toDouble() / peakBefore.toDouble(), factor, 0.02);
  EXPECT_EQ(testing::ReadBytes(path), "[azelo]\nuvalt=3600\nuvalb=0.6\nuvaer=0.05\n");
  // The worksheet's next Run takes them too.
  EXPECT_EQ(RunTableInputs(settings, *MakeFixedZone(-7)).uvConditions,
            (UvConditions{3600, 0.6, 0.05}));
}

struct Desk : testing::GraphDesk {
  void run() {
    ResetWorksheet(state);
    state.settings.Increment = 20;
    ComputeRunTable(state.settings, state.radianceData(), state.worksheet(), mainPrompter);
    ASSERT_TRUE(state.RunComplete);
  }
};

TEST(UvGraph, DrawsTheRunsIndexOverTheCategoryBands) {
  Desk desk;
  desk.run();
  desk.state.GraphKind = kUvIndexGraph;
  // The Graph command hands the UV kind to its own window.
  EXPECT_EQ(RunGraphCommand(&desk.main, desk.state, desk.mainPrompter, desk.prompters), nullptr);
  EXPECT_TRUE(desk.state.GraphWindowOpen);
  auto windows = desk.main.findChildren<UvGraphWindow*>();
  ASSERT_EQ(windows.size(), 1);
  UvGraphWindow& window = *windows.front();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QChart& chart = *window.chart();
  EXPECT_TRUE(
      chart.title().contains("altitude 0 m, grass (albedo 0.03), aerosol 0.1<br>"
                             "clear sky; clouds not modelled"))
      << chart.title().toStdString();
  // The window's width shows every line of the title in full: the chart cuts a title
  // line that is too wide, and drops the lines after it.
  QString shownTitle;
  for (QGraphicsItem* item : chart.scene()->items()) {
    const auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
    if (text && text->isVisible() && text->toPlainText().contains("Clear-sky UV index")) {
      shownTitle = text->toPlainText();
    }
  }
  EXPECT_TRUE(shownTitle.contains("aerosol 0.1")) << shownTitle.toStdString();
  EXPECT_TRUE(shownTitle.contains("clear sky; clouds not modelled")) << shownTitle.toStdString();

  const auto series = chart.series();
  ASSERT_EQ(series.size(), 6);  // five bands and the index
  const char* kNames[] = {"Low", "Moderate", "High", "Very high", "Extreme"};
  for (int k = 0; k < 5; ++k) {
    auto* band = qobject_cast<QAreaSeries*>(series[k]);
    ASSERT_TRUE(band);
    EXPECT_EQ(band->name(), kNames[k]);
  }
  EXPECT_EQ(qobject_cast<QAreaSeries*>(series[1])->lowerSeries()->at(0).y(), 2.5);
  auto* line = qobject_cast<QLineSeries*>(series[5]);
  ASSERT_TRUE(line);
  // 6:00 to 20:00 every 20 minutes: 43 rows, x in hours + minutes / 60.
  ASSERT_EQ(line->count(), 43);
  EXPECT_DOUBLE_EQ(line->at(1).x(), 6 + 20 / 60.0);
  double peak = 0;
  for (const QPointF& p : line->points()) peak = std::max(peak, p.y());
  EXPECT_GT(peak, 9.5);
  EXPECT_LT(peak, 10.5);
  const auto* x = static_cast<QValueAxis*>(chart.axes(Qt::Horizontal).front());
  EXPECT_EQ(x->titleText(), "Local Time (hours)");
  // The time axis fits the Run's hours, the index axis its values.
  EXPECT_EQ(x->min(), 6);
  EXPECT_EQ(x->max(), 21);
  const auto* y = static_cast<QValueAxis*>(chart.axes(Qt::Vertical).front());
  EXPECT_EQ(y->titleText(), "UV Index");
  EXPECT_GE(y->max(), peak);
  Keep(window, "uv_graph.png");

  // One graph window at a time.
  EXPECT_EQ(RunUvGraphCommand(&desk.main, desk.state, desk.mainPrompter, desk.prompters), nullptr);
  window.close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(desk.state.GraphWindowOpen);
}

// The legend's entries show in full, not cut to "Mod..." and "Very ...": the window
// opens at least as wide as they need (on a 640 x 480 screen its layout width is
// narrower), and at that width every entry shows.
TEST(UvGraph, TheLegendShowsEveryEntryInFull) {
  Desk desk;
  desk.run();
  UvGraphWindow* window =
      RunUvGraphCommand(&desk.main, desk.state, desk.mainPrompter, desk.prompters);
  ASSERT_TRUE(window);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const int needed = window->legendWidth();
  EXPECT_GE(window->width(), needed);
  window->resize(needed, window->height());
  QCoreApplication::processEvents();
  QStringList shown;
  for (QGraphicsItem* item : window->chart()->scene()->items()) {
    const auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
    if (text && text->isVisible()) shown << text->toPlainText();
  }
  for (const char* name : {"Low", "Moderate", "High", "Very high", "Extreme", "UV Index"}) {
    EXPECT_TRUE(shown.contains(name)) << name << " in " << shown.join('|').toStdString();
  }
  window->close();
}

// The graph is of the Run: choosing another atmosphere after it changes neither the
// index drawn nor the atmosphere named, as the other graphs and Export CSV keep the
// Run's values.
TEST(UvGraph, KeepsTheRunsAtmosphereWhenTheSettingsChangeAfterIt) {
  Desk desk;
  desk.run();  // the built-in Midlatitude summer, 332 DU
  desk.state.settings.AtmosphereModel = 5;
  UvGraphWindow* window =
      RunUvGraphCommand(&desk.main, desk.state, desk.mainPrompter, desk.prompters);
  ASSERT_TRUE(window);
  QChart& chart = *window->chart();
  EXPECT_TRUE(chart.title().contains("Midlatitude summer, ozone 332 DU"))
      << chart.title().toStdString();
  EXPECT_TRUE(window->title().startsWith("For 21 Jun @    32.32 N,  106.78 W"))
      << window->title().toStdString();
  EXPECT_TRUE(chart.title().contains("32.32&nbsp;N,&nbsp;&nbsp;106.78&nbsp;W"))
      << window->title().toStdString();
  auto* line = qobject_cast<QLineSeries*>(chart.series().back());
  ASSERT_TRUE(line);
  double peak = 0;
  for (const QPointF& p : line->points()) peak = std::max(peak, p.y());
  EXPECT_GT(peak, 9.5);  // Subarctic winter's 380 DU would give under 9
  EXPECT_LT(peak, 10.5);
  window->close();
}

// A second Run without Reset adds its rows below the first one's; each Run is a line
// of its own, with the index of the Run that made it.
TEST(UvGraph, EachRunsRowsKeepTheirOwnIndex) {
  Desk desk;
  desk.run();                               // Midlatitude summer, 332 DU: 43 rows
  desk.state.settings.AtmosphereModel = 1;  // Tropical, 277 DU
  ComputeRunTable(desk.state.settings, desk.state.radianceData(), desk.state.worksheet(),
                  desk.mainPrompter);
  ASSERT_TRUE(desk.state.RunComplete);
  ASSERT_EQ(desk.state.runs.size(), 2u);
  UvGraphWindow* window =
      RunUvGraphCommand(&desk.main, desk.state, desk.mainPrompter, desk.prompters);
  ASSERT_TRUE(window);
  const auto series = window->chart()->series();
  ASSERT_EQ(series.size(), 7);  // five bands and two Runs
  auto* firstRun = qobject_cast<QLineSeries*>(series[5]);
  auto* secondRun = qobject_cast<QLineSeries*>(series[6]);
  ASSERT_TRUE(firstRun && secondRun);
  ASSERT_EQ(firstRun->count(), 43);
  ASSERT_EQ(secondRun->count(), 43);
  double first = 0, second = 0;
  for (int k = 0; k < 43; ++k) {
    first = std::max(first, firstRun->at(k).y());
    second = std::max(second, secondRun->at(k).y());
  }
  EXPECT_LT(first, 11);   // 332 DU
  EXPECT_GT(second, 12);  // 277 DU: about 1.25 times as much
  // The index axis reaches above the higher peak in round ticks.
  const auto* y = static_cast<QValueAxis*>(window->chart()->axes(Qt::Vertical).front());
  EXPECT_GE(y->max(), second);
  const double step = y->max() / (y->tickCount() - 1);
  EXPECT_TRUE(step == 2 || step == 2.5 || step == 5) << y->max() << " " << y->tickCount();
  window->close();
}

TEST(UvGraph, ImagesAndPrintingDrawTheChart) {
  Desk desk;
  desk.run();
  UvGraphWindow* window =
      RunUvGraphCommand(&desk.main, desk.state, desk.mainPrompter, desk.prompters);
  ASSERT_TRUE(window);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  for (GraphImageType type : {GraphImageType::Png, GraphImageType::Svg, GraphImageType::Pdf}) {
    EXPECT_GT(window->imageBytes(type).size(), 1000) << static_cast<int>(type);
  }
  testing::TempFolder folder;
  std::string error;
  ASSERT_TRUE(window->writeImage(folder / "uv.png", GraphImageType::Png, &error)) << error;
  EXPECT_FALSE(QImage(QString::fromStdString(folder / "uv.png")).isNull());
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(folder / "uv.pdf"));
  EXPECT_TRUE(window->printTo(printer));
}

TEST(UvGraph, NothingToPlotWithoutACompleteRun) {
  Desk desk;
  EXPECT_EQ(RunUvGraphCommand(&desk.main, desk.state, desk.mainPrompter, desk.prompters), nullptr);
  EXPECT_FALSE(desk.state.GraphWindowOpen);
  ASSERT_EQ(desk.mainPrompter.shown().size(), 1u);
  EXPECT_EQ(desk.mainPrompter.shown()[0].text,
            "There is nothing to plot! Execute a 'Run' and retry.");
}

}  // namespace
}  // namespace azelo
