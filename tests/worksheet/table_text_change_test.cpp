// The guards that keep the vector rows of today's formula to the scalar formula's
// texts: RowNearTextChange on the printed forms, and the rows the vector path
// marks uncertain at the formula's branch points.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "radiance/radiance_eval.hpp"
#include "radiance/radiance_file.hpp"
#include "settings/settings.hpp"
#include "solar/solar_position.hpp"
#include "solar/solar_position_block.hpp"
#include "solar/time_conversions.hpp"
#include "worksheet/table_columns.hpp"
#include "worksheet/table_rows.hpp"

namespace azelo {
namespace {

// A row whose every number lies well away from a change of its texts.
TableRow SafeRow() {
  TableRow row;
  row.sun = {100.3, 20.3};
  row.radiance = {123.3 / kRadianceDisplayFactor, 12.33 / kRadianceDisplayFactor,
                  0.1233 / kRadianceDisplayFactor};
  row.uvIndex = 3.21;
  row.declinationDeg = 11.2222;
  row.equationOfTimeMin = -3.333;
  row.airMass = 2.9222;
  return row;
}

TEST(RowNearTextChange, FindsEveryFormsBoundaries) {
  const auto never = [](std::size_t) { return false; };
  const auto least = [](std::size_t) { return 1e-6; };
  const auto always = [](std::size_t) { return true; };
  EXPECT_FALSE(RowNearTextChange(SafeRow(), never, least));
  struct Case {
    const char* what;
    std::function<void(TableRow&)> change;
    bool near;
  };
  const Case cases[] = {
      {"azimuth on a CSV half", [](TableRow& r) { r.sun.Azimuth = 123.455; }, true},
      {"azimuth past it", [](TableRow& r) { r.sun.Azimuth = 123.4551; }, false},
      {"azimuth on a worksheet half", [](TableRow& r) { r.sun.Azimuth = 123.5000001; }, true},
      {"elevation at the sign", [](TableRow& r) { r.sun.Elevation = -1e-7; }, true},
      {"elevation clear of it", [](TableRow& r) { r.sun.Elevation = -0.3; }, false},
      {"visible where the decimals change",
       [](TableRow& r) { r.radiance.VisibleRadiance = 999.95 / kRadianceDisplayFactor; }, true},
      {"visible below it", [](TableRow& r) { r.radiance.VisibleRadiance = 999.9 / 1e4; }, false},
      {"UV-B tiny", [](TableRow& r) { r.radiance.UvbRadiance = 3e-11; }, true},
      {"UV index on a half", [](TableRow& r) { r.uvIndex = 0.005; }, true},
      {"declination on a half", [](TableRow& r) { r.declinationDeg = -0.0125; }, true},
      {"equation of time on a half", [](TableRow& r) { r.equationOfTimeMin = 1.125; }, true},
      {"air mass on a half", [](TableRow& r) { r.airMass = 1.0005; }, true},
      {"air mass NaN", [](TableRow& r) { r.airMass = std::numeric_limits<double>::quiet_NaN(); },
       false},
  };
  for (const Case& c : cases) {
    TableRow row = SafeRow();
    c.change(row);
    EXPECT_EQ(RowNearTextChange(row, never, least), c.near) << c.what;
  }
  // An exact 0 counts as near unless it is 0 for every sun near the row's.
  TableRow dark = SafeRow();
  dark.radiance = {};
  EXPECT_TRUE(RowNearTextChange(dark, never, least));
  EXPECT_FALSE(RowNearTextChange(dark, always, least));
}

// RadianceSlope bounds what EvaluateRadiance does between two angles 1e-3 deg
// apart, everywhere in 0..90 deg, for every model of the data file.
TEST(RowNearTextChange, RadianceSlopeBoundsTheInterpolation) {
  for (int model = 1; model <= kAtmosphereModelCount; ++model) {
    RadianceTables tables{};
    ASSERT_TRUE(LoadRadianceTables(AZELO_SOURCE_DIR "/data/AZELO.DTA", model, tables));
    const double bounds[] = {RadianceSlope(tables, 0), RadianceSlope(tables, 1),
                             RadianceSlope(tables, 2)};
    for (double z = 0; z + 1e-3 <= 90; z += 0.0173) {
      const RadianceValues a = EvaluateRadiance(z, model, tables);
      const RadianceValues b = EvaluateRadiance(z + 1e-3, model, tables);
      EXPECT_LE(std::fabs(b.VisibleRadiance - a.VisibleRadiance) / 1e-3, bounds[0]) << z;
      EXPECT_LE(std::fabs(b.UvaRadiance - a.UvaRadiance) / 1e-3, bounds[1]) << z;
      EXPECT_LE(std::fabs(b.UvbRadiance - a.UvbRadiance) / 1e-3, bounds[2]) << z;
    }
  }
  RadianceTables broken{};
  EXPECT_EQ(RadianceSlope(broken, 0), 0);
  broken[5][1] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(RadianceSlope(broken, 1)));
}

// The instant in [lo, hi] (days since J2000) where f changes sign, by bisection.
double Crossing(double lo, double hi, const std::function<double(double)>& f) {
  for (int i = 0; i < 80; ++i) {
    const double mid = (lo + hi) / 2;
    ((f(lo) < 0) == (f(mid) < 0) ? lo : hi) = mid;
  }
  return lo;
}

// Hours of day of n (days since J2000.0, 12:00 universal time).
double HourOf(double n) { return (n - 0.5 - std::floor(n - 0.5)) * 24; }

// Four copies of the instant n through the vector path.
AlmanacSun VectorSun(double n, double lon, double lat) {
  const double ns[4] = {n, n, n, n};
  const double u = HourOf(n);
  const double us[4] = {u, u, u, u};
  AlmanacSun suns[4];
  ComputeAlmanacSuns(ns, us, 4, lon, lat, suns);
  return suns[0];
}

// At the branch points of the formula the vector rows are marked for the scalar
// formula: the transit (azimuth 180), the horizon, the sun near the zenith.
TEST(AlmanacBlocks, MarkTheBranchPointsUncertain) {
  if (!AlmanacSunsVectorised()) GTEST_SKIP() << "no AVX2: every row is the scalar formula's";
  const double day = J2000DayStart(2026, 3, 20);  // 0:00 universal time
  const auto at = [](double n, double lon, double lat) {
    return ComputeSolarPosition(n, HourOf(n), lon, lat);
  };
  const double berlinLon = 13.40, berlinLat = 52.52;
  const double transit = Crossing(
      day + 0.3, day + 0.6, [&](double n) { return at(n, berlinLon, berlinLat).Azimuth - 180; });
  const double sunrise = Crossing(day + 0.1, day + 0.3,
                                  [&](double n) { return at(n, berlinLon, berlinLat).Elevation; });
  ASSERT_NEAR(at(transit, berlinLon, berlinLat).Azimuth, 180, 1e-8);
  ASSERT_NEAR(at(sunrise, berlinLon, berlinLat).Elevation, 0, 1e-8);
  for (const double n : {transit, sunrise}) {
    const AlmanacSun sun = VectorSun(n, berlinLon, berlinLat);
    EXPECT_FALSE(sun.exact);
    EXPECT_TRUE(sun.uncertain) << n;
    // An hour later the row is the vector path's.
    EXPECT_FALSE(VectorSun(n + 1.0 / 24, berlinLon, berlinLat).uncertain);
  }
  // Quito at the equinox's noon: the sun above 89.19 deg.
  const double quitoLon = -78.47, quitoLat = -0.18;
  const double noon = day + 0.723;
  ASSERT_GT(at(noon, quitoLon, quitoLat).Elevation, 89.2);
  EXPECT_TRUE(VectorSun(noon, quitoLon, quitoLat).uncertain);
  // A lone row (fewer than four) is the scalar formula's own.
  const double n = transit + 0.1, u = HourOf(n);
  AlmanacSun lone;
  ComputeAlmanacSuns(&n, &u, 1, berlinLon, berlinLat, &lone);
  EXPECT_TRUE(lone.exact);
  EXPECT_EQ(lone.azimuthDeg, at(n, berlinLon, berlinLat).Azimuth);
}

}  // namespace
}  // namespace azelo
