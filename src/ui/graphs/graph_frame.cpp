#include "ui/graphs/graph_frame.hpp"

#include <QAbstractAxis>
#include <QBuffer>
#include <QChart>
#include <QCloseEvent>
#include <QEvent>
#include <QImage>
#include <QImageWriter>
#include <QKeySequence>
#include <QMenuBar>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QPrinter>
#include <QShortcut>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/atomic_file.hpp"
#include "resources/commands.hpp"
#include "resources/menus.hpp"
#include "ui/graphs/print_values_dialog.hpp"
#include "ui/help/help_dialog.hpp"
#include "ui/platform/default_printer.hpp"
#include "ui/platform/menu_builder.hpp"

namespace azelo {

namespace {

// Save Image: asks for a name and a kind (PNG, SVG or PDF) and writes the image,
// with Save As's overwrite question and failure report ("graph").
void SaveImageAs(FileChooser& chooser, Prompter& prompter,
                 const std::function<bool(const std::string& path, GraphImageType type,
                                          std::string* error)>& write) {
  const SaveRequest request{"Save Image",
                            {{"PNG image", "png"}, {"SVG image", "svg"}, {"PDF document", "pdf"}}};
  SaveTypedFileAs(chooser, prompter, request, "graph",
                  [&write](const std::string& path, std::size_t type, std::string* error) {
                    return write(path, static_cast<GraphImageType>(type), error);
                  });
}

}  // namespace

QRectF PlacementOnDevice(const PagePlacement& placement, const QSizeF& pageMm,
                         const QSizeF& devicePx) {
  const double xScale = devicePx.width() / pageMm.width();
  const double yScale = devicePx.height() / pageMm.height();
  return QRectF(QPointF(placement.left * xScale, (pageMm.height() - placement.top) * yScale),
                QPointF(placement.right * xScale, (pageMm.height() - placement.bottom) * yScale));
}

bool IsDarkPalette(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() <
         palette.color(QPalette::WindowText).lightness();
}

QColor Mixed(const QColor& from, const QColor& to, double weight) {
  const auto mix = [weight](int a, int b) {
    return static_cast<int>(std::lround(a + (b - a) * weight));
  };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                mix(from.blue(), to.blue()));
}

ChartLook ChartLookOf(const QPalette& palette) {
  ChartLook look;
  const QColor ground = palette.color(QPalette::Window);
  look.background = ground;
  look.title = palette.color(QPalette::WindowText);
  look.labels = look.title;
  look.axisTitles = look.title;
  look.axisLine = Mixed(ground, look.title, 0.6);
  look.grid = Mixed(ground, look.title, 0.25);
  return look;
}

void ApplyChartLook(QChart& chart, const ChartLook& look) {
  chart.setBackgroundBrush(look.background);
  chart.setTitleBrush(look.title);
  for (QAbstractAxis* axis : chart.axes()) {
    axis->setLabelsBrush(look.labels);
    axis->setTitleBrush(look.axisTitles);
    QPen line = axis->linePen();
    line.setColor(look.axisLine);
    axis->setLinePen(line);
    QPen grid = axis->gridLinePen();
    grid.setColor(look.grid);
    axis->setGridLinePen(grid);
  }
}

void CloseOnEscapeAndCtrlW(QWidget& window) {
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    auto* shortcut = new QShortcut(keys, &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, &QWidget::close);
  }
}

bool PrintAreaOnPage(QPrinter& printer, const QSize& area, const Settings& settings,
                     const AreaPainter& paint) {
  UsePrintableArea(printer);
  const QRectF pageMm = printer.pageLayout().paintRect(QPageLayout::Millimeter);
  if (area.isEmpty() || pageMm.isEmpty()) return false;
  const PagePlacement placement =
      PlaceChartOnPage(area.width(), area.height(), pageMm.width(), pageMm.height(), settings);

  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRectF target =
      PlacementOnDevice(placement, pageMm.size(), QSizeF(printer.width(), printer.height()));
  painter.translate(target.topLeft());
  painter.scale(target.width() / area.width(), target.height() / area.height());
  paint(painter);
  return painter.end();
}

QByteArray AreaImageBytes(GraphImageType type, const QSize& area, double pixelRatio,
                          double logicalDpi, const QColor& ground, const QString& title,
                          const QString& description, const AreaPainter& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  switch (type) {
    case GraphImageType::Png: {
      QImage image(area * pixelRatio, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(pixelRatio);
      image.fill(ground);
      {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter);
      }
      QImageWriter writer(&buffer, "png");
      if (!writer.write(image)) return {};
      break;
    }
    case GraphImageType::Svg: {
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(area);
      svg.setViewBox(QRect(QPoint(0, 0), area));
      svg.setTitle(title);
      svg.setDescription(description);
      QPainter painter;
      if (!painter.begin(&svg)) return {};
      painter.fillRect(QRect(QPoint(0, 0), area), ground);
      paint(painter);
      if (!painter.end()) return {};
      break;
    }
    case GraphImageType::Pdf: {
      QPdfWriter pdf(&buffer);
      pdf.setTitle(title);
      pdf.setCreator(QStringLiteral("Azelo"));
      pdf.setResolution(300);
      // One page the size of the area as the screen shows it.
      const double dpi = std::max(1.0, logicalDpi);
      pdf.setPageSize(QPageSize(QSizeF(area) * (72.0 / dpi), QPageSize::Point,
                                QStringLiteral("Chart"), QPageSize::ExactMatch));
      pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
      QPainter painter;
      if (!painter.begin(&pdf)) return {};
      painter.scale(pdf.width() / double(area.width()), pdf.height() / double(area.height()));
      paint(painter);
      if (!painter.end()) return {};
      break;
    }
  }
  return bytes;
}

