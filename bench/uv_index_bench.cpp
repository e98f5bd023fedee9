#include <benchmark/benchmark.h>

#include "solar/uv_day.hpp"
#include "solar/uv_index.hpp"

namespace azelo {
namespace {

// One table row's UV index: goal 20 ns. The elevations sweep the day's range.
void BM_UvIndexOfRow(benchmark::State& state) {
  double elevation = -10;
  for (auto _ : state) {
    benchmark::DoNotOptimize(UvIndexOfRow(elevation, 2));
    elevation = elevation > 80 ? -10 : elevation + 0.7;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UvIndexOfRow);

// One day's summary, 1441 minutes: goal 100 us.
void BM_UvDaySummary(benchmark::State& state) {
  const Observer observer{-106.78, 32.32, -7};
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeUvDay(observer, CalendarDay{6, 21, 1995}, OzoneColumnDu(2)));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UvDaySummary)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace azelo
