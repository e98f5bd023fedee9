#include "radiance/radiance_eval.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace azelo {
namespace {

constexpr int kModel = 2;

// Positive values, different per band and not a polynomial of the angle, so a wrong
// row, node or band shows in the result.
RadianceTables positiveTables() {
  RadianceTables t{};
  for (int j = 0; j < kZenithRowCount; ++j) {
    t[j][0] = 1000 - 37.0 * j + (j % 3) * 11;
    t[j][1] = 50 + j * j + (j % 2) * 9;
    t[j][2] = 3 + 0.25 * j + (j % 4);
  }
  return t;
}

double band(const RadianceValues& v, int b) {
  return b == 0 ? v.VisibleRadiance : b == 1 ? v.UvaRadiance : v.UvbRadiance;
}

TEST(EvaluateRadianceTest, NodeGivesItsRow) {
  const RadianceTables t = positiveTables();
  for (int j = 0; j < kZenithRowCount; ++j) {
    SCOPED_TRACE(::testing::Message() << "node " << ZenithNodes[j]);
    const RadianceValues v = EvaluateRadiance(ZenithNodes[j], kModel, t);
    for (int b = 0; b < kBandCount; ++b) EXPECT_DOUBLE_EQ(band(v, b), t[j][b]);
  }
}

TEST(EvaluateRadianceTest, RowsAndWeightsBetweenNodes) {
  struct Case {
    double zenithDeg;
    int firstRow;  // 0-based first of the three rows used
    double weights[3];
  };
  const Case kCases[] = {
      {3, 0, {0.28, 0.84, -0.12}},          // 0, 5, 10
      {7, 1, {0.52, 0.52, -0.04}},          // 5, 10, 20
      {45, 5, {0.375, 0.75, -0.125}},       // 40, 50, 60
      {72, 8, {0.48, 0.64, -0.12}},         // 70, 75, 80
      {82, 10, {0.45, 0.8, -0.25}},         // 80, 85, 88
      {86, 11, {8.0 / 15, 2.0 / 3, -0.2}},  // 85, 88, 90
  };
  const RadianceTables t = positiveTables();
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "zenith " << c.zenithDeg);
    const RadianceValues v = EvaluateRadiance(c.zenithDeg, kModel, t);
    for (int b = 0; b < kBandCount; ++b) {
      double expected = 0;
      for (int p = 0; p < 3; ++p) expected += c.weights[p] * t[c.firstRow + p][b];
      EXPECT_NEAR(band(v, b), expected, 1e-9 * std::abs(expected));
    }
  }
}

TEST(EvaluateRadianceTest, NegativeFirstTermIsDroppedJustAboveTheHorizon) {
  // At 89 degrees the weights of nodes 85, 88, 90 are -1/15, 2/3, 2/5: the first
  // term alone is negative and the running sum is set to 0 before the others.
  const RadianceTables t = positiveTables();
  const RadianceValues v = EvaluateRadiance(89, kModel, t);
  for (int b = 0; b < kBandCount; ++b) {
    SCOPED_TRACE("band " + std::to_string(b));
    const double expected = 2.0 / 3 * t[12][b] + 0.4 * t[13][b];
    EXPECT_NEAR(band(v, b), expected, 1e-9 * expected);
  }
}

TEST(EvaluateRadianceTest, RunningSumIsClampedAfterEveryTerm) {
  // Zenith 45: weights 0.375, 0.75, -0.125 on rows 5, 6, 7 (40, 50, 60 degrees).
  struct Case {
    const char* name;
    double row40, row50, row60;
    double expected;
  };
  const Case kCases[] = {
      // -37.5 is cut to 0 before 7.5 is added; a clamp of the final sum only gives 0.
      {"negative first row", -100, 10, 0, 7.5},
      {"negative last term", 0, 10, 100, 0},
      {"negative middle row", 40, -100, -200, 25},
      {"all positive", 40, 10, 20, 20},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    RadianceTables t{};
    t[5] = {c.row40, c.row40, c.row40};
    t[6] = {c.row50, c.row50, c.row50};
    t[7] = {c.row60, c.row60, c.row60};
    const RadianceValues v = EvaluateRadiance(45, kModel, t);
    EXPECT_DOUBLE_EQ(v.VisibleRadiance, c.expected);
    EXPECT_DOUBLE_EQ(v.UvaRadiance, c.expected);
    EXPECT_DOUBLE_EQ(v.UvbRadiance, c.expected);
  }
}

TEST(EvaluateRadianceTest, NoModelOrAngleOutsideTheSkyGivesZero) {
  struct Case {
    double zenithDeg;
    int model;
  };
  const Case kCases[] = {
      {90.0001, kModel},
      {-0.0001, kModel},
      {180, kModel},
      {std::numeric_limits<double>::quiet_NaN(), kModel},
      {0, 0},
      {45, 0},
      {90, 0},
  };
  const RadianceTables t = positiveTables();
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "zenith " << c.zenithDeg << " model " << c.model);
    const RadianceValues v = EvaluateRadiance(c.zenithDeg, c.model, t);
    EXPECT_EQ(v.VisibleRadiance, 0.0);
    EXPECT_EQ(v.UvaRadiance, 0.0);
    EXPECT_EQ(v.UvbRadiance, 0.0);
  }
}

}  // namespace
}  // namespace azelo
