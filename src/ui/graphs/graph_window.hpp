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
#include "state/app_state.hpp"
#include "ui/output/save_file_dialog.hpp"
#include "ui/platform/qt_prompter.hpp"
#include "ui/platform/window_layout.hpp"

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

// The rectangle of a placement (millimetres from the lower left corner of the
// printable area) in device coordinates (origin at the top left of the printable
// area, y down) for a printable area of pageMm millimetres and devicePx pixels.
QRectF PlacementOnDevice(const PagePlacement& placement, const QSizeF& pageMm,
                         const QSizeF& devicePx);

// The colours of a graph window's charts.
struct ChartLook {
  QBrush background;  // the charts' ground
  QColor title;       // the title line over the upper chart
  QColor labels;      // axis labels
  QColor axisTitles;
  QColor axisLine;
  QColor grid;
};

// The look of the charts in a dark palette: its window colour as the ground, its
// text colour for every text, the axes and the grid between the two.
ChartLook ChartLookOf(const QPalette& palette);

// The ticks of an axis between its two end ticks, drawn as plain items owned by
// its chart: a label, a grid line and a tick mark each.
struct PlainAxisTicks {
  QAbstractAxis* axis = nullptr;
  QList<QGraphicsSimpleTextItem*> labels;
  QList<QGraphicsLineItem*> lines;
  QList<QGraphicsLineItem*> marks;
};

// Escape closes a graph window, as it does a dialog, and so does the desktop's
// Close key (Ctrl+W).
void CloseOnEscapeAndCtrlW(QWidget& window);

// The kinds of image Save Image writes, in the order of the dialog's filters.
enum class GraphImageType { Png = 0, Svg = 1, Pdf = 2 };

// Draws a picture in the coordinates of its area, pixels from the top left.
using AreaPainter = std::function<void(QPainter&)>;

// Prints a picture of an area of this size on one page of printer, placed by
// PlaceChartOnPage with the settings' scale factors and origin offsets, in the
// area the printer reports as printable. False when printing cannot start.
bool PrintAreaOnPage(QPrinter& printer, const QSize& area, const Settings& settings,
                     const AreaPainter& paint);

// A picture of an area of this size as an image file's bytes on a ground of one
// colour: PNG at pixelRatio, SVG, or a one-page PDF the size of the area at
// logicalDpi; empty when it cannot be drawn.
QByteArray AreaImageBytes(GraphImageType type, const QSize& area, double pixelRatio,
                          double logicalDpi, const QColor& ground, const QString& title,
                          const QString& description, const AreaPainter& paint);

// Save Image: asks for a name and a kind (PNG, SVG or PDF) and writes the image,
// with Save As's overwrite question and failure report ("graph").
void SaveImageAs(FileChooser& chooser, Prompter& prompter,
                 const std::function<bool(const std::string& path, GraphImageType type,
                                          std::string* error)>& write);

// An image's bytes written to path in one piece (WriteFileAtomically); empty bytes
// are an image that could not be drawn.
bool WriteImageFile(const std::string& path, const QByteArray& bytes, std::string* error);

// The File menu commands every graph window has: Print on the default printer and
// Print to PDF through print, under the document name docName, and Save Image through
// write. Returns false, doing nothing, for any other command.
bool RunGraphFileCommand(int id, QWidget& window, Prompter& prompter,
                         const FileChooserFactory& choosers, const QString& docName,
                         const std::function<bool(QPrinter&)>& print,
                         const std::function<bool(const std::string& path, GraphImageType type,
                                                  std::string* error)>& write);

// A window of two line charts against local time, stacked one above the other, with
// the graph title over the upper one and a credit line at the foot: elevation and
// azimuth (kind 903) or visible and UV-A intensity (kind 904) of the last Run. The
// charts are drawn once, at the first paint, from the worksheet as it is then; later
// Runs and Resets leave them as they are. Its menu prints the charts and opens the
// print-scale and print-origin dialogs and their help, prints into a PDF file and
// saves the charts as an image. Escape and Ctrl+W close it. In a light palette the
// charts keep their own light look; in a dark one (light text on a dark ground)
// they follow the palette, in the window and in what it prints and saves.
class GraphWindow : public QWidget {
  Q_OBJECT

