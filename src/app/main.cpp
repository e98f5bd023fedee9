// The program: the command line, or the window. main() itself links only the core
// and the command line; the window (Qt) is a module it loads when it opens the
// window, so a command such as `azelo table` loads no Qt library at all.
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/window_module.hpp"
#include "cli/command_line.hpp"
#include "settings/settings_file.hpp"

namespace {

namespace fs = std::filesystem;

// The folder of the running program (argv[0] where the system does not tell).
fs::path ProgramDir(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0 ? argv0 : "", ec);
  return exe.parent_path();
}

// The installed data folder, <prefix>/share/azelo beside <prefix>/bin. The build
// tree has the same layout.
std::string InstalledDataDir(const char* argv0) {
  return (ProgramDir(argv0) / ".." / "share" / "azelo").lexically_normal().string();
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

// A window needs a display server, or a platform chosen explicitly (offscreen):
// "-platform X", "--platform X" or "-platform=X" (the window reads the last as the
// first; -platformtheme chooses no platform), or an X11 display given with
// "-display X" in the same ways.
bool GraphicalSessionAvailable(int argc, char** argv) {
  if (Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("QT_QPA_PLATFORM")) return true;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.starts_with("--")) arg.remove_prefix(1);
    for (const std::string_view option : {"-platform", "-display"}) {
      if (arg == option && i + 1 < argc) return true;
      if (arg.starts_with(option) && arg.substr(option.size()).starts_with('=')) return true;
    }
  }
  return false;
}

int RunWindow(int argc, char** argv) {
#ifdef AZELO_WINDOW_MODULE_PATH
  // The build tree and the installed tree both keep the module at this place
  // relative to the program's folder. The module stays loaded until the end.
  const fs::path module = (ProgramDir(argv[0]) / AZELO_WINDOW_MODULE_PATH).lexically_normal();
  void* library = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  const auto entry =
      library ? reinterpret_cast<azelo::WindowEntry>(dlsym(library, azelo::kWindowEntryName))
              : nullptr;
  if (!entry) {
    const char* reason = dlerror();
    std::cerr << "azelo: cannot load the window: " << (reason ? reason : module.string()) << "\n";
    return 1;
  }
  return entry(argc, argv);
#else
  (void)argc;
  (void)argv;
  std::cerr << "azelo: this build has no window; for the command line see 'azelo --help'\n";
  return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (WantsCommandLine(argc, argv)) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const azelo::cli::Context context{std::cout, std::cerr, azelo::DefaultSettingsFilePath(),
                                      InstalledDataDir(argv[0])};
    return azelo::cli::RunCommandLine(args, context);
  }
  if (!GraphicalSessionAvailable(argc, argv)) {
    std::cerr << "azelo: the window needs a graphical session (no DISPLAY or WAYLAND_DISPLAY "
                 "is set); for the command line see 'azelo --help'\n";
    return 1;
  }
  return RunWindow(argc, argv);
}
