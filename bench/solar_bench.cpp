#include <benchmark/benchmark.h>

#include "settings/settings.hpp"
#include "settings/sun_observer.hpp"
#include "solar/solar_position.hpp"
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
