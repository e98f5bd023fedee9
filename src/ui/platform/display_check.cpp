#include "ui/platform/display_check.hpp"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace azelo {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Qt's options that take a value and that Qt reads only as two arguments.
constexpr std::string_view kQtValueOptions[] = {
    "-platform",     "-platformpluginpath", "-platformtheme", "-plugin",   "-qwindowgeometry",
    "-qwindowtitle", "-qwindowicon",        "-display",       "-geometry", "-session"};

// The value of Qt's option (-name value or --name value) in argv; the last one
// given, as Qt reads them in order; nullopt when the option is not given.
std::optional<std::string> GivenQtOption(const std::vector<std::string>& args,
                                         std::string_view option) {
  std::optional<std::string> value;
  for (std::size_t i = 1; i + 1 < args.size(); ++i) {
    std::string_view arg = args[i];
    if (arg.starts_with("--")) arg.remove_prefix(1);
    if (arg == option) value = args[++i];
  }
  return value;
}

std::string QtOptionValue(const std::vector<std::string>& args, std::string_view option) {
  return GivenQtOption(args, option).value_or("");
}

// The folders Qt looks in for platform plugins.
QStringList PluginFolders(const std::vector<std::string>& args) {
  QStringList folders;
  const std::string pluginPath = QtOptionValue(args, "-platformpluginpath");
  if (!pluginPath.empty()) folders << QString::fromLocal8Bit(pluginPath.c_str());
  const std::string qpaPath = Environment("QT_QPA_PLATFORM_PLUGIN_PATH");
  if (!qpaPath.empty()) folders << QString::fromLocal8Bit(qpaPath.c_str());
  for (const QString& path : QString::fromLocal8Bit(Environment("QT_PLUGIN_PATH").c_str())
                                 .split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    folders << path + QStringLiteral("/platforms");
  }
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    folders << QString::fromStdString(exe.parent_path().string()) + QStringLiteral("/platforms");
  }
  return folders;
}

// The names of the platform plugins in folders, in lower case and sorted.
std::vector<std::string> PlatformNames(const QStringList& folders) {
  std::vector<std::string> names;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files)) {
      QPluginLoader loader(file.absoluteFilePath());
      const QJsonArray keys = loader.metaData()
                                  .value(QStringLiteral("MetaData"))
                                  .toObject()
                                  .value(QStringLiteral("Keys"))
                                  .toArray();
      for (const auto& key : keys) names.push_back(key.toString().toLower().toStdString());
    }
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// Whether a plugin of the platform's usual file name (libqxcb.so for xcb) is in
// one of the folders: the common case needs no look into the plugins.
bool UsualPluginFileExists(const std::string& name, const QStringList& folders) {
  const QString file =
      QStringLiteral("libq") + QString::fromStdString(name) + QStringLiteral(".so");
  return std::any_of(folders.begin(), folders.end(),
                     [&](const QString& folder) { return QFileInfo::exists(folder + "/" + file); });
}

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The X11 display, reached as the X11 platform reaches it.
std::string X11Problem(const std::vector<std::string>& args) {
  std::string display = QtOptionValue(args, "-display");
  if (display.empty()) display = Environment("DISPLAY");
  if (display.empty()) return "no X11 display is set (DISPLAY)";
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  if (failed) return "cannot open the X11 display '" + display + "'";
  return {};
}

// The Wayland display's socket, found as the Wayland client library finds it.
std::string WaylandProblem() {
  if (!Environment("WAYLAND_SOCKET").empty()) return {};
  std::string display = Environment("WAYLAND_DISPLAY");
  if (display.empty()) display = "wayland-0";
  std::string path = display;
  if (display.front() != '/') {
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) return "no XDG_RUNTIME_DIR is set for the Wayland display";
    path = runtime + "/" + display;
  }
  const std::string problem = "cannot connect to the Wayland display '" + display + "'";
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return problem;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return problem;
  const bool connected =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected ? std::string() : problem;
}

