#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graphs/graph_axis.hpp"
#include "worksheet/run_result.hpp"

namespace azelo {

// One point of a graph: the row's local time and the column's value.
struct GraphPoint {
  double hours = 0;  // hours + minutes / 60 of the row's local clock, not wrapped
  double value = 0;
};

// The series of one column of the position table over the worksheet's Runs,
// ready to draw: a curve per Run and axes that fit them.
struct GraphSeries {
  std::string_view key;  // the column's key in kTableColumns
  // One curve per Run, in the worksheet's order, each of its rows in order.
  std::vector<std::vector<GraphPoint>> curves;
  std::string valueTitle;      // the value axis's title with its unit: "Elevation (°)"
  AxisRange time;              // the time axis, hours
  AxisRange values;            // the value axis
  bool azimuthLabels = false;  // the value axis labels its ticks as azimuths

  std::size_t PointCount() const;
};

// The series of column `key` (a key of kTableColumns) over runs, from the rows as
// the Runs computed them, at full precision:
//   elevation_deg, visible and UV-A radiance: negative values as 0 (the sun below
//     the horizon draws at 0);
//   azimuth_deg: continuous over each Run, the curve cut where the sun is not: an
//     azimuth turns by less than 180 degrees from one row to the next, and the
//     curve stands so that its highest sun lies within 90..270 when the sun passes
//     south (0..360 for a day's part) and within -90..90 when it passes north (so
//     -180..180); the axis labels its ticks as the table writes azimuths;
//   any other column: its value as the table gives it.
// The time axis fits the rows' local times, the value axis the values (from 0 for
// a column drawn from 0).
GraphSeries BuildGraphSeries(std::span<const RunResult> runs, std::string_view key);

// The value axis's title of a column: its name on the graphs and its unit,
// "Elevation (°)", "Vis. Int. (W/(m² sr))", "UV Index".
std::string GraphValueTitle(std::string_view key);

}  // namespace azelo
