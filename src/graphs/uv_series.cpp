#include "graphs/uv_series.hpp"

#include "common/number_text.hpp"
#include "solar/uv_index.hpp"
#include "worksheet/table_columns.hpp"

namespace azelo {

namespace {

// Fields of a result row, 0-based.
constexpr std::size_t kLocalTimeField = WorksheetFieldOf("local_time");
constexpr std::size_t kElevationField = WorksheetFieldOf("elevation_deg");

}  // namespace

std::vector<UvPoint> BuildUvSeries(const WorksheetLines& lines, int atmosphereModel,
                                   double ozoneOverrideDu, std::span<const double> runIndex) {
  std::vector<UvPoint> points;
  for (const WorksheetLine& line : lines) {
    if (IsHeaderOrBlankLine(line)) continue;
    const auto& f = line.fields;
    const double clock = TextToReal(f[kLocalTimeField]);
    const double hours = static_cast<double>(static_cast<long long>(clock / 100));
    const double minutes = clock - 100 * hours;
    points.push_back({hours + minutes / 60, UvIndexOfRow(TextToReal(f[kElevationField]),
                                                         atmosphereModel, ozoneOverrideDu)});
  }
  if (runIndex.size() == points.size()) {
    for (std::size_t k = 0; k < points.size(); ++k) points[k].uvIndex = runIndex[k];
  }
  return points;
}

}  // namespace azelo