bool WriteImageFile(const std::string& path, const QByteArray& bytes, std::string* error) {
  if (bytes.isEmpty()) {
    if (error) *error = "the image could not be drawn";
    return false;
  }
  return WriteFileAtomically(path, std::string_view(bytes.constData(), bytes.size()), error);
}

GraphFrame::GraphFrame(QWidget* mainWindow, AppState& state, const PrompterFactory& prompters,
                       FileChooserFactory choosers, const QString& title,
                       const GraphFrameLayout& layout)
    : QWidget(mainWindow, layout.sizing == FrameFit::Sizing::Fixed
                              ? Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                              : Qt::Window),
      state_(state),
      frameFit_(ScaledFrame(ScreenLayoutScale(), layout.x, layout.y, layout.width, layout.height),
                layout.sizing),
      marksOpen_(layout.marksGraphWindowOpen),
      prompters_(prompters),
      choosers_(std::move(choosers)),
      prompter_(prompters(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(title);
  CloseOnEscapeAndCtrlW(*this);

  menuBar_ = new QMenuBar(this);
  if (const MenuResource* menu = FindMenuResource("GRAPH")) {
    BuildMenuBar(*menuBar_, *menu, [this](int id) { command(id); });
  }
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  box->setMenuBar(menuBar_);
  // The layout width was made for a shorter menu: on a small screen a window that
  // narrow would hide its last menu items behind the bar's extension button.
  frameFit_.setMinimumWidth(menuBar_->sizeHint().width());
  frameFit_.place(*this);
}

GraphFrame::~GraphFrame() {
  if (marksOpen_) state_.GraphWindowOpen = false;
}

void GraphFrame::setChartArea(QWidget* area) {
  chartArea_ = area;
  static_cast<QVBoxLayout*>(layout())->addWidget(area);
}

void GraphFrame::openAtLeast(int width) {
  frameFit_.setMinimumWidth(std::max(frameFit_.minimumWidth(), width));
  frameFit_.place(*this);
}

void GraphFrame::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  frameFit_.onShow(*this);
}

void GraphFrame::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted() && marksOpen_) state_.GraphWindowOpen = false;
}

void GraphFrame::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) applyPalette();
}

void GraphFrame::applyPalette() {
  const bool dark = IsDarkPalette(palette());
  // The light look is the charts' own: a window that never was dark keeps it.
  if (!dark && !dark_) return;
  dark_ = dark;
  followPalette(dark);
  update();
}

QColor GraphFrame::imageGround() const {
  return chartArea_ ? chartArea_->palette().color(QPalette::Window) : QColor(Qt::white);
}

void GraphFrame::paintChartArea(QPainter& painter) {
  prepareChart();
  paintChart(painter);
}

void GraphFrame::command(int id) {
  const QString docName = windowTitle();
  const auto print = [this, &docName](QPrinter& printer) {
    printer.setDocName(docName);
    return printTo(printer);
  };
  switch (id) {
    case cmd::kGraphPrint:
      PrintOnDefaultPrinter(*prompter_, "graph", print);
      return;
    case cmd::kGraphPrintToPdf:
      PrintToPdfFile(*MakeFileChooser(choosers_, this), *prompter_, "graph", print);
      return;
    case cmd::kGraphSaveImage:
      SaveImageAs(*MakeFileChooser(choosers_, this), *prompter_,
                  [this](const std::string& path, GraphImageType type, std::string* error) {
                    return writeImage(path, type, error);
                  });
      return;
    case cmd::kGraphScaleFactors:
      RunPrintScaleDialog(this, state_.settings, prompters_);
      update();
      return;
    case cmd::kGraphPosition:
      RunPrintOriginDialog(this, state_.settings, prompters_);
      update();
      return;
    case cmd::kHelpScaleFactors:
    case cmd::kHelpPrintPositioning:
      RunHelpDialog(this, id);
      return;
    default:
      return;
  }
}

PagePlacement GraphFrame::placementOn(QPrinter& printer) {
  UsePrintableArea(printer);
  const QRectF pageMm = printer.pageLayout().paintRect(QPageLayout::Millimeter);
  const QSize area = chartArea_->size();
  return PlaceChartOnPage(area.width(), area.height(), pageMm.width(), pageMm.height(),
                          state_.settings);
}

bool GraphFrame::printTo(QPrinter& printer) {
  prepareChart();
  return PrintAreaOnPage(printer, chartArea_->size(), state_.settings,
                         [this](QPainter& painter) { paintChart(painter); });
}

QByteArray GraphFrame::imageBytes(GraphImageType type) {
  prepareChart();
  return AreaImageBytes(type, chartArea_->size(), std::max(2.0, devicePixelRatioF()), logicalDpiX(),
                        imageGround(), windowTitle(), imageDescription(),
                        [this](QPainter& painter) { paintChart(painter); });
}

bool GraphFrame::writeImage(const std::string& path, GraphImageType type, std::string* error) {
  return WriteImageFile(path, imageBytes(type), error);
}

}  // namespace azelo
