#include "solar/uv_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "solar/uv_grid.hpp"

namespace azelo {
namespace {

using namespace uvgrid;

// Cells of libRadtran's grid file as it gives them (sza, ozone, altitude km, albedo,
// aerosol, uvi): on the nodes the model is the grid.
struct GridCell {
  double zenithDeg, ozoneDu, altitudeKm, albedo, tau, uvIndex;
};
constexpr GridCell kGridCells[] = {
    {0, 150, 0, 0.03, 0.0, 28.05434},  {0, 150, 0, 0.03, 0.1, 27.13056},
    {0, 150, 0, 0.03, 0.3, 25.31783},  {0, 150, 0, 0.10, 0.0, 28.85903},
    {30, 300, 0, 0.03, 0.0, 8.51108},  {30, 300, 0, 0.03, 0.3, 7.61418},
    {30, 300, 0, 0.80, 0.0, 12.03821}, {30, 300, 5, 0.03, 0.0, 10.71463},
    {30, 300, 5, 0.03, 0.3, 9.57790},  {30, 300, 5, 0.80, 0.0, 13.24803},
    {60, 300, 0, 0.03, 0.0, 2.14342},  {80, 300, 0, 0.03, 0.0, 0.24292},
    {89, 300, 0, 0.03, 0.0, 0.02810},  {89, 300, 5, 0.80, 0.0, 0.04196},
};

TEST(UvModel, IsTheGridOnItsNodes) {
  for (const GridCell& c : kGridCells) {
    SCOPED_TRACE(testing::Message()
                 << c.zenithDeg << " deg, " << c.ozoneDu << " DU, " << c.altitudeKm
                 << " km, albedo " << c.albedo << ", tau " << c.tau);
    const UvAtmosphere a{c.ozoneDu, 1000 * c.altitudeKm, c.albedo, c.tau};
    EXPECT_NEAR(UvIndexAtZenith(a, c.zenithDeg), c.uvIndex, 1e-9 + 1e-12 * c.uvIndex);
  }
}

// Off the nodes, against direct libRadtran computations with the same set-up:
// the US Standard profile at albedo 0.05 (between the nodes 0.03 and 0.10) and
// zenith angles 5, 15, ..., 85 (between the 2-degree nodes) from the reference's
// aerosol-free table; and the continental aerosol scaled to 0.235 (between the nodes
// 0.1 and 0.3) at albedo 0.1 and 300 DU, its check against the TUV sample.
struct DirectCase {
  double zenithDeg, ozoneDu, albedo, tau, uvIndex;
};
constexpr DirectCase kDirect[] = {
    {5, 250, 0.05, 0, 15.35137},      {15, 250, 0.05, 0, 14.17792},
    {25, 250, 0.05, 0, 12.02888},     {35, 250, 0.05, 0, 9.26563},
    {45, 250, 0.05, 0, 6.34603},      {55, 250, 0.05, 0, 3.72983},
    {65, 250, 0.05, 0, 1.76805},      {75, 250, 0.05, 0, 0.60038},
    {85, 250, 0.05, 0, 0.10615},      {5, 400, 0.05, 0, 8.67943},
    {15, 400, 0.05, 0, 8.02375},      {25, 400, 0.05, 0, 6.82516},
    {35, 400, 0.05, 0, 5.28718},      {45, 400, 0.05, 0, 3.66291},
    {55, 400, 0.05, 0, 2.20078},      {65, 400, 0.05, 0, 1.08673},
    {75, 400, 0.05, 0, 0.39620},      {85, 400, 0.05, 0, 0.07730},
    {1.8, 300, 0.10, 0.235, 11.7176}, {28.2, 300, 0.10, 0.235, 8.3995},
    {58.2, 300, 0.10, 0.235, 2.2248},
};

TEST(UvModel, AgreesWithDirectRadiativeTransferOffTheNodes) {
  for (const DirectCase& c : kDirect) {
    SCOPED_TRACE(testing::Message() << c.zenithDeg << " deg, " << c.ozoneDu << " DU, albedo "
                                    << c.albedo << ", tau " << c.tau);
    const UvAtmosphere a{c.ozoneDu, 0, c.albedo, c.tau};
    EXPECT_NEAR(UvIndexAtZenith(a, c.zenithDeg), c.uvIndex, 0.002 * c.uvIndex);
  }
}

// The interpolation's own error, by leaving grid nodes out: each interior node of an
// axis is dropped, the rest interpolated to it as the model interpolates that axis,
// and the relative error taken over every line of the grid along that axis. Leaving
// a node out doubles the spacing there, so the error between the nodes of the whole
// grid is smaller still. docs/uv-index.md gives these figures.
struct LeaveOneOut {
  double largest = 0, median = 0;
};

LeaveOneOut Summarise(std::vector<double> errors) {
  std::sort(errors.begin(), errors.end());
  return {errors.back(), errors[errors.size() / 2]};
}

// f: the axis as interpolated; y and g: the values as interpolated, and back.
template <class Axis, class Value, class Inverse, std::size_t N>
void LeaveEachOut(const std::array<double, N>& axis, const std::array<double, N>& values, Axis f,
                  Value y, Inverse g, std::vector<double>& errors) {
  std::array<double, N> x{};
  for (std::size_t i = 0; i < N; ++i) x[i] = f(axis[i]);
  for (std::size_t out = 1; out + 1 < N; ++out) {
    std::vector<double> xs, ys;
    for (std::size_t i = 0; i < N; ++i) {
      if (i == out) continue;
      xs.push_back(x[i]);
      ys.push_back(y(values[i]));
    }
    const double estimate = g(CubicThroughNearest(xs, ys, x[out]));
    errors.push_back(std::fabs(estimate / values[out] - 1));
  }
}

TEST(UvModel, LeaveOneOutErrorIsAsDocumented) {
  const auto same = [](double v) { return v; };
  const auto log = [](double v) { return std::log(v); };
  const auto exp = [](double v) { return std::exp(v); };
  std::vector<double> zenith, ozone, altitude, albedo, aerosol;
  for (int o = 0; o < 9; ++o) {
    for (int h = 0; h < 6; ++h) {
      for (int set = 0; set < kSetCount; ++set) {
        std::array<double, 47> v{};
        for (int z = 0; z < 47; ++z) v[static_cast<std::size_t>(z)] = GridIndex(o, h, set, z);
        // The zenith angle: the index itself, cubic in the angle.
        LeaveEachOut(kZenithDeg, v, same, same, same, zenith);
      }
    }
  }
  for (int z = 0; z < 47; ++z) {
    for (int set = 0; set < kSetCount; ++set) {
      for (int h = 0; h < 6; ++h) {
        std::array<double, 9> v{};
        for (int o = 0; o < 9; ++o) v[static_cast<std::size_t>(o)] = GridIndex(o, h, set, z);
        LeaveEachOut(kOzoneDu, v, log, log, exp, ozone);
      }
      for (int o = 0; o < 9; ++o) {
        std::array<double, 6> v{};
        for (int h = 0; h < 6; ++h) v[static_cast<std::size_t>(h)] = GridIndex(o, h, set, z);
        LeaveEachOut(kAltitudeKm, v, same, log, exp, altitude);
      }
    }
    for (int o = 0; o < 9; ++o) {
      for (int h = 0; h < 6; ++h) {
        // The albedo: the reciprocal, linear between the neighbours of the node left out.
        for (std::size_t out = 1; out + 1 < kAlbedo.size(); ++out) {
          const double t =
              (kAlbedo[out] - kAlbedo[out - 1]) / (kAlbedo[out + 1] - kAlbedo[out - 1]);
          const double low = GridIndex(o, h, static_cast<int>(out - 1), z);
          const double high = GridIndex(o, h, static_cast<int>(out + 1), z);
          const double estimate = 1 / ((1 - t) / low + t / high);
          albedo.push_back(std::fabs(estimate / GridIndex(o, h, static_cast<int>(out), z) - 1));
        }
        // The aerosol: with three depths, the one in the middle from the outer two,
        // the logarithm linear (one order below the model's quadratic).
        for (int a = 0; a < 2; ++a) {
          const double none = std::log(GridIndex(o, h, SetOf(a, 0), z));
          const double most = std::log(GridIndex(o, h, SetOf(a, 2), z));
          const double estimate = std::exp(none + (most - none) / 3);
          aerosol.push_back(std::fabs(estimate / GridIndex(o, h, SetOf(a, 1), z) - 1));
        }
      }
    }
  }
  const LeaveOneOut z = Summarise(zenith), o = Summarise(ozone), h = Summarise(altitude),
                    a = Summarise(albedo), t = Summarise(aerosol);
  std::printf(
      "leave-one-out largest / median: zenith %.5f / %.6f, ozone %.5f / %.6f, altitude "
      "%.5f / %.6f, albedo %.5f / %.6f, aerosol %.5f / %.6f\n",
      z.largest, z.median, o.largest, o.median, h.largest, h.median, a.largest, a.median, t.largest,
      t.median);
  EXPECT_LT(z.largest, 0.0037);
  EXPECT_LT(z.median, 0.00002);
  EXPECT_LT(o.largest, 0.0014);
  EXPECT_LT(o.median, 0.00002);
  EXPECT_LT(h.largest, 0.0016);
  EXPECT_LT(h.median, 0.00004);
  EXPECT_LT(a.largest, 0.0007);
  EXPECT_LT(a.median, 0.00006);
  EXPECT_LT(t.largest, 0.017);
  EXPECT_LT(t.median, 0.0006);
}

// The aerosol's effect at the albedos without aerosol rows comes from the reciprocal
// line through the albedos 0.03 and 0.10. Without aerosol, where the grid has every
// albedo, that line reaches 0.3, 0.5 and 0.8 within 0.25 % up to zenith 80 deg and
// within 0.85 % at the horizon; the model takes only the aerosol's factor from it.
TEST(UvModel, AlbedoLineFromTheTwoLowestNodesHoldsUpToFreshSnow) {
  double largest = 0, largestTo80 = 0;
  for (int z = 0; z < 47; ++z) {
    for (int o = 0; o < 9; ++o) {
      for (int h = 0; h < 6; ++h) {
        const double i0 = GridIndex(o, h, 0, z), i1 = GridIndex(o, h, 1, z);
        for (std::size_t k = 2; k < kAlbedo.size(); ++k) {
          const double t = (kAlbedo[k] - kAlbedo[0]) / (kAlbedo[1] - kAlbedo[0]);
          const double estimate = 1 / ((1 - t) / i0 + t / i1);
          const double e = std::fabs(estimate / GridIndex(o, h, static_cast<int>(k), z) - 1);
          largest = std::max(largest, e);
          if (kZenithDeg[static_cast<std::size_t>(z)] <= 80) largestTo80 = std::max(largestTo80, e);
        }
      }
    }
  }
  EXPECT_LT(largestTo80, 0.0025);
  EXPECT_LT(largest, 0.0085);
}

// Madronich's formula, 12.5 mu^2.42 (ozone / 300)^-1.23, at sea level without aerosol
// and albedo 0.05 (low albedo, as the formula is fitted for): within 11 % up to 60 deg
// (0.89-1.03), and far below the radiative-transfer index near the horizon (the model
// 1.18-1.79 times the formula at 80 deg). docs/uv-index.md has the table.
TEST(UvModel, MadronichFormulaIsWithin11PercentUpTo60Degrees) {
  double low60 = 10, high60 = 0, low80 = 10, high80 = 0;
  for (double ozone = 200; ozone <= 500; ozone += 50) {
    for (double zenith = 0; zenith <= 80; zenith += 10) {
      const double formula = 12.5 *
                             std::pow(std::cos(zenith * 3.14159265358979323846 / 180), 2.42) *
                             std::pow(ozone / 300, -1.23);
      const double ratio = UvIndexAtZenith({ozone, 0, 0.05, 0}, zenith) / formula;
      if (zenith <= 60) {
        low60 = std::min(low60, ratio);
        high60 = std::max(high60, ratio);
      }
      if (zenith == 80) {
        low80 = std::min(low80, ratio);
        high80 = std::max(high80, ratio);
      }
    }
  }
  EXPECT_NEAR(low60, 0.895, 0.001);
  EXPECT_NEAR(high60, 1.030, 0.001);
  EXPECT_GT(low60, 0.89);
  EXPECT_LT(high60, 1.11);
  EXPECT_NEAR(low80, 1.185, 0.001);
  EXPECT_NEAR(high80, 1.789, 0.001);
}

// The published TUV 5.0 sample (SAMPLE/usrout1 of its distribution, input INPUTS/defin1:
// US Standard atmosphere, 300 DU, albedo 0.1, Elterman continental aerosol tauaer 0.235)
// at the mean Earth-Sun distance, as the reference's cross-check gives it (11.69, 8.41,
// 2.28), and as the sample prints it divided by the Earth-Sun factor of its date
// (11.87 / 1.00768, 8.537 / 1.00763, 2.322 / 1.00758): the model within 4 % of both.
TEST(UvModel, AgreesWithTheTuvSampleWithin4Percent) {
  struct Case {
    double zenithDeg, meanDistance, printedOverFactor;
  };
  constexpr Case kCases[] = {{1.829, 11.69, 11.87 / 1.0076792},
                             {28.2, 8.41, 8.537 / 1.0076326},
                             {58.205, 2.28, 2.322 / 1.0075837}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.zenithDeg);
    const double model = UvIndexAtZenith({300, 0, 0.10, 0.235}, c.zenithDeg);
    EXPECT_NEAR(model, c.meanDistance, 0.04 * c.meanDistance);
    EXPECT_NEAR(model, c.printedOverFactor, 0.04 * c.printedOverFactor);
  }
}

// The empirical clear-sky model fitted to UV spectra measured at De Bilt and
// Paramaribo (M. Allaart et al., Meteorological Applications 11 (2004) 59-65, with the
// erythemal coefficients of the KNMI/ESA TEMIS product, data version 2.0), evaluated
// with Python's math module as docs/uv-index.md gives it; the model at its defaults
// (sea level, grass, the rural aerosol 0.1) for the five atmospheres' columns.
// differencePct is model / fit - 1 as the page tabulates it: within 10 % up to 40 deg
// everywhere, the model 11-17 % above the fit at 50-70 deg, 5-13 % above at 80.
TEST(UvModel, DiffersFromTheMeasuredFitAsDocumented) {
  struct Case {
    int atmosphere;
    double zenithDeg, fit, differencePct;
  };
  constexpr Case kCases[] = {
      {1, 0, 13.22, -0.5},   {1, 10, 12.65, -0.1},  {1, 20, 11.06, 1.1},   {1, 30, 8.758, 3.2},
      {1, 40, 6.194, 6.0},   {1, 50, 3.814, 9.5},   {1, 60, 1.961, 13.4},  {1, 70, 0.7855, 16.6},
      {1, 80, 0.2179, 13.0}, {2, 0, 10.25, 3.0},    {2, 10, 9.815, 3.3},   {2, 20, 8.602, 4.4},
      {2, 30, 6.848, 6.1},   {2, 40, 4.884, 8.4},   {2, 50, 3.049, 11.1},  {2, 60, 1.603, 13.7},
      {2, 70, 0.6667, 14.8}, {2, 80, 0.1962, 8.3},  {3, 0, 8.624, 4.9},    {3, 10, 8.265, 5.3},
      {3, 20, 7.26, 6.1},    {3, 30, 5.804, 7.6},   {3, 40, 4.167, 9.5},   {3, 50, 2.629, 11.6},
      {3, 60, 1.406, 13.4},  {3, 70, 0.6009, 13.2}, {3, 80, 0.1839, 5.2},  {4, 0, 9.722, 3.6},
      {4, 10, 9.313, 4.0},   {4, 20, 8.167, 5.0},   {4, 30, 6.51, 6.6},    {4, 40, 4.652, 8.8},
      {4, 50, 2.913, 11.3},  {4, 60, 1.54, 13.7},   {4, 70, 0.6454, 14.4}, {4, 80, 0.1922, 7.4},
      {5, 0, 8.533, 5.1},    {5, 10, 8.179, 5.4},   {5, 20, 7.185, 6.2},   {5, 30, 5.746, 7.7},
      {5, 40, 4.127, 9.6},   {5, 50, 2.606, 11.6},  {5, 60, 1.395, 13.4},  {5, 70, 0.5972, 13.1},
      {5, 80, 0.1832, 5.1},
  };
  constexpr double kOzone[] = {0, 277, 332, 377, 345, 380};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "atmosphere " << c.atmosphere << ", zenith " << c.zenithDeg);
    const double model = UvIndexAtZenith({kOzone[c.atmosphere]}, c.zenithDeg);
    EXPECT_NEAR(100 * (model / c.fit - 1), c.differencePct, 0.1);
    if (c.zenithDeg <= 40) {
      EXPECT_NEAR(model, c.fit, 0.10 * c.fit);
    }
  }
}

