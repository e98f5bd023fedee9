#include "solar/uv_day.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "solar/sun_times.hpp"
#include "solar/uv_index.hpp"
#include "solar/uv_model.hpp"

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

// The equator at the March equinox of 1995 with 300 DU, no aerosol, over grass: the
// day against the model evaluated on its own, minute by minute and between, with the
// exact sun of the table rows (SunElevationAt) and the date's Earth-Sun factor:
//   the peak at solar noon, the index of the sun's least zenith angle there;
//   the dose, the index integrated by Simpson's rule over 10-second steps;
//   the protection hours where the index crosses 3 (by bisection);
//   at the peak, skin type I (200 J/m^2) burns in 200 / (0.025 peak) / 60 minutes,
//   and with a sunscreen of factor 30 in 30 times that.
TEST(UvDay, EquatorAtTheEquinoxFollowsTheModel) {
  const Observer observer{0, 0, 0};
  const CalendarDay date{3, 21, 1995};
  const UvAtmosphere atmosphere{300, 0, 0.03, 0};
  const UvDay day = ComputeUvDay(observer, date, atmosphere, 30);
  const double noon = ComputeSunTimes(observer, date).solarNoonHours;
  const double factor = EarthSunFactorOfDate(date);
  const auto index = [&](double hours) {
    return UvIndexAtZenith(atmosphere, 90 - SunElevationAt(observer, date, hours)) * factor;
  };

  EXPECT_NEAR(factor, 1.0078, 0.0003);  // 0.9961 AU in late March
  EXPECT_TRUE(day.sunUp);
  EXPECT_NEAR(day.peakIndex, index(noon), 0.002);
  EXPECT_GT(day.peakIndex, 12.32679);  // the grid's zenith value, times the factor
  EXPECT_NEAR(day.peakLocalHours, noon, 1.0 / 60);
  EXPECT_EQ(day.category, UvCategory::Extreme);
  double dose = 0;
  const double step = 10.0 / 3600;
  for (int k = 0; k < 24 * 360; k += 2) {
    const double h = k * step;
    dose += step / 3 * (index(h) + 4 * index(h + step) + index(h + 2 * step));
  }
  dose *= kUvIndexIrradiance * 3600;
  EXPECT_NEAR(day.doseJPerM2, dose, 0.001 * dose);
  EXPECT_NEAR(day.doseSed, day.doseJPerM2 / 100, 1e-9);
  ASSERT_TRUE(day.protectionNeeded);
  const auto crossing = [&](double low, double high) {
    for (int i = 0; i < 50; ++i) {
      const double mid = (low + high) / 2;
      ((index(mid) >= 3) == (index(low) >= 3) ? low : high) = mid;
    }
    return low;
  };
  EXPECT_NEAR(day.protectionFromHours, crossing(noon - 6, noon), 1.0 / 60);
  EXPECT_NEAR(day.protectionToHours, crossing(noon, noon + 6), 1.0 / 60);
  EXPECT_NEAR(day.burnMinutes[0], 200 / (0.025 * day.peakIndex) / 60, 1e-9);
  EXPECT_NEAR(day.burnMinutes[5], 5 * day.burnMinutes[0], 1e-9);
  EXPECT_NEAR(day.burnMinutesWithSpf[0], 30 * day.burnMinutes[0], 1e-9);
  EXPECT_EQ(ComputeUvDay(observer, date, atmosphere).burnMinutesWithSpf[0], 0);
}

// Height, snow and haze raise or lower the whole day as they do the index.
TEST(UvDay, AltitudeSnowAndHazeScaleTheDay) {
  const Observer laPaz{-68.15, -16.5, -4};
  const CalendarDay date{12, 21, 1995};
  const UvDay sea = ComputeUvDay(laPaz, date, {OzoneColumnDu(1), 0, 0.03, 0.1});
  const UvDay mountain = ComputeUvDay(laPaz, date, {OzoneColumnDu(1), 3600, 0.6, 0.1});
  const double ratio = UvIndexAtZenith({OzoneColumnDu(1), 3600, 0.6, 0.1}, 10) /
                       UvIndexAtZenith({OzoneColumnDu(1), 0, 0.03, 0.1}, 10);
  EXPECT_GT(ratio, 1.4);
  EXPECT_NEAR(mountain.peakIndex / sea.peakIndex, ratio, 0.01);
  EXPECT_GT(mountain.doseJPerM2, 1.3 * sea.doseJPerM2);
  EXPECT_EQ(ComputeUvDay(laPaz, date, {0, 0, 0.03, 0.1}).peakIndex, 0);  // no ozone column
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
    // The day's minutes, carried from one to the next, are SunCosineAt's.
    const auto minutes = SunCosinesOfDay(c.observer, c.date);
    for (int m = 0; m <= kMinutesPerDay; m += 7) {
      EXPECT_NEAR(minutes[static_cast<std::size_t>(m)], SunCosineAt(c.observer, c.date, m / 60.0),
                  1e-12)
          << c.observer.latitudeDeg << " " << m;
    }
    EXPECT_NEAR(minutes.back(), SunCosineAt(c.observer, c.date, 24), 1e-12);
  }
}

TEST(UvDay, APolarNightHasNoIndexNoDoseAndNoProtectionHours) {
  const UvDay day = ComputeUvDay({18.96, 69.65, 1}, {12, 21, 1995}, {OzoneColumnDu(5)});
  EXPECT_FALSE(day.sunUp);
  EXPECT_EQ(day.peakIndex, 0);
  EXPECT_FALSE(day.protectionNeeded);
  EXPECT_EQ(day.doseJPerM2, 0);
  EXPECT_EQ(day.category, UvCategory::Low);
}

// A low winter sun: some index, never 3.
TEST(UvDay, ALowSunNeedsNoProtection) {
  const UvDay day = ComputeUvDay({13.4, 52.5, 1}, {12, 21, 1995}, {OzoneColumnDu(3)});
  EXPECT_TRUE(day.sunUp);
  EXPECT_GT(day.peakIndex, 0.1);
  EXPECT_LT(day.peakIndex, 1);
  EXPECT_FALSE(day.protectionNeeded);
  EXPECT_EQ(day.category, UvCategory::Low);
}

}  // namespace
}  // namespace azelo
