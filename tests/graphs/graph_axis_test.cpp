#include "graphs/graph_axis.hpp"

#include <gtest/gtest.h>

namespace azelo {
namespace {

TEST(GraphAxis, FitsRoundTicksAroundTheValues) {
  struct Case {
    const char* name;
    double low, high;
    AxisSteps steps;
    AxisRange expected;
  };
  const Case kCases[] = {
      {"a whole day", 0, 24, AxisSteps::Hours, {0, 24, 4}},
      {"6 to 20 h", 6, 20, AxisSteps::Hours, {6, 21, 3}},
      {"past midnight", 18, 30, AxisSteps::Hours, {18, 30, 2}},
      {"one row's time", 12, 12, AxisSteps::Hours, {12, 13, 1}},
      {"Tromso's elevation", 0, 20.6, AxisSteps::Degrees, {0, 25, 5}},
      {"a high sun", 0, 81.1, AxisSteps::Degrees, {0, 90, 15}},
      {"azimuths of part of a day", 62.3, 297.7, AxisSteps::Degrees, {45, 315, 45}},
      {"azimuths of a whole day", 2.1, 362.1, AxisSteps::Degrees, {0, 450, 90}},
      {"azimuths across north", -118, 121, AxisSteps::Degrees, {-135, 135, 45}},
      {"polar night", 0, 0, AxisSteps::Degrees, {0, 10, 2}},
      {"visible radiance", 0, 154.7, AxisSteps::Decimal, {0, 200, 50}},
      {"UV-A radiance", 0, 18.9, AxisSteps::Decimal, {0, 20, 5}},
      {"no radiance", 0, 0, AxisSteps::Decimal, {0, 1, 0.2}},
      {"small values", 0, 0.034, AxisSteps::Decimal, {0, 0.04, 0.01}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const AxisRange r = FitAxis(c.low, c.high, c.steps);
    EXPECT_NEAR(r.first, c.expected.first, 1e-12);
    EXPECT_NEAR(r.last, c.expected.last, 1e-12);
    EXPECT_NEAR(r.step, c.expected.step, 1e-12);
    EXPECT_LE(r.ticks() - 1, kMostAxisIntervals);
  }
}

TEST(GraphAxis, TickLabels) {
  const AxisRange azimuths{-180, 270, 90};
  const char* const kAzimuths[] = {"180", "270", "0", "90", "180", "270"};
  for (int k = 0; k < azimuths.ticks(); ++k) {
    EXPECT_EQ(AxisTickLabel(azimuths, k, true), kAzimuths[k]);
  }
  EXPECT_EQ(AxisTickLabel({0, 450, 90}, 4, true), "360");
  EXPECT_EQ(AxisTickLabel({0, 450, 90}, 5, true), "90");
  EXPECT_EQ(AxisTickLabel(azimuths, 0), "-180");
  EXPECT_EQ(AxisTickLabel({0, 1, 0.2}, 2), "0.4");
  EXPECT_EQ(AxisTickLabel({0, 1, 0.25}, 1), "0.25");
  EXPECT_EQ(AxisTickLabel({-0.4, 0.4, 0.2}, 2), "0.0");
}

}  // namespace
}  // namespace azelo
