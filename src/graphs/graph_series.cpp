#include "graphs/graph_series.hpp"

#include <algorithm>
#include <cassert>

#include "common/number_text.hpp"
#include "resources/commands.hpp"
#include "worksheet/table_columns.hpp"

namespace azelo {

namespace {

// Fields of a result row, 0-based.
constexpr std::size_t kLocalTimeField = WorksheetFieldOf("local_time");
constexpr std::size_t kAzimuthField = WorksheetFieldOf("azimuth_deg");
constexpr std::size_t kElevationField = WorksheetFieldOf("elevation_deg");
constexpr std::size_t kVisibleField = WorksheetFieldOf("visible_W_per_m2_sr");
constexpr std::size_t kUvaField = WorksheetFieldOf("uva_W_per_m2_sr");

// Azimuths from here on are shown west of south as negative angles.
constexpr double kAzimuthWrapDeg = 180.0;

double NonNegativeInteger(const std::string& field) {
  return std::max<double>(0, TextToInt16(field).value);
}

}  // namespace

GraphSeries BuildGraphSeries(const WorksheetLines& lines, int kind) {
  assert(kind == cmd::kGraphElevationAzimuth || kind == cmd::kGraphIntensities);
  GraphSeries series;
  for (const WorksheetLine& line : lines) {
    if (IsHeaderOrBlankLine(line)) continue;
    if (series.PointCount == kGraphCapacity) break;
    const int k = series.PointCount++;
    const auto& f = line.fields;
    // The local time is an hhmm clock value: its hours and its minutes in sixtieths.
    const int clock = TextToInt16(f[kLocalTimeField]).value;
    series.TimeAxis[k] = clock / 100 + (clock % 100) / 60.0;
    auto& values = series.SeriesValues[k];
    if (kind == cmd::kGraphElevationAzimuth) {
      values[0] = NonNegativeInteger(f[kElevationField]);
      double azimuth = TextToReal(f[kAzimuthField]);
      if (azimuth >= kAzimuthWrapDeg) azimuth -= 360.0;
      values[1] = azimuth;
    } else {
      values[0] = NonNegativeInteger(f[kVisibleField]);
      values[1] = TextToReal(f[kUvaField]);
    }
  }
  return series;
}

}  // namespace azelo
