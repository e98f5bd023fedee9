#pragma once

#include <array>

// The clear-sky UV index: 40 m^2/W times the erythemally weighted irradiance on a
// horizontal surface, from the sun's elevation and the total ozone column.
//
// Model: the analytic formula of
//   S. Madronich, "Analytic formula for the clear-sky UV index", Photochemistry and
//   Photobiology 83 (2007) 1537-1538:
//     UVI = 12.5 mu^2.42 (ozone / 300 DU)^-1.23,
// mu the cosine of the solar zenith angle, fitted to the TUV radiative-transfer
// model for cloud-free, unpolluted air at sea level over ground of low albedo.
// The program's index is the radiative-transfer model of uv_model.hpp; the formula is
// kept for the comparison docs/uv-index.md makes, with the atmospheres' ozone columns
// and the ozone range, which both use.
namespace azelo {

// The ozone columns an override may give, Dobson units: the range of observed
// columns, from the deepest ozone hole to the highest spring values.
inline constexpr double kMinOzoneDu = 100;
inline constexpr double kMaxOzoneDu = 600;

// The erythemal irradiance of one unit of UV index, W/m^2.
inline constexpr double kUvIndexIrradiance = 0.025;

// The ozone column a computation uses: overrideDu when it is above 0, otherwise the
// column of atmosphere model 1..5 (the atmosphere table's, common/atmosphere_models.hpp);
// 0 for any other model (no atmosphere chosen).
double OzoneColumnDu(int atmosphereModel, double overrideDu = 0);

// The UV index of the sun at zenith in air of that ozone column (12.5 at 300 DU);
// 0 for a column of 0 or less. Multiplied by mu^2.42 it gives the index at any
// elevation (UvIndexFromScale).
double UvIndexScale(double ozoneDu);

// The UV index at a geometric elevation of the sun's centre (degrees) for a scale
// of UvIndexScale: 0 with the sun's centre on or below the horizon, and for a NaN.
double UvIndexFromScale(double scale, double elevationDeg);

// The same for mu, the cosine of the zenith angle (the sine of the elevation): 0 for
// a mu of 0 or less, scale for 1 or more.
double UvIndexFromCosine(double scale, double mu);

// The clear-sky UV index at a solar zenith angle (degrees) and an ozone column
// (Dobson units): 0 for a zenith angle of 90 or more.
double UvIndex(double zenithDeg, double ozoneDu);

// The UV index of one table row: the sun's elevation (degrees), the row's
// atmosphere model 1..5 and an ozone override (Dobson units, 0: the atmosphere's
// own). 0 at night and for a model without an ozone column and no override.
double UvIndexOfRow(double elevationDeg, int atmosphereModel, double ozoneOverrideDu = 0);

}  // namespace azelo
