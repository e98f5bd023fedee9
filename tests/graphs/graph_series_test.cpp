#include "graphs/graph_series.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graphs/graph_state.hpp"
#include "state/app_state.hpp"
#include "support/run_place.hpp"
#include "support/scripted_prompter.hpp"
#include "worksheet/run_table.hpp"
#include "worksheet/table_columns.hpp"

namespace azelo {
namespace {

using Place = testing::RunPlace;

// Tromsø (69°39'N 18°57'E) and Sydney (33°52'S 151°12'E) over a whole day at the
// March equinox: the sun goes once round the sky, passing south at Tromsø and
// north at Sydney. Las Cruces and Santiago over part of a day; Sydney past
// midnight.
const Place kTromso{"Tromso", 69.65, 18.95, 1, 3, 20, 0, 24, 15};
const Place kSydney{"Sydney", -(33 + 52 / 60.0), 151.2, 10, 3, 20, 0, 24, 15};
const Place kLasCruces{"Las Cruces", 32.32, -106.78, -7, 6, 21, 6, 20, 60};
const Place kSantiago{"Santiago", -33.45, -70.67, -4, 12, 21, 5, 21, 20};
const Place kSydneyNight{"Sydney past midnight", -33.87, 151.21, 10, 12, 22, 18, 30, 25};

struct Desk {
  AppState state;
  testing::ScriptedPrompter prompter;
  void run(const Place& p) {
    Settings& s = state.settings;
    testing::SetRunPlace(s, p);
    ComputeRunTable(s, state.radianceData(), state.worksheet(), prompter);
    ASSERT_TRUE(state.RunComplete);
  }
};

double ValueOf(std::string_view key, const TableRow& row) {
  for (const TableColumn& c : kTableColumns) {
    if (c.key == key) return c.value(row);
  }
  ADD_FAILURE() << "no column " << key;
  return 0;
}

// Every point is the row's value as the Run computed it, unrounded; the sun below
// the horizon draws at elevation 0; the time is the row's local clock in hours.
TEST(GraphSeries, PointsAreTheRunsRows) {
  for (const Place* p : {&kLasCruces, &kSantiago, &kSydneyNight, &kTromso}) {
    SCOPED_TRACE(p->name);
    Desk desk;
    desk.run(*p);
    const std::vector<TableRow>& rows = desk.state.runs.front().rows;
    for (const std::string_view key :
         {"elevation_deg", "visible_W_per_m2_sr", "uva_W_per_m2_sr", "uv_index"}) {
      SCOPED_TRACE(key);
      const GraphSeries series = BuildGraphSeries(desk.state.runs, key);
      ASSERT_EQ(series.curves.size(), 1u);
      const auto& curve = series.curves.front();
      ASSERT_EQ(curve.size(), rows.size());
      for (std::size_t k = 0; k < rows.size(); ++k) {
        const double clock = rows[k].localClock;
        EXPECT_DOUBLE_EQ(curve[k].hours, std::floor(clock / 100) + std::fmod(clock, 100) / 60);
        EXPECT_DOUBLE_EQ(curve[k].value, std::max(0.0, ValueOf(key, rows[k]))) << k;
        EXPECT_GE(curve[k].value, series.values.first);
        EXPECT_LE(curve[k].value, series.values.last);
        EXPECT_GE(curve[k].hours, series.time.first);
        EXPECT_LE(curve[k].hours, series.time.last);
      }
    }
  }
  // The quarter-hour steps stand a quarter of an hour apart, past midnight too.
  Desk desk;
  desk.run(kSydneyNight);
  const GraphSeries series = BuildGraphSeries(desk.state.runs, "elevation_deg");
  const auto& curve = series.curves.front();
  for (std::size_t k = 0; k < curve.size(); ++k) {
    EXPECT_NEAR(curve[k].hours, 18 + k * 25 / 60.0, 1e-12) << k;
  }
  EXPECT_GT(curve.back().hours, 24);
}

// The azimuth curve has no jump: each point is the table's azimuth plus a whole
// turn, neighbours differ by far less than a half turn (the sun turns fastest
// near the zenith: 68 degrees in the hour after noon at Las Cruces), and it stands within
// 0..360 where the sun passes south and -180..180 where it passes north.
TEST(GraphSeries, AzimuthIsContinuousOverTheRun) {
  struct Case {
    const Place& place;
    double from, to;  // where the curve's noon stands
  };
  const Case kCases[] = {
      {kTromso, 90, 270},   {kSydney, -90, 90},        {kLasCruces, 90, 270},
      {kSantiago, -90, 90}, {kSydneyNight, -270, 270},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.place.name);
    Desk desk;
    desk.run(c.place);
    const std::vector<TableRow>& rows = desk.state.runs.front().rows;
    const GraphSeries series = BuildGraphSeries(desk.state.runs, "azimuth_deg");
    EXPECT_TRUE(series.azimuthLabels);
    const auto& curve = series.curves.front();
    ASSERT_EQ(curve.size(), rows.size());
    std::size_t noon = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const double turns = (curve[k].value - rows[k].sun.Azimuth) / 360;
      EXPECT_NEAR(turns, std::round(turns), 1e-9) << k;
      if (k > 0) {
        EXPECT_LT(std::abs(curve[k].value - curve[k - 1].value), 90) << k;
      }
      EXPECT_GE(curve[k].value, series.values.first);
      EXPECT_LE(curve[k].value, series.values.last);
      if (rows[k].sun.Elevation > rows[noon].sun.Elevation) noon = k;
    }
    EXPECT_GT(curve[noon].value, c.from);
    EXPECT_LT(curve[noon].value, c.to);
    // The axis's labels read as the table's azimuths, 0 to 360.
    for (int k = 0; k < series.values.ticks(); ++k) {
      const double label = std::stod(AxisTickLabel(series.values, k, true));
      EXPECT_GE(label, 0);
      EXPECT_LE(label, 360);
      const double turns = (series.values.tick(k) - label) / 360;
      EXPECT_NEAR(turns, std::round(turns), 1e-9);
    }
  }
  // Over part of a day the sun passing south stays within 0..360 and the one
  // passing north within -180..180.
  for (const auto& [place, from, to] :
       {std::tuple{kLasCruces, 0.0, 360.0}, std::tuple{kSantiago, -180.0, 180.0}}) {
    Desk desk;
    desk.run(place);
    const GraphSeries series = BuildGraphSeries(desk.state.runs, "azimuth_deg");
    EXPECT_GE(series.values.first, from) << place.name;
    EXPECT_LE(series.values.last, to) << place.name;
  }
}

