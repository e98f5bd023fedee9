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

// Independent reference: the empirical clear-sky model fitted to UV spectra measured
// at De Bilt and Paramaribo, M. Allaart et al., "An empirical model to predict the
// UV-index based on solar zenith angles and total ozone", Meteorological
// Applications 11 (2004) 59-65, with the erythemal coefficients of the KNMI/ESA
// TEMIS product, data version 2.0 (https://www.temis.nl/uvradiation/product/uvi-uvd.html):
//   mux = mu (1 - 0.2755) + 0.2755, UVA = 2.0877 mux exp(-1.0597 / mux),
//   X = 1000 mu / ozone, UVI = 40 UVA (0.0477 X^1.6325 + 5.6499 / ozone + 0.0485),
// evaluated with Python's math module. differencePct is model / reference - 1 as
// docs/uv-index.md tabulates it. Within 10 % are only zenith 0 (all atmospheres),
// 10 (Tropical and both summers), 20 (Tropical) and 80 (Tropical); from 20 to 70 deg
// the model is 10-31 % above the measured fit, at 80 deg up to 26 % below.
struct MeasuredFitCase {
  int atmosphere;
  double zenithDeg;
  double referenceUvIndex;
  double differencePct;
};

constexpr MeasuredFitCase kMeasuredFit[] = {
    {1, 0, 13.22, 4.3},     {1, 10, 12.65, 5.0},    {1, 20, 11.06, 7.3},    {1, 30, 8.758, 11.2},
    {1, 40, 6.194, 16.8},   {1, 50, 3.814, 24.1},   {1, 60, 1.961, 31.4},   {1, 70, 0.7855, 30.8},
    {1, 80, 0.2179, -8.5},  {2, 0, 10.25, 7.7},     {2, 10, 9.815, 8.3},    {2, 20, 8.602, 10.4},
    {2, 30, 6.848, 13.8},   {2, 40, 4.884, 18.5},   {2, 50, 3.049, 24.2},   {2, 60, 1.603, 28.6},
    {2, 70, 0.6667, 23.4},  {2, 80, 0.1962, -18.7}, {3, 0, 8.624, 9.4},     {3, 10, 8.265, 10.0},
    {3, 20, 7.26, 11.8},    {3, 30, 5.804, 14.8},   {3, 40, 4.167, 18.8},   {3, 50, 2.629, 23.2},
    {3, 60, 1.406, 25.4},   {3, 70, 0.6009, 17.1},  {3, 80, 0.1839, -25.8}, {4, 0, 9.722, 8.3},
    {4, 10, 9.313, 8.9},    {4, 20, 8.167, 10.9},   {4, 30, 6.51, 14.2},    {4, 40, 4.652, 18.7},
    {4, 50, 2.913, 24.0},   {4, 60, 1.54, 27.7},    {4, 70, 0.6454, 21.6},  {4, 80, 0.1922, -20.9},
    {5, 0, 8.533, 9.5},     {5, 10, 8.179, 10.1},   {5, 20, 7.185, 11.9},   {5, 30, 5.746, 14.8},
    {5, 40, 4.127, 18.8},   {5, 50, 2.606, 23.1},   {5, 60, 1.395, 25.1},   {5, 70, 0.5972, 16.7},
    {5, 80, 0.1832, -26.3},
};

TEST(UvIndex, DiffersFromTheMeasuredFitAsDocumented) {
  for (const MeasuredFitCase& c : kMeasuredFit) {
    SCOPED_TRACE(testing::Message() << "atmosphere " << c.atmosphere << ", zenith " << c.zenithDeg);
    const double value = UvIndex(c.zenithDeg, OzoneColumnDu(c.atmosphere));
    const double differencePct = 100 * (value / c.referenceUvIndex - 1);
    EXPECT_NEAR(differencePct, c.differencePct, 0.5);
    // The agreement the model reaches: within 10 % with the sun within 10 deg of the
    // zenith in the Tropical and summer atmospheres.
    if (c.zenithDeg <= 10 && (c.atmosphere == 1 || c.atmosphere == 2 || c.atmosphere == 4)) {
      EXPECT_NEAR(value, c.referenceUvIndex, 0.10 * c.referenceUvIndex);
    }
  }
}

// Independent reference computed with a radiative-transfer code: the sample output
// of the TUV model, version 5.0 (NCAR; SAMPLE/usrout1 of its distribution, built
// 2 November 2010, with the input file INPUTS/defin1), column "UV index (WMO, 1994)"
// at sea level for 300 DU, surface albedo 0.1, the Elterman (1968) continental
// aerosol with tauaer 0.235, delta-Eddington two-stream. The run is for 2002-03-21,
// when its log gives an Earth-Sun factor of 1.00758-1.00768; the values below are
// divided by it, since the model is for the mean Earth-Sun distance. The model is
// within 10 % at 1.8 and 28.2 deg and 15 % above at 58.2 deg, where the sample's
// aerosol, which the model's unpolluted air does not have, weighs more.
struct RadiativeTransferCase {
  double zenithDeg;
  double tuvUvIndex;  // as printed, before the Earth-Sun factor
  double earthSunFactor;
  double differencePct;
};

constexpr RadiativeTransferCase kTuvSample[] = {
    {1.829, 11.87, 1.0076792, 5.99},
    {28.200, 8.537, 1.0076326, 8.67},
    {58.205, 2.322, 1.0075837, 15.05},
};

TEST(UvIndex, DiffersFromTheRadiativeTransferSampleAsDocumented) {
  for (const RadiativeTransferCase& c : kTuvSample) {
    SCOPED_TRACE(testing::Message() << "zenith " << c.zenithDeg);
    const double reference = c.tuvUvIndex / c.earthSunFactor;
    const double value = UvIndex(c.zenithDeg, 300);
    EXPECT_NEAR(100 * (value / reference - 1), c.differencePct, 0.05);
    if (c.zenithDeg <= 30) {
      EXPECT_NEAR(value, reference, 0.10 * reference);
    }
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
