#pragma once

#include <QBrush>
#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "graphs/graph_layout.hpp"
#include "ui/graphs/graph_frame.hpp"

class QChart;
class QPalette;
class QChartView;
class QAbstractAxis;
class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
class QLabel;
class QMenuBar;
class QPainter;
class QPrinter;

namespace azelo {

// The ticks of an axis between its two end ticks, drawn as plain items owned by
// its chart: a label, a grid line and a tick mark each.
struct PlainAxisTicks {
  QAbstractAxis* axis = nullptr;
  QList<QGraphicsSimpleTextItem*> labels;
  QList<QGraphicsLineItem*> lines;
  QList<QGraphicsLineItem*> marks;
};

// "AZELO Graphs": two line charts against local time, stacked one above the other,
// with the graph title (the last Run's date, place and atmosphere) over the upper
// one and a credit line at the foot: the two columns of the graph kind (elevation
// and azimuth, or visible and UV-A intensity) of the worksheet's Runs, a line per
// Run. The charts are drawn once, at the first paint, from the Runs and the kind as
// they were when the window opened; later Runs and Resets leave them as they are.
// The rest (menu, printing, images, palette, placement) is the GraphFrame's: in a
// light palette the charts keep their own light look, in a dark one they follow it.
class GraphWindow : public GraphFrame {
  Q_OBJECT

 public:
  // Its save dialogs come from choosers (Qt's file dialog when empty).
  GraphWindow(QWidget* mainWindow, AppState& state, const PrompterFactory& prompters,
              FileChooserFactory choosers = {});
  ~GraphWindow() override;

  bool drawPending() const { return drawPending_; }
  QChart* upperChart() const;
  QChart* lowerChart() const;
  // The title line over the upper chart, once drawn.
  QString graphTitle() const;
  // The graph's title: the date, place and atmosphere of the last Run it draws.
  QString title() const;

 protected:
  void paintChart(QPainter& painter) override;
  void prepareChart() override;
  void followPalette(bool dark) override;
  QString imageDescription() const override;

 private:
  friend class GraphChartArea;

  void drawGraphs();
  // Gives the charts, the area around them and the credit line the palette's look
  // when it is dark, and their own light look back when it turns light.
  void applyLook();
  ChartLook lightLook();
  // Gives both charts' plot areas the same left and right edges, so that one
  // instant stands at the same x in both.
  void alignPlotAreas();

  // What it draws, as the Graph command found them: the worksheet's Runs and the
  // graph kind.
  std::vector<RunResult> runs_;
  GraphColumns kind_;
  QChartView* upperView_ = nullptr;
  QChartView* lowerView_ = nullptr;
  QLabel* credit_ = nullptr;
  QGraphicsSimpleTextItem* title_ = nullptr;    // owned by the upper chart
  QList<QGraphicsSimpleTextItem*> axisTitles_;  // the axes' titles, owned by the charts
  std::vector<PlainAxisTicks> plainTicks_;      // the axes' inner ticks, owned by the charts
  bool drawPending_ = true;
  std::optional<ChartLook> light_;  // the charts' own look, once read
  bool lightAxes_ = false;          // whether light_ holds the axes' colours yet
};

}  // namespace azelo
