#include "ui/graphs/graph_window.hpp"

#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QValueAxis>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "graphs/graph_series.hpp"
#include "resources/commands.hpp"
#include "state/reset.hpp"
#include "support/graph_desk.hpp"
#include "support/poppler.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_folder.hpp"
#include "ui/graphs/graph_command.hpp"
#include "worksheet/run_table.hpp"

namespace azelo {
namespace {

using testing::Shown;

const Message kNothingToPlot{"There is nothing to plot! Execute a 'Run' and retry.",
                             " NO DATA AVAILABLE! ", Buttons::Ok, Icon::None};

struct Desk : testing::GraphDesk {
  // Reset and a complete Run of the current settings, as the Run command does them.
  void run() {
    ResetWorksheet(state);
    ComputeRunTable(state.settings, state.radianceData(), state.worksheet(), mainPrompter);
    ASSERT_TRUE(state.RunComplete);
  }
  GraphWindow* graph() { return RunGraphCommand(&main, state, mainPrompter, prompters, choosers); }
};

// Lets the window paint; true when it drew.
bool Painted(GraphWindow& window) {
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  QCoreApplication::processEvents();
  return !window.drawPending();
}

std::vector<QPointF> Points(const QChart& chart) {
  const auto series = chart.series();
  if (series.size() != 1) return {};
  const auto points = static_cast<QLineSeries*>(series.front())->points();
  return {points.begin(), points.end()};
}

struct AxisSeen {
  QString title;
  double min, max;
};
AxisSeen Axis(const QChart& chart, Qt::Orientation orientation) {
  const auto axes = chart.axes(orientation);
  if (axes.size() != 1) return {"(axes: " + QString::number(axes.size()) + ")", 0, 0};
  const auto* axis = static_cast<QValueAxis*>(axes.front());
  return {axis->titleText(), axis->min(), axis->max()};
}

// Where a chart shows a text, in its own coordinates: the rectangle of the visible
// text item that shows it, plain or rich; empty when none does.
QRectF ShownText(const QChart& chart, const QString& text) {
  for (QGraphicsItem* item : chart.scene()->items()) {
    if (!item->isVisible()) continue;
    const auto* plain = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item);
    const auto* rich = qgraphicsitem_cast<QGraphicsTextItem*>(item);
    if ((plain && plain->text() == text) || (rich && rich->toPlainText() == text)) {
      return chart.mapRectFromItem(item, item->boundingRect());
    }
  }
  return {};
}

// An axis title is shown beside its chart's plot area, centred along it, inside
// the chart: left of the plot for the vertical axis, below it for the time axis.
void ExpectAxisTitleShown(const QChart& chart, const QString& title, Qt::Orientation side) {
  SCOPED_TRACE(title.toStdString());
  const QRectF shown = ShownText(chart, title);
  ASSERT_FALSE(shown.isEmpty());
  const QRectF plot = chart.plotArea();
  EXPECT_TRUE(QRectF(QPointF(0, 0), chart.size()).contains(shown));
  if (side == Qt::Vertical) {
    EXPECT_GT(shown.height(), shown.width());  // turned to read upwards
    EXPECT_LT(shown.right(), plot.left());
    EXPECT_NEAR(shown.center().y(), plot.center().y(), 1.5);
  } else {
    EXPECT_GT(shown.top(), plot.bottom());
    EXPECT_NEAR(shown.center().x(), plot.center().x(), 1.5);
  }
}

TEST(GraphCommand, NothingToPlotWithoutACompleteRun) {
  struct Case {
    const char* name;
    bool runThenReset;
  };
  for (const Case c : {Case{"before any Run", false}, Case{"after Reset", true}}) {
    SCOPED_TRACE(c.name);
    Desk desk;
    if (c.runThenReset) {
      desk.run();
      ResetWorksheet(desk.state);
    }
    EXPECT_EQ(desk.graph(), nullptr);
    EXPECT_EQ(desk.mainPrompter.shown(), Shown{kNothingToPlot});
    EXPECT_FALSE(desk.state.GraphWindowOpen);
    EXPECT_TRUE(desk.main.findChildren<GraphWindow*>().isEmpty());
  }
}

TEST(GraphCommand, OpensAFixedTopLevelWindowOwnedByTheMainWindow) {
  Desk desk;
  desk.run();
  QPointer<GraphWindow> window = desk.graph();
  ASSERT_TRUE(window);
  EXPECT_TRUE(desk.state.GraphWindowOpen);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(window->parentWidget(), &desk.main);
  EXPECT_EQ(window->windowTitle(), "AZELO Graphs");
  EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);
  EXPECT_EQ(window->minimumSize(), window->maximumSize());

  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const double sx = screen.width() / 640.0;
  const double sy = screen.height() / 480.0;
  const QRect frame = window->frameGeometry();
  EXPECT_EQ(frame.topLeft(), QPoint(static_cast<int>(100 * sx), static_cast<int>(30 * sy)));
  // The layout's width, or wide enough for the whole menu bar where the layout is too
  // narrow for it (on screens below about 900 pixels wide).
  EXPECT_EQ(frame.height(), static_cast<int>(430 * sy));
  const int layoutWidth = static_cast<int>(300 * sx);
  const int menuWidth = window->menuBar()->sizeHint().width();
  if (menuWidth <= layoutWidth) {
    EXPECT_EQ(frame.width(), layoutWidth);
  } else {
    EXPECT_GE(frame.width(), menuWidth);
  }

