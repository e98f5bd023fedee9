#include <benchmark/benchmark.h>

#include <memory>

#include "places/place_lookup.hpp"
#include "places_geonames/geonames_place_index.hpp"

namespace azelo {
namespace {

// One query as --place and each keystroke of Find Place run it: matching, narrowing
// and ranking over the whole list. A full name, a narrowed one, a name with many
// word matches, and one letter, the widest query a user types (thousands of
// matches). The goal is 5 ms a query.
const char* const kQueries[] = {"Tromso", "Portland, Maine", "san", "b"};

void BM_FindPlaces(benchmark::State& state) {
  const std::unique_ptr<PlaceIndex> index = MakeGeonamesPlaceIndex();
  const char* query = kQueries[state.range(0)];
  state.SetLabel(query);
  for (auto _ : state) benchmark::DoNotOptimize(index->find(query));
}
BENCHMARK(BM_FindPlaces)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Reading the 24,000 cities from libgeonames and folding their names: what a
// command with --place, or opening Find Place, pays once.
void BM_MakePlaceIndex(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MakeGeonamesPlaceIndex());
}
BENCHMARK(BM_MakePlaceIndex)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace azelo