 public:
  // A top-level window owned by mainWindow, deleted when it closes. Its save
  // dialogs come from choosers (Qt's file dialog when empty).
  GraphWindow(QWidget* mainWindow, AppState& state, const PrompterFactory& prompters,
              FileChooserFactory choosers = {});
  ~GraphWindow() override;

  // One handler per menu command number.
  void command(int id);

  // Prints the charts on one page of printer, placed by PlaceChartOnPage with the
  // settings' scale factors and origin offsets, in the area the printer reports
  // as printable. False when printing cannot start.
  bool printTo(QPrinter& printer);
  // Where printTo puts the charts on that printer's page.
  PagePlacement placementOn(QPrinter& printer);

  // The charts as an image file's bytes: PNG at the screen's device-pixel ratio or
  // 2, whichever is larger; SVG or a one-page PDF the size of the chart area.
  QByteArray imageBytes(GraphImageType type);
  // Writes imageBytes to path, whole or not at all; false with the reason in error.
  bool writeImage(const std::string& path, GraphImageType type, std::string* error);

  bool drawPending() const { return drawPending_; }
  QChart* upperChart() const;
  QChart* lowerChart() const;
  // The title line over the upper chart, once drawn.
  QString graphTitle() const;
  // The graph's title: the date, place and atmosphere of the last Run it draws.
  QString title() const;
  QWidget* chartArea() const { return chartArea_; }
  QMenuBar* menuBar() const { return menuBar_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class GraphChartArea;

  void drawGraphs();
  // Gives the charts, the area around them and the credit line the palette's look
  // when it is dark, and their own light look back when it turns light.
  void followPalette();
  void applyLook();
  ChartLook lightLook();
  // The ground of the chart area, under saved images.
  QColor imageBackground() const;
  // Gives both charts' plot areas the same left and right edges, so that one
  // instant stands at the same x in both.
  void alignPlotAreas();
  // Draws the charts and the credit line in chart-area coordinates.
  void paintCharts(QPainter& painter);

  AppState& state_;
  // What it draws, as the Graph command found them: the worksheet's Runs and the
  // graph kind.
  std::vector<RunResult> runs_;
  GraphColumns kind_;
  FrameFit frameFit_;
  PrompterFactory prompters_;
  FileChooserFactory choosers_;
  std::unique_ptr<Prompter> prompter_;  // owned by this window
  QMenuBar* menuBar_ = nullptr;
  QWidget* chartArea_ = nullptr;
  QChartView* upperView_ = nullptr;
  QChartView* lowerView_ = nullptr;
  QLabel* credit_ = nullptr;
  QGraphicsSimpleTextItem* title_ = nullptr;    // owned by the upper chart
  QList<QGraphicsSimpleTextItem*> axisTitles_;  // the axes' titles, owned by the charts
  std::vector<PlainAxisTicks> plainTicks_;      // the axes' inner ticks, owned by the charts
  bool drawPending_ = true;
  bool dark_ = false;
  std::optional<ChartLook> light_;  // the charts' own look, once read
  bool lightAxes_ = false;          // whether light_ holds the axes' colours yet
};

// The Graph command: with no complete Run, says through mainWindowPrompter that
// there is nothing to plot; while a graph window is open, does nothing; otherwise
// opens a GraphWindow and marks it open. Returns the new window, else nullptr.
GraphWindow* RunGraphCommand(QWidget* mainWindow, AppState& state, Prompter& mainWindowPrompter,
                             const PrompterFactory& prompters,
                             const FileChooserFactory& choosers = {});

}  // namespace azelo
