// The graph windows draw the numbers of the position table: every point of their
// series against the CSV of the same Run (the rows `azelo table --format csv`
// writes for the same settings, computed again), to the CSV's own precision, for
// places in both hemispheres, zones east and west, steps that do and do not divide
// the hour, whole days, and polar day and night.

#include <gtest/gtest.h>

#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "graphs/uv_bands.hpp"
#include "output/table_csv.hpp"
#include "resources/commands.hpp"
#include "state/reset.hpp"
#include "support/graph_desk.hpp"
#include "support/run_place.hpp"
#include "support/scripted_prompter.hpp"
#include "ui/graphs/graph_command.hpp"
#include "ui/graphs/graph_window.hpp"
#include "ui/graphs/uv_graph_window.hpp"
#include "worksheet/run_table.hpp"
#include "worksheet/table_request.hpp"

namespace azelo {
namespace {

// One row of the CSV, as numbers.
struct CsvRow {
  double localHours;  // hours + minutes / 60 of the local clock
  double azimuth, elevation, visible, uva, uvIndex;
};

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, ',')) fields.push_back(field);
  return fields;
}

std::vector<CsvRow> ParseCsv(const std::string& csv) {
  std::stringstream in(csv);
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const std::vector<std::string> header = Split(line);
  const auto column = [&header](const std::string& name) {
    for (std::size_t k = 0; k < header.size(); ++k) {
      if (header[k] == name) return k;
    }
    ADD_FAILURE() << "no column " << name;
    return std::size_t{0};
  };
  const std::size_t local = column("local_time"), az = column("azimuth_deg"),
                    el = column("elevation_deg"), vis = column("visible_W_per_m2_sr"),
                    uva = column("uva_W_per_m2_sr"), uv = column("uv_index");
  std::vector<CsvRow> rows;
  std::string firstDate;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::vector<std::string> f = Split(line);
    // 2026-06-21T06:00:00-07:00: the clock is at characters 11..15. The Run's day
    // ends at 24:00, which the CSV writes as 0:00 of the next date.
    const std::string date = f[local].substr(0, 10);
    if (firstDate.empty()) firstDate = date;
    const double hours = std::stod(f[local].substr(11, 2)) +
                         std::stod(f[local].substr(14, 2)) / 60 + (date != firstDate ? 24 : 0);
    rows.push_back({hours, std::stod(f[az]), std::stod(f[el]), std::stod(f[vis]), std::stod(f[uva]),
                    std::stod(f[uv])});
  }
  return rows;
}

using Place = testing::RunPlace;

// Santiago and Sydney lie south, Sydney and Tromsø east; 25 and 45 minutes do not
// divide the hour; Tromsø has the midnight sun in June and the polar night in
// December.
const Place kPlaces[] = {
    {"Las Cruces", 32.32, -106.78, -7, 6, 21, 6, 20, 60, 2},
    // 69°39'N 18°57'E and 33°52'S 151°12'E over the whole equinox day.
    {"Tromso whole day", 69.65, 18.95, 1, 3, 20, 0, 24, 15, 4},
    {"Sydney whole day", -(33 + 52 / 60.0), 151.2, 10, 3, 20, 0, 24, 15, 1},
    {"Sydney", -33.87, 151.21, 10, 12, 22, 4, 21, 25, 1},
    {"Santiago", -33.45, -70.67, -4, 3, 21, 5, 19, 45, 3},
    {"Tromso midnight sun", 69.65, 18.96, 1, 6, 21, 0, 24, 45, 4},
    {"Tromso polar night", 69.65, 18.96, 1, 12, 21, 0, 24, 60, 5},
    {"Las Cruces past midnight", 32.32, -106.78, -7, 6, 21, 18, 30, 60, 2},
};

struct Desk : testing::GraphDesk {
  explicit Desk(const Place& p) {
    Settings& s = state.settings;
    testing::SetRunPlace(s, p);
    s.AtmosphereName = AtmosphereLabels[static_cast<std::size_t>(p.model)];
    state.DataFilePath = AZELO_SOURCE_DIR "/data/AZELO.DTA";
    ResetWorksheet(state);
    BuildRunTable(s, state.radianceData(), state.worksheet(), mainPrompter);
  }
  // The CSV of the Run, computed again from the settings as the Run left them.
  std::vector<CsvRow> csv() {
    std::string out(TableCsvHeader());
    const std::unique_ptr<ZoneRule> zone = MakeFixedZone(state.settings.TimeZone);
    TableCsvWriter writer;
    ForEachTableRow(RunTableRequest(state.settings, state.radiance, *zone), false,
                    [&](const TableRow& row) {
                      writer.appendRow(out, row);
                      return true;
                    });
    return ParseCsv(out);
  }
};

std::vector<QPointF> LinePoints(const QChart& chart, int index = 0) {
  const auto* line = qobject_cast<QLineSeries*>(chart.series().value(index));
  if (!line) return {};
  const auto points = line->points();
  return {points.begin(), points.end()};
}

// The CSV writes angles to a hundredth of a degree and radiance to 4 significant
// digits: the graph's value, unrounded, is within that rounding of it.
void ExpectDegrees(double graph, double csv, const char* what, std::size_t k) {
  EXPECT_LE(std::abs(graph - csv), 0.005 + 1e-9) << what << " of point " << k;
}
void ExpectRadiance(double graph, double csv, const char* what, std::size_t k) {
  EXPECT_LE(std::abs(graph - csv), 5e-4 * std::abs(csv) + 1e-12) << what << " of point " << k;
}