TEST(UvModel, SunOnOrBelowTheHorizonGivesZeroAndTheLastDegreeComesFromTheLastNodes) {
  const auto held = UvIndexTableFor({300, 0, 0.03, 0});
  const UvIndexTable& table = *held;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double elevation : {0.0, -0.01, -18.0, nan}) {
    EXPECT_EQ(table.atElevation(elevation), 0) << elevation;
    EXPECT_EQ(UvIndexAtZenith({300, 0, 0.03, 0}, 90 - elevation), 0) << elevation;
  }
  EXPECT_EQ(table.atCosine(0), 0);
  EXPECT_EQ(table.atCosine(-0.2), 0);
  EXPECT_EQ(table.atCosine(nan), 0);
  // Zenith 89.5: between the grid's 89 and 90 deg values (0.02810, 0.01868).
  const double half = table.atElevation(0.5);
  EXPECT_GT(half, 0.01868);
  EXPECT_LT(half, 0.02810);
  EXPECT_NEAR(table.atElevation(1), 0.02810, 1e-6);
  EXPECT_NEAR(table.atElevation(90), 12.32679, 1e-6);
  EXPECT_NEAR(table.atCosine(1), 12.32679, 1e-6);
}

// The per-request tables against the curve they are made from, over the whole sky
// and for atmospheres off every node.
TEST(UvModel, TablesFollowTheCurve) {
  for (const UvAtmosphere& a :
       {UvAtmosphere{277, 3600, 0.6, 0.1}, UvAtmosphere{512, 250, 0.02, 0.27},
        UvAtmosphere{100, 5000, 0.9, 0.3}, UvAtmosphere{600, 0, 0.15, 0}}) {
    const auto held = UvIndexTableFor(a);
    const UvIndexTable& table = *held;
    const UvZenithCurve curve(a);
    for (double elevation = 0.013; elevation < 90; elevation += 0.1371) {
      const double exact = curve.atZenith(90 - elevation);
      EXPECT_NEAR(table.atElevation(elevation), exact, 2e-4 * exact) << elevation;
      const double mu = std::sin(elevation * 3.14159265358979323846 / 180);
      EXPECT_NEAR(table.atCosine(mu), exact, 2e-4 * exact) << elevation;
    }
  }
}

