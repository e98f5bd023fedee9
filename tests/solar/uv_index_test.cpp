#include "solar/uv_index.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace azelo {
namespace {

// Madronich (2007), UVI = 12.5 mu^2.42 (ozone / 300)^-1.23, evaluated with Python's
// math module for the five atmospheres' ozone columns (277, 332, 377, 345, 380 DU):
// the ozone factors are 1.1031, 0.8828, 0.7550, 0.8421 and 0.7477, and mu^2.42 is
// 1 at zenith 0, 0.7060 at 30, 0.3432 at 50, 0.1869 at 60 and 0.01445 at 80 deg.
struct ReferenceCase {
  int atmosphere;
  double zenithDeg;
  double uvIndex;
};

constexpr ReferenceCase kReference[] = {
    {1, 0, 13.789}, {1, 30, 9.735}, {1, 50, 4.732}, {1, 60, 2.5765}, {1, 80, 0.1993},
    {2, 0, 11.035}, {2, 30, 7.791}, {2, 50, 3.787}, {2, 60, 2.0619}, {2, 80, 0.1595},
    {3, 0, 9.438},  {3, 30, 6.663}, {3, 50, 3.239}, {3, 60, 1.7635}, {3, 80, 0.1364},
    {4, 0, 10.526}, {4, 30, 7.432}, {4, 50, 3.612}, {4, 60, 1.9668}, {4, 80, 0.1521},
    {5, 0, 9.346},  {5, 30, 6.599}, {5, 50, 3.207}, {5, 60, 1.7464}, {5, 80, 0.1351},
};

TEST(UvIndex, FollowsThePublishedFormulaForEachAtmosphere) {
  for (const ReferenceCase& c : kReference) {
    SCOPED_TRACE(testing::Message() << "atmosphere " << c.atmosphere << ", zenith " << c.zenithDeg);
    const double value = UvIndexOfRow(90.0 - c.zenithDeg, c.atmosphere);
    EXPECT_NEAR(value, c.uvIndex, 0.002 * c.uvIndex);
    EXPECT_NEAR(UvIndex(c.zenithDeg, OzoneColumnDu(c.atmosphere)), value, 1e-12);
  }
}

TEST(UvIndex, OzoneColumnsAreTheStandardAtmospheresUnlessOverridden) {
  EXPECT_EQ(OzoneColumnDu(1), 277);
  EXPECT_EQ(OzoneColumnDu(2), 332);
  EXPECT_EQ(OzoneColumnDu(3), 377);
  EXPECT_EQ(OzoneColumnDu(4), 345);
  EXPECT_EQ(OzoneColumnDu(5), 380);
  EXPECT_EQ(OzoneColumnDu(0), 0);  // no atmosphere chosen
  EXPECT_EQ(OzoneColumnDu(6), 0);
  EXPECT_EQ(OzoneColumnDu(3, 250), 250);
  EXPECT_EQ(OzoneColumnDu(0, 250), 250);
  // 300 DU: the formula's own reference column, 12.5 with the sun at zenith.
  EXPECT_DOUBLE_EQ(UvIndexOfRow(90, 2, 300), 12.5);
  // Half the ozone: 2^1.23 = 2.3457 times the index.
  EXPECT_NEAR(UvIndexOfRow(40, 2, 150) / UvIndexOfRow(40, 2, 300), 2.3457, 1e-4);
}

TEST(UvIndex, IsZeroWithTheSunOnOrBelowTheHorizon) {
  for (double elevation : {0.0, -0.01, -18.0, -90.0, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(UvIndexOfRow(elevation, 2), 0) << elevation;
  }
  EXPECT_EQ(UvIndex(90, 300), 0);
  EXPECT_EQ(UvIndex(120, 300), 0);
  EXPECT_EQ(UvIndexOfRow(45, 0), 0);  // no ozone column: nothing to compute with
  EXPECT_GT(UvIndexOfRow(0.5, 2), 0);
}

}  // namespace
}  // namespace azelo
