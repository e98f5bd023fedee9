#include "ui/graphs/graph_window.hpp"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPalette>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <string>

#include "graphs/graph_axis.hpp"
#include "graphs/graph_series.hpp"
#include "ui/platform/qt_text.hpp"

namespace azelo {

namespace {

// The window's frame on the 640 x 480 layout screen.
constexpr int kFrameX = 100, kFrameY = 30, kFrameWidth = 300, kFrameHeight = 430;

// Chart texts relative to the window's font, so that both graphs stay readable in
// the small window. The axis titles, their labels and the credit line share one
// size: each further size is one more font to load when the first graph opens.
constexpr double kTitleFontScale = 1.0;
constexpr double kAxisTitleFontScale = 0.85;
constexpr double kAxisLabelFontScale = 0.85;

// A plain text item in this font. The item lays its text out again whenever its
// text or its font is set: setting the font first, on no text yet, lays the text
// out once, in its own font, not first in the default font as well.
QGraphicsSimpleTextItem* AddPlainText(QGraphicsItem* parent, const QString& text,
                                      const QFont& font) {
  auto* item = new QGraphicsSimpleTextItem(parent);
  item->setFont(font);
  item->setText(text);
  return item;
}

// Room the title line takes beyond its text height, and its distance from the
// chart's top edge, pixels: as the chart's own title was placed.
constexpr int kTitleRoom = 4;
constexpr int kTitleTop = 6;

// Puts the title line over the chart as plain text, centred, in the room of the
// chart's top margin. The chart's own title is rich text, laid out by a text
// document at every layout of the chart; plain text shows the same, keeps every
// blank of the fixed-width title and is laid out once.
QGraphicsSimpleTextItem* AddPlainTitle(QChart& chart, const QString& text, const QFont& font) {
  auto* title = AddPlainText(&chart, text, font);
  title->setBrush(chart.titleBrush());
  const QMargins margins = chart.margins();
  const int height = QFontMetrics(font).height();
  chart.setMargins(QMargins(margins.left(), margins.top() + height + kTitleRoom, margins.right(),
                            margins.bottom()));
  const auto place = [&chart, title, top = margins.top() + kTitleTop] {
    title->setPos((chart.size().width() - title->boundingRect().width()) / 2, top);
  };
  place();
  QObject::connect(&chart, &QGraphicsWidget::geometryChanged, &chart, place);
  return title;
}

// The room the chart's own axis title takes beside its labels: its box and this
// much on either side of it.
constexpr double kAxisTitlePadding = 2;

// Shows the title of each of the chart's axes that has one as plain text, where
// the chart put its own title: centred on the plot area along the axis, beyond
// the axis labels, vertical titles turned to read upwards. The chart's own axis
// titles are rich text, laid out by a text document at every layout of the chart
// and measured more than once each time; the axes keep their title texts, hidden.
// The margin on the title's side grows by the room the hidden title gave back,
// so that the plot area stays where it was. Returns the items, owned by the chart.
QList<QGraphicsSimpleTextItem*> AddPlainAxisTitles(QChart& chart) {
  QList<QGraphicsSimpleTextItem*> titles;
  for (QAbstractAxis* axis : chart.axes()) {
    const Qt::Alignment side = axis->alignment();
    if (axis->titleText().isEmpty() || (side != Qt::AlignBottom && side != Qt::AlignLeft)) {
      continue;
    }
    auto* title = AddPlainText(&chart, axis->titleText(), axis->titleFont());
    title->setBrush(axis->titleBrush());
    axis->setTitleVisible(false);
    // The box of the chart's own title: its text and a pixel around it, the
    // text drawn a pixel in from the box's top left.
    const QSizeF box = title->boundingRect().size() + QSizeF(2, 2);
    const int room = static_cast<int>(std::lround(box.height() + 2 * kAxisTitlePadding));
    const bool bottom = side == Qt::AlignBottom;
    QMargins margins = chart.margins();
    if (bottom) {
      margins.setBottom(margins.bottom() + room);
    } else {
      margins.setLeft(margins.left() + room);
    }
    chart.setMargins(margins);
    if (!bottom) title->setRotation(270);
    const auto place = [&chart, title, box, room, bottom] {
      const QRectF plot = chart.plotArea();
      qreal left = 0, top = 0, right = 0, below = 0;
      chart.layout()->getContentsMargins(&left, &top, &right, &below);
      const QMargins margins = chart.margins();
      if (bottom) {
        const double boxTop = chart.size().height() - margins.bottom() - below + kAxisTitlePadding;
        title->setPos(plot.center().x() - box.width() / 2 + 1, boxTop + 1);
      } else {
        const double boxLeft = margins.left() - room + left + kAxisTitlePadding;
        title->setPos(boxLeft + 1, plot.center().y() + box.width() / 2 - 1);
      }
    };
    QObject::connect(&chart, &QChart::plotAreaChanged, &chart, place);
    titles.append(title);
  }
  return titles;
}

QFont Scaled(QFont font, double factor) {
  font.setPointSizeF(font.pointSizeF() * factor);
  return font;
}

// An axis keeps the range it was fitted to (graphs/graph_axis.hpp) in these
// properties: its tick step, whether it labels its ticks as azimuths, and whether
// its end labels are plain items too (an azimuth axis whose ends lie outside
// 0..360, which the chart's own labels would write as they stand).
constexpr const char* kStepProperty = "azeloTickStep";
constexpr const char* kAzimuthProperty = "azeloAzimuthLabels";
constexpr const char* kPlainEndsProperty = "azeloPlainEnds";

AxisRange RangeOf(const QValueAxis& axis) {
  const double step = axis.property(kStepProperty).toDouble();
  return {axis.min(), axis.max(), step > 0 ? step : axis.max() - axis.min()};
}

int TickCount(const QValueAxis& axis) { return RangeOf(axis).ticks(); }

// The chart's own axes stop at the two end ticks: their labels, grid lines and
// tick marks are the chart's. The ticks between are drawn as plain items by
// AddPlainTicks, since each label of the chart's own is rich text, created, laid
// out and measured by a text document at every layout of the chart.
QValueAxis* MakeAxis(std::string_view title, const AxisRange& range, bool azimuthLabels,
                     const QFont& font) {
  auto* axis = new QValueAxis;
  axis->setRange(range.first, range.last);
  axis->setProperty(kStepProperty, range.step);
  axis->setProperty(kAzimuthProperty, azimuthLabels);
  axis->setTickCount(2);
  // The chart writes the end ticks' labels itself, with the decimals of the step.
  int decimals = 0;
  for (double step = range.step; decimals < 3 && std::abs(step - std::round(step)) > 1e-9;
       step *= 10) {
    ++decimals;
  }
  axis->setLabelFormat(QStringLiteral("%.") + QString::number(decimals) + QStringLiteral("f"));
  axis->setProperty(kPlainEndsProperty, azimuthLabels && (range.first < 0 || range.last > 360));
  axis->setLabelsFont(Scaled(font, kAxisLabelFontScale));
  // Also for an axis without a title: the chart's theme would otherwise give its
  // empty title a bold font of its own, one more font to load for no text.
  axis->setTitleFont(Scaled(font, kAxisTitleFontScale));
  if (!title.empty()) axis->setTitleText(ToQString(title));
  return axis;
}

// The stacking of the chart's own grid lines and of its axis lines, tick marks
// and labels, over the plot area's ground and under the series.
constexpr double kGridZ = 2, kAxisZ = 3;
// The length of a tick mark and the gap from the axis line to its labels.
constexpr double kLabelPadding = 4;

// The label of tick k along an axis.
QString TickLabel(const QValueAxis& axis, int k, int /*ticks*/) {
  return ToQString(AxisTickLabel(RangeOf(axis), k, axis.property(kAzimuthProperty).toBool()));
}

// The box the chart gives a label whose text advances this far: the advance and a
// pixel on either side, the font's height to the next pixel and a pixel above and
// below; its text is drawn a pixel in from the box's top left.
QSizeF LabelBox(double advance, double fontHeight) {
  return {advance + 2, std::ceil(fontHeight) + 2};
}

// Draws the ticks between the end ticks of axis (which the chart draws itself) as
// plain items where the chart would put its own: a grid line across the plot
// area, a tick mark on the axis line and a label beyond it, a label hidden where
// it would overlap the one before. Placed again whenever the plot area changes.
PlainAxisTicks AddPlainTicks(QChart& chart, QValueAxis& axis) {
  const int ticks = TickCount(axis);
  PlainAxisTicks plain{&axis, {}, {}, {}};
  const bool horizontal = axis.orientation() == Qt::Horizontal;
  // With plain ends, the chart's own end labels keep their room but are drawn
  // in no colour (StylePlainTicks), and plain labels stand over them.
  const bool plainEnds = axis.property(kPlainEndsProperty).toBool();
  const int firstTick = plainEnds ? 0 : 1;
  const int endTick = plainEnds ? ticks : ticks - 1;
  // Each label's text and advance, measured once: the axis keeps its labels'
  // font, and every placement measures the same texts. The horizontal axis needs
  // no advance of its last tick, the chart's own label.
  const QFont font = axis.labelsFont();
  const QFontMetricsF metrics(font);
  const double fontHeight = metrics.height();
  const int measured = horizontal ? std::max(endTick, 1) : ticks;
  QList<double> advances(measured);
  for (int k = 0; k < measured; ++k) {
    const QString text = TickLabel(axis, k, ticks);
    advances[k] = metrics.horizontalAdvance(text);
    if (k < firstTick || k >= endTick) continue;
    // The vertical grid lines lie under the horizontal ones, as the chart's own.
    auto* line = new QGraphicsLineItem(&chart);
    line->setZValue(horizontal ? kGridZ - 0.01 : kGridZ);
    auto* mark = new QGraphicsLineItem(&chart);
    mark->setZValue(kAxisZ);
    auto* label = AddPlainText(&chart, text, font);
    label->setZValue(kAxisZ);
    plain.lines.append(line);
    plain.marks.append(mark);
    plain.labels.append(label);
  }
  const auto place = [&chart, plain, advances, fontHeight, ticks, horizontal, firstTick, endTick] {
    const QRectF plot = chart.plotArea();
    // The first label's box, the chart's own, whose far edge the next may not cross.
    const QSizeF first = LabelBox(advances[0], fontHeight);
    double edge = horizontal ? std::lround(plot.left() - first.width() / 2) + first.width()
                             : std::lround(plot.bottom() - first.height() / 2);
    if (firstTick == 0) edge = horizontal ? -1e9 : 1e9;
    for (int k = firstTick; k < endTick; ++k) {
      const auto i = static_cast<qsizetype>(k - firstTick);
      QGraphicsSimpleTextItem* label = plain.labels[i];
      const QSizeF box = LabelBox(advances[k], fontHeight);
      QPoint at;
      bool overlaps = false;
      if (horizontal) {
        const double x = plot.left() + k * plot.width() / (ticks - 1);
        plain.lines[i]->setLine(x, plot.top(), x, plot.bottom());
        plain.marks[i]->setLine(x, plot.bottom(), x, plot.bottom() + kLabelPadding);
        at = QPointF(x - box.width() / 2, plot.bottom() + kLabelPadding).toPoint();
        overlaps = at.x() < edge;
        if (!overlaps) edge = at.x() + box.width();
      } else {
        const double y = plot.bottom() - k * plot.height() / (ticks - 1);
        const double axisLine = std::floor(plot.left());
        plain.lines[i]->setLine(plot.left(), y, plot.right(), y);
        plain.marks[i]->setLine(axisLine - kLabelPadding, y, axisLine, y);
        at = QPointF(axisLine - kLabelPadding - box.width(), y - box.height() / 2).toPoint();
        overlaps = at.y() + box.height() > edge;
        if (!overlaps) edge = at.y();
      }
      label->setPos(at + QPoint(1, 1));
      label->setVisible(!overlaps);
    }
  };
  place();
  QObject::connect(&chart, &QChart::plotAreaChanged, &chart, place);
  // The vertical axis's labels between the ends may be wider than those at the
  // ends, which alone the chart makes room for: the left margin takes the rest.
  if (!horizontal) {
    double ends = 0, inner = 0;
    for (int k = 0; k < ticks; ++k) {
      double& widest = k == 0 || k + 1 == ticks ? ends : inner;
      widest = std::max(widest, advances[k]);
    }
    if (inner > ends) {
      QMargins margins = chart.margins();
      margins.setLeft(margins.left() + static_cast<int>(std::ceil(inner - ends)));
      chart.setMargins(margins);
    }
  }
  return plain;
}

// Gives the plain ticks the colours of their axis: its labels', grid's and line's.
void StylePlainTicks(const PlainAxisTicks& plain) {
  QBrush labels = plain.axis->labelsBrush();
  if (plain.axis->property(kPlainEndsProperty).toBool()) {
    // The chart's own end labels keep their room, in no colour.
    if (labels.color().alpha() == 0 && !plain.labels.isEmpty()) {
      labels = plain.labels.front()->brush();
    }
    plain.axis->setLabelsBrush(QColor(Qt::transparent));
  }
  for (QGraphicsSimpleTextItem* label : plain.labels) label->setBrush(labels);
  for (QGraphicsLineItem* line : plain.lines) line->setPen(plain.axis->gridLinePen());
  for (QGraphicsLineItem* mark : plain.marks) mark->setPen(plain.axis->linePen());
}

// Fills one chart: a line per Run of the series against local time.
void FillChart(QChart& chart, const GraphSeries& series, std::string_view xTitle, const QFont& font,
               std::vector<PlainAxisTicks>& ticks) {
  QValueAxis* x = MakeAxis(xTitle, series.time, false, font);
  QValueAxis* y = MakeAxis(series.valueTitle, series.values, series.azimuthLabels, font);
  chart.addAxis(x, Qt::AlignBottom);
  chart.addAxis(y, Qt::AlignLeft);
  // Every Run's line in the chart's first series colour.
  QPen pen;
  for (const std::vector<GraphPoint>& curve : series.curves) {
    auto* line = new QLineSeries;
    for (const GraphPoint& p : curve) line->append(p.hours, p.value);
    chart.addSeries(line);
    if (line == chart.series().front()) {
      pen = line->pen();
    } else {
      line->setPen(pen);
    }
    line->attachAxis(x);
    line->attachAxis(y);
  }
  for (QValueAxis* axis : {x, y}) {
    ticks.push_back(AddPlainTicks(chart, *axis));
    StylePlainTicks(ticks.back());
  }
}

QChartView* MakeChartView(QWidget* parent) {
  auto* chart = new QChart;
  chart->legend()->hide();
  chart->setMargins(QMargins(2, 2, 6, 2));
  chart->setBackgroundRoundness(0);
  auto* view = new QChartView(chart, parent);
  view->setRenderHint(QPainter::Antialiasing);
  view->setFrameShape(QFrame::NoFrame);
  return view;
}

// A band of the chart area in widget coordinates (y down).
QRect BandRect(const ChartBand& band, const QSize& area) {
  const int top = static_cast<int>(std::lround(area.height() * (1 - band.bottom - band.height)));
  const int bottom = static_cast<int>(std::lround(area.height() * (1 - band.bottom)));
  return QRect(0, top, area.width(), bottom - top);
}

// The colours a chart draws with now; its axes' are read separately.
ChartLook LookOfChart(const QChart& chart) {
  ChartLook look;
  look.background = chart.backgroundBrush();
  look.title = chart.titleBrush().color();
  return look;
}

}  // namespace

// The graph window's client area below its menu: the two charts and the credit
// strip in their bands. Its first paint draws the charts.
class GraphChartArea : public QWidget {
 public:
  explicit GraphChartArea(GraphWindow& owner) : QWidget(&owner), owner_(owner) {
    setAutoFillBackground(true);
    setBackground(Qt::white);
  }

