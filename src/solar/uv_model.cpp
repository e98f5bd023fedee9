#include "solar/uv_model.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "solar/time_conversions.hpp"
#include "solar/uv_grid.hpp"

namespace azelo {

namespace {

using namespace uvgrid;

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
constexpr std::size_t kZenithCount = kZenithDeg.size();
constexpr std::size_t kStencil = 4;

// Four nodes and their Lagrange weights.
struct Stencil {
  std::size_t first = 0;
  std::array<double, kStencil> weight{};
};

// The cubic through the four nodes nearest to at: the interval [x[k], x[k+1]]
// holding it and one node either side, moved inwards at the ends.
Stencil CubicStencil(std::span<const double> x, double at) {
  const std::size_t n = x.size();
  const auto upper = static_cast<std::size_t>(std::upper_bound(x.begin(), x.end(), at) - x.begin());
  const std::size_t k = upper == 0 ? 0 : upper - 1;  // x[k] <= at, or the first node
  Stencil s;
  s.first = std::min(k == 0 ? 0 : k - 1, n - kStencil);
  for (std::size_t i = 0; i < kStencil; ++i) {
    double w = 1;
    for (std::size_t j = 0; j < kStencil; ++j) {
      if (j != i) w *= (at - x[s.first + j]) / (x[s.first + i] - x[s.first + j]);
    }
    s.weight[i] = w;
  }
  return s;
}

template <std::size_t N>
std::array<double, N> LogOf(const std::array<double, N>& a) {
  std::array<double, N> r{};
  for (std::size_t i = 0; i < N; ++i) r[i] = std::log(a[i]);
  return r;
}

// The logarithm of every grid value, made at the first use.
const std::vector<double>& LogGrid() {
  static const std::vector<double> grid = [] {
    std::vector<double> g(kCellCount);
    for (std::size_t i = 0; i < kCellCount; ++i) g[i] = std::log(kIndexE5[i] / kValuesPerIndex);
    return g;
  }();
  return grid;
}

// The zenith stencils of the two tables' points, made once: the elevation table's
// points every 1/20 deg, the cosine table's every 1/1024 of mu.
struct TableStencils {
  std::vector<Stencil> byElevation, byCosine;
};

const TableStencils& Stencils() {
  static const TableStencils stencils = [] {
    TableStencils t;
    const std::size_t elevationPoints = 90 * UvIndexTable::kElevationStepsPerDeg + 1;
    for (std::size_t i = 0; i < elevationPoints; ++i) {
      const double elevation = static_cast<double>(i) / UvIndexTable::kElevationStepsPerDeg;
      t.byElevation.push_back(CubicStencil(kZenithDeg, 90 - elevation));
    }
    for (std::size_t i = 0; i <= UvIndexTable::kCosineSteps; ++i) {
      const double mu = static_cast<double>(i) / UvIndexTable::kCosineSteps;
      const double zenith = std::acos(std::min(1.0, mu)) / kRadiansPerDegree;
      t.byCosine.push_back(CubicStencil(kZenithDeg, zenith));
    }
    return t;
  }();
  return stencils;
}

double Evaluate(const Stencil& s, const std::array<double, kZenithCount>& nodes) {
  double v = 0;
  for (std::size_t i = 0; i < kStencil; ++i) v += s.weight[i] * nodes[s.first + i];
  return v;
}

// The reciprocal of the index linear in the albedo between two nodes' values.
double AlbedoBetween(double index0, double index1, double t) {
  return 1 / ((1 - t) / index0 + t / index1);
}

}  // namespace

std::optional<double> UvSurfaceAlbedo(std::string_view name) {
  for (const UvSurface& s : kUvSurfaces) {
    if (s.name == name) return s.albedo;
  }
  return std::nullopt;
}

std::string_view UvSurfaceName(double albedo) {
  for (const UvSurface& s : kUvSurfaces) {
    if (s.albedo == albedo) return s.name;
  }
  return {};
}

double CubicThroughNearest(std::span<const double> x, std::span<const double> y, double at) {
  const Stencil s = CubicStencil(x, at);
  double v = 0;
  for (std::size_t i = 0; i < kStencil; ++i) v += s.weight[i] * y[s.first + i];
  return v;
}

UvZenithCurve::UvZenithCurve(const UvAtmosphere& a) {
  static const std::array<double, kOzoneDu.size()> logOzone = LogOf(kOzoneDu);
  const double ozone = std::clamp(a.ozoneDu, 100.0, 600.0);
  const double altitudeKm = std::clamp(a.altitudeM, kMinUvAltitudeM, kMaxUvAltitudeM) / 1000;
  const double albedo = std::clamp(a.albedo, kMinUvAlbedo, kMaxUvAlbedo);
  const double tau = std::clamp(a.aerosolTau, kMinAerosolTau, kMaxAerosolTau);
  const Stencil o = CubicStencil(logOzone, std::log(ozone));
  const Stencil h = CubicStencil(kAltitudeKm, altitudeKm);
  const std::vector<double>& logGrid = LogGrid();

  // The index of one albedo/aerosol set at every zenith node, after the ozone and
  // altitude interpolation.
  const auto setNodes = [&](int set) {
    std::array<double, kZenithCount> sum{};
    for (std::size_t i = 0; i < kStencil; ++i) {
      for (std::size_t j = 0; j < kStencil; ++j) {
        const double w = o.weight[i] * h.weight[j];
        const double* cells =
            &logGrid[CellOf(static_cast<int>(o.first + i), static_cast<int>(h.first + j), set, 0)];
        for (std::size_t z = 0; z < kZenithCount; ++z) sum[z] += w * cells[z];
      }
    }
    for (double& v : sum) v = std::exp(v);
    return sum;
  };

  // Without aerosol: between the two albedo nodes around the albedo (the end ones
  // beyond them).
  std::size_t k = 0;
  while (k + 2 < kAlbedo.size() && albedo > kAlbedo[k + 1]) ++k;
  const double t = (albedo - kAlbedo[k]) / (kAlbedo[k + 1] - kAlbedo[k]);
  const auto low = setNodes(SetOf(static_cast<int>(k), 0));
  const auto high = setNodes(SetOf(static_cast<int>(k + 1), 0));
  for (std::size_t z = 0; z < kZenithCount; ++z) nodes_[z] = AlbedoBetween(low[z], high[z], t);
  if (tau <= 0) return;

  // The aerosol's factor at this albedo, from the albedos 0.03 and 0.10 that have it.
  const double t2 = (albedo - kAlbedo[0]) / (kAlbedo[1] - kAlbedo[0]);
  std::array<std::array<double, kZenithCount>, kAerosolTau.size()> atTau{};
  for (std::size_t m = 0; m < kAerosolTau.size(); ++m) {
    const auto a0 = setNodes(SetOf(0, static_cast<int>(m)));
    const auto a1 = setNodes(SetOf(1, static_cast<int>(m)));
    for (std::size_t z = 0; z < kZenithCount; ++z) atTau[m][z] = AlbedoBetween(a0[z], a1[z], t2);
  }
  // Lagrange weights of the depths 0.1 and 0.3 (the logarithm of the factor is 0 at 0).
  const double t1 = kAerosolTau[1], t3 = kAerosolTau[2];
  const double w1 = tau * (tau - t3) / (t1 * (t1 - t3));
  const double w3 = tau * (tau - t1) / (t3 * (t3 - t1));
  for (std::size_t z = 0; z < kZenithCount; ++z) {
    const double r1 = std::log(atTau[1][z] / atTau[0][z]);
    const double r3 = std::log(atTau[2][z] / atTau[0][z]);
    nodes_[z] *= std::exp(w1 * r1 + w3 * r3);
  }
}

double UvZenithCurve::atZenith(double zenithDeg) const {
  if (!(zenithDeg < 90)) return 0;
  return Evaluate(CubicStencil(kZenithDeg, std::max(0.0, zenithDeg)), nodes_);
}

UvIndexTable::UvIndexTable(const UvAtmosphere& atmosphere) : atmosphere_(atmosphere) {
  const UvZenithCurve curve(atmosphere);
  const TableStencils& stencils = Stencils();
  for (std::size_t i = 0; i < byElevation_.size(); ++i) {
    byElevation_[i] = Evaluate(stencils.byElevation[i], curve.nodes());
  }
  for (std::size_t i = 0; i < byCosine_.size(); ++i) {
    byCosine_[i] = Evaluate(stencils.byCosine[i], curve.nodes());
  }
}

std::shared_ptr<const UvIndexTable> UvIndexTableFor(const UvAtmosphere& atmosphere) {
  // A table costs some microseconds to make; a request's days, a day series and a
  // window's redraws use the same one again.
  constexpr std::size_t kKept = 4;
  thread_local std::vector<std::shared_ptr<const UvIndexTable>> kept;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (kept[i]->atmosphere() == atmosphere) {
      std::rotate(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(i),
                  kept.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      return kept.front();
    }
  }
  if (kept.size() == kKept) kept.pop_back();
  kept.insert(kept.begin(), std::make_shared<const UvIndexTable>(atmosphere));
  return kept.front();
}

double UvIndexAtZenith(const UvAtmosphere& atmosphere, double zenithDeg) {
  return UvZenithCurve(atmosphere).atZenith(zenithDeg);
}

double EarthSunDistanceAu(double n) {
  const double g = (357.528 + 0.9856003 * n) * kRadiansPerDegree;
  return 1.00014 - 0.01671 * std::cos(g) - 0.00014 * std::cos(2 * g);
}

double EarthSunFactor(double n) {
  const double r = EarthSunDistanceAu(n);
  return 1 / (r * r);
}

double EarthSunFactorOfDate(const CalendarDay& date) {
  // J2000.0 is 12:00 universal time of 2000-01-01, so noon of a date is a whole
  // number of days after it.
  const std::int32_t n =
      DayNumber(static_cast<std::int16_t>(date.year), static_cast<std::int16_t>(date.month),
                static_cast<std::int16_t>(date.day)) -
      DayNumber(2000, 1, 1);
  return EarthSunFactor(static_cast<double>(n));
}

}  // namespace azelo
