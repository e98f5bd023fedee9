// Measures the first graph window: the time from the Graph command of the real
// main window, after a complete Run, until the graph window has been laid out and
// painted with both charts drawn and no event is left waiting. azelo_graph_floor
// is its floor. With "--grab FILE.png" it also saves a picture of the window.
// Built with AZELO_PROBE_SUN_PATH it measures the Sun Path window the same way
// (azelo_sun_path_probe), against the same floor.
#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <memory>

#include "probe_support.hpp"
#include "resources/commands.hpp"
#include "state/app_state.hpp"
#include "ui/graphs/graph_loader.hpp"
#include "ui/worksheet/worksheet_window.hpp"

namespace {

#ifdef AZELO_PROBE_SUN_PATH
constexpr const char* kProbeName = "sun_path_probe";
constexpr int kCommand = azelo::cmd::kGraphSunPath;
const QString kWindowTitle = QStringLiteral("AZELO Sun Path");
#else
constexpr const char* kProbeName = "graph_probe";
constexpr int kCommand = azelo::cmd::kGraphElevationAzimuth;
const QString kWindowTitle = QStringLiteral("AZELO Graphs");
#endif

// Answers every message with its first button and counts them; the probe expects none.
class CountingPrompter : public azelo::Prompter {
 public:
  explicit CountingPrompter(int& count) : count_(count) {}
  azelo::Answer ask(const azelo::Message& message) override {
    ++count_;
    std::fprintf(stderr, "%s: message \"%s\"\n", kProbeName, message.text.c_str());
    return message.buttons == azelo::Buttons::YesNo ||
                   message.buttons == azelo::Buttons::YesNoCancel
               ? azelo::Answer::No
               : azelo::Answer::Ok;
  }

 private:
  int& count_;
};

// The graph window lives in the graph module: it is found by its title.
QWidget* GraphWindowOf(azelo::WorksheetWindow& window) {
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() && child->windowTitle() == kWindowTitle) return child;
  }
  return nullptr;
}

// Whether the window drew its chart: the graph window's upper chart shows the
// title line of the Run; the Sun Path window paints its chart at every paint.
bool Drawn(QWidget* graph, bool painted) {
  if (!graph || !painted) return false;
#ifdef AZELO_PROBE_SUN_PATH
  return true;
#else
  for (QGraphicsView* view : graph->findChildren<QGraphicsView*>()) {
    for (QGraphicsItem* item : view->scene()->items()) {
      const auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item);
      if (text && text->text().startsWith(QStringLiteral("For "))) return true;
    }
  }
  return false;
#endif
}

// The Graph command and everything up to the drawn window, which draws its charts
// at its first paint; a function of its own so that a profiler can be told to look
// at it alone (valgrind --tool=callgrind --toggle-collect='*FirstGraph*').
[[gnu::noinline]] double FirstGraph(azelo::WorksheetWindow& window, bool& painted) {
  const auto start = probe::Clock::now();
  window.command(kCommand);
  if (QWidget* graph = GraphWindowOf(window)) {
    painted = probe::DrainEventsUntilPainted(*graph);
  } else {
    probe::DrainEvents();
  }
  return probe::MillisecondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir dir;
  {
    std::ofstream table(QDir(dir.path()).filePath("AZELO.DTA").toStdString(), std::ios::binary);
    for (int i = 0; i < 70; ++i) table << "0.01 0.001 0.00005\r\n";
  }
  const std::string settingsFile = QDir(dir.path()).filePath("AZELO.INI").toStdString();
  int messages = 0;
  azelo::AppState state;
  azelo::WorksheetWindowOptions options;
  options.settingsFile = settingsFile;
  options.graphs = azelo::LoadedGraphCommands();
  options.prompters = [&messages](QWidget*) -> std::unique_ptr<azelo::Prompter> {
    return std::make_unique<CountingPrompter>(messages);
  };
  azelo::WorksheetWindow window(state, std::move(options));
  window.show();
  azelo::PreloadGraphModuleAfterFirstPaint(window);
  window.start({settingsFile, dir.path().toStdString()});
  // A user reads the window for a while before choosing Run and Graph; the program
  // loads its graph module meanwhile.
  probe::RunEventsFor(500);
  window.command(azelo::cmd::kRun);
  probe::DrainEvents();

  bool painted = false;
  const double ms = FirstGraph(window, painted);

  QWidget* graph = GraphWindowOf(window);
  const bool drawn = Drawn(graph, painted);
  if (!drawn) std::fprintf(stderr, "%s: no graph window was drawn\n", kProbeName);
  if (drawn && argc > 2 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--grab")) {
    graph->grab().save(QString::fromLocal8Bit(argv[2]));
  }
  probe::Report(kProbeName, ms, probe::StatusKb("VmRSS"));
  return drawn ? 0 : 1;
}
