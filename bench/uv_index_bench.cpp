#include <benchmark/benchmark.h>

#include "solar/uv_day.hpp"
#include "solar/uv_index.hpp"
#include "solar/uv_model.hpp"

namespace azelo {
namespace {

// Madronich's formula for one elevation, the index before the radiative-transfer
// model, for comparison. The elevations sweep the day's range.
void BM_UvIndexOfRow(benchmark::State& state) {
  double elevation = -10;
  for (auto _ : state) {
    benchmark::DoNotOptimize(UvIndexOfRow(elevation, 2));
    elevation = elevation > 80 ? -10 : elevation + 0.7;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UvIndexOfRow);

// One table row's index from the radiative-transfer grid: goal 10 ns. The request's
// table over the sun's elevation is made once, as a table request makes it; each row
// costs a look-up and the Earth-Sun factor of its date.
void BM_UvIndexTableRow(benchmark::State& state) {
  const auto held = UvIndexTableFor({332, 3600, 0.6, 0.1});
  const UvIndexTable& table = *held;
  const double factor = EarthSunFactorOfDate(CalendarDay{6, 21, 1995});
  double elevation = -10;
  for (auto _ : state) {
    benchmark::DoNotOptimize(table.atElevation(elevation) * factor);
    elevation = elevation > 80 ? -10 : elevation + 0.7;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UvIndexTableRow);

// Making the per-request table: the grid interpolated to the 47 zenith nodes, then
// the two tables over elevation and cosine.
void BM_UvIndexTableMaking(benchmark::State& state) {
  double altitude = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(UvIndexTable({332, altitude, 0.6, 0.1}));
    altitude = altitude > 4900 ? 0 : altitude + 17;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UvIndexTableMaking)->Unit(benchmark::kMicrosecond);

// One day's summary, 1441 minutes: goal 30 us. The atmosphere's table is made once
// and kept (UvIndexTableFor), as for the days of one `azelo uv` and the dialog.
void BM_UvDaySummary(benchmark::State& state) {
  const Observer observer{-106.78, 32.32, -7};
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeUvDay(observer, CalendarDay{6, 21, 1995}, {OzoneColumnDu(2)}));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UvDaySummary)->Unit(benchmark::kMicrosecond);

// The same with a new atmosphere every time (the altitude steps through 0-5000 m),
// so that each day makes its table too: the first day of a request.
void BM_UvDaySummaryNewAtmosphere(benchmark::State& state) {
  const Observer observer{-106.78, 32.32, -7};
  double altitude = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ComputeUvDay(observer, CalendarDay{6, 21, 1995}, {OzoneColumnDu(2), altitude, 0.6, 0.1}));
    altitude = altitude > 4900 ? 0 : altitude + 17;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UvDaySummaryNewAtmosphere)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace azelo
