#include "ui/graphs/graph_loader.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibrary>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "ui/graphs/graph_module.hpp"

namespace azelo {

namespace {

// The module's entry points, once loaded; nullptr when it could not be loaded.
const GraphCommands& LoadGraphModule() {
  static const GraphCommands module = [] {
    // The build tree and the installed tree both keep the module at this place
    // relative to the program's folder.
    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .absoluteFilePath(QStringLiteral(AZELO_GRAPH_MODULE_PATH));
    QLibrary library(QDir::cleanPath(path));
    GraphCommands found;
    found.graph = reinterpret_cast<GraphCommandEntry>(library.resolve(kGraphCommandEntryName));
    found.sunPath =
        reinterpret_cast<SunPathCommandEntry>(library.resolve(kSunPathCommandEntryName));
    if (!found.graph || !found.sunPath) {
      std::fprintf(stderr, "azelo: cannot load the graphs: %s\n",
                   library.errorString().toLocal8Bit().constData());
    }
    return found;  // the library stays loaded for the rest of the run
  }();
  return module;
}

GraphWindow* LoadedGraph(QWidget* mainWindow, AppState& state, Prompter& mainWindowPrompter,
                         const PrompterFactory& prompters, const FileChooserFactory& choosers) {
  if (const GraphCommandEntry entry = LoadGraphModule().graph) {
    return entry(mainWindow, state, mainWindowPrompter, prompters, choosers);
  }
  mainWindowPrompter.ask(kGraphsUnavailable);
  return nullptr;
}

SunPathWindow* LoadedSunPath(QWidget* mainWindow, AppState& state, Prompter& mainWindowPrompter,
                             const PrompterFactory& prompters, const FileChooserFactory& choosers) {
  if (const SunPathCommandEntry entry = LoadGraphModule().sunPath) {
    return entry(mainWindow, state, mainWindowPrompter, prompters, choosers);
  }
  mainWindowPrompter.ask(kGraphsUnavailable);
  return nullptr;
}

// After the first frame: time enough for the frame to reach the screen, and far
// less than anyone takes to ask for a graph, milliseconds.
constexpr int kPreloadDelayMs = 250;

// Waits for the first paint of the window it watches, then loads the module a
// little later.
class FirstPaintLoader : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(kPreloadDelayMs, this, [this] {
        LoadGraphModule();
        deleteLater();
      });
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void PreloadGraphModuleAfterFirstPaint(QWidget& window) {
  window.installEventFilter(new FirstPaintLoader(&window));
}

GraphCommands LoadedGraphCommands() { return {&LoadedGraph, &LoadedSunPath}; }

}  // namespace azelo
