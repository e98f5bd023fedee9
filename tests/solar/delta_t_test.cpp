#include "solar/delta_t.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace azelo {
namespace {

struct DeltaTCase {
  double year;
  double seconds;
  double tolerance;
  const char* source;
};

TEST(DeltaTSeconds, FollowsTheTableAndThePolynomials) {
  const DeltaTCase cases[] = {
      // The observed table at its nodes and between them.
      {1900, -2.79, 1e-9, "table"},
      {1950, 29.15, 1e-9, "table"},
      {2000, 63.83, 1e-9, "table"},
      {2002.5, (63.83 + 64.69) / 2, 1e-9, "table, halfway"},
      {2017, 68.59, 1e-9, "table: 32.184 + 37 - 0.594 (IERS Bulletin B)"},
      // Espenak and Meeus's polynomials at the start of their ranges.
      {1860, 7.62, 1e-9, "1860-1900"},
      {1800, 13.72, 1e-9, "1800-1860"},
      {1700, 8.83, 1e-9, "1700-1800"},
      {1600, 120, 1e-9, "1600-1700"},
      {1000, 1574.2, 1e-9, "500-1600"},
      {0, 10583.6, 1e-9, "-500..500"},
      {-1000, -20 + 32 * 28.2 * 28.2, 1e-9, "before -500"},
      // The forecast: the shifted 2005-2050 trend reaches it at 2050, then the
      // 2050-2150 formula and the parabola.
      {2050, 62.92 + 0.32217 * 50 + 0.005589 * 2500, 0.002, "2050"},
      {2150, -20 + 32 * 3.3 * 3.3, 1e-9, "2150"},
      {3000, -20 + 32 * 11.8 * 11.8, 1e-9, "after 2150"},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(DeltaTSeconds(c.year), c.seconds, c.tolerance) << c.source;
}

TEST(DeltaTSeconds, HasNoStepsWhereItsPiecesMeet) {
  // The historical polynomials meet the table at 1900 within their own fit, and
  // the forecast starts from the last observed value.
  EXPECT_NEAR(DeltaTSeconds(1899.9999), DeltaTSeconds(1900), 0.1);
  EXPECT_NEAR(DeltaTSeconds(kDeltaTLastObservedYear - 1e-6), DeltaTSeconds(kDeltaTLastObservedYear),
              1e-4);
  EXPECT_NEAR(DeltaTSeconds(2049.9999), DeltaTSeconds(2050), 0.01);
  EXPECT_NEAR(DeltaTSeconds(2149.9999), DeltaTSeconds(2150), 0.01);
  for (double year : {1600.0, 1700.0, 1800.0, 1860.0}) {
    EXPECT_NEAR(DeltaTSeconds(year - 1e-6), DeltaTSeconds(year), 1.5) << year;
  }
}

TEST(DecimalYearOfJulianDay, CountsJulianYearsFromJ2000) {
  EXPECT_DOUBLE_EQ(DecimalYearOfJulianDay(2451545.0), 2000.0);
  EXPECT_DOUBLE_EQ(DecimalYearOfJulianDay(2451545.0 + 365.25 * 3.5), 2003.5);
}

TEST(DeltaTSeconds, NotANumberStaysNotANumber) { EXPECT_TRUE(std::isnan(DeltaTSeconds(NAN))); }

}  // namespace
}  // namespace azelo
