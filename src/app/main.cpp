#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli/command_line.hpp"
#include "settings/settings_file.hpp"
#include "state/app_state.hpp"
#include "state/init_settings.hpp"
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

// The same folder for the command line, which runs without a Qt application: found
// from the running executable (argv[0] where the system does not tell).
std::string InstalledDataDirWithoutQt(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0 ? argv0 : "", ec);
  return (exe.parent_path() / ".." / "share" / "azelo").lexically_normal().string();
}

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Qt's own options, which still open the window ("-style fusion", "-platform
// offscreen", "-style=fusion").
bool IsQtOption(std::string_view arg) {
  constexpr std::string_view kQtOptions[] = {"-platform",
                                             "-platformpluginpath",
                                             "-platformtheme",
                                             "-plugin",
                                             "-qwindowgeometry",
                                             "-qwindowtitle",
                                             "-qwindowicon",
                                             "-display",
                                             "-geometry",
                                             "-style",
                                             "-stylesheet",
                                             "-reverse",
                                             "-session",
                                             "-widgetcount",
                                             "-nograb",
                                             "-dograb",
                                             "-sync",
                                             "-qmljsdebugger"};
  const std::string_view name = arg.substr(0, arg.find('='));
  for (std::string_view option : kQtOptions) {
    if (name == option) return true;
  }
  return false;
}

// Any argument but Qt's own options asks for the command line.
bool WantsCommandLine(int argc, char** argv) { return argc >= 2 && !IsQtOption(argv[1]); }

// A window needs a display server, or a platform chosen explicitly (offscreen).
bool GraphicalSessionAvailable(int argc, char** argv) {
  if (Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("QT_QPA_PLATFORM")) return true;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).substr(0, 9) == "-platform") return true;
  }
  return false;
}

int RunWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Azelo"));
  QApplication::setApplicationVersion(QStringLiteral("1.32"));
  QApplication::setWindowIcon(azelo::AzeloIcon());
  // Names the installed menu entry, whose icon the desktop shows for the window.
  QGuiApplication::setDesktopFileName(QStringLiteral("azelo"));

  azelo::AppState state;
  azelo::WorksheetWindowOptions options;
  options.settingsFile = azelo::DefaultSettingsFilePath();
  azelo::WorksheetWindow window(state, std::move(options));
  window.show();
  azelo::PreloadGraphModuleAfterFirstPaint(window);
  window.start({azelo::DefaultSettingsFilePath(), InstalledDataDir()});
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (WantsCommandLine(argc, argv)) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const azelo::cli::Context context{std::cout, std::cerr, azelo::DefaultSettingsFilePath(),
                                      InstalledDataDirWithoutQt(argv[0])};
    return azelo::cli::RunCommandLine(args, context);
  }
  if (!GraphicalSessionAvailable(argc, argv)) {
    std::cerr << "azelo: the window needs a graphical session (no DISPLAY or WAYLAND_DISPLAY "
                 "is set); for the command line see 'azelo --help'\n";
    return 1;
  }
  if (const std::string problem = azelo::WindowPlatformProblem(argc, argv); !problem.empty()) {
    std::cerr << "azelo: the window cannot start: " << problem << '\n';
    return 1;
  }
  return RunWindow(argc, argv);
}