TEST(GraphNumbers, ElevationAndAzimuthAreTheTablesRows) {
  for (const Place& p : kPlaces) {
    SCOPED_TRACE(p.name);
    Desk desk(p);
    ASSERT_TRUE(desk.state.RunComplete);
    const std::vector<CsvRow> rows = desk.csv();
    ASSERT_FALSE(rows.empty());
    desk.state.GraphKind = kElevationAzimuthGraph;
    GraphWindow* window =
        RunGraphCommand(&desk.main, desk.state, desk.mainPrompter, desk.prompters);
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    const std::vector<QPointF> upper = LinePoints(*window->upperChart());
    const std::vector<QPointF> lower = LinePoints(*window->lowerChart());
    ASSERT_EQ(upper.size(), rows.size());
    ASSERT_EQ(lower.size(), rows.size());
    const auto* azimuthAxis =
        qobject_cast<QValueAxis*>(window->lowerChart()->axes(Qt::Vertical).value(0));
    ASSERT_TRUE(azimuthAxis);
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const CsvRow& r = rows[k];
      EXPECT_NEAR(upper[k].x(), r.localHours, 1e-9) << "time of point " << k;
      EXPECT_NEAR(lower[k].x(), r.localHours, 1e-9) << "time of point " << k;
      ExpectDegrees(upper[k].y(), std::max(0.0, r.elevation), "elevation", k);
      // The azimuth curve may stand a whole turn off the table's azimuth, so that it
      // has no jump.
      const double turns = std::round((lower[k].y() - r.azimuth) / 360);
      ExpectDegrees(lower[k].y() - 360 * turns, r.azimuth, "azimuth", k);
      EXPECT_GE(lower[k].y(), azimuthAxis->min());
      EXPECT_LE(lower[k].y(), azimuthAxis->max());
      // No jump between neighbouring points: the sun turns by less than a quarter
      // turn from one row to the next, even near the zenith.
      if (k > 0) {
        EXPECT_LT(std::abs(lower[k].y() - lower[k - 1].y()), 90) << "point " << k;
      }
    }
    if (const char* dir = std::getenv("AZELO_GRAPH_PNG_DIR")) {
      window->grab().save(QString::fromUtf8(dir) + "/angles " + p.name + ".png");
    }
    window->close();
  }
}

TEST(GraphNumbers, IntensitiesAreTheTablesRows) {
  for (const Place& p : kPlaces) {
    SCOPED_TRACE(p.name);
    Desk desk(p);
    ASSERT_TRUE(desk.state.RunComplete);
    const std::vector<CsvRow> rows = desk.csv();
    desk.state.GraphKind = kIntensitiesGraph;
    GraphWindow* window =
        RunGraphCommand(&desk.main, desk.state, desk.mainPrompter, desk.prompters);
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    const std::vector<QPointF> upper = LinePoints(*window->upperChart());
    const std::vector<QPointF> lower = LinePoints(*window->lowerChart());
    ASSERT_EQ(upper.size(), rows.size());
    ASSERT_EQ(lower.size(), rows.size());
    double brightest = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const CsvRow& r = rows[k];
      EXPECT_NEAR(upper[k].x(), r.localHours, 1e-9) << "time of point " << k;
      ExpectRadiance(upper[k].y(), std::max(0.0, r.visible), "visible", k);
      ExpectRadiance(lower[k].y(), r.uva, "UV-A", k);
      brightest = std::max(brightest, r.visible);
    }
    if (const char* dir = std::getenv("AZELO_GRAPH_PNG_DIR")) {
      window->grab().save(QString::fromUtf8(dir) + "/intensities " + p.name + ".png");
    }
    // The radiance table was read: a day with sun has light to draw.
    if (p.month == 6 || p.month == 3 || p.latitude < 0) {
      EXPECT_GT(brightest, 10);
    }
    window->close();
  }
}

TEST(GraphNumbers, UvIndexIsTheTablesColumn) {
  for (const Place& p : kPlaces) {
    SCOPED_TRACE(p.name);
    Desk desk(p);
    ASSERT_TRUE(desk.state.RunComplete);
    const std::vector<CsvRow> rows = desk.csv();
    desk.state.GraphKind = kUvIndexGraph;
    RunGraphCommand(&desk.main, desk.state, desk.mainPrompter, desk.prompters);
    const auto windows = desk.main.findChildren<UvGraphWindow*>();
    ASSERT_EQ(windows.size(), 1);
    const QChart& chart = *windows.front()->chart();
    const std::vector<QPointF> points = LinePoints(chart, static_cast<int>(kUvBands.size()));
    ASSERT_EQ(points.size(), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
      EXPECT_NEAR(points[k].x(), rows[k].localHours, 1e-9) << "time of point " << k;
      // The Run's own index, of the unrounded sun, not one worked out again from
      // the worksheet's whole degrees (up to 0.11 off at these places); the CSV
      // gives it to a hundredth.
      EXPECT_NEAR(points[k].y(), rows[k].uvIndex, 0.005) << "index of point " << k;
    }
    windows.front()->close();
  }
}

}  // namespace
}  // namespace azelo
