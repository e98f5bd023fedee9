#pragma once

#include <QBrush>
#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "graphs/graph_layout.hpp"
#include "state/app_state.hpp"
#include "ui/output/save_file_dialog.hpp"
#include "ui/platform/qt_prompter.hpp"
#include "ui/platform/window_layout.hpp"

class QChart;
class QMenuBar;
class QPainter;
class QPalette;
class QPrinter;

// What every graph window shares: the two-chart graph window, the UV index window
// and the Sun Path window are GraphFrames that supply their charts.
namespace azelo {

// The rectangle of a placement (millimetres from the lower left corner of the
// printable area) in device coordinates (origin at the top left of the printable
// area, y down) for a printable area of pageMm millimetres and devicePx pixels.
QRectF PlacementOnDevice(const PagePlacement& placement, const QSizeF& pageMm,
                         const QSizeF& devicePx);

// Whether a palette draws light text on a dark ground.
bool IsDarkPalette(const QPalette& palette);

// A colour between two others: weight 0 gives from, 1 gives to.
QColor Mixed(const QColor& from, const QColor& to, double weight);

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

// Gives a chart the look: its ground, its title, and its axes' labels, titles,
// lines and grid.
void ApplyChartLook(QChart& chart, const ChartLook& look);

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

// An image's bytes written to path in one piece (WriteFileAtomically); empty bytes
// are an image that could not be drawn.
bool WriteImageFile(const std::string& path, const QByteArray& bytes, std::string* error);

// How a graph window stands on the 640 x 480 layout screen (its frame), whether
// the user may resize it, and whether it is one of the Graph command's windows, of
// which one is open at a time (GraphState::GraphWindowOpen).
struct GraphFrameLayout {
  int x, y, width, height;
  FrameFit::Sizing sizing = FrameFit::Sizing::Fixed;
  bool marksGraphWindowOpen = true;
};

// A graph window: a top-level window owned by the main window and deleted when it
// closes, with its title, placed by its layout on the screen's 640 x 480 layout
// (as the main window is), and with the GRAPH menu in its bar: "&Print" on the
// default printer, "Print to P&DF...", "Save &Image..." (PNG, SVG or PDF),
// "&Scale-factors" and "P&osition" for printing, and "&Help" with their help.
// Escape and Ctrl+W close it. Printing places the chart area on the page by the
// settings' scale factors and origin offsets. It follows the palette: a dark
// desktop palette (light text on a dark ground) gives the charts its colours, in
// the window and in what it prints and saves. A window supplies its chart area
// (setChartArea), draws it (paintChart) and follows the palette (followPalette).
class GraphFrame : public QWidget {
  Q_OBJECT

 public:
  ~GraphFrame() override;

  // One handler per menu command number.
  void command(int id);

  // Prints the chart area on one page of printer, placed by PlaceChartOnPage with
  // the settings' scale factors and origin offsets, in the area the printer
  // reports as printable. False when printing cannot start.
  bool printTo(QPrinter& printer);
  // Where printTo puts the chart area on that printer's page.
  PagePlacement placementOn(QPrinter& printer);

  // The chart area as an image file's bytes: PNG at the screen's device-pixel ratio
  // or 2, whichever is larger; SVG or a one-page PDF the size of the chart area.
  QByteArray imageBytes(GraphImageType type);
  // Writes imageBytes to path, whole or not at all; false with the reason in error.
  bool writeImage(const std::string& path, GraphImageType type, std::string* error);

  QMenuBar* menuBar() const { return menuBar_; }
  QWidget* chartArea() const { return chartArea_; }
  // Whether the window follows a dark palette now.
  bool dark() const { return dark_; }

  // Draws the chart area in its own coordinates.
  void paintChartArea(QPainter& painter);

 protected:
  GraphFrame(QWidget* mainWindow, AppState& state, const PrompterFactory& prompters,
             FileChooserFactory choosers, const QString& title, const GraphFrameLayout& layout);

  // Puts the chart area below the menu bar; the window keeps it.
  void setChartArea(QWidget* area);
  // Opens the window at least this wide (without its frame), where its layout
  // width is narrower than what its chart must show in full.
  void openAtLeast(int width);
  // Follows the palette now (the constructors of the windows call it once their
  // charts exist), and whenever it changes.
  void applyPalette();

  // Draws the chart area in its coordinates (pixels from its top left).
  virtual void paintChart(QPainter& painter) = 0;
  // Makes the charts ready before they are printed or saved (the first drawing).
  virtual void prepareChart() {}
  // Gives the charts the look of the palette when dark, or their light look.
  virtual void followPalette(bool dark) = 0;
  // The ground under a saved image.
  virtual QColor imageGround() const;
  // The description a saved SVG carries: the graph's title.
  virtual QString imageDescription() const { return QString(); }

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

  AppState& state_;

 private:
  FrameFit frameFit_;
  bool marksOpen_;
  PrompterFactory prompters_;
  FileChooserFactory choosers_;
  std::unique_ptr<Prompter> prompter_;  // owned by this window
  QMenuBar* menuBar_ = nullptr;
  QWidget* chartArea_ = nullptr;
  bool dark_ = false;
};

}  // namespace azelo
