#include "ui/graphs/sun_path_window.hpp"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "ui/platform/qt_text.hpp"

namespace azelo {

namespace {

// The window's frame on the 640 x 480 layout screen.
constexpr int kFrameX = 110, kFrameY = 20, kFrameWidth = 400, kFrameHeight = 440;

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// The day's track is drawn in the graph window's series colour.
const QColor kDayColor(0x20, 0x9f, 0xdf);

// Elevations of the grid circles, degrees; azimuth step of the grid's spokes.
constexpr double kGridElevations[] = {30, 60};
constexpr double kSpokeStepDeg = 30;

// The rectangle of a text (lines split at line feeds) placed beside an anchor in
// direction (dx, dy) (x right, y down): on that side of it, or centred on it
// across a direction near zero.
QRectF TextBeside(const QFontMetricsF& fm, const QPointF& anchor, double dx, double dy,
                  const QString& text) {
  const QSizeF size = fm.size(0, text);
  double left = anchor.x() - size.width() / 2;
  if (dx > 0.3) left = anchor.x();
  if (dx < -0.3) left = anchor.x() - size.width();
  double top = anchor.y() - size.height() / 2;
  if (dy > 0.3) top = anchor.y();
  if (dy < -0.3) top = anchor.y() - size.height();
  return QRectF(QPointF(left, top), size);
}

// The unit vector from the centre towards p, or straight down at the centre.
QPointF Outward(const PolarFrame& frame, const QPointF& p) {
  const QPointF d = p - frame.centre;
  const double length = std::hypot(d.x(), d.y());
  if (length < 1) return QPointF(0, 1);
  return d / length;
}

QPolygonF TrackPolygon(const PolarFrame& frame, const SunPathDay& day) {
  QPolygonF polygon;
  for (const SkyPoint& p : day.track) polygon << frame.map(p.azimuthDeg, p.elevationDeg);
  return polygon;
}

// The track's highest place: its noon.
const SkyPoint* Highest(const SunPathDay& day) {
  const auto top = std::max_element(
      day.track.begin(), day.track.end(),
      [](const SkyPoint& a, const SkyPoint& b) { return a.elevationDeg < b.elevationDeg; });
  return top == day.track.end() ? nullptr : &*top;
}

QString DegreesText(double azimuthDeg) {
  return QString::number(std::lround(azimuthDeg) % 360) + QChar(0x00B0);
}

// The chart's font in pixels, so that it keeps its size against the chart on any
// device the picture is drawn on.
QFont PixelFont(const QWidget& widget, double scale) {
  QFont font = widget.font();
  const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 9;
  font.setPixelSize(
      std::max(6, static_cast<int>(std::lround(points * scale * widget.logicalDpiY() / 72.0))));
  return font;
}

}  // namespace

SunPathColors SunPathColorsOf(const QPalette& palette) {
  const bool dark = IsDarkPalette(palette);
  const QColor ground = dark ? palette.color(QPalette::Window) : QColor(Qt::white);
  const QColor text = dark ? palette.color(QPalette::WindowText) : QColor(Qt::black);
  return {ground,
          text,
          Mixed(ground, text, 0.22),
          Mixed(ground, text, 0.6),
          kDayColor,
          Mixed(ground, text, 0.5)};
}

QPointF PolarFrame::map(double azimuthDeg, double elevationDeg) const {
  const double r = radius * (90 - elevationDeg) / 90;
  const double a = azimuthDeg * kRadiansPerDegree;
  return QPointF(centre.x() + r * std::sin(a), centre.y() - r * std::cos(a));
}

PolarFrame PolarFrameOf(const QSizeF& area, const QFont& font) {
  const QFontMetricsF fm(font);
  const double line = fm.height();
  // Room for the title above, the credit line below, and the rim's labels.
  const double top = 2 * line;
  const double bottom = 1.8 * line;
  const double side = fm.horizontalAdvance(QStringLiteral("Sunrise")) + 1.6 * line;
  const double labelRoom = 2.6 * line;
  const double width = area.width() - 2 * side;
  const double height = area.height() - top - bottom - 2 * labelRoom;
  const double radius = std::max(10.0, std::min(width, height) / 2);
  return {QPointF(area.width() / 2, top + labelRoom + (height / 2)), radius};
}

void PaintSunPath(QPainter& painter, const QSizeF& area, const SunPath& path,
                  const SunPathColors& colors) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRectF(QPointF(0, 0), area), colors.ground);
  const QFont font = painter.font();
  const QFontMetricsF fm(font);
  const double line = fm.height();
  const PolarFrame frame = PolarFrameOf(area, font);

  // Title and credit line.
  painter.setPen(colors.text);
  painter.drawText(QRectF(0, 0.4 * line, area.width(), line), Qt::AlignCenter,
                   ToQString(path.title));
  painter.drawText(QRectF(0, area.height() - 1.4 * line, area.width(), line), Qt::AlignCenter,
                   ToQString(kCreditLine));

  // The grid: circles of equal elevation and spokes of equal azimuth.
  painter.setBrush(Qt::NoBrush);
  QPen grid(colors.grid, 1);
  painter.setPen(grid);
  for (double elevation : kGridElevations) {
    const double r = frame.radius * (90 - elevation) / 90;
    painter.drawEllipse(frame.centre, r, r);
  }
  for (double azimuth = 0; azimuth < 360; azimuth += kSpokeStepDeg) {
    painter.drawLine(frame.centre, frame.map(azimuth, 0));
  }
  painter.setPen(QPen(colors.rim, 1.5));
  painter.drawEllipse(frame.centre, frame.radius, frame.radius);

  // Elevation labels beside the north spoke, compass letters outside the rim.
  painter.setPen(colors.text);
  for (double elevation : kGridElevations) {
    const QPointF at = frame.map(0, elevation);
    painter.drawText(QPointF(at.x() + 0.2 * line, at.y() - 0.15 * line),
                     QString::number(elevation) + QChar(0x00B0));
  }
  // The day's sunrise and sunset on the rim: a short stroke outward and, beyond it,
  // the name and the azimuth. A compass letter they would cover gives way to them:
  // near the equinoxes the sunrise label stands where the E would.
  struct RimMark {
    QLineF stroke;
    QRectF label;
    QString text;
  };
  std::vector<RimMark> rimMarks;
  const auto addRimMark = [&](const std::optional<SkyPoint>& crossing, const char* name) {
    if (!crossing) return;
    const double a = crossing->azimuthDeg * kRadiansPerDegree;
    const QString text = QString::fromLatin1(name) + "\n" + DegreesText(crossing->azimuthDeg);
    const QPointF labelAt = frame.map(crossing->azimuthDeg, -0.9 * line / frame.radius * 90);
    rimMarks.push_back({QLineF(frame.map(crossing->azimuthDeg, 0),
                               frame.map(crossing->azimuthDeg, -0.7 * line / frame.radius * 90)),
                        TextBeside(fm, labelAt, std::sin(a), -std::cos(a), text), text});
  };
  addRimMark(path.day.sunrise, "Sunrise");
  addRimMark(path.day.sunset, "Sunset");
  const auto coversRimMark = [&](const QRectF& rect) {
    return std::any_of(rimMarks.begin(), rimMarks.end(), [&](const RimMark& mark) {
      const QRectF stroke = QRectF(mark.stroke.p1(), mark.stroke.p2()).normalized();
      return rect.intersects(mark.label) || rect.intersects(stroke.adjusted(-1.5, -1.5, 1.5, 1.5));
    });
  };

  const char* const kCompass[] = {"N", "E", "S", "W"};
  for (int k = 0; k < 4; ++k) {
    const double a = 90.0 * k * kRadiansPerDegree;
    const QPointF at = frame.map(90.0 * k, -0.4 * line / frame.radius * 90);
    const QString letter = QString::fromLatin1(kCompass[k]);
    const QRectF rect = TextBeside(fm, at, std::sin(a), -std::cos(a), letter);
    if (!coversRimMark(rect)) painter.drawText(rect, Qt::AlignCenter, letter);
  }

  // The reference days, thin, labelled under their noon.
  const Qt::PenStyle kReferenceStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};
  // The texts placed so far that the day's hour numbers must not cover.
  std::vector<QRectF> placed;
  for (std::size_t k = 0; k < path.references.size(); ++k) {
    const SunPathReference& reference = path.references[k];
    if (reference.day.track.empty()) continue;
    painter.setPen(QPen(colors.references, 1, kReferenceStyles[k]));
    painter.drawPolyline(TrackPolygon(frame, reference.day));
    if (const SkyPoint* noon = Highest(reference.day)) {
      const QPointF at = frame.map(noon->azimuthDeg, noon->elevationDeg);
      const QPointF out = Outward(frame, at);
      painter.setPen(colors.references);
      const QString label =
          QString::fromLatin1(reference.label.data(), static_cast<int>(reference.label.size()));
      const QRectF rect = TextBeside(fm, at + out * (0.35 * line), out.x(), out.y(), label);
      painter.drawText(rect, Qt::AlignCenter, label);
      placed.push_back(rect);
    }
  }

  // The day's track, its hours and its sunrise and sunset on the rim.
  const SunPathDay& day = path.day;
  if (!day.track.empty()) {
    painter.setPen(QPen(colors.day, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(TrackPolygon(frame, day));
    // Each hour's number goes on the side of its dot towards the zenith, else on
    // the other side; where both would cover a number or a solstice's or equinox's
    // label already placed, the dot stands alone.
    for (const SkyPoint& mark : day.hourMarks) {
      const QPointF at = frame.map(mark.azimuthDeg, mark.elevationDeg);
      painter.setPen(Qt::NoPen);
      painter.setBrush(colors.day);
      painter.drawEllipse(at, 0.16 * line, 0.16 * line);
      painter.setBrush(Qt::NoBrush);
      const int hour = static_cast<int>(std::lround(mark.localHours));
      const QString text = QString::number(((hour % 24) + 24) % 24);
      const QPointF out = Outward(frame, at);
      for (const double side : {-1.0, 1.0}) {
        const QRectF rect =
            TextBeside(fm, at + side * out * (0.3 * line), side * out.x(), side * out.y(), text);
        const bool free = std::none_of(placed.begin(), placed.end(),
                                       [&](const QRectF& r) { return r.intersects(rect); });
        if (!free) continue;
        painter.setPen(colors.text);
        painter.drawText(rect, Qt::AlignCenter, text);
        placed.push_back(rect);
        break;
      }
    }
  }
  for (const RimMark& mark : rimMarks) {
    painter.setPen(QPen(colors.day, 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(mark.stroke);
    painter.setPen(colors.text);
    painter.drawText(mark.label, Qt::AlignCenter, mark.text);
  }

  // What the sun does where it does not rise and set.
  QString note;
  if (day.kind == SunPathKind::BelowAllDay) {
    note = QStringLiteral("The sun stays below the horizon all day.");
  } else if (day.kind == SunPathKind::AboveAllDay) {
    note = QStringLiteral("The sun stays above the horizon all day.");
  }
  if (!note.isEmpty()) {
    painter.setPen(colors.text);
    painter.drawText(QRectF(0, area.height() - 2.6 * line, area.width(), line), Qt::AlignCenter,
                     note);
  }
  painter.restore();
}

// The window's client area below its menu: the chart.
class SunPathArea : public QWidget {
 public:
  explicit SunPathArea(SunPathWindow& owner) : QWidget(&owner), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    owner_.paintChartArea(painter);
  }

 private:
  SunPathWindow& owner_;
};

SunPathWindow::SunPathWindow(QWidget* mainWindow, AppState& state, const PrompterFactory& prompters,
                             FileChooserFactory choosers)
    : GraphFrame(mainWindow, state, prompters, std::move(choosers),
                 QStringLiteral("AZELO Sun Path"),
                 {kFrameX, kFrameY, kFrameWidth, kFrameHeight, FrameFit::Sizing::Fixed, false}),
      path_(ComputeSunPath(state.settings)) {
  setChartArea(new SunPathArea(*this));
  applyPalette();
}

SunPathWindow::~SunPathWindow() = default;

void SunPathWindow::paintChart(QPainter& painter) {
  painter.setFont(PixelFont(*chartArea(), 0.9));
  PaintSunPath(painter, QSizeF(chartArea()->size()), path_, SunPathColorsOf(palette()));
}

// The colours come from the palette at every paint.
void SunPathWindow::followPalette(bool) { chartArea()->update(); }

QColor SunPathWindow::imageGround() const { return SunPathColorsOf(palette()).ground; }

QString SunPathWindow::imageDescription() const { return ToQString(path_.title); }

SunPathWindow* RunSunPathCommand(QWidget* mainWindow, AppState& state, Prompter&,
                                 const PrompterFactory& prompters,
                                 const FileChooserFactory& choosers) {
  if (mainWindow) {
    for (SunPathWindow* open : mainWindow->findChildren<SunPathWindow*>()) {
      if (open->isVisible()) {
        open->raise();
        open->activateWindow();
        return open;
      }
    }
  }
  auto* window = new SunPathWindow(mainWindow, state, prompters, choosers);
  window->show();
  return window;
}

}  // namespace azelo
