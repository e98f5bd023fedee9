#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "place_index_cache.hpp"
#include "places/place_lookup.hpp"
#include "places_geonames/geonames_place_index.hpp"

namespace azelo {
namespace {

// One query as --place and each keystroke of Find Place run it: matching, narrowing
// and ranking over the whole list. A full name, a narrowed one, one without its
// comma, a name with many word matches, and one letter, the widest query a user
// types (thousands of matches). The goal is well under the 2 ms of a keystroke.
const char* const kQueries[] = {"Tromso", "Portland, Maine", "Portland ME", "san", "b"};

void BM_FindPlaces(benchmark::State& state) {
  const std::unique_ptr<PlaceIndex> index = bench::SharedPlaceIndexCache().open();
  const char* query = kQueries[state.range(0)];
  state.SetLabel(query);
  for (auto _ : state) benchmark::DoNotOptimize(index->find(query));
}
BENCHMARK(BM_FindPlaces)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Reading every city from libgeonames, every translation and the zone table, and
// folding and sorting the names: what the first use after a change of the data
// pays once.
void BM_MakePlaceIndex(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MakeGeonamesPlaceIndex(GeonamesSources::System()));
}
BENCHMARK(BM_MakePlaceIndex)->Unit(benchmark::kMillisecond);

// What a command with --place, or the first Find Place, pays at every later start:
// the sources' stamp and the cache file mapped and checked.
void BM_OpenCachedPlaceIndex(benchmark::State& state) {
  bench::PlaceIndexCache& cache = bench::SharedPlaceIndexCache();
  cache.open();  // the file, as an earlier start left it
  for (auto _ : state) benchmark::DoNotOptimize(cache.open());
}
BENCHMARK(BM_OpenCachedPlaceIndex)->Unit(benchmark::kMillisecond);

// The place nearest a typed position, as a command without a zone looks it up.
void BM_NearestPlace(benchmark::State& state) {
  const std::unique_ptr<PlaceIndex> index = bench::SharedPlaceIndexCache().open();
  for (auto _ : state) benchmark::DoNotOptimize(index->nearest(39.9, 116.4, 300));
}
BENCHMARK(BM_NearestPlace)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace azelo
