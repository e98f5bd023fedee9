#include "solar/delta_t.hpp"

#include <array>
#include <cmath>

namespace azelo {
namespace {

struct ObservedDeltaT {
  double year;     // 1 January of the year
  double seconds;  // TT - UT
};

// Observed Delta T (see the header for the sources).
constexpr std::array<ObservedDeltaT, 34> kObservedDeltaT = {{
    {1900, -2.79}, {1905, 3.86},  {1910, 10.46}, {1915, 17.20}, {1920, 21.16}, {1925, 23.62},
    {1930, 24.02}, {1935, 23.93}, {1940, 24.33}, {1945, 26.77}, {1950, 29.15}, {1955, 31.07},
    {1960, 33.15}, {1965, 35.73}, {1970, 40.18}, {1975, 45.48}, {1980, 50.54}, {1985, 54.34},
    {1990, 56.86}, {1995, 60.78}, {2000, 63.83}, {2005, 64.69}, {2010, 66.07}, {2015, 67.64},
    {2016, 68.10}, {2017, 68.59}, {2018, 68.97}, {2019, 69.22}, {2020, 69.36}, {2021, 69.36},
    {2022, 69.29}, {2023, 69.20}, {2024, 69.18}, {2025, 69.14},
}};
static_assert(kObservedDeltaT.front().year == kDeltaTFirstObservedYear);
static_assert(kObservedDeltaT.back().year == kDeltaTLastObservedYear);

// The year the forecast's shift to the observed table has faded out.
constexpr double kForecastBlendEndYear = 2050;

// Horner evaluation of c[0] + c[1] t + c[2] t^2 + ...
template <std::size_t N>
double Polynomial(const std::array<double, N>& c, double t) {
  double sum = 0;
  for (std::size_t i = N; i-- > 0;) sum = sum * t + c[i];
  return sum;
}

// The long-term parabola, u in centuries from 1820.
double LongTermParabola(double year) {
  const double u = (year - 1820) / 100;
  return -20 + 32 * u * u;
}

// Espenak and Meeus's polynomial for the years before 1900.
double HistoricalDeltaT(double year) {
  if (year < -500) return LongTermParabola(year);
  if (year < 500) {
    return Polynomial(
        std::array{10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521},
        year / 100);
  }
  if (year < 1600) {
    return Polynomial(
        std::array{1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073},
        (year - 1000) / 100);
  }
  if (year < 1700) {
    return Polynomial(std::array{120.0, -0.9808, -0.01532, 1.0 / 7129}, year - 1600);
  }
  if (year < 1800) {
    return Polynomial(std::array{8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000},
                      year - 1700);
  }
  if (year < 1860) {
    return Polynomial(std::array{13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272,
                                 -0.0000001699, 0.000000000875},
                      year - 1800);
  }
  return Polynomial(std::array{7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174},
                    year - 1860);
}

// Espenak and Meeus's trend for 2005-2050.
double NearFutureTrend(double year) {
  return Polynomial(std::array{62.92, 0.32217, 0.005589}, year - 2000);
}

// Espenak and Meeus's forecast for the years after the observed table.
double ForecastDeltaT(double year) {
  if (year < kForecastBlendEndYear) {
    constexpr double lastYear = kDeltaTLastObservedYear;
    const double shift = kObservedDeltaT.back().seconds - NearFutureTrend(lastYear);
    const double fade = (kForecastBlendEndYear - year) / (kForecastBlendEndYear - lastYear);
    return NearFutureTrend(year) + shift * fade;
  }
  if (year < 2150) return LongTermParabola(year) - 0.5628 * (2150 - year);
  return LongTermParabola(year);
}

}  // namespace

double DeltaTSeconds(double decimalYear) {
  if (!(decimalYear >= kDeltaTFirstObservedYear)) {
    // NaN falls through here too and comes back as NaN.
    return HistoricalDeltaT(decimalYear);
  }
  if (decimalYear >= kDeltaTLastObservedYear) return ForecastDeltaT(decimalYear);
  std::size_t i = 1;
  while (kObservedDeltaT[i].year <= decimalYear) ++i;
  const ObservedDeltaT& a = kObservedDeltaT[i - 1];
  const ObservedDeltaT& b = kObservedDeltaT[i];
  return a.seconds + (b.seconds - a.seconds) * (decimalYear - a.year) / (b.year - a.year);
}

double DecimalYearOfJulianDay(double julianDay) {
  return 2000.0 + (julianDay - 2451545.0) / 365.25;
}

}  // namespace azelo