  // The GRAPH menu.
  QStringList items;
  for (const QAction* a : window->menuBar()->actions()) items << a->text();
  EXPECT_EQ(items, (QStringList{"&Print", "Print to P&DF...", "Save &Image...", "&Scale-factors",
                                "P&osition", "&Help"}));
  EXPECT_TRUE(desk.mainPrompter.shown().empty());
}

// While one is open a second choice does nothing, whatever kind it asks for; once
// closed, the next choice opens a new window drawn with the kind chosen last.
TEST(GraphCommand, OneWindowAtATimeUntilItCloses) {
  Desk desk;
  desk.run();
  QPointer<GraphWindow> first = desk.graph();
  ASSERT_TRUE(first);
  ASSERT_TRUE(Painted(*first));
  EXPECT_EQ(Axis(*first->upperChart(), Qt::Vertical).title, "Elevation (°)");

  desk.state.GraphKind = kIntensitiesGraph;
  EXPECT_EQ(desk.graph(), nullptr);
  EXPECT_EQ(desk.main.findChildren<GraphWindow*>().size(), 1);
  EXPECT_EQ(Axis(*first->upperChart(), Qt::Vertical).title, "Elevation (°)");

  ASSERT_TRUE(first->close());
  EXPECT_FALSE(desk.state.GraphWindowOpen);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(first);

  QPointer<GraphWindow> second = desk.graph();
  ASSERT_TRUE(second);
  ASSERT_TRUE(Painted(*second));
  EXPECT_EQ(Axis(*second->upperChart(), Qt::Vertical).title, "Vis. Int. (W/(m² sr))");
  EXPECT_TRUE(desk.mainPrompter.shown().empty());
}

