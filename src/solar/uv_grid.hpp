#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The clear-sky UV index grid computed with the radiative-transfer package libRadtran
// 2.0.2 (uvspec, DISORT, pseudospherical; US Standard atmosphere with its ozone
// scaled; ATLAS-3 spectrum at the mean Earth-Sun distance; CIE erythemal weighting;
// B. Mayer and A. Kylling, Atmos. Chem. Phys. 5 (2005) 1855-1877; C. Emde et al.,
// Geosci. Model Dev. 9 (2016) 1647-1672). docs/uv-index.md gives the whole set-up.
// The values are compiled in (uv_grid_data.cpp, made by tools/make_uv_grid.cpp), so
// the model cannot go missing at run time.
namespace azelo::uvgrid {

// The solar zenith angles, degrees: every 2 from 0 to 88, then 89 and 90.
inline constexpr std::array<double, 47> kZenithDeg = {
    0,  2,  4,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46,
    48, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78, 80, 82, 84, 86, 88, 89, 90};
// Total ozone columns, Dobson units.
inline constexpr std::array<double, 9> kOzoneDu = {150, 200, 250, 300, 350, 400, 450, 500, 550};
// The ground's height above sea level, km.
inline constexpr std::array<double, 6> kAltitudeKm = {0, 1, 2, 3, 4, 5};
// Lambertian surface albedos.
inline constexpr std::array<double, 5> kAlbedo = {0.03, 0.10, 0.30, 0.50, 0.80};
// Aerosol optical depths at 550 nm (continental aerosol scaled).
inline constexpr std::array<double, 3> kAerosolTau = {0, 0.1, 0.3};

// The grid's albedo/aerosol sets: all five albedos without aerosol, then the two
// lowest albedos with each aerosol.
inline constexpr int kSetCount = 9;
inline constexpr std::array<int, kSetCount> kSetAlbedo = {0, 1, 2, 3, 4, 0, 0, 1, 1};
inline constexpr std::array<int, kSetCount> kSetAerosol = {0, 0, 0, 0, 0, 1, 2, 1, 2};

// The set of an albedo and an aerosol index; -1 where the grid has no values.
constexpr int SetOf(int albedo, int aerosol) {
  for (int s = 0; s < kSetCount; ++s) {
    if (kSetAlbedo[static_cast<std::size_t>(s)] == albedo &&
        kSetAerosol[static_cast<std::size_t>(s)] == aerosol) {
      return s;
    }
  }
  return -1;
}

inline constexpr std::size_t kCellCount =
    kOzoneDu.size() * kAltitudeKm.size() * kSetCount * kZenithDeg.size();

// The position of a cell in kIndexE5.
constexpr std::size_t CellOf(int ozone, int altitude, int set, int zenith) {
  return ((static_cast<std::size_t>(ozone) * kAltitudeKm.size() +
           static_cast<std::size_t>(altitude)) *
              kSetCount +
          static_cast<std::size_t>(set)) *
             kZenithDeg.size() +
         static_cast<std::size_t>(zenith);
}

// The stored values per unit of index: the grid gives five decimals.
inline constexpr double kValuesPerIndex = 100000;

// The index at every cell, in units of 0.00001.
extern const std::array<std::int32_t, kCellCount> kIndexE5;

// The index of one cell.
inline double GridIndex(int ozone, int altitude, int set, int zenith) {
  return kIndexE5[CellOf(ozone, altitude, set, zenith)] / kValuesPerIndex;
}

}  // namespace azelo::uvgrid
