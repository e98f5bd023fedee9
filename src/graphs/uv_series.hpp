#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "worksheet/worksheet_lines.hpp"

namespace azelo {

// One point of the UV index graph.
struct UvPoint {
  double localHours = 0;  // hours + minutes / 60 of the row's local time
  double uvIndex = 0;
};

// The clear-sky UV index of every result row of the worksheet (header and blank
// lines are skipped) at the row's local time: rowIndex[k] for the k-th result row
// (WorksheetState::RowUvIndex), 0 where it holds none.
std::vector<UvPoint> BuildUvSeries(const WorksheetLines& lines, std::span<const double> rowIndex);

// The WHO categories as bands of the index, with the colours WHO gives them.
struct UvBand {
  std::string_view name;
  double from, to;   // index; the last band's upper end is the graph's top
  unsigned int rgb;  // 0xRRGGBB
};
inline constexpr std::array<UvBand, 5> kUvBands = {{
    {"Low", 0, 2.5, 0x4EB400},
    {"Moderate", 2.5, 5.5, 0xF7E400},
    {"High", 5.5, 7.5, 0xF85900},
    {"Very high", 7.5, 10.5, 0xD8001D},
    {"Extreme", 10.5, 1e9, 0x6B49C8},
}};

}  // namespace azelo