// The axes fit the Run's values (the default settings: Las Cruces, 21 June, 6 to
// 20 h) and name their units; the points are the Run's rows.
TEST(GraphWindow, DrawsBothGraphsOnceAtTheFirstPaint) {
  struct Case {
    GraphColumns kind;
    AxisSeen upper, lower;
  };
  const Case kCases[] = {
      {kElevationAzimuthGraph, {"Elevation (°)", 0, 90}, {"Azimuth (°)", 45, 315}},
      {kIntensitiesGraph, {"Vis. Int. (W/(m² sr))", 0, 0}, {"UV-A Int. (W/(m² sr))", 0, 0}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.kind.upper);
    Desk desk;
    desk.state.settings.AtmosphereName = " MLSum.";
    desk.state.DataFilePath = AZELO_SOURCE_DIR "/data/AZELO.DTA";
    ResetWorksheet(desk.state);
    BuildRunTable(desk.state.settings, desk.state.radianceData(), desk.state.worksheet(),
                  desk.mainPrompter);
    ASSERT_TRUE(desk.state.RunComplete);
    desk.state.GraphKind = c.kind;
    GraphWindow* window = desk.graph();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->drawPending());
    ASSERT_TRUE(Painted(*window));

    const QChart& upper = *window->upperChart();
    const QChart& lower = *window->lowerChart();
    // Blanks of the fixed-width fields are kept.
    EXPECT_EQ(window->graphTitle(), "For 21 Jun @    32.32 N,  106.78 W MLSum.");
    const AxisSeen upperY = Axis(upper, Qt::Vertical);
    const AxisSeen lowerY = Axis(lower, Qt::Vertical);
    EXPECT_EQ(upperY.title, c.upper.title);
    EXPECT_EQ(lowerY.title, c.lower.title);
    const GraphSeries upperSeries = BuildGraphSeries(desk.state.runs, c.kind.upper);
    const GraphSeries lowerSeries = BuildGraphSeries(desk.state.runs, c.kind.lower);
    for (const auto& [seen, series, expected] :
         {std::tuple{upperY, &upperSeries, c.upper}, std::tuple{lowerY, &lowerSeries, c.lower}}) {
      SCOPED_TRACE(seen.title.toStdString());
      if (expected.max > 0) {
        EXPECT_EQ(seen.min, expected.min);
        EXPECT_EQ(seen.max, expected.max);
      }
      // The axis holds every value, and no more than one step beyond them.
      double low = 1e9, high = -1e9;
      for (const GraphPoint& p : series->curves.front()) {
        low = std::min(low, p.value);
        high = std::max(high, p.value);
      }
      EXPECT_LE(seen.min, low);
      EXPECT_GT(seen.min, low - series->values.step);
      EXPECT_GE(seen.max, high);
      EXPECT_LT(seen.max, high + series->values.step);
      EXPECT_GT(high, 0);
    }
    const AxisSeen time = Axis(upper, Qt::Horizontal);
    EXPECT_EQ(time.title, "Local Time (hours)");
    EXPECT_EQ(time.min, 6);
    EXPECT_EQ(time.max, 21);
    EXPECT_EQ(Axis(lower, Qt::Horizontal).max, 21);
    ExpectAxisTitleShown(upper, c.upper.title, Qt::Vertical);
    ExpectAxisTitleShown(lower, c.lower.title, Qt::Vertical);
    ExpectAxisTitleShown(upper, time.title, Qt::Horizontal);

    const std::vector<QPointF> upperPoints = Points(upper);
    const std::vector<QPointF> lowerPoints = Points(lower);
    ASSERT_EQ(upperPoints.size(), 15u);
    ASSERT_EQ(lowerPoints.size(), 15u);
    for (std::size_t k = 0; k < 15; ++k) {
      const GraphPoint& u = upperSeries.curves.front()[k];
      const GraphPoint& l = lowerSeries.curves.front()[k];
      EXPECT_EQ(upperPoints[k], QPointF(u.hours, u.value));
      EXPECT_EQ(lowerPoints[k], QPointF(l.hours, l.value));
    }

    // A repaint, as after the print dialogs, does not draw again.
    window->update();
    window->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(upper.series().size(), 1);
    EXPECT_EQ(upper.axes().size(), 2);
  }
}

// A Reset and Run while a window is open: the next choice opens a second window
// with the new results; the first keeps its picture. Closing either one clears the
// open mark, as the Graph command expects.
TEST(GraphWindow, EachWindowKeepsThePictureItDrew) {
  Desk desk;
  desk.run();
  QPointer<GraphWindow> first = desk.graph();
  ASSERT_TRUE(first);
  ASSERT_TRUE(Painted(*first));
  const std::vector<QPointF> june = Points(*first->upperChart());

  desk.state.settings.Month = 12;
  desk.run();
  EXPECT_FALSE(desk.state.GraphWindowOpen);
  QPointer<GraphWindow> second = desk.graph();
  ASSERT_TRUE(second);
  ASSERT_TRUE(Painted(*second));
  first->repaint();
  QCoreApplication::processEvents();

  EXPECT_EQ(Points(*first->upperChart()), june);
  EXPECT_NE(Points(*second->upperChart()), june);
  EXPECT_TRUE(second->graphTitle().startsWith("For 21 Dec"));

  delete first;
  EXPECT_FALSE(desk.state.GraphWindowOpen);
  EXPECT_TRUE(second->isVisible());
}

