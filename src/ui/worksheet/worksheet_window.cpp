#include "ui/worksheet/worksheet_window.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <cmath>
#include <cstdlib>

#include "common/version.hpp"
#include "resources/commands.hpp"
#include "settings/atmosphere.hpp"
#include "settings/settings_file.hpp"
#include "state/reset.hpp"
#include "ui/help/help_dialog.hpp"
#include "ui/output/save_file_dialog.hpp"
#include "ui/output/worksheet_clipboard.hpp"
#include "ui/output/worksheet_printer.hpp"
#include "ui/platform/menu_builder.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/settings/date_zone_dialog.hpp"
#include "ui/settings/find_place_dialog.hpp"
#include "ui/settings/observer_position_dialog.hpp"
#include "ui/settings/time_of_day_dialog.hpp"
#include "ui/solar/sun_times_dialog.hpp"
#include "ui/solar/sunrise_dialog.hpp"
#include "ui/solar/uv_index_dialog.hpp"
#include "worksheet/run_table.hpp"
#include "worksheet/startup_picture.hpp"

namespace azelo {

namespace {

// The main window's frame on the 640 x 480 layout screen.
constexpr int kFrameX = 50, kFrameY = 50, kFrameWidth = 490, kFrameHeight = 400;

}  // namespace

WorksheetWindow::WorksheetWindow(AppState& state, WorksheetWindowOptions options)
    : state_(state),
      options_(std::move(options)),
      frameFit_(ScaledFrame(ScreenLayoutScale(), kFrameX, kFrameY, kFrameWidth, kFrameHeight),
                FrameFit::Sizing::Resizable) {
  setWindowTitle(QStringLiteral("Azelo ") + ToQString(kVersion));

  if (!options_.prompters) options_.prompters = QtPrompterFactory();
  prompter_ = options_.prompters(this);
  if (const MenuResource* menu = FindMenuResource("Azelo")) {
    BuildMenuBar(*menuBar(), *menu, [this](int id) { command(id); });
  }

  state_.lines.clear();
  state_.runs.clear();
  state_.DataChanged = false;
  state_.BlockRow = 0;
  state_.LineCount = 0;

  metrics_ = MeasureWorksheetFont(QApplication::font());
  view_ = new WorksheetView(state_.worksheet(), metrics_, this);
  view_->setFont(QApplication::font());
  setCentralWidget(view_);
  frameFit_.place(*this);

  // A start-up picture is stretched over the client area below the menu bar of
  // the first window size.
  const QRect frame = frameFit_.frame();
  const QSize pictureSize(
      frame.width() - 1,
      frame.height() - static_cast<int>(std::nearbyint(4.5 * metrics_.lineHeight)) + 16);
  startup_ =
      std::make_unique<StartupDisplay>(*view_, pictureSize, [this] { command(cmd::kReset); });
}

void WorksheetWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  frameFit_.onShow(*this);
  // On a small screen the layout width is narrower than the bar's items.
  FitMenuBarItems(*menuBar(), width());
}

void WorksheetWindow::start(const StartupPaths& paths) {
  startup_->load(findStartupPicture(), *prompter_);
  const long long now = options_.clock ? options_.clock() : CurrentUtcSeconds();
  if (InitSettings(state_, paths, *prompter_, now)) ShowAtmosphereCheck();
  startup_->start(options_.startupTickMs);
}

std::optional<std::string> WorksheetWindow::findStartupPicture() const {
  if (options_.findStartupPicture) return options_.findStartupPicture();
  const char* path = std::getenv("PATH");
  return FindStartupPicture(QFile::encodeName(QDir::currentPath()).toStdString(), path ? path : "");
}

