#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "state/app_state.hpp"
#include "ui/graphs/graph_window.hpp"
#include "ui/output/save_file_dialog.hpp"
#include "ui/platform/qt_prompter.hpp"

class QChart;
class QChartView;
class QMenuBar;
class QPainter;
class QPrinter;

namespace azelo {

// A window of one chart: the clear-sky UV index of the last Run against local time
// (hours + minutes / 60, 0-24), over the WHO categories' bands in their colours
// (green Low, yellow Moderate, orange High, red Very high, violet Extreme), named in
// the legend. Drawn once, when the window is made, from the worksheet's rows with the
// index and the atmosphere of the Run that made them. Its menu prints the chart on the default
// printer, prints it into a PDF file, saves it as PNG, SVG or PDF and closes; Escape and Ctrl+W
// close it too.
class UvGraphWindow : public QWidget {
  Q_OBJECT

 public:
  UvGraphWindow(QWidget* mainWindow, AppState& state, const PrompterFactory& prompters,
                FileChooserFactory choosers = {});
  ~UvGraphWindow() override;

  void command(int id);

  // Prints the chart on one page of printer, filling its printable area.
  bool printTo(QPrinter& printer);
  QByteArray imageBytes(GraphImageType type);
  bool writeImage(const std::string& path, GraphImageType type, std::string* error);

  QChart* chart() const;
  QMenuBar* menuBar() const { return menuBar_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void paintChart(QPainter& painter, const QRectF& target);

  AppState& state_;
  FileChooserFactory choosers_;
  std::unique_ptr<Prompter> prompter_;
  QMenuBar* menuBar_ = nullptr;
  QChartView* view_ = nullptr;
};

// The UV Index vs time command: with no complete Run, the Graph command's message;
// while a graph window is open, nothing; otherwise opens a UvGraphWindow and marks
// a graph window open. Returns the new window, else nullptr.
UvGraphWindow* RunUvGraphCommand(QWidget* mainWindow, AppState& state, Prompter& mainWindowPrompter,
                                 const PrompterFactory& prompters,
                                 const FileChooserFactory& choosers = {});

}  // namespace azelo