TEST(GraphPrinting, PlacementInDeviceCoordinates) {
  struct Case {
    PagePlacement placement;
    QRectF expected;
  };
  // A page of 200 x 280 mm at 10 pixels per millimetre; y runs down from the top.
  const Case kCases[] = {
      {{10, 20, 190, 260}, QRectF(100, 200, 1800, 2400)},
      {{85, 50, 265, 80}, QRectF(850, 2000, 1800, 300)},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(PlacementOnDevice(c.placement, QSizeF(200, 280), QSizeF(2000, 2800)), c.expected);
  }
}

// The box (points, from the top left of the page) of the first word with that text.
std::optional<QRectF> WordBox(const QString& pdf, const QString& text) {
  const auto html = testing::PopplerOutput("pdftotext", {"-bbox", pdf, "-"});
  if (!html) return std::nullopt;
  static const QRegularExpression kWord(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (auto it = kWord.globalMatch(*html); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(5) == text) {
      return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                    QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
  }
  return std::nullopt;
}

// Prints into PDF files: one page each, and the origin offsets move the chart by
// their millimetres, right and up.
TEST(GraphPrinting, PrintsOnePageMovedByTheOffsets) {
  if (!testing::HavePoppler()) GTEST_SKIP() << testing::kNoPoppler;
  Desk desk;
  desk.run();
  GraphWindow* window = desk.graph();
  ASSERT_TRUE(window);
  ASSERT_TRUE(Painted(*window));
  testing::TempFolder folder;

  const auto print = [&](const std::string& name) {
    const QString pdf = QString::fromStdString(folder / name);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    EXPECT_TRUE(window->printTo(printer));
    return pdf;
  };
  const QString centred = print("centred.pdf");
  desk.state.settings.PrintOffsetX = 75;
  desk.state.settings.PrintOffsetY = 30;
  const QString moved = print("moved.pdf");

  for (const QString& pdf : {centred, moved}) {
    const auto info = testing::PopplerOutput("pdfinfo", {pdf});
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->contains(QRegularExpression(R"(Pages:\s+1\n)"))) << info->toStdString();
  }
  const auto before = WordBox(centred, "Local");
  const auto after = WordBox(moved, "Local");
  ASSERT_TRUE(before && after);
  constexpr double kPointsPerMm = 72 / 25.4;
  EXPECT_NEAR(after->left() - before->left(), 75 * kPointsPerMm, 1);
  EXPECT_NEAR(after->top() - before->top(), -30 * kPointsPerMm, 1);
}

TEST(GraphPrinting, NoDefaultPrinterIsReported) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this system has a printer";
  Desk desk;
  desk.run();
  GraphWindow* window = desk.graph();
  ASSERT_TRUE(window);
  window->command(902);
  EXPECT_EQ(desk.windowPrompter.shown(),
            (Shown{{"No default printer is set up. Choose a default printer in the system's "
                    "printer settings and try again, or choose \"Print to PDF...\" to print "
                    "into a PDF file.",
                    "Print", Buttons::Ok, Icon::Exclamation}}));
}

TEST(GraphWindow, EscapeAndCtrlWClose) {
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence("Ctrl+W")}) {
    SCOPED_TRACE(keys.toString().toStdString());
    Desk desk;
    desk.run();
    QPointer<GraphWindow> window = desk.graph();
    ASSERT_TRUE(window);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keySequence(window, keys);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(desk.state.GraphWindowOpen);
  }
}

