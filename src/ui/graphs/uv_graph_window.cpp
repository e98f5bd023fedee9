#include "ui/graphs/uv_graph_window.hpp"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPalette>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "common/atmosphere_models.hpp"
#include "graphs/graph_axis.hpp"
#include "graphs/graph_layout.hpp"
#include "graphs/graph_series.hpp"
#include "graphs/uv_bands.hpp"
#include "settings/uv_report.hpp"
#include "ui/graphs/graph_module.hpp"
#include "ui/platform/qt_text.hpp"

namespace azelo {

namespace {

// The window's frame on the 640 x 480 layout screen, beside the graph window's.
constexpr GraphFrameLayout kLayout{100, 30, 440, 420, FrameFit::Sizing::Resizable};
// The index axis reaches at least this far, so that the bands up to Very high show.
constexpr double kMinTopIndex = 12;
// The index line's width, pixels.
constexpr double kLineWidth = 2;

// What the index is of, as two lines of escaped rich text: "Clear-sky UV index,
// Midlatitude summer, ozone 332 DU," and "altitude 0 m, ...". The chart cuts a title
// line wider than the window (and drops the lines after it), so the air and the
// ground get a line of their own.
QString IndexLines(const std::vector<RunResult>& runs) {
  if (runs.empty()) return {};
  const RunResult& run = runs.back();
  const AtmosphereModelInfo& model = AtmosphereModelOf(run.request.atmosphereModel);
  return QStringLiteral("Clear-sky UV index, %1, ozone %2 DU,")
             .arg(ToQString(model.longName))
             .arg(run.request.ozoneDu, 0, 'f', 0)
             .toHtmlEscaped() +
         QStringLiteral("<br>") +
         ToQString(UvConditionsLine(run.request.uvConditions)).toHtmlEscaped();
}

}  // namespace

UvGraphWindow::UvGraphWindow(QWidget* mainWindow, AppState& state, const PrompterFactory& prompters,
                             FileChooserFactory choosers)
    : GraphFrame(mainWindow, state, prompters, std::move(choosers),
                 QStringLiteral("AZELO UV Index"), kLayout),
      title_(state.runs.empty() ? QString() : ToQString(GraphTitle(state.runs.back()))) {
  // The Runs' own rows, index and atmosphere, not the settings' ones: a change after
  // the Run leaves its rows, and so their index, as they were.
  const GraphSeries series = BuildGraphSeries(state.runs, kUvIndexGraph.upper);
  const AxisRange index = series.values.last >= kMinTopIndex
                              ? series.values
                              : FitAxis(0, kMinTopIndex, AxisSteps::Decimal);
  const double top = index.last;

  auto* chart = new QChart;
  // The title line keeps the blanks of its fixed-width fields.
  chart->setTitle(QStringLiteral("<div align=\"center\">") +
                  title_.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;")) +
                  QStringLiteral("<br><small>") + IndexLines(state.runs) + QStringLiteral("<br>") +
                  ToQString(kUvClearSkyNote) + QStringLiteral("</small></div>"));
  auto* x = new QValueAxis;
  x->setRange(series.time.first, series.time.last);
  x->setTickCount(series.time.ticks());
  x->setLabelFormat(QStringLiteral("%d"));
  x->setTitleText(ToQString(kTimeAxisTitle));
  auto* y = new QValueAxis;
  y->setRange(0, top);
  y->setTickCount(index.ticks());
  y->setLabelFormat(QStringLiteral("%d"));
  y->setTitleText(ToQString(series.valueTitle));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);