  void setBackground(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (owner_.drawPending_) owner_.drawGraphs();
  }
  void resizeEvent(QResizeEvent*) override {
    owner_.upperView_->setGeometry(BandRect(kUpperGraphBand, size()));
    owner_.lowerView_->setGeometry(BandRect(kLowerGraphBand, size()));
    owner_.credit_->setGeometry(BandRect(kCreditBand, size()));
  }

 private:
  GraphWindow& owner_;
};

GraphWindow::GraphWindow(QWidget* mainWindow, AppState& state, const PrompterFactory& prompters,
                         FileChooserFactory choosers)
    : GraphFrame(mainWindow, state, prompters, std::move(choosers), QStringLiteral("AZELO Graphs"),
                 {kFrameX, kFrameY, kFrameWidth, kFrameHeight}),
      runs_(state.runs),
      kind_(state.GraphKind) {
  auto* area = new GraphChartArea(*this);
  // The credit strip lies beneath the lower chart, whose band overlaps its top.
  credit_ = new QLabel(ToQString(kCreditLine), area);
  credit_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  credit_->setFont(Scaled(font(), kAxisLabelFontScale));
  upperView_ = MakeChartView(area);
  lowerView_ = MakeChartView(area);
  setChartArea(area);
  applyPalette();
}

GraphWindow::~GraphWindow() = default;

QChart* GraphWindow::upperChart() const { return upperView_->chart(); }
QChart* GraphWindow::lowerChart() const { return lowerView_->chart(); }
QString GraphWindow::graphTitle() const { return title_ ? title_->text() : QString(); }
QString GraphWindow::title() const {
  return runs_.empty() ? QString() : ToQString(GraphTitle(runs_.back()));
}

void GraphWindow::drawGraphs() {
  drawPending_ = false;

  const QFont base = font();
  QChart& upper = *upperChart();
  title_ = AddPlainTitle(upper, title(), Scaled(base, kTitleFontScale));
  FillChart(upper, BuildGraphSeries(runs_, kind_.upper), kTimeAxisTitle, base, plainTicks_);
  // The lower graph shares the time axis; its title would only crowd the window.
  FillChart(*lowerChart(), BuildGraphSeries(runs_, kind_.lower), {}, base, plainTicks_);
  axisTitles_ = AddPlainAxisTitles(upper) + AddPlainAxisTitles(*lowerChart());
  if (dark()) applyLook();
  alignPlotAreas();
}

void GraphWindow::followPalette(bool) { applyLook(); }

ChartLook GraphWindow::lightLook() {
  // The charts' own light theme, as it drew them: read once, before any change.
  if (!light_) light_ = LookOfChart(*upperChart());
  if (!lightAxes_) {
    const QList<QAbstractAxis*> axes = upperChart()->axes();
    if (!axes.isEmpty()) {
      light_->labels = axes.front()->labelsBrush().color();
      light_->axisTitles = axes.front()->titleBrush().color();
      light_->axisLine = axes.front()->linePen().color();
      light_->grid = axes.front()->gridLinePen().color();
      lightAxes_ = true;
    }
  }
  return *light_;
}

void GraphWindow::applyLook() {
  const ChartLook light = lightLook();
  const ChartLook look = dark() ? ChartLookOf(palette()) : light;
  static_cast<GraphChartArea*>(chartArea())
      ->setBackground(dark() ? palette().color(QPalette::Window) : QColor(Qt::white));
  QPalette credit = credit_->palette();
  credit.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
  credit_->setPalette(credit);
  for (QChart* chart : {upperChart(), lowerChart()}) ApplyChartLook(*chart, look);
  if (title_) title_->setBrush(look.title);
  for (QGraphicsSimpleTextItem* title : axisTitles_) title->setBrush(look.axisTitles);
  for (const PlainAxisTicks& plain : plainTicks_) StylePlainTicks(plain);
}

namespace {

// The width of a chart's widest vertical-axis label, as the chart measures its
// labels' texts.
int WidestLabel(const QChart& chart) {
  int widest = 0;
  for (const QAbstractAxis* axis : chart.axes(Qt::Vertical)) {
    const auto* values = qobject_cast<const QValueAxis*>(axis);
    if (!values) continue;
    // The chart's own labels stand at the end ticks; the others are plain.
    const QFontMetrics metrics(values->labelsFont());
    const int ticks = TickCount(*values);
    for (int k = 0; k < ticks; k += ticks - 1) {
      widest = std::max(widest, metrics.boundingRect(TickLabel(*values, k, ticks)).width());
    }
  }
  return widest;
}

}  // namespace

void GraphWindow::alignPlotAreas() {
  QChart& upper = *upperChart();
  QChart& lower = *lowerChart();
  // Each chart fits its plot area beside its own axis labels, which differ in
  // width; the chart with the narrower labels gets the difference as more margin
  // on the left before its first layout, so that one layout usually aligns them.
  const int widthDifference = WidestLabel(lower) - WidestLabel(upper);
  QChart& narrower = widthDifference > 0 ? upper : lower;
  QMargins predicted = narrower.margins();
  predicted.setLeft(predicted.left() + std::abs(widthDifference));
  narrower.setMargins(predicted);
  for (QChart* chart : {&upper, &lower}) chart->layout()->activate();

  // Where the labels measured otherwise, the one with more room on a side gets
  // that much more margin there, and both are laid out again.
  const QRectF a = upper.plotArea();
  const QRectF b = lower.plotArea();
  const double left = std::max(a.left(), b.left());
  const double right = std::min(a.right(), b.right());
  if (std::abs(a.left() - b.left()) < 0.5 && std::abs(a.right() - b.right()) < 0.5) return;
  for (QChart* chart : {&upper, &lower}) {
    const QRectF area = chart->plotArea();
    QMargins margins = chart->margins();
    margins.setLeft(margins.left() + static_cast<int>(std::lround(left - area.left())));
    margins.setRight(margins.right() + static_cast<int>(std::lround(area.right() - right)));
    chart->setMargins(margins);
    chart->layout()->activate();
  }
}

void GraphWindow::prepareChart() {
  if (drawPending_) drawGraphs();
}

QString GraphWindow::imageDescription() const { return title(); }

void GraphWindow::paintChart(QPainter& painter) {
  // The charts' scenes are drawn straight onto the device, so that lines and texts
  // stay sharp at its resolution.
  for (QChartView* view : {upperView_, lowerView_}) {
    view->render(&painter, QRectF(view->geometry()), view->viewport()->rect(),
                 Qt::IgnoreAspectRatio);
  }
  painter.save();
  painter.translate(credit_->pos());
  credit_->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  painter.restore();
}

}  // namespace azelo