// The y-axis labels differ in width ("90" and "-180", "400" and "50"), yet one
// instant stands at the same x in both graphs.
TEST(GraphWindow, BothGraphsShareTheirTimeScale) {
  for (const GraphColumns kind : {kElevationAzimuthGraph, kIntensitiesGraph}) {
    SCOPED_TRACE(kind.upper);
    Desk desk;
    desk.state.GraphKind = kind;
    desk.run();
    GraphWindow* window = desk.graph();
    ASSERT_TRUE(window);
    ASSERT_TRUE(Painted(*window));
    QCoreApplication::processEvents();
    QChart& upper = *window->upperChart();
    QChart& lower = *window->lowerChart();
    EXPECT_NEAR(upper.plotArea().left(), lower.plotArea().left(), 0.5);
    EXPECT_NEAR(upper.plotArea().right(), lower.plotArea().right(), 0.5);
    for (double hour : {6.0, 6.5, 12.0, 21.0}) {
      const double xUpper = upper.mapToPosition(QPointF(hour, 0)).x();
      const double xLower = lower.mapToPosition(QPointF(hour, 0)).x();
      EXPECT_NEAR(xUpper, xLower, 0.5) << hour;
    }
  }
}

// The polylines drawn in a colour, with the translations of the groups around
// them applied: the segments of a chart's series.
std::vector<QLineF> SvgSegments(const QByteArray& svg, const QString& stroke) {
  std::vector<QLineF> segments;
  struct Group {
    QString stroke;
    QPointF offset;
  };
  std::vector<Group> groups{{QString(), QPointF()}};
  static const QRegularExpression kMatrix(R"(matrix\(1,0,0,1,([-\d.e]+),([-\d.e]+)\))");
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"g") {
      Group g = groups.back();
      const auto attributes = xml.attributes();
      if (attributes.hasAttribute("stroke")) g.stroke = attributes.value("stroke").toString();
      if (attributes.hasAttribute("transform")) {
        const auto m = kMatrix.match(attributes.value("transform").toString());
        if (m.hasMatch()) g.offset += QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
      }
      groups.push_back(g);
    } else if (xml.isEndElement() && xml.name() == u"g") {
      groups.pop_back();
    } else if (xml.isStartElement() && xml.name() == u"polyline" &&
               groups.back().stroke == stroke) {
      const QStringList points =
          xml.attributes().value("points").toString().split(' ', Qt::SkipEmptyParts);
      std::vector<QPointF> p;
      for (const QString& point : points) {
        const QStringList xy = point.split(',');
        if (xy.size() == 2) p.push_back(QPointF(xy[0].toDouble(), xy[1].toDouble()));
      }
      for (std::size_t k = 1; k < p.size(); ++k) {
        segments.emplace_back(p[k - 1] + groups.back().offset, p[k] + groups.back().offset);
      }
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return segments;
}

TEST(GraphImages, SavesPngSvgOrPdfByTheNameAndTheFilter) {
  if (!testing::HavePoppler()) GTEST_SKIP() << testing::kNoPoppler;
  Desk desk;
  desk.run();
  GraphWindow* window = desk.graph();
  ASSERT_TRUE(window);
  ASSERT_TRUE(Painted(*window));
  testing::TempFolder folder;
  const QSize area = window->chartArea()->size();

  // PNG: the chart area at the device-pixel ratio or 2, whichever is larger.
  desk.files = {{folder / "chart", 0}};
  window->command(cmd::kGraphSaveImage);
  const QImage png(QString::fromStdString(folder / "chart.png"), "png");
  ASSERT_FALSE(png.isNull());
  const double ratio = std::max(2.0, window->devicePixelRatioF());
  EXPECT_EQ(png.size(), area * ratio);

  // SVG, chosen by the name whatever the filter: both series as lines through
  // their points, at the same x in both graphs.
  desk.files = {{folder / "chart.SVG", 0}};
  window->command(cmd::kGraphSaveImage);
  const QByteArray svg = QByteArray::fromStdString(testing::ReadBytes(folder / "chart.SVG"));
  ASSERT_FALSE(svg.isEmpty());
  auto* upperLine = static_cast<QLineSeries*>(window->upperChart()->series().front());
  const std::vector<QLineF> segments = SvgSegments(svg, upperLine->pen().color().name());
  const std::vector<QPointF> upperPoints = Points(*window->upperChart());
  ASSERT_EQ(segments.size(), 2 * (upperPoints.size() - 1));
  for (std::size_t k = 0; k + 1 < upperPoints.size(); ++k) {
    SCOPED_TRACE(k);
    const QPointF expected = window->upperChart()->mapToPosition(upperPoints[k]);
    EXPECT_NEAR(segments[k].p1().x(), expected.x(), 0.01);
    EXPECT_NEAR(segments[k].p1().y(), expected.y(), 0.01);
    const QLineF& lower = segments[upperPoints.size() - 1 + k];
    EXPECT_NEAR(lower.p1().x(), segments[k].p1().x(), 0.5);
    EXPECT_GT(lower.p1().y(), window->lowerChart()->plotArea().top());  // lower band
  }

  // PDF by the filter: one page with the charts' texts.
  desk.files = {{folder / "chart", 2}};
  window->command(cmd::kGraphSaveImage);
  const QString pdf = QString::fromStdString(folder / "chart.pdf");
  const auto text = testing::PopplerOutput("pdftotext", {pdf, "-"});
  ASSERT_TRUE(text);
  for (const char* word : {"Elevation", "Azimuth", "Local Time (hours)", "Azelo 1.32"}) {
    EXPECT_TRUE(text->contains(word)) << word;
  }
  EXPECT_TRUE(desk.windowPrompter.shown().empty());

  // The overwrite question and the failure report are Save As's.
  desk.files = {{folder / "chart", 0}, {folder / "missing/chart", 0}};
  desk.windowPrompter.answer(Answer::No);
  window->command(cmd::kGraphSaveImage);
  ASSERT_EQ(desk.windowPrompter.shown().size(), 2u);
  EXPECT_EQ(desk.windowPrompter.shown()[0].text, "Destroy file: " + (folder / "chart.png") + " ?");
  const std::string prefix =
      "Could not save the graph to " + (folder / "missing/chart.png") + ":\n";
  EXPECT_EQ(desk.windowPrompter.shown()[1].text.substr(0, prefix.size()), prefix);
  EXPECT_EQ(desk.windowPrompter.shown()[1].caption, "* OOPS ! *");
}

