// The window module azelo-window.so: the main window with everything it draws on
// (Qt Widgets, Gui, PrintSupport). The program loads it only when it opens the
// window, so the command line starts without loading Qt.
#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <string>
#include <vector>

#include "app/window_module.hpp"
#include "common/version.hpp"
#include "settings/settings_file.hpp"
#include "state/app_state.hpp"
#include "ui/graphs/graph_loader.hpp"
#include "ui/platform/app_icon.hpp"
#include "ui/platform/display_check.hpp"
#include "ui/worksheet/worksheet_window.hpp"

namespace {

// The installed data folder, <prefix>/share/azelo beside <prefix>/bin. The build
// tree has the same layout.
std::string InstalledDataDir() {
  const QString dir = QDir(QCoreApplication::applicationDirPath())
                          .absoluteFilePath(QStringLiteral("../share/azelo"));
  return QFile::encodeName(QDir::cleanPath(dir)).toStdString();
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int azelo_run_window(int argc, char** argv) {
  // "-platform=offscreen" as "-platform offscreen": Qt reads only the second. Qt
  // keeps argc and argv for the application's life: they are made before it.
  std::vector<std::string> args = azelo::QtArguments(argc, argv);
  std::vector<char*> qtArgv;
  for (std::string& arg : args) qtArgv.push_back(arg.data());
  qtArgv.push_back(nullptr);
  int qtArgc = static_cast<int>(args.size());

  // Qt ends the program with an abort when its platform cannot start: check first,
  // and turn a failure the check cannot see into a message and exit 1 as well.
  if (const std::string problem = azelo::WindowPlatformProblem(qtArgc, qtArgv.data());
      !problem.empty()) {
    std::fprintf(stderr, "azelo: the window cannot start: %s\n", problem.c_str());
    return 1;
  }
  azelo::ExitOnStartupFatals();
  QApplication app(qtArgc, qtArgv.data());
  QApplication::setApplicationName(QStringLiteral("Azelo"));
  QApplication::setApplicationVersion(
      QString::fromUtf8(azelo::kVersion.data(), static_cast<qsizetype>(azelo::kVersion.size())));
  QApplication::setWindowIcon(azelo::AzeloIcon());
  // Names the installed menu entry, whose icon the desktop shows for the window.
  QGuiApplication::setDesktopFileName(QStringLiteral("azelo"));

  azelo::AppState state;
  azelo::WorksheetWindowOptions options;
  options.settingsFile = azelo::DefaultSettingsFilePath();
  options.graphs = azelo::LoadedGraphCommands();
  azelo::WorksheetWindow window(state, std::move(options));
  azelo::EndStartupFatalsAfterFirstPaint(window);
  window.show();
  azelo::PreloadGraphModuleAfterFirstPaint(window);
  window.start({azelo::DefaultSettingsFilePath(), InstalledDataDir()});
  return QApplication::exec();
}

// The program looks the entry up by this name and calls it through this type.
static_assert(std::is_same_v<decltype(&azelo_run_window), azelo::WindowEntry>);