// Height, ground and haze as the grid gives them at zenith 30 and 300 DU: +5.5 % at
// 1 km and +25.9 % at 5 km, +41 % over fresh snow against grass, -3 to -5 % at an
// aerosol depth of 0.1, -10 to -14 % at 0.3.
TEST(UvModel, AltitudeSnowAndHazeMoveTheIndexAsTheGridDoes) {
  const auto at = [](double altitudeM, double albedo, double tau) {
    return UvIndexAtZenith({300, altitudeM, albedo, tau}, 30);
  };
  const double base = at(0, 0.03, 0);
  EXPECT_NEAR(at(1000, 0.03, 0) / base, 1.055, 0.002);
  EXPECT_NEAR(at(5000, 0.03, 0) / base, 1.259, 0.002);
  EXPECT_NEAR(at(0, 0.8, 0) / base, 12.03821 / 8.51108, 1e-9);
  EXPECT_NEAR(at(0, 0.03, 0.1) / base, 0.96, 0.01);
  EXPECT_NEAR(at(0, 0.03, 0.3) / base, 7.61418 / 8.51108, 1e-9);
  // Between the nodes everything moves one way.
  EXPECT_GT(at(3600, 0.6, 0.1), at(3000, 0.5, 0.1));
  EXPECT_LT(at(3600, 0.6, 0.2), at(3600, 0.6, 0.1));
}