// A quarter-hour Run saved as SVG: the drawn points stand at equal distances along
// the time axis, across the whole hours as within them.
TEST(GraphImages, AQuarterHourRunIsDrawnEvenlySpaced) {
  Desk desk;
  desk.state.settings.StartHour = 5;
  desk.state.settings.StopHour = 9;
  desk.state.settings.Increment = 15;
  desk.run();
  GraphWindow* window = desk.graph();
  ASSERT_TRUE(window);
  ASSERT_TRUE(Painted(*window));
  const QByteArray svg = window->imageBytes(GraphImageType::Svg);
  auto* upperLine = static_cast<QLineSeries*>(window->upperChart()->series().front());
  const std::vector<QLineF> segments = SvgSegments(svg, upperLine->pen().color().name());
  ASSERT_EQ(segments.size(), 2u * 16u);
  const double step = segments[0].dx();
  EXPECT_GT(step, 1.0);
  for (std::size_t k = 0; k < segments.size(); ++k) {
    EXPECT_NEAR(segments[k].dx(), step, 0.02) << "segment " << k;
  }
  const double hour = window->upperChart()->mapToPosition(QPointF(1, 0)).x() -
                      window->upperChart()->mapToPosition(QPointF(0, 0)).x();
  EXPECT_NEAR(step, hour / 4, 0.02);
}

// How far apart two colours are in lightness, 0..255.
int Contrast(const QColor& a, const QColor& b) { return std::abs(a.lightness() - b.lightness()); }

// Pixels of a region of an image that stand out from the given ground.
int PixelsStandingOut(const QImage& image, const QRect& region, const QColor& ground) {
  int count = 0;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) {
      if (Contrast(image.pixelColor(x, y), ground) > 100) ++count;
    }
  }
  return count;
}

