#include "ui/graphs/uv_graph_window.hpp"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLegend>
#include <QLineSeries>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QShortcut>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "common/atmosphere_models.hpp"
#include "common/atomic_file.hpp"
#include "graphs/graph_layout.hpp"
#include "graphs/graph_series.hpp"
#include "graphs/uv_bands.hpp"
#include "resources/commands.hpp"
#include "settings/uv_report.hpp"
#include "solar/uv_index.hpp"
#include "ui/platform/default_printer.hpp"
#include "ui/platform/qt_text.hpp"

namespace azelo {

namespace {

constexpr int kWidth = 640, kHeight = 440;
// The index axis reaches at least this far, so that the bands up to Very high show.
constexpr double kMinTopIndex = 12;

// The window's own Close item.
constexpr int kClose = 1;

}  // namespace

UvGraphWindow::UvGraphWindow(QWidget* mainWindow, AppState& state, const PrompterFactory& prompters,
                             FileChooserFactory choosers)
    : QWidget(mainWindow, Qt::Window),
      state_(state),
      choosers_(std::move(choosers)),
      prompter_(prompters(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("AZELO UV Index"));
  resize(kWidth, kHeight);
  CloseOnEscapeAndCtrlW(*this);

  menuBar_ = new QMenuBar(this);
  QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Print"), this, [this] { command(cmd::kGraphPrint); });
  file->addAction(QStringLiteral("Print to P&DF..."), this,
                  [this] { command(cmd::kGraphPrintToPdf); });
  file->addAction(QStringLiteral("Save &Image..."), this,
                  [this] { command(cmd::kGraphSaveImage); });
  file->addSeparator();
  file->addAction(QStringLiteral("&Close"), this, [this] { command(kClose); });

  // The Runs' own rows, index and atmosphere, not the settings' ones: a change after
  // the Run leaves its rows, and so their index, as they were.
  const GraphSeries series = BuildGraphSeries(state.runs, kUvIndexGraph.upper);
  const double top = std::max(kMinTopIndex, series.values.last);

  auto* chart = new QChart;
  if (!state.runs.empty()) {
    const RunResult& run = state.runs.back();
    const AtmosphereModelInfo& model = AtmosphereModelOf(run.request.atmosphereModel);
    chart->setTitle(
        QStringLiteral("%1<br><small>Clear-sky UV index, %2 (ozone %3 DU), %4; %5</small>")
            .arg(ToQString(GraphTitle(run)).toHtmlEscaped())
            .arg(ToQString(model.longName))
            .arg(run.request.ozoneDu, 0, 'f', 0)
            .arg(ToQString(UvConditionsLine(run.request.uvConditions)))
            .arg(ToQString(kUvClearSkyNote)));
  }
  auto* x = new QValueAxis;
  x->setRange(series.time.first, series.time.last);
  x->setTickCount(series.time.ticks());
  x->setLabelFormat(QStringLiteral("%d"));
  x->setTitleText(ToQString(kTimeAxisTitle));
  auto* y = new QValueAxis;
  y->setRange(0, top);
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
    area->setName(QString::fromUtf8(band.name.data(), static_cast<int>(band.name.size())));
    QColor colour(band.rgb);
    colour.setAlpha(90);
    area->setBrush(colour);
    area->setPen(Qt::NoPen);
    chart->addSeries(area);
    area->attachAxis(x);
    area->attachAxis(y);
  }
  auto* line = new QLineSeries;
  line->setName(QStringLiteral("UV Index"));
  for (const std::vector<GraphPoint>& curve : series.curves) {
    for (const GraphPoint& p : curve) line->append(p.hours, p.value);
  }
  QPen pen(Qt::black);
  pen.setWidthF(2);
  line->setPen(pen);
  chart->addSeries(line);
  line->attachAxis(x);
  line->attachAxis(y);
  chart->legend()->setAlignment(Qt::AlignBottom);

  view_ = new QChartView(chart, this);
  view_->setRenderHint(QPainter::Antialiasing);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(menuBar_);
  layout->addWidget(view_);
}

UvGraphWindow::~UvGraphWindow() { state_.GraphWindowOpen = false; }

QChart* UvGraphWindow::chart() const { return view_->chart(); }

void UvGraphWindow::command(int id) {
  if (RunGraphFileCommand(
          id, *this, *prompter_, choosers_, QStringLiteral("AZELO UV Index"),
          [this](QPrinter& printer) { return printTo(printer); },
          [this](const std::string& path, GraphImageType type, std::string* error) {
            return writeImage(path, type, error);
          })) {
    return;
  }
  switch (id) {
    case kClose:
      close();
      return;
    default:
      return;
  }
}

void UvGraphWindow::paintChart(QPainter& painter, const QRectF& target) {
  view_->render(&painter, target, view_->rect());
}

bool UvGraphWindow::printTo(QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRectF page(QPointF(0, 0), QSizeF(printer.width(), printer.height()));
  // The chart keeps its shape: as wide as the page, or as high, whichever is less.
  const QSizeF size = QSizeF(view_->size()).scaled(page.size(), Qt::KeepAspectRatio);
  paintChart(painter, QRectF(page.topLeft(), size));
  return painter.end();
}

QByteArray UvGraphWindow::imageBytes(GraphImageType type) {
  const QSize area = view_->size();
  const QRectF target(QPointF(0, 0), QSizeF(area));
  return AreaImageBytes(type, area, std::max(2.0, devicePixelRatioF()), logicalDpiX(), Qt::white,
                        windowTitle(), QString(),
                        [this, &target](QPainter& painter) { paintChart(painter, target); });
}

bool UvGraphWindow::writeImage(const std::string& path, GraphImageType type, std::string* error) {
  return WriteImageFile(path, imageBytes(type), error);
}

void UvGraphWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) state_.GraphWindowOpen = false;
}

UvGraphWindow* RunUvGraphCommand(QWidget* mainWindow, AppState& state, Prompter& mainWindowPrompter,
                                 const PrompterFactory& prompters,
                                 const FileChooserFactory& choosers) {
  if (!state.RunComplete) {
    mainWindowPrompter.ask({"There is nothing to plot! Execute a 'Run' and retry.",
                            " NO DATA AVAILABLE! ", Buttons::Ok, Icon::None});
    return nullptr;
  }
  if (state.GraphWindowOpen) return nullptr;
  auto* window = new UvGraphWindow(mainWindow, state, prompters, choosers);
  window->show();
  state.GraphWindowOpen = true;
  return window;
}

}  // namespace azelo
