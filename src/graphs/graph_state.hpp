#pragma once

#include <string_view>

namespace azelo {

// What a graph draws against local time: columns of the position table, by their
// key in kTableColumns (worksheet/table_columns.hpp). A graph window of two charts
// draws upper over lower; a kind with no lower column is drawn as one chart.
struct GraphColumns {
  std::string_view upper;
  std::string_view lower;  // empty: one chart
  constexpr bool operator==(const GraphColumns&) const = default;
};

// The graphs of the Graph menu.
inline constexpr GraphColumns kElevationAzimuthGraph{"elevation_deg", "azimuth_deg"};
inline constexpr GraphColumns kIntensitiesGraph{"visible_W_per_m2_sr", "uva_W_per_m2_sr"};
inline constexpr GraphColumns kUvIndexGraph{"uv_index", {}};

// Which graph the Graph command draws and whether its window is open.
struct GraphState {
  GraphColumns GraphKind = kElevationAzimuthGraph;
  bool GraphWindowOpen = false;
};

}  // namespace azelo
