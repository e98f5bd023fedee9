#include "graphs/graph_series.hpp"

#include <gtest/gtest.h>

#include "resources/commands.hpp"

#include <string>

#include "state/app_state.hpp"
#include "support/scripted_prompter.hpp"
#include "worksheet/run_table.hpp"

namespace azelo {
namespace {

// The fields of a result row that the graphs read; the others are filler.
struct RowFields {
  const char* localTime;
  const char* azimuth;
  const char* elevation;
  const char* visible;
  const char* uva;
};

void AddRow(WorksheetLines& lines, const RowFields& r) {
  const auto n = static_cast<std::int16_t>(lines.size() + 1);
  lines.AddLine(
      n, {r.localTime, "   1300", r.azimuth, r.elevation, r.visible, r.uva, "  0.001", "       "});
}

TEST(GraphSeries, EachFieldIsReadAndAdjustedForItsGraph) {
  struct Case {
    const char* name;
    RowFields row;
    double time;
    double elevation, azimuth;  // kind 903
    double visible, uva;        // kind 904
  };
  const Case kCases[] = {
      {"ordinary row",
       {"    630", "     95", "     45", "    321", "   12.5"},
       6.5,
       45,
       95,
       321,
       12.5},
      {"sun below the horizon",
       {"    500", "     60", "    -12", "     -3", "    0.0"},
       5,
       0,
       60,
       0,
       0},
      {"elevation rounded to minus zero",
       {"    700", "     70", "     -0", "      0", "    0.4"},
       7,
       0,
       70,
       0,
       0.4},
      {"azimuth 180 is south, west side",
       {"   1230", "    180", "     80", "    390", "   40.0"},
       12.5,
       80,
       -180,
       390,
       40},
      {"azimuth just east of south",
       {"   1159", "    179", "     80", "    390", "   40.0"},
       11 + 59 / 60.0,
       80,
       179,
       390,
       40},
      {"azimuth 359", {"   2400", "    359", "    -50", "      0", "    0.0"}, 24, 0, -1, 0, 0},
      {"azimuth 0 and midnight",
       {"      0", "      0", "    -70", "      0", "    0.0"},
       0,
       0,
       0,
       0,
       0},
      {"fields that are not numbers",
       {"  12:00", "  north", "    4x5", "   high", "    1,5"},
       0,
       0,
       0,
       0,
       0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    WorksheetLines lines;
    AddRow(lines, c.row);
    const GraphSeries angles = BuildGraphSeries(lines, cmd::kGraphElevationAzimuth);
    ASSERT_EQ(angles.PointCount, 1);
    EXPECT_DOUBLE_EQ(angles.TimeAxis[0], c.time);
    EXPECT_DOUBLE_EQ(angles.SeriesValues[0][0], c.elevation);
    EXPECT_DOUBLE_EQ(angles.SeriesValues[0][1], c.azimuth);

    const GraphSeries intensities = BuildGraphSeries(lines, cmd::kGraphIntensities);
    ASSERT_EQ(intensities.PointCount, 1);
    EXPECT_DOUBLE_EQ(intensities.TimeAxis[0], c.time);
    EXPECT_DOUBLE_EQ(intensities.SeriesValues[0][0], c.visible);
    EXPECT_DOUBLE_EQ(intensities.SeriesValues[0][1], c.uva);
  }
}

// A real table of 20 rows, with its header repeated after 17 rows and blank lines
// around: every row and nothing else becomes a point, in order.
TEST(GraphSeries, HeaderAndBlankLinesOfARunAreSkipped) {
  AppState state;
  state.settings.StartHour = 0;
  state.settings.StopHour = 19;
  state.settings.Increment = 60;
  testing::ScriptedPrompter prompter;
  ComputeRunTable(state.settings, state.radianceData(), state.worksheet(), prompter);
  ASSERT_TRUE(state.RunComplete);
  ASSERT_GT(state.lines.size(), 26u);  // 20 rows, two headers and the blank lines

  const GraphSeries series = BuildGraphSeries(state.lines, cmd::kGraphElevationAzimuth);
  ASSERT_EQ(series.PointCount, 20);
  int k = 0;
  for (const WorksheetLine& line : state.lines) {
    if (IsHeaderOrBlankLine(line)) continue;
    SCOPED_TRACE(line.fields[0]);
    EXPECT_DOUBLE_EQ(series.TimeAxis[k], k);
    EXPECT_DOUBLE_EQ(series.SeriesValues[k][0], std::max(0, std::stoi(line.fields[3])));
    ++k;
  }
}

// A quarter-hour Run: the points stand a quarter of an hour apart, across the hours
// too (05:45, 06:00, 06:15 at 5.75, 6, 6.25 h).
TEST(GraphSeries, PointsOfAQuarterHourRunAreEvenlySpaced) {
  AppState state;
  state.settings.StartHour = 5;
  state.settings.StopHour = 9;
  state.settings.Increment = 15;
  testing::ScriptedPrompter prompter;
  ComputeRunTable(state.settings, state.radianceData(), state.worksheet(), prompter);
  ASSERT_TRUE(state.RunComplete);

  const GraphSeries series = BuildGraphSeries(state.lines, cmd::kGraphElevationAzimuth);
  ASSERT_EQ(series.PointCount, 17);
  for (int k = 0; k < series.PointCount; ++k) {
    EXPECT_NEAR(series.TimeAxis[k], 5 + k * 0.25, 1e-12) << "point " << k;
  }
}

TEST(GraphSeries, KeepsTheFirstHundredRowsOfALongerTable) {
  WorksheetLines lines;
  lines.AddLine(1, kHeaderLines[0]);
  for (int i = 0; i < 103; ++i) {
    const std::string time = std::to_string(i * 100);
    AddRow(lines, {time.c_str(), "     90", "     10", "    100", "    1.0"});
  }
  const GraphSeries series = BuildGraphSeries(lines, cmd::kGraphIntensities);
  EXPECT_EQ(series.PointCount, kGraphCapacity);
  EXPECT_DOUBLE_EQ(series.TimeAxis[kGraphCapacity - 1], kGraphCapacity - 1);
}

TEST(GraphSeries, AWorksheetWithoutRowsGivesNoPoints) {
  WorksheetLines lines;
  for (const WorksheetFields& header : kHeaderLines) lines.AddLine(1, header);
  lines.AddLine(4, kBlankLine);
  EXPECT_EQ(BuildGraphSeries(lines, cmd::kGraphElevationAzimuth).PointCount, 0);
  EXPECT_EQ(BuildGraphSeries(WorksheetLines{}, cmd::kGraphIntensities).PointCount, 0);
}

}  // namespace
}  // namespace azelo
