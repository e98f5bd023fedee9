#pragma once

#include <string>
#include <string_view>

#include "common/version.hpp"
#include "settings/settings.hpp"
#include "worksheet/run_result.hpp"

namespace azelo {

// The time axis of the graphs: local time in hours.
inline constexpr std::string_view kTimeAxisTitle = "Local Time (hours)";

// Bands of the graph window's chart area, as fractions of its height counted from
// the bottom edge; each spans the full width. The credit strip overlaps the bottom
// of the lower graph's band; its text sits at the strip's foot, below that graph.
struct ChartBand {
  double bottom, height;
};
inline constexpr ChartBand kUpperGraphBand = {0.6, 0.4};  // with the graph title
inline constexpr ChartBand kLowerGraphBand = {0.05, 0.5};
inline constexpr ChartBand kCreditBand = {0.01, 0.1};

// The title over the upper graph: date, observer position and atmosphere, e.g.
// "For 21 Jun @    32.32 N,  106.78 W MLSum.".
std::string GraphTitle(const Settings& s);
// The same title of a Run: its date, its place after the position guards and the
// atmosphere name it was made with.
std::string GraphTitle(const RunResult& run);

// The one line at the foot of the graph window, naming the program.
inline constexpr std::string_view kCreditLine = kTitleLine;

// Where a chart lands on the printed page: millimetres from the lower left corner of
// the printable area.
struct PagePlacement {
  double left, bottom, right, top;
};

// Fits a chart of this shape (any unit, both > 0) into 90 % of the printable page
// in its limiting direction and centres it; then the settings' scale factors stretch
// it from its lower left corner and the origin offsets (mm) move it right and up.
// The centring uses the unscaled size, so the factors move only the right and top
// edges.
PagePlacement PlaceChartOnPage(double chartWidth, double chartHeight, double pageWidthMm,
                               double pageHeightMm, const Settings& s);

}  // namespace azelo
