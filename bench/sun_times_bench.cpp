#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.hpp"
#include "solar/sun_times.hpp"

namespace azelo {
namespace {

Observer Place(double latitudeDeg, double longitudeDeg, double zoneHours) {
  return {longitudeDeg, latitudeDeg, zoneHours};
}

// One place's full set of sun times for one date: noon, sunrise and sunset, the
// three twilights, golden and blue hour morning and evening (12 crossings).
void BM_SunTimesOneDay(benchmark::State& state) {
  const Observer observer = Place(32.32, -106.78, -7);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeSunTimes(observer, CalendarDay{6, 21, 1995}));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SunTimesOneDay);

// A year of them for one place; items are days. Tromso's year adds the polar day
// and night, where fewer crossings are searched.
void BM_SunTimesYear(benchmark::State& state) {
  const Observer observer =
      state.range(0) == 0 ? Place(32.32, -106.78, -7) : Place(69.65, 18.96, 1);
  constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (auto _ : state) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= kDaysInMonth[month - 1]; ++day) {
        benchmark::DoNotOptimize(ComputeSunTimes(observer, CalendarDay{month, day, 1995}));
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * 365);
}
BENCHMARK(BM_SunTimesYear)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One more crossing of an elevation on a day already set up (azelo suntimes
// --angle), and the search for the next sunrise after Tromso's polar night
// (about 36 days of set-up and one crossing each).
void BM_SunDayCrossing(benchmark::State& state) {
  const SunDay day(Place(52.52, 13.405, 1), CalendarDay{10, 25, 2026});
  for (auto _ : state) benchmark::DoNotOptimize(day.crossings(10));
}
BENCHMARK(BM_SunDayCrossing);

void BM_NextSunriseAfterPolarNight(benchmark::State& state) {
  const Observer tromso = Place(69.65, 18.96, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindNearestCrossing(tromso, CalendarDay{12, 10, 2026},
                                                 kStandardRiseElevationDeg, SunEdge::Dawn, 1));
  }
}
BENCHMARK(BM_NextSunriseAfterPolarNight)->Unit(benchmark::kMicrosecond);

// azelo suntimes for 1 and for 3650 days in-process, as CSV, JSON and text: items
// are days, so the per-day figure of the long run is the cost of computing and
// writing a day (the output into a std::ostringstream, whose growth is in the
// figure), beside the events alone of BM_SunTimesYear. The instructions of the
// same runs as a program are in docs/sun-times.md.
void SunTimesCommand(benchmark::State& state, const char* format) {
  const std::string days = std::to_string(state.range(0));
  const std::vector<std::string_view> args = {
      "suntimes", "--lat",      "52.52",  "--lon", "13.40",    "--zone", "1",
      "--date",   "2026-01-01", "--days", days,    "--format", format};
  for (auto _ : state) {
    std::ostringstream out, err;
    const cli::Context context{out, err, "/nonexistent/AZELO.INI", AZELO_SOURCE_DIR "/data"};
    benchmark::DoNotOptimize(cli::RunCommandLine(args, context));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_SunTimesCommandCsv(benchmark::State& state) { SunTimesCommand(state, "csv"); }
void BM_SunTimesCommandJson(benchmark::State& state) { SunTimesCommand(state, "json"); }
void BM_SunTimesCommandText(benchmark::State& state) { SunTimesCommand(state, "text"); }
BENCHMARK(BM_SunTimesCommandCsv)->Arg(1)->Arg(3650)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SunTimesCommandJson)->Arg(1)->Arg(3650)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SunTimesCommandText)->Arg(1)->Arg(3650)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace azelo
