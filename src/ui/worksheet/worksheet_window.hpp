#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "output/export_csv.hpp"
#include "output/save_flow.hpp"
#include "state/app_state.hpp"
#include "state/init_settings.hpp"
#include "ui/graphs/graph_module.hpp"
#include "ui/platform/qt_prompter.hpp"
#include "ui/platform/window_layout.hpp"
#include "ui/worksheet/startup_display.hpp"
#include "ui/worksheet/worksheet_view.hpp"

namespace azelo {

// Hooks the main window needs from outside, replaced by tests.
struct WorksheetWindowOptions {
  PrompterFactory prompters = QtPrompterFactory();
  // Makes the "File Save As" chooser; by default Qt's file dialog.
  std::function<std::unique_ptr<FileChooser>(QWidget* owner)> fileChoosers;
  std::string settingsFile;  // where the observer position is saved
  // Finds the start-up picture file; by default azelo.bmp in the current folder or
  // along PATH.
  std::function<std::optional<std::string>()> findStartupPicture;
  // One tick of the start-up timer; the display lasts ten ticks with a picture.
  int startupTickMs = 1000;
  // The Graph and Sun Path commands: the program's load the graph module
  // (LoadedGraphCommands); without them the graphs are reported unavailable.
  GraphCommands graphs;
  // The instant now, seconds since 1970: today's date at start-up and for the
  // Date and Zone dialog's Today button. By default the system clock.
  std::function<long long()> clock;
};

// The Azelo main window: menu bar, scrolling worksheet, start-up display and the
// handlers of every menu command.
class WorksheetWindow : public QMainWindow {
  Q_OBJECT
 public:
  WorksheetWindow(AppState& state, WorksheetWindowOptions options);

  // The start-up after the window exists: the start-up picture, the settings and
  // data-file check, the atmosphere check mark and the one-second start-up timer.
  void start(const StartupPaths& paths);

  // One handler per menu command number.
  void command(int id);

  WorksheetView& view() { return *view_; }
  Prompter& prompter() { return *prompter_; }
  const WorksheetFontMetrics& fontMetrics() const { return metrics_; }
  bool startupTimerActive() const { return startup_->active(); }
  // The frame geometry the window opens with, from a 640 x 480 layout.
  QRect initialFrameGeometry() const { return frameFit_.frame(); }

  // Puts the check mark of the atmosphere menu on the current model's item.
  void ShowAtmosphereCheck();
  // Marks the item of model 1..5 alone (none for 0) and remembers it.
  void markAtmosphere(int model);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  std::optional<std::string> findStartupPicture() const;
  void reset();
  void run();
  void saveAs();
  std::unique_ptr<FileChooser> makeFileChooser();

  AppState& state_;
  WorksheetWindowOptions options_;
  std::unique_ptr<Prompter> prompter_;
  WorksheetFontMetrics metrics_;
  FrameFit frameFit_;
  WorksheetView* view_ = nullptr;
  std::unique_ptr<StartupDisplay> startup_;
  int markedModel_ = 0;  // the atmosphere item the program marked; 0: none
};

}  // namespace azelo
