// Find Place in the window: its first open (the place index opened from its cache
// file, the dialog made and shown and painted once) and a keystroke (the search,
// the list refilled, its columns sized and painted). Goals: 15 ms and 2 ms.
// Runs on Qt's offscreen platform unless another is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <cstdlib>
#include <memory>
#include <string>

#include "place_index_cache.hpp"
#include "state/app_state.hpp"
#include "ui/platform/qt_prompter.hpp"
#include "ui/settings/find_place_dialog.hpp"

namespace azelo {
namespace {

const PrompterFactory kNoPrompts = [](QWidget*) -> std::unique_ptr<Prompter> { return nullptr; };

void BM_FindPlaceFirstOpen(benchmark::State& state) {
  bench::PlaceIndexCache& cache = bench::SharedPlaceIndexCache();
  cache.open();  // the cache file, as an earlier start left it
  AppState app;
  for (auto _ : state) {
    const std::unique_ptr<PlaceIndex> index = cache.open();
    FindPlaceDialog dialog(nullptr, app.settings, "unused.ini", kNoPrompts, *index);
    dialog.show();
    QApplication::processEvents();
    dialog.close();
  }
}
BENCHMARK(BM_FindPlaceFirstOpen)->Unit(benchmark::kMillisecond);

// One keystroke: the next letter of a name typed from its start, and one letter
// alone, the widest list.
void BM_FindPlaceKeystroke(benchmark::State& state) {
  bench::PlaceIndexCache& cache = bench::SharedPlaceIndexCache();
  const std::unique_ptr<PlaceIndex> index = cache.open();
  AppState app;
  FindPlaceDialog dialog(nullptr, app.settings, "unused.ini", kNoPrompts, *index);
  dialog.show();
  QApplication::processEvents();
  const QString name = state.range(0) == 0 ? QStringLiteral("Springfield") : QStringLiteral("b");
  state.SetLabel(state.range(0) == 0 ? "Springfield, letter by letter" : "b and back");
  qsizetype typed = 0;
  for (auto _ : state) {
    // The name letter by letter, then again from its first; "b", cleared, "b" again.
    typed = typed % (name.size() + 1) + 1;
    dialog.searchBox()->setText(name.left(typed <= name.size() ? typed : 0));
    QApplication::processEvents();
  }
}
BENCHMARK(BM_FindPlaceKeystroke)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace azelo

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