// The graph window in the light palette and in a dark one: every text, the axes
// and the grid stand out from the ground, in the window and in its saved image;
// the light look stays the charts' own, on white. With AZELO_GRAPH_PNG_DIR set,
// the images are left there to be looked at.
TEST(GraphWindow, TextsAxesAndGridAreLegibleInLightAndDarkPalettes) {
  const QPalette original = QApplication::palette();
  const QPalette dark = testing::DarkPalette();
  struct Case {
    const char* name;
    QPalette palette;
    bool dark;
  };
  for (const Case& c : {Case{"light", original, false}, Case{"dark", dark, true}}) {
    SCOPED_TRACE(c.name);
    QApplication::setPalette(c.palette);
    Desk desk;
    desk.run();
    GraphWindow* window = desk.graph();
    ASSERT_TRUE(window);
    ASSERT_TRUE(Painted(*window));
    const QChart& upper = *window->upperChart();
    const QColor ground = window->chartArea()->palette().color(QPalette::Window);
    if (c.dark) {
      EXPECT_LT(ground.lightness(), 100);
    } else {
      EXPECT_EQ(ground, QColor(Qt::white));
    }
    for (const QChart* chart : {&upper, static_cast<const QChart*>(window->lowerChart())}) {
      if (c.dark) {
        EXPECT_EQ(chart->backgroundBrush().color(), ground);
      }
      for (const QAbstractAxis* axis : chart->axes()) {
        EXPECT_GT(Contrast(axis->labelsBrush().color(), ground), 100);
        EXPECT_GT(Contrast(axis->titleBrush().color(), ground), 100);
        EXPECT_GT(Contrast(axis->linePen().color(), ground), 30);
        EXPECT_GT(Contrast(axis->gridLinePen().color(), ground), 10);
      }
    }

    const QImage png = QImage::fromData(window->imageBytes(GraphImageType::Png), "png");
    ASSERT_FALSE(png.isNull());
    const double ratio = png.width() / double(window->chartArea()->width());
    const QRect credit = window->chartArea()->findChild<QLabel*>()->geometry();
    const QRect creditPx(QPoint(int(credit.left() * ratio), int(credit.top() * ratio)),
                         QPoint(int(credit.right() * ratio), int(credit.bottom() * ratio)));
    EXPECT_EQ(png.pixelColor(1, 1), ground);
    // The footer's letters, the title line's and the axis labels' stand out.
    EXPECT_GT(PixelsStandingOut(png, creditPx, ground), 20);
    EXPECT_GT(PixelsStandingOut(png, QRect(0, 0, png.width(), int(30 * ratio)), ground), 20);
    if (const char* dir = std::getenv("AZELO_GRAPH_PNG_DIR")) {
      png.save(QString::fromUtf8(dir) + "/graph-" + c.name + ".png");
    }
  }
  QApplication::setPalette(original);
}

// Print to PDF writes the page Print sends: the chart at 90 % of the area the
// printer reports as printable (for a PDF the whole sheet), moved by the offsets.
TEST(GraphPrinting, PrintToPdfFillsThePrintableArea) {
  if (!testing::HavePoppler()) GTEST_SKIP() << testing::kNoPoppler;
  Desk desk;
  desk.run();
  GraphWindow* window = desk.graph();
  ASSERT_TRUE(window);
  ASSERT_TRUE(Painted(*window));

  QPrinter a4(QPrinter::HighResolution);
  a4.setOutputFormat(QPrinter::PdfFormat);
  a4.setPageSize(QPageSize(QPageSize::A4));
  const PagePlacement p = window->placementOn(a4);
  const double w = p.right - p.left, h = p.top - p.bottom;
  EXPECT_TRUE(std::abs(w - 0.9 * 210) < 0.01 || std::abs(h - 0.9 * 297) < 0.01) << w << " x " << h;
  EXPECT_NEAR(p.left, (210 - w) / 2, 0.01);
  EXPECT_NEAR(p.bottom, (297 - h) / 2, 0.01);

  testing::TempFolder folder;
  desk.files = {{folder / "graph", std::nullopt}};
  window->command(cmd::kGraphPrintToPdf);
  EXPECT_TRUE(desk.windowPrompter.shown().empty());
  const QString pdf = QString::fromStdString(folder / "graph.pdf");
  const auto info = testing::PopplerOutput("pdfinfo", {pdf});
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->contains(QRegularExpression(R"(Pages:\s+1\n)"))) << info->toStdString();
  EXPECT_TRUE(info->contains(QRegularExpression(R"(Title:\s+AZELO Graphs\n)")));
  const auto text = testing::PopplerOutput("pdftotext", {pdf, "-"});
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->contains("Elevation") && text->contains("Azimuth"));
}

}  // namespace
}  // namespace azelo