// Why the platform (a name with Qt's ":arguments" taken off) cannot start, or empty.
std::string PlatformProblem(const std::string& name, const QStringList& folders,
                            const std::vector<std::string>& args) {
  if (!UsualPluginFileExists(name, folders)) {
    const std::vector<std::string> available = PlatformNames(folders);
    if (!std::binary_search(available.begin(), available.end(), name)) {
      std::string list;
      for (const std::string& n : available) list += (list.empty() ? "" : ", ") + n;
      return "there is no window platform '" + name + "'" +
             (list.empty() ? std::string(" (none is installed)") : " (there are: " + list + ")");
    }
  }
  if (name == "xcb") return X11Problem(args);
  if (name.starts_with("wayland")) return WaylandProblem();
  return {};
}

}  // namespace

namespace {

// Qt's fatal message handler while the window starts, and the one it replaced.
QtMessageHandler previousHandler = nullptr;

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (type != QtFatalMsg) {
    if (previousHandler) previousHandler(type, context, message);
    return;
  }
  // Qt's message on one line: its lines, trimmed, the empty ones left out.
  QString line;
  for (const QString& part : message.split(QLatin1Char('\n'))) {
    const QString trimmed = part.trimmed();
    if (trimmed.isEmpty()) continue;
    if (!line.isEmpty()) line += QLatin1Char(' ');
    line += trimmed;
  }
  std::fprintf(stderr, "azelo: the window cannot start: %s\n", line.toLocal8Bit().constData());
  std::fflush(stderr);
  // Nothing of the half-started application is torn down: it may be what failed.
  ::_exit(1);
}

// Puts Qt's message handler back once the window's first frame is painted.
class FirstPaintWatcher : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // After the paint is done and on its way to the screen.
      QTimer::singleShot(0, this, [this] {
        qInstallMessageHandler(previousHandler);
        deleteLater();
      });
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

std::vector<std::string> QtArguments(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const std::size_t equals = arg.find('=');
    std::string_view name = arg.substr(0, equals);
    if (name.starts_with("--")) name.remove_prefix(1);
    if (i > 0 && equals != std::string_view::npos &&
        std::find(std::begin(kQtValueOptions), std::end(kQtValueOptions), name) !=
            std::end(kQtValueOptions)) {
      args.emplace_back(name);
      args.emplace_back(arg.substr(equals + 1));
    } else {
      args.emplace_back(arg);
    }
  }
  return args;
}

std::string WindowPlatformProblem(int argc, char** argv) {
  const std::vector<std::string> args = QtArguments(argc, argv);
  const std::optional<std::string> given = GivenQtOption(args, "-platform");
  // "-platform ''" is no platform for Qt, whatever QT_QPA_PLATFORM says.
  if (given && given->empty()) return "no window platform is named in ''";
  std::string chosen = given.value_or("");
  if (chosen.empty()) chosen = Environment("QT_QPA_PLATFORM");
  std::vector<std::string> names;
  if (chosen.empty()) {
    // Qt's own choice, by the session: one of these.
    if (!Environment("WAYLAND_DISPLAY").empty()) names.push_back("wayland");
    if (!Environment("DISPLAY").empty() || !QtOptionValue(args, "-display").empty()) {
      names.push_back("xcb");
    }
  } else {
    for (const QString& entry :
         QString::fromLocal8Bit(chosen.c_str()).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString name = entry.section(QLatin1Char(':'), 0, 0);
      if (!name.isEmpty()) names.push_back(Lower(name.toStdString()));
    }
    if (names.empty()) return "no window platform is named in '" + chosen + "'";
  }
  if (names.empty()) return {};
  const QStringList folders = PluginFolders(args);
  std::string problems;
  for (const std::string& name : names) {
    const std::string problem = PlatformProblem(name, folders, args);
    if (problem.empty()) return {};
    problems += (problems.empty() ? "" : "; ") + problem;
  }
  return problems;
}

void ExitOnStartupFatals() { previousHandler = qInstallMessageHandler(StartupMessageHandler); }

void EndStartupFatalsAfterFirstPaint(QWidget& window) {
  window.installEventFilter(new FirstPaintWatcher(&window));
}

}  // namespace azelo
