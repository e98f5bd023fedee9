// Measures the first graph window: the time from the Graph command of the real
// main window, after a complete Run, until the graph window has been laid out and
// painted with both charts drawn and no event is left waiting. azelo_graph_floor
// is its floor. With "--grab FILE.png" it also saves a picture of the window.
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

// Answers every message with its first button and counts them; the probe expects none.
class CountingPrompter : public azelo::Prompter {
 public:
  explicit CountingPrompter(int& count) : count_(count) {}
  azelo::Answer ask(const azelo::Message& message) override {
    ++count_;
    std::fprintf(stderr, "graph_probe: message \"%s\"\n", message.text.c_str());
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
    if (child->isWindow() && child->windowTitle() == QStringLiteral("AZELO Graphs")) return child;
  }
  return nullptr;
}

// The Graph command and everything up to the drawn window, which draws its charts
// at its first paint; a function of its own so that a profiler can be told to look
// at it alone (valgrind --tool=callgrind --toggle-collect='*FirstGraph*').
[[gnu::noinline]] double FirstGraph(azelo::WorksheetWindow& window) {
  const auto start = probe::Clock::now();
  window.command(azelo::cmd::kGraphElevationAzimuth);
  if (QWidget* graph = GraphWindowOf(window)) {
    probe::DrainEventsUntilPainted(*graph);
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

  const double ms = FirstGraph(window);

  // The window is drawn once its upper chart shows the title line of the Run.
  QWidget* graph = GraphWindowOf(window);
  bool drawn = false;
  for (QGraphicsView* view :
       graph ? graph->findChildren<QGraphicsView*>() : QList<QGraphicsView*>()) {
    for (QGraphicsItem* item : view->scene()->items()) {
      const auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item);
      drawn = drawn || (text && text->text().startsWith(QStringLiteral("For ")));
    }
  }
  if (!drawn) std::fprintf(stderr, "graph_probe: no graph window was drawn\n");
  if (drawn && argc > 2 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--grab")) {
    graph->grab().save(QString::fromLocal8Bit(argv[2]));
  }
  probe::Report("graph_probe", ms, probe::StatusKb("VmRSS"));
  return drawn ? 0 : 1;
}
