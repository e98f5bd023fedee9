#pragma once

#include <vector>

#include "ui/graphs/graph_frame.hpp"

class QChart;
class QChartView;
class QLineSeries;
class QPainter;

namespace azelo {

// "AZELO UV Index": one chart, the clear-sky UV index of the worksheet's Runs
// against local time, a line per Run, over the WHO categories' bands in their
// colours (green Low, yellow Moderate, orange High, red Very high, violet Extreme),
// named in the legend; its title names the last Run's date, place and atmosphere
// with the atmosphere's ozone column. Drawn once, when the window is made, from the
// Runs' own rows and index, whatever changes after them. The rest (menu, printing,
// images, palette, placement) is the GraphFrame's.
class UvGraphWindow : public GraphFrame {
  Q_OBJECT

 public:
  UvGraphWindow(QWidget* mainWindow, AppState& state, const PrompterFactory& prompters,
                FileChooserFactory choosers = {});
  ~UvGraphWindow() override;

  QChart* chart() const;
  // The narrowest width of the window that shows every entry of the legend in
  // full; the window opens at least this wide.
  int legendWidth() const;
  // The graph's title line: the date, place and atmosphere of the last Run it
  // draws, as the graph window's ("For 21 Jun @    32.32 N,  106.78 W, ML Summer").
  QString title() const { return title_; }

 protected:
  void paintChart(QPainter& painter) override;
  void followPalette(bool dark) override;
  QString imageDescription() const override { return title_; }

 private:
  QChartView* view_ = nullptr;
  std::vector<QLineSeries*> lines_;  // the index of each Run, owned by the chart
  QString title_;
};

// The UV Index vs time command: with no complete Run, the Graph command's message;
// while a graph window is open, nothing; otherwise opens a UvGraphWindow and marks
// a graph window open. Returns the new window, else nullptr.
UvGraphWindow* RunUvGraphCommand(QWidget* mainWindow, AppState& state, Prompter& mainWindowPrompter,
                                 const PrompterFactory& prompters,
                                 const FileChooserFactory& choosers = {});

}  // namespace azelo
