#pragma once

#include <QColor>
#include <QWidget>
#include <memory>

#include "graphs/sun_path.hpp"
#include "ui/graphs/graph_frame.hpp"

class QMenuBar;
class QPainter;
class QPrinter;

namespace azelo {

// The colours of the sun path chart: the palette's when it is dark (light text on
// a dark ground), else black on white as the graph window's.
struct SunPathColors {
  QColor ground, text, grid, rim, day, references;
};
SunPathColors SunPathColorsOf(const QPalette& palette);

// Draws the sun path on a polar chart of the sky filling a width x height area:
// north at the top, azimuth clockwise, the zenith at the centre and the horizon at
// the rim (radius 90 deg - elevation). The title line at the top, the credit line
// at the foot; the reference days thin and labelled; the day's track with a dot and
// the hour at every whole hour; its sunrise and sunset azimuths marked on the rim;
// a short note when the sun stays below or above the horizon all day.
void PaintSunPath(QPainter& painter, const QSizeF& area, const SunPath& path,
                  const SunPathColors& colors);

// Where a place of the sky lands on the chart of that area: its centre and the
// horizon's radius, pixels.
struct PolarFrame {
  QPointF centre;
  double radius;
  QPointF map(double azimuthDeg, double elevationDeg) const;
};
PolarFrame PolarFrameOf(const QSizeF& area, const QFont& font);

// The Sun Path window, "AZELO Sun Path": the sun path of the settings' place and
// date as they were when it opened. It needs no Run, and it is not one of the
// Graph command's windows (any number may stand beside one). The rest (menu,
// printing, images, palette, placement) is the GraphFrame's.
class SunPathWindow : public GraphFrame {
  Q_OBJECT

 public:
  SunPathWindow(QWidget* mainWindow, AppState& state, const PrompterFactory& prompters,
                FileChooserFactory choosers = {});
  ~SunPathWindow() override;

  const SunPath& sunPath() const { return path_; }

 protected:
  void paintChart(QPainter& painter) override;
  void followPalette(bool dark) override;
  QColor imageGround() const override;
  QString imageDescription() const override;

 private:
  SunPath path_;
};

// The Sun Path command: opens a SunPathWindow of the current settings, or raises
// the one already open, and returns it. The program's stand-in (graph_loader.hpp)
// says through mainWindowPrompter when the graph module cannot be loaded.
SunPathWindow* RunSunPathCommand(QWidget* mainWindow, AppState& state, Prompter& mainWindowPrompter,
                                 const PrompterFactory& prompters,
                                 const FileChooserFactory& choosers = {});

}  // namespace azelo
