#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "settings/settings.hpp"
#include "settings/sun_observer.hpp"
#include "solar/solar_position.hpp"
#include "solar/solar_position_block.hpp"
#include "solar/sunrise_search.hpp"
#include "solar/time_conversions.hpp"

namespace azelo {
namespace {

// One position per iteration, walking through a year of instants and a spread of
// observers so that no input repeats within a short run.
void BM_ComputeSolarPosition(benchmark::State& state) {
  double n = -1826.5;
  double latitudeDeg = -89.5;
  double longitudeDeg = -179.5;
  for (auto _ : state) {
    const double u = (n - static_cast<long long>(n)) * 24 + 12;
    benchmark::DoNotOptimize(ComputeSolarPosition(n, u, longitudeDeg, latitudeDeg));
    n += 0.0137;
    if (n > -1461) n = -1826.5;
    latitudeDeg += 0.731;
    if (latitudeDeg > 90) latitudeDeg = -89.5;
    longitudeDeg += 1.37;
    if (longitudeDeg > 180) longitudeDeg = -179.5;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputeSolarPosition);

// Instant plus position, as the Run command and the searches call them per probe.
void BM_InstantAndPosition(benchmark::State& state) {
  double minutes = 0;
  for (auto _ : state) {
    const J2000Instant instant = ToJ2000Days(ClockFromMinutes(minutes), 6, 21, CalculationYear);
    benchmark::DoNotOptimize(ComputeSolarPosition(instant.n, instant.u, -106.78, 32.32));
    minutes = minutes >= 1439 ? 0 : minutes + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InstantAndPosition);

// Today's formula over a year of one-minute instants of a table (365 days of 1441
// rows, Las Cruces), per position: the scalar formula row by row (the floor the
// vector path is held against; aim 40 ns or less per position for the blocks), and
// the day's rows at once (ComputeAlmanacSuns: four at a time through AVX2 and
// libmvec, rows near a branch point marked for the scalar formula). Measured: 120 ns
// scalar, 31-32 ns in blocks (docs/sun-position.md, "Today's formula in blocks", says
// how the written digits stay the scalar formula's).
struct YearOfInstants {
  YearOfInstants() {
    const double start = J2000DayStart(2026, 1, 1);
    for (int day = 0; day < 365; ++day) {
      for (int minute = 0; minute <= 1440; ++minute) {
        n.push_back(start + day + minute / 1440.0);
        u.push_back(minute == 1440 ? 0 : minute / 60.0);
      }
    }
  }
  static constexpr std::size_t kRowsPerDay = 1441;
  std::vector<double> n, u;
};

void BM_YearPositionsScalar(benchmark::State& state) {
  const YearOfInstants year;
  for (auto _ : state) {
    double sum = 0;
    for (std::size_t i = 0; i < year.n.size(); ++i) {
      const AlmanacSun sun = ComputeAlmanacSun(year.n[i], year.u[i], -106.78, 32.32);
      sum += sun.azimuthDeg + sun.elevationDeg + sun.declinationDeg + sun.equationOfTimeMin;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(year.n.size()));
}
BENCHMARK(BM_YearPositionsScalar)->Unit(benchmark::kMillisecond);

void BM_YearPositionsBlocks(benchmark::State& state) {
  const YearOfInstants year;
  std::vector<AlmanacSun> suns(YearOfInstants::kRowsPerDay);
  if (!AlmanacSunsVectorised()) state.SetLabel("no AVX2: the scalar formula");
  for (auto _ : state) {
    double sum = 0;
    for (std::size_t day = 0; day < year.n.size(); day += YearOfInstants::kRowsPerDay) {
      ComputeAlmanacSuns(&year.n[day], &year.u[day], suns.size(), -106.78, 32.32, suns.data());
      for (const AlmanacSun& sun : suns) {
        sum += sun.azimuthDeg + sun.elevationDeg + sun.declinationDeg + sun.equationOfTimeMin;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(year.n.size()));
}
BENCHMARK(BM_YearPositionsBlocks)->Unit(benchmark::kMillisecond);

// What the sunrise dialog computes when the settings changed.
void BM_SunriseAndSunsetSearch(benchmark::State& state) {
  const Settings settings;
  const Observer observer = SunObserver(settings);
  const CalendarDay day = SettingsDate(settings);
  for (auto _ : state) {
    benchmark::DoNotOptimize(SunriseSearch(observer, day));
    benchmark::DoNotOptimize(SunsetSearch(observer, day));
  }
}
BENCHMARK(BM_SunriseAndSunsetSearch);

}  // namespace
}  // namespace azelo
