#include "graphs/graph_axis.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>
#include <span>

#include "common/number_text.hpp"

namespace azelo {

namespace {

constexpr double kHourSteps[] = {1, 2, 3, 4, 6, 12, 24};
constexpr double kDegreeSteps[] = {1, 2, 5, 10, 15, 30, 45, 90, 180, 360};
constexpr double kDecimalMantissas[] = {1, 2, 2.5, 5};

// Room for the rounding of values that stand on a tick.
constexpr double kTickSlack = 1e-9;

AxisRange RangeOfStep(double low, double high, double step) {
  return {std::floor(low / step + kTickSlack) * step, std::ceil(high / step - kTickSlack) * step,
          step};
}

std::optional<AxisRange> FirstFitting(double low, double high, std::span<const double> steps,
                                      double scale) {
  for (const double mantissa : steps) {
    const AxisRange range = RangeOfStep(low, high, mantissa * scale);
    if (range.first < range.last && range.ticks() - 1 <= kMostAxisIntervals) return range;
  }
  return std::nullopt;
}

}  // namespace

int AxisRange::ticks() const { return static_cast<int>(std::lround((last - first) / step)) + 1; }

AxisRange FitAxis(double low, double high, AxisSteps steps) {
  assert(std::isfinite(low) && std::isfinite(high));
  if (high < low) std::swap(low, high);
  switch (steps) {
    case AxisSteps::Hours:
      high = std::max(high, low + 1);
      if (const auto range = FirstFitting(low, high, kHourSteps, 1)) return *range;
      break;
    case AxisSteps::Degrees:
      high = std::max(high, low + 10);
      if (const auto range = FirstFitting(low, high, kDegreeSteps, 1)) return *range;
      break;
    case AxisSteps::Decimal:
      break;
  }
  if (high <= low) high = low + 1;
  // The power of ten at which the span needs at most kMostAxisIntervals steps of 1
  // times it, stepped down so that the finer mantissas are tried first.
  double scale = std::pow(10.0, std::floor(std::log10((high - low) / kMostAxisIntervals)));
  for (int tries = 0; tries < 4; ++tries, scale *= 10) {
    if (const auto range = FirstFitting(low, high, kDecimalMantissas, scale)) return *range;
  }
  return RangeOfStep(low, high, (high - low) / kMostAxisIntervals);
}

std::string AxisTickLabel(const AxisRange& range, int k, bool asAzimuth) {
  double value = range.tick(k);
  if (asAzimuth && (value < 0 || value > 360)) {
    value = std::fmod(value, 360.0);
    if (value < 0) value += 360;
  }
  int decimals = 0;
  for (double step = range.step; decimals < 3 && std::abs(step - std::round(step)) > 1e-9;
       step *= 10) {
    ++decimals;
  }
  // -0 reads as 0 on an axis.
  if (std::abs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;
  return FixedText(value, 0, decimals);
}

}  // namespace azelo
