#include "solar/uv_index.hpp"

#include <array>
#include <cmath>
#include <cstddef>

#include "common/atmosphere_models.hpp"

namespace azelo {

namespace {

// Madronich (2007): the index with the sun at zenith and 300 DU of ozone, and the
// exponents of mu and of the ozone column.
constexpr double kZenithIndexAt300Du = 12.5;
constexpr double kCosineExponent = 2.42;
constexpr double kOzoneExponent = -1.23;
constexpr double kReferenceOzoneDu = 300;

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// mu^2.42 on a grid of kCosineSteps steps over 0..1, interpolated linearly: a table
// row costs a sine and a look-up instead of a power. The interpolation error is at
// most step^2 / 8 times the largest second derivative (2.42 x 1.42), below 1e-7,
// a millionth of the index with the sun at zenith.
constexpr std::size_t kCosineSteps = 2048;

const std::array<double, kCosineSteps + 1>& CosinePowers() {
  static const std::array<double, kCosineSteps + 1> table = [] {
    std::array<double, kCosineSteps + 1> t{};
    for (std::size_t i = 0; i <= kCosineSteps; ++i) {
      t[i] = std::pow(static_cast<double>(i) / kCosineSteps, kCosineExponent);
    }
    return t;
  }();
  return table;
}

// UvIndexScale of each atmosphere's column (0 for id 0), computed once.
const std::array<double, kAtmosphereModels.size()>& AtmosphereScales() {
  static const std::array<double, kAtmosphereModels.size()> scales = [] {
    std::array<double, kAtmosphereModels.size()> s{};
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = UvIndexScale(kAtmosphereModels[i].ozoneDu);
    return s;
  }();
  return scales;
}

}  // namespace

double OzoneColumnDu(int atmosphereModel, double overrideDu) {
  if (overrideDu > 0) return overrideDu;
  return AtmosphereModelOf(atmosphereModel).ozoneDu;
}

double UvIndexScale(double ozoneDu) {
  if (!(ozoneDu > 0)) return 0;
  return kZenithIndexAt300Du * std::pow(ozoneDu / kReferenceOzoneDu, kOzoneExponent);
}

double UvIndexFromCosine(double scale, double mu) {
  // The comparison is false for a NaN too.
  if (!(mu > 0)) return 0;
  if (mu >= 1) return scale;
  const double x = mu * kCosineSteps;
  const auto i = static_cast<std::size_t>(x);
  const auto& table = CosinePowers();
  return scale * (table[i] + (x - static_cast<double>(i)) * (table[i + 1] - table[i]));
}

double UvIndexFromScale(double scale, double elevationDeg) {
  if (!(elevationDeg > 0)) return 0;
  if (elevationDeg >= 90) return scale;
  return UvIndexFromCosine(scale, std::sin(elevationDeg * kRadiansPerDegree));
}

double UvIndex(double zenithDeg, double ozoneDu) {
  return UvIndexFromScale(UvIndexScale(ozoneDu), 90.0 - zenithDeg);
}

double UvIndexOfRow(double elevationDeg, int atmosphereModel, double ozoneOverrideDu) {
  if (ozoneOverrideDu > 0) return UvIndexFromScale(UvIndexScale(ozoneOverrideDu), elevationDeg);
  if (!IsAtmosphereModel(atmosphereModel)) return 0;
  return UvIndexFromScale(AtmosphereScales()[static_cast<std::size_t>(atmosphereModel)],
                          elevationDeg);
}

}  // namespace azelo