void WorksheetWindow::command(int id) {
  switch (id) {
    case cmd::kNew:
    case cmd::kReset:
      reset();
      return;
    case cmd::kSave:
    case cmd::kSaveAs:
      saveAs();
      return;
    case cmd::kExit:
      close();
      return;
    case cmd::kObserverPosition:
      RunObserverPositionDialog(this, state_.settings, options_.settingsFile, options_.prompters);
      view_->viewport()->update();
      return;
    case cmd::kFindPlace:
      RunFindPlaceDialog(this, state_.settings, options_.settingsFile, options_.prompters);
      view_->viewport()->update();
      return;
    case cmd::kTimeOfDay:
      RunTimeOfDayDialog(this, state_.settings, options_.prompters);
      view_->viewport()->update();
      return;
    case cmd::kDateZone:
      RunDateZoneDialog(this, state_.settings, options_.settingsFile, options_.prompters,
                        options_.clock);
      view_->viewport()->update();
      return;
    case cmd::kRun:
      run();
      return;
    case cmd::kSunrise:
      RunSunriseDialog(this, state_, *prompter_, options_.prompters);
      view_->viewport()->update();
      return;
    case cmd::kSunTimes:
      RunSunTimesDialog(this, state_.settings);
      return;
    case cmd::kUvIndex:
      RunUvIndexDialog(this, state_.settings, options_.settingsFile, options_.prompters);
      return;
    case cmd::kPrint:
      PrintWorksheet(this, state_.lines, *prompter_);
      return;
    case cmd::kPrintToPdf:
      PrintWorksheetToPdf(state_.lines, *makeFileChooser(), *prompter_);
      return;
    case cmd::kCopy:
      CopyWorksheetToClipboard(state_.worksheet());
      return;
    case cmd::kExportCsv:
      ExportRunCsv(state_.worksheet(), *makeFileChooser(), *prompter_);
      return;
    case cmd::kGraphDraw:
      if (options_.graphs.graph) {
        options_.graphs.graph(this, state_, *prompter_, options_.prompters, options_.fileChoosers);
      } else {
        prompter_->ask(kGraphsUnavailable);
      }
      return;
    case cmd::kGraphElevationAzimuth:
      state_.GraphKind = kElevationAzimuthGraph;
      command(cmd::kGraphDraw);
      return;
    case cmd::kGraphIntensities:
      state_.GraphKind = kIntensitiesGraph;
      command(cmd::kGraphDraw);
      return;
    case cmd::kGraphUvIndex:
      state_.GraphKind = kUvIndexGraph;
      command(cmd::kGraphDraw);
      return;
    case cmd::kGraphSunPath:
      if (options_.graphs.sunPath) {
        options_.graphs.sunPath(this, state_, *prompter_, options_.prompters,
                                options_.fileChoosers);
      } else {
        prompter_->ask(kGraphsUnavailable);
      }
      return;
    default:
      break;
  }
  if (id >= cmd::kAtmosphereFirst && id <= cmd::kAtmosphereLast) {
    if (SelectAtmosphere(state_.settings, cmd::AtmosphereOfCommand(id))) {
      ShowAtmosphereCheck();
      // The choice is kept for the next start as it is made, alone: a position
      // not saved stays unsaved.
      std::string reason;
      if (!WriteAtmosphereFile(options_.settingsFile, state_.settings, &reason)) {
        prompter_->ask({"Save Failed.\n" + options_.settingsFile + ": " + reason, "* OOPS ! *",
                        Buttons::Ok, Icon::None});
      }
    } else {
      // The models are locked: the marks stay where they were.
      markAtmosphere(markedModel_);
    }
    return;
  }
  // Every help page, About included: a command with a page shows it.
  if (!HelpTemplateName(id).empty()) RunHelpDialog(this, id);
}

void WorksheetWindow::reset() {
  ResetWorksheet(state_);
  view_->scroller().scrollTo(0, 0);
  view_->syncScrollBars();
}

void WorksheetWindow::run() {
  startup_->end();
  command(cmd::kReset);
  BuildRunTable(state_.settings, state_.radianceData(), state_.worksheet(), *prompter_);
  ScrollToRunEnd(view_->scroller(), state_.LineCount);
  view_->syncScrollBars();
}

std::unique_ptr<FileChooser> WorksheetWindow::makeFileChooser() {
  if (options_.fileChoosers) return options_.fileChoosers(this);
  return std::make_unique<SaveFileDialog>(this);
}

void WorksheetWindow::saveAs() {
  auto chooser = makeFileChooser();
  SaveWorksheetAs(state_.worksheet(), *chooser, *prompter_);
}

void WorksheetWindow::closeEvent(QCloseEvent* event) {
  auto chooser = makeFileChooser();
  if (!QueryClose(state_.worksheet(), *chooser, *prompter_)) {
    event->ignore();
    return;
  }
  event->accept();
  // Leaving the program closes every window it has open.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w != this && w->isVisible()) w->close();
  }
}

void WorksheetWindow::ShowAtmosphereCheck() {
  const int model = state_.settings.AtmosphereModel;
  if (model < 1 || model > kAtmosphereModelCount) return;
  markAtmosphere(model);
}

void WorksheetWindow::markAtmosphere(int model) {
  markedModel_ = model;
  QMenu* controlData = PopupAt(*menuBar(), kControlDataMenuPosition);
  QMenu* atmosphere = controlData ? PopupAt(*controlData, kAtmosphereMenuPosition) : nullptr;
  if (!atmosphere) return;
  for (int position = 0; position < kAtmosphereModelCount; ++position) {
    if (QAction* item = ActionAt(*atmosphere, position)) item->setChecked(position == model - 1);
  }
}

}  // namespace azelo
