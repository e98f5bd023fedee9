#include <benchmark/benchmark.h>

#include <charconv>
#include <string>

#include "radiance/radiance_eval.hpp"
#include "radiance/radiance_file.hpp"
#include "support/temp_folder.hpp"

namespace {

using azelo::RadianceTables;

std::string realText(double v) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}

// Evaluations across the whole sky in 0.1-degree steps, as a Run sweeps the day.
void BM_EvaluateRadiance(benchmark::State& state) {
  RadianceTables tables{};
  for (int j = 0; j < azelo::kZenithRowCount; ++j) tables[j] = {1e-2 / (j + 1), 1e-3, 1e-5 * j};
  double zenithDeg = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(azelo::EvaluateRadiance(zenithDeg, 2, tables));
    zenithDeg = zenithDeg >= 90 ? 0 : zenithDeg + 0.1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateRadiance);

// One load of a complete 70-line file, reading all five blocks as the start-up
// check does.
void BM_LoadRadianceTables(benchmark::State& state) {
  const azelo::testing::TempFolder folder;
  const std::string path = folder / "AZELO.DTA";
  std::string text;
  for (int n = 1; n <= 70; ++n) {
    for (double v : {1.25e-2 / n, 3.5e-3 / n, 1e-5 * n}) text += realText(v) + "  ";
    text += "\r\n";
  }
  azelo::testing::WriteBytes(path, text);
  RadianceTables tables{};
  for (auto _ : state) {
    if (!azelo::LoadRadianceTables(path, 5, tables)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(tables);
  }
}
BENCHMARK(BM_LoadRadianceTables);

}  // namespace
