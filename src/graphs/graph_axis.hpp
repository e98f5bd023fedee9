#pragma once

#include <string>

// Axis ranges that fit the values drawn on them, with round ticks.
namespace azelo {

// The ticks of an axis: from first to last in steps of step, both ends ticks.
struct AxisRange {
  double first = 0;
  double last = 1;
  double step = 1;
  int ticks() const;
  double tick(int k) const { return first + k * step; }
};

// The round steps an axis's ticks may take.
enum class AxisSteps {
  Hours,    // 1, 2, 3, 4, 6, 12, 24
  Degrees,  // 1, 2, 5, 10, 15, 30, 45, 90, 180, 360
  Decimal,  // 1, 2, 2.5 and 5 times a power of ten
};

// Most intervals between an axis's ticks.
inline constexpr int kMostAxisIntervals = 6;

// The narrowest range of round ticks (the first step of its kind that needs at most
// kMostAxisIntervals intervals) that holds low..high. A span of hours below an
// hour, or of degrees below 10, is widened upwards to that first, and an empty
// span of other values to 1, so that a graph of constant values still has an axis.
AxisRange FitAxis(double low, double high, AxisSteps steps);

// The label of a tick: the value with as many decimals as the step needs. With
// asAzimuth, a value outside 0..360 (an azimuth curve unwrapped across north) is
// labelled as the table writes it, 0 up to 360: -90 reads 270, 450 reads 90.
std::string AxisTickLabel(const AxisRange& range, int k, bool asAzimuth = false);

}  // namespace azelo
