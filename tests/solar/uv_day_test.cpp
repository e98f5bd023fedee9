#include "solar/uv_day.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "solar/sun_times.hpp"
#include "solar/uv_index.hpp"

namespace azelo {
namespace {

TEST(UvCategory, RoundsToTheNearestWholeIndexFirst) {
  struct Case {
    double index;
    UvCategory category;
  };
  constexpr Case kCases[] = {
      {0, UvCategory::Low},         {2.49, UvCategory::Low},       {2.5, UvCategory::Moderate},
      {5.49, UvCategory::Moderate}, {5.5, UvCategory::High},       {7.49, UvCategory::High},
      {7.5, UvCategory::VeryHigh},  {10.49, UvCategory::VeryHigh}, {10.5, UvCategory::Extreme},
      {25, UvCategory::Extreme},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(CategoryOfUvIndex(c.index), c.category) << c.index;
  }
  EXPECT_EQ(UvCategoryName(UvCategory::VeryHigh), "Very high");
  EXPECT_EQ(UvCategoryName(UvCategory::Extreme), "Extreme");
}

// The equator at the March equinox of 1995 with 300 DU: the declination stays within
// 0.3 deg of 0, so mu = cos(hour angle) and the index is 12.5 cos(H)^2.42. By hand:
//   dose = 0.025 W/m^2 x 12.5 x 3600 s x (24 / 2 pi) x integral of cos^2.42 over
//          -pi/2..pi/2 (sqrt(pi) Gamma(1.71) / Gamma(2.21) = 1.45683) = 6260.3 J/m^2;
//   the index reaches 3 where cos H = (3 / 12.5)^(1 / 2.42), 3.755 h from noon;
//   at the peak of 12.5, skin type I (200 J/m^2) burns in 200 / 0.3125 / 60 = 10.67 min.
TEST(UvDay, EquatorAtTheEquinoxAgreesWithTheClosedForm) {
  const Observer observer{0, 0, 0};
  const CalendarDay date{3, 21, 1995};
  const UvDay day = ComputeUvDay(observer, date, 300);
  const double noon = ComputeSunTimes(observer, date).solarNoonHours;

  EXPECT_TRUE(day.sunUp);
  EXPECT_NEAR(day.peakIndex, 12.5, 0.005);
  EXPECT_NEAR(day.peakLocalHours, noon, 1.0 / 60);
  EXPECT_EQ(day.category, UvCategory::Extreme);  // 12.5 rounds to 13
  ASSERT_TRUE(day.protectionNeeded);
  EXPECT_NEAR(day.protectionFromHours, noon - 3.755, 1.5 / 60);
  EXPECT_NEAR(day.protectionToHours, noon + 3.755, 1.5 / 60);
  EXPECT_NEAR(day.doseJPerM2, 6260.3, 0.003 * 6260.3);
  EXPECT_NEAR(day.doseSed, day.doseJPerM2 / 100, 1e-9);
  EXPECT_NEAR(day.burnMinutes[0], 10.67, 0.01);
  EXPECT_NEAR(day.burnMinutes[5], 10.67 * 5, 0.05);
}

// The day's fast sun against the sun of the table rows, at places and dates that
// test the wrap of the right ascension (March), a zone far from the meridian and
// both hemispheres.
TEST(UvDay, TheDaysSunIsTheTableRowsSun) {
  const struct {
    Observer observer;
    CalendarDay date;
  } kCases[] = {
      {{0, 0, 0}, {3, 21, 1995}},
      {{-106.78, 32.32, -7}, {6, 21, 1995}},
      {{151.2, -33.87, 10}, {12, 31, 1995}},
      {{18.96, 69.65, 1}, {6, 21, 1995}},
      {{-170, 10, 12}, {9, 23, 1995}},
  };
  for (const auto& c : kCases) {
    for (double hours = 0; hours <= 24; hours += 0.37) {
      const double expected =
          std::sin(SunElevationAt(c.observer, c.date, hours) * 3.14159265358979323846 / 180);
      EXPECT_NEAR(SunCosineAt(c.observer, c.date, hours), expected, 2e-6)
          << c.observer.latitudeDeg << " " << hours;
    }
  }
}

TEST(UvDay, APolarNightHasNoIndexNoDoseAndNoProtectionHours) {
  const UvDay day = ComputeUvDay({18.96, 69.65, 1}, {12, 21, 1995}, OzoneColumnDu(5));
  EXPECT_FALSE(day.sunUp);
  EXPECT_EQ(day.peakIndex, 0);
  EXPECT_FALSE(day.protectionNeeded);
  EXPECT_EQ(day.doseJPerM2, 0);
  EXPECT_EQ(day.category, UvCategory::Low);
}

// A low winter sun: some index, never 3.
TEST(UvDay, ALowSunNeedsNoProtection) {
  const UvDay day = ComputeUvDay({13.4, 52.5, 1}, {12, 21, 1995}, OzoneColumnDu(3));
  EXPECT_TRUE(day.sunUp);
  EXPECT_GT(day.peakIndex, 0.1);
  EXPECT_LT(day.peakIndex, 1);
  EXPECT_FALSE(day.protectionNeeded);
  EXPECT_EQ(day.category, UvCategory::Low);
}

}  // namespace
}  // namespace azelo