TEST(UvModel, SurfacesNameTheirAlbedo) {
  EXPECT_EQ(UvSurfaceAlbedo("grass"), 0.03);
  EXPECT_EQ(UvSurfaceAlbedo("fresh-snow"), 0.80);
  EXPECT_EQ(UvSurfaceAlbedo("snow"), 0.60);
  EXPECT_FALSE(UvSurfaceAlbedo("Snow").has_value());
  EXPECT_FALSE(UvSurfaceAlbedo("ice").has_value());
  EXPECT_EQ(UvSurfaceName(0.15), "sand");
  EXPECT_EQ(UvSurfaceName(0.42), "");
}

// The Earth-Sun distance at 12:00 UT of dates, against python3-ephem 4.1 (Sun().compute,
// earth_distance, in AU): the low-precision formula within 0.0001 AU.
TEST(UvModel, EarthSunDistanceFollowsEphem) {
  struct Case {
    CalendarDay date;
    double au;
  };
  constexpr Case kCases[] = {{{1, 3, 2024}, 0.983308},  {{4, 4, 2024}, 1.000273},
                             {{7, 5, 2024}, 1.016725},  {{10, 4, 2024}, 1.000226},
                             {{6, 21, 1995}, 1.016284}, {{12, 31, 2050}, 0.983326}};
  for (const Case& c : kCases) {
    const double factor = EarthSunFactorOfDate(c.date);
    EXPECT_NEAR(1 / std::sqrt(factor), c.au, 1e-4) << c.date.year << "-" << c.date.month;
  }
  // +3.4 % in early January, -3.3 % in early July.
  EXPECT_NEAR(EarthSunFactorOfDate({1, 3, 2024}), 1.0343, 0.0003);
  EXPECT_NEAR(EarthSunFactorOfDate({7, 5, 2024}), 0.9674, 0.0003);
}

}  // namespace
}  // namespace azelo