// A second Run without Reset follows the first on the worksheet: each Run is a
// curve of its own rows.
TEST(GraphSeries, EachRunIsACurve) {
  Desk desk;
  desk.run(kLasCruces);
  desk.run(kSydney);
  ASSERT_EQ(desk.state.runs.size(), 2u);
  const GraphSeries series = BuildGraphSeries(desk.state.runs, "azimuth_deg");
  ASSERT_EQ(series.curves.size(), 2u);
  EXPECT_EQ(series.curves[0].size(), desk.state.runs[0].rows.size());
  EXPECT_EQ(series.curves[1].size(), desk.state.runs[1].rows.size());
  EXPECT_EQ(series.PointCount(), 15u + 97u);
  EXPECT_DOUBLE_EQ(series.time.first, 0);
  EXPECT_DOUBLE_EQ(series.time.last, 24);
}

TEST(GraphSeries, AxesFitTheValuesAndTitlesNameTheUnit) {
  Desk desk;
  desk.run(kTromso);
  const GraphSeries elevation = BuildGraphSeries(desk.state.runs, "elevation_deg");
  // The highest sun at Tromsø at the equinox: 90 - 69.65 + the declination, about 20.
  EXPECT_DOUBLE_EQ(elevation.values.first, 0);
  EXPECT_DOUBLE_EQ(elevation.values.last, 25);
  EXPECT_DOUBLE_EQ(elevation.time.first, 0);
  EXPECT_DOUBLE_EQ(elevation.time.last, 24);
  EXPECT_EQ(elevation.valueTitle, "Elevation (\u00B0)");
  EXPECT_EQ(GraphValueTitle("azimuth_deg"), "Azimuth (\u00B0)");
  EXPECT_EQ(GraphValueTitle("visible_W_per_m2_sr"), "Vis. Int. (W/(m\u00B2 sr))");
  EXPECT_EQ(GraphValueTitle("uva_W_per_m2_sr"), "UV-A Int. (W/(m\u00B2 sr))");
  EXPECT_EQ(GraphValueTitle("uv_index"), "UV Index");
  // Without radiance every intensity is 0: the axis still has a range.
  const GraphSeries visible = BuildGraphSeries(desk.state.runs, "visible_W_per_m2_sr");
  EXPECT_DOUBLE_EQ(visible.values.first, 0);
  EXPECT_GT(visible.values.last, 0);
}

TEST(GraphSeries, NoRunGivesNoPoints) {
  const GraphSeries series = BuildGraphSeries({}, "elevation_deg");
  EXPECT_EQ(series.PointCount(), 0u);
  EXPECT_LT(series.values.first, series.values.last);
  EXPECT_LT(series.time.first, series.time.last);
}

}  // namespace
}  // namespace azelo
