#include "graphs/uv_series.hpp"

#include "common/number_text.hpp"
#include "worksheet/table_columns.hpp"

namespace azelo {

namespace {

// Fields of a result row, 0-based.
constexpr std::size_t kLocalTimeField = WorksheetFieldOf("local_time");

}  // namespace

std::vector<UvPoint> BuildUvSeries(const WorksheetLines& lines, std::span<const double> rowIndex) {
  std::vector<UvPoint> points;
  for (const WorksheetLine& line : lines) {
    if (IsHeaderOrBlankLine(line)) continue;
    const double clock = TextToReal(line.fields[kLocalTimeField]);
    const double hours = static_cast<double>(static_cast<long long>(clock / 100));
    const double minutes = clock - 100 * hours;
    const std::size_t k = points.size();
    points.push_back({hours + minutes / 60, k < rowIndex.size() ? rowIndex[k] : 0});
  }
  return points;
}

}  // namespace azelo