  for (const UvBand& band : kUvBands) {
    auto* lower = new QLineSeries;
    auto* upper = new QLineSeries;
    const double to = std::min(band.to, top);
    lower->append(series.time.first, band.from);
    lower->append(series.time.last, band.from);
    upper->append(series.time.first, to);
    upper->append(series.time.last, to);
    auto* area = new QAreaSeries(upper, lower);
    // The area series draws its bounds but does not own them.
    upper->setParent(area);
    lower->setParent(area);
    area->setName(ToQString(band.name));
    QColor colour(band.rgb);
    colour.setAlpha(90);
    area->setBrush(colour);
    area->setPen(Qt::NoPen);
    chart->addSeries(area);
    area->attachAxis(x);
    area->attachAxis(y);
  }
  for (const std::vector<GraphPoint>& curve : series.curves) {
    auto* line = new QLineSeries;
    for (const GraphPoint& p : curve) line->append(p.hours, p.value);
    chart->addSeries(line);
    line->attachAxis(x);
    line->attachAxis(y);
    lines_.push_back(line);
  }
  // One legend entry for the index, however many Runs.
  for (std::size_t k = 0; k < lines_.size(); ++k) {
    if (k == 0) {
      lines_[k]->setName(QStringLiteral("UV Index"));
    } else {
      for (QLegendMarker* marker : chart->legend()->markers(lines_[k])) marker->setVisible(false);
    }
  }
  chart->legend()->setAlignment(Qt::AlignBottom);

  view_ = new QChartView(chart, this);
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setFrameShape(QFrame::NoFrame);
  setChartArea(view_);
  openAtLeast(legendWidth());
  followPalette(false);
  applyPalette();
}

UvGraphWindow::~UvGraphWindow() = default;

QChart* UvGraphWindow::chart() const { return view_->chart(); }

int UvGraphWindow::legendWidth() const {
  // A row of entries, each its marker, the room around it and its label; the
  // chart cuts every label to an even share of the row when the row is too narrow.
  const QLegend& legend = *chart()->legend();
  const QFontMetricsF metrics(legend.font());
  double widest = 0;
  int entries = 0;
  for (QLegendMarker* marker : legend.markers()) {
    // The index's further Runs have no entry of their own.
    const bool ownEntry =
        marker->series() == nullptr || lines_.empty() ||
        std::find(lines_.begin() + 1, lines_.end(), marker->series()) == lines_.end();
    if (!ownEntry) continue;
    widest = std::max(widest, metrics.horizontalAdvance(marker->label()));
    ++entries;
  }
  const double entry = widest + metrics.height() + 10;
  const QMargins margins = chart()->margins();
  return static_cast<int>(std::ceil(entries * entry)) + margins.left() + margins.right();
}

void UvGraphWindow::followPalette(bool dark) {
  QChart& c = *chart();
  // The light look: the chart's own light theme with a black index line.
  const QColor ground = dark ? palette().color(QPalette::Window) : QColor(Qt::white);
  const QColor text = dark ? palette().color(QPalette::WindowText) : QColor(Qt::black);
  const ChartLook look = ChartLookOf([&] {
    QPalette p = palette();
    p.setColor(QPalette::Window, ground);
    p.setColor(QPalette::WindowText, text);
    return p;
  }());
  ApplyChartLook(c, look);
  c.legend()->setLabelColor(look.labels);
  QPen pen(text);
  pen.setWidthF(kLineWidth);
  for (QLineSeries* line : lines_) line->setPen(pen);
  QPalette area = view_->palette();
  area.setColor(QPalette::Window, ground);
  area.setColor(QPalette::Base, ground);
  view_->setPalette(area);
  view_->setBackgroundBrush(ground);
}

void UvGraphWindow::paintChart(QPainter& painter) {
  view_->render(&painter, QRectF(QPointF(0, 0), QSizeF(view_->size())), view_->rect());
}

UvGraphWindow* RunUvGraphCommand(QWidget* mainWindow, AppState& state, Prompter& mainWindowPrompter,
                                 const PrompterFactory& prompters,
                                 const FileChooserFactory& choosers) {
  if (!state.RunComplete) {
    mainWindowPrompter.ask(kNothingToPlot);
    return nullptr;
  }
  if (state.GraphWindowOpen) return nullptr;
  auto* window = new UvGraphWindow(mainWindow, state, prompters, choosers);
  window->show();
  state.GraphWindowOpen = true;
  return window;
}

}  // namespace azelo
