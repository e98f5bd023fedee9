// The floor for the graph probe: the least Qt Charts does for a window of two
// line charts. A main window is up first, as in the probe, for half a second; then
// a window with two chart views, each a line of 25 points with default axes, is
// created and shown, and the time runs until it has been painted and no event is
// left waiting (the probe's graph window draws at its first paint, so the floor
// waits for its own).
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>
#include <cmath>

#include "probe_support.hpp"

namespace {

QChartView* LineChart(double amplitude) {
  auto* series = new QLineSeries;
  for (int hour = 0; hour <= 24; ++hour) series->append(hour, amplitude * std::sin(hour / 4.0));
  auto* chart = new QChart;
  chart->addSeries(series);
  chart->createDefaultAxes();
  chart->legend()->hide();
  return new QChartView(chart);
}

// Creating and showing the window up to its drawn charts; a function of its own
// for a profiler, as in the probe.
[[gnu::noinline]] double FirstGraph(QWidget& main) {
  const auto start = probe::Clock::now();
  auto* graphs = new QWidget(&main, Qt::Window);
  auto* layout = new QVBoxLayout(graphs);
  layout->addWidget(LineChart(90));
  layout->addWidget(LineChart(180));
  graphs->resize(375, 537);
  graphs->show();
  probe::DrainEventsUntilPainted(*graphs);
  return probe::MillisecondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow main;
  main.menuBar()->addMenu(QStringLiteral("&File"));
  main.resize(490, 400);
  main.show();
  // The same pause as the probe's, as while a user reads the window.
  probe::RunEventsFor(500);

  const double ms = FirstGraph(main);
  probe::Report("graph_floor", ms, probe::StatusKb("VmRSS"));
  return 0;
}
