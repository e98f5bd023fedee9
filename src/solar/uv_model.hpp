#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "solar/observer.hpp"

// The clear-sky UV index as radiative transfer gives it: interpolated from the grid of
// libRadtran computations in uv_grid.hpp over the solar zenith angle, the total ozone
// column, the ground's height above sea level, its UV albedo and the aerosol optical
// depth, at the mean Earth-Sun distance (EarthSunFactor scales it to a date).
// docs/uv-index.md gives the set-up, the interpolation and its measured error.
namespace azelo {

// The ranges a user may give.
inline constexpr double kMinUvAltitudeM = 0;
inline constexpr double kMaxUvAltitudeM = 5000;
inline constexpr double kMinUvAlbedo = 0.02;
inline constexpr double kMaxUvAlbedo = 0.9;
inline constexpr double kMinAerosolTau = 0;
inline constexpr double kMaxAerosolTau = 0.3;
// The aerosol when none is given: the rural aerosol of the radiance table
// (tools/make_radiance_table.cpp), optical depth 0.10.
inline constexpr double kDefaultAerosolTau = 0.1;

// The ground surfaces a user may name, with their UV (erythemally weighted) albedo;
// docs/uv-index.md gives each one's source.
struct UvSurface {
  std::string_view name;
  double albedo;
};
inline constexpr std::array<UvSurface, 6> kUvSurfaces = {{
    {"grass", 0.03},
    {"soil", 0.05},
    {"sand", 0.15},
    {"water", 0.10},
    {"snow", 0.60},
    {"fresh-snow", 0.80},
}};
inline constexpr double kGrassAlbedo = 0.03;

// The albedo of a surface's name (exact, lower case); none for another word.
std::optional<double> UvSurfaceAlbedo(std::string_view name);
// The name of a surface whose albedo this is; empty for any other albedo.
std::string_view UvSurfaceName(double albedo);

// What the index depends on besides the sun.
struct UvAtmosphere {
  double ozoneDu = 300;                    // total ozone column, Dobson units (100-600)
  double altitudeM = 0;                    // the ground above sea level, metres (0-5000)
  double albedo = kGrassAlbedo;            // the ground's UV albedo (0.02-0.9)
  double aerosolTau = kDefaultAerosolTau;  // aerosol optical depth at 550 nm (0-0.3)
  bool operator==(const UvAtmosphere&) const = default;
};

// What the index depends on besides the sun and the ozone column: the place's
// ground and air, as a request or the settings carry them.
struct UvConditions {
  double altitudeM = 0;
  double albedo = kGrassAlbedo;
  double aerosolTau = kDefaultAerosolTau;
  bool operator==(const UvConditions&) const = default;
};

inline UvAtmosphere MakeUvAtmosphere(double ozoneDu, const UvConditions& c) {
  return {ozoneDu, c.altitudeM, c.albedo, c.aerosolTau};
}

// The index at the grid's 47 zenith angles for one atmosphere, and between them.
//
// How each input is interpolated (each chosen by leaving grid nodes out, see
// docs/uv-index.md):
//   ozone      the logarithm of the index, cubic in the logarithm of the column
//              (the index falls as a power of the column); 100-150 and 550-600 DU
//              are extrapolated with the end nodes
//   altitude   the logarithm of the index, cubic in the height
//   albedo     the reciprocal of the index, linear between the albedo nodes (the
//              ground and the sky reflect the light back and forth: E = E0 / (1 - A s))
//   aerosol    the aerosol's factor on the index at the given albedo, from the two
//              albedo nodes that have aerosol (reciprocal linear in the albedo), its
//              logarithm quadratic through the depths 0, 0.1 and 0.3
//   zenith     the index itself, cubic through the four nearest nodes
// Inputs outside the ranges above are held at their ends.
class UvZenithCurve {
 public:
  explicit UvZenithCurve(const UvAtmosphere& atmosphere);
  // The index at a zenith angle, degrees, at the mean Earth-Sun distance: 0 at 90
  // or more and for a NaN; between 89 and 90 from the grid's last nodes.
  double atZenith(double zenithDeg) const;
  // The index at the grid's zenith angles.
  const std::array<double, 47>& nodes() const { return nodes_; }

 private:
  std::array<double, 47> nodes_{};
};

// The index of one atmosphere as a table over the sun's elevation (0.05 deg steps)
// and over the cosine of the zenith angle (1/1024 steps), interpolated linearly, for
// the many rows of one request: within 2e-4 of UvZenithCurve.
class UvIndexTable {
 public:
  explicit UvIndexTable(const UvAtmosphere& atmosphere);
  const UvAtmosphere& atmosphere() const { return atmosphere_; }
  // The index with the sun's centre at a geometric elevation, degrees: 0 at 0 or
  // below and for a NaN.
  double atElevation(double elevationDeg) const {
    if (!(elevationDeg > 0)) return 0;
    if (elevationDeg >= 90) return byElevation_.back();
    const double x = elevationDeg * kElevationStepsPerDeg;
    const auto i = static_cast<std::size_t>(x);
    return byElevation_[i] + (x - static_cast<double>(i)) * (byElevation_[i + 1] - byElevation_[i]);
  }
  // The same for mu, the cosine of the zenith angle: 0 for a mu of 0 or less.
  double atCosine(double mu) const {
    if (!(mu > 0)) return 0;
    if (mu >= 1) return byCosine_.back();
    const double x = mu * kCosineSteps;
    const auto i = static_cast<std::size_t>(x);
    return byCosine_[i] + (x - static_cast<double>(i)) * (byCosine_[i + 1] - byCosine_[i]);
  }

  static constexpr std::size_t kElevationStepsPerDeg = 20;
  static constexpr std::size_t kCosineSteps = 1024;

 private:
  UvAtmosphere atmosphere_;
  std::array<double, 90 * kElevationStepsPerDeg + 1> byElevation_{};
  std::array<double, kCosineSteps + 1> byCosine_{};
};

// The table of an atmosphere, made once and kept for the next caller with the same
// atmosphere (the last few are kept, per thread; a caller's table stays valid for as
// long as it holds it).
std::shared_ptr<const UvIndexTable> UvIndexTableFor(const UvAtmosphere& atmosphere);

// The clear-sky index at a zenith angle (degrees) at the mean Earth-Sun distance.
double UvIndexAtZenith(const UvAtmosphere& atmosphere, double zenithDeg);

// The Earth-Sun distance in astronomical units, n days after J2000.0:
// 1.00014 - 0.01671 cos g - 0.00014 cos 2g, g the sun's mean anomaly
// 357.528 + 0.9856003 n (The Astronomical Almanac, low-precision formulas for the Sun;
// within 0.0001 AU).
double EarthSunDistanceAu(double n);
// The factor on the index at that distance: (1 AU / r)^2, 0.967-1.034.
double EarthSunFactor(double n);
// The factor of a civil date, at 12:00 universal time of it: the table rows and the
// day's summary of one date use this one value.
double EarthSunFactorOfDate(const CalendarDay& date);

// Cubic interpolation through the four nodes nearest to at (the interval holding it
// and one node either side; at the ends the first or last four), extrapolating with
// the end nodes beyond them. x rises; x and y have the same size, 4 or more.
double CubicThroughNearest(std::span<const double> x, std::span<const double> y, double at);

}  // namespace azelo
