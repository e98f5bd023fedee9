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

#include "common/atomic_file.hpp"
#include "graphs/uv_series.hpp"
#include "resources/commands.hpp"
#include "settings/uv_report.hpp"
#include "solar/uv_index.hpp"
#include "ui/platform/default_printer.hpp"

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

  // The rows' own index and the Run's atmosphere, not the settings' one: a change
  // after the Run leaves its rows, and so their index, as they were.
  const std::vector<UvPoint> points = BuildUvSeries(state.lines, state.RowUvIndex);
  const int runModel = state.RunAtmosphereModel;
  double peak = 0;
  for (const UvPoint& p : points) peak = std::max(peak, p.uvIndex);
  const double top = std::max(kMinTopIndex, std::ceil(peak + 1));

  auto* chart = new QChart;
  const AtmosphereModelInfo& model = AtmosphereModelOf(runModel);
  chart->setTitle(
      QStringLiteral("Clear-sky UV Index vs time, %1 (ozone %2 DU)<br><small>%3; %4</small>")
          .arg(QString::fromUtf8(model.longName.data(), static_cast<int>(model.longName.size())))
          .arg(model.ozoneDu, 0, 'f', 0)
          .arg(QString::fromStdString(UvConditionsLine(state.RunUvConditions)))
          .arg(
              QString::fromUtf8(kUvClearSkyNote.data(), static_cast<int>(kUvClearSkyNote.size()))));
  auto* x = new QValueAxis;
  x->setRange(0, 24);
  x->setTickCount(9);
  x->setLabelFormat(QStringLiteral("%d"));
  x->setTitleText(QStringLiteral("Local Time (hours)"));
  auto* y = new QValueAxis;
  y->setRange(0, top);
  y->setLabelFormat(QStringLiteral("%d"));
  y->setTitleText(QStringLiteral("UV Index"));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);

  for (const UvBand& band : kUvBands) {
    auto* lower = new QLineSeries;
    auto* upper = new QLineSeries;
    const double to = std::min(band.to, top);
    lower->append(0, band.from);
    lower->append(24, band.from);
    upper->append(0, to);
    upper->append(24, to);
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
  for (const UvPoint& p : points) line->append(p.localHours, p.uvIndex);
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
