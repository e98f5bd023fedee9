#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>

#include "app_state.hpp"
#include "common/prompter.hpp"
#include "radiance/radiance_eval.hpp"
#include "worksheet/reset.hpp"
#include "worksheet/run_table.hpp"

namespace azelo {
namespace {

class SilentPrompter : public Prompter {
 public:
  Answer ask(const Message&) override { return Answer::Ok; }
};

// A complete data file of five blocks in a temporary directory, made once and
// removed at exit.
class BenchDataFile {
 public:
  BenchDataFile() {
    std::string dir = (std::filesystem::temp_directory_path() / "azelo-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) return;
    dir_ = dir;
    std::string text;
    char buffer[32];
    auto number = [&](double x) {
      auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
      return std::string(buffer, end);
    };
    for (int k = 1; k <= 5; ++k) {
      for (double z : ZenithNodes) {
        text += number(0.05 * k * (95 - z) / 95) + " " + number(0.004 * (95 - z) / 95) + " " +
                number(0.00002 * (95 - z) / 95) + "\r\n";
      }
    }
    path_ = (dir_ / "AZELO.DTA").string();
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~BenchDataFile() {
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::filesystem::path dir_;
  std::string path_;
};

const std::string& DataFile() {
  static const BenchDataFile file;
  return file.path();
}

// 0 to 25 hours at 15 minutes: 101 rows, the most the time dialog allows.
AppState HundredAndOneRows() {
  AppState state;
  state.DataFilePath = DataFile();
  state.settings.StartHour = 0;
  state.settings.StopHour = 25;
  state.settings.Increment = 15;
  return state;
}

void BM_WholeRun(benchmark::State& bench) {
  AppState state = HundredAndOneRows();
  SilentPrompter window;
  for (auto _ : bench) {
    ResetWorksheet(state);
    BuildRunTable(state, window);
    benchmark::DoNotOptimize(state.lines.size());
  }
  if (!state.RunComplete || state.settings.AtmosphereModel == 0) bench.SkipWithError("run failed");
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMicrosecond);

void BM_TableWithoutFileRead(benchmark::State& bench) {
  AppState state = HundredAndOneRows();
  SilentPrompter window;
  LoadRunRadiance(state, window);
  for (auto _ : bench) {
    ResetWorksheet(state);
    ComputeRunTable(state, window);
    benchmark::DoNotOptimize(state.lines.size());
  }
  if (!state.RunComplete) bench.SkipWithError("run failed");
}
BENCHMARK(BM_TableWithoutFileRead)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace azelo
