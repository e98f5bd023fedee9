#pragma once

#include <array>
#include <cstdint>

#include "worksheet/worksheet_lines.hpp"

namespace azelo {

// Most points a graph holds.
inline constexpr int kGraphCapacity = 100;

// The points of the two graphs of one kind, read back from the worksheet's result
// rows. Arrays are 0-based; only the first PointCount entries are meaningful.
struct GraphSeries {
  std::int16_t PointCount = 0;
  // [k][0]: the upper graph's value of point k, [k][1]: the lower graph's.
  std::array<std::array<double, 2>, kGraphCapacity> SeriesValues{};
  // The x value of point k: the local time in hours, from the clock value
  // (100 x hours + minutes), so 12:30 gives 12.5.
  std::array<double, kGraphCapacity> TimeAxis{};
};

// Reads every result row of the worksheet (header and blank lines are skipped) into
// one point, keeping the first kGraphCapacity rows of a longer table.
// kind 903: elevation (degrees, negative values as 0) and azimuth (degrees, shifted
// into -180 inclusive .. 180 exclusive, 0 north, 90 east).
// kind 904: visible intensity (negative values as 0) and UV-A intensity.
// A field that is not a number reads as 0, without a message; integer fields
// (local time, elevation, visible intensity) are read as 16-bit integers.
GraphSeries BuildGraphSeries(const WorksheetLines& lines, int kind);

}  // namespace azelo
