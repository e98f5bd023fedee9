// A year of one-minute rows from `azelo table` (--days 365 --start 0 --stop 24
// --step 1: 365 x 1441 rows), written as CSV or text to a sink that drops
// everything, against computing the same rows without formatting them. The stream
// keeps nothing per row, so memory does not grow with the rows.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <string>

#include "cli/table_output.hpp"
#include "common/number_text.hpp"
#include "radiance/radiance_file.hpp"
#include "solar/zone_rule.hpp"
#include "worksheet/table_request.hpp"
#include "worksheet/table_rows.hpp"
#include "zoneinfo/system_zone.hpp"

namespace azelo::cli {
namespace {

// Takes every character and keeps none.
class NullBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  int overflow(int c) override { return traits_type::not_eof(c); }
};

struct YearRequest {
  // A fixed zone (-7 h), or a named zone with its clock changes.
  explicit YearRequest(const char* zoneName = nullptr) {
    if (zoneName) zone = MakeNamedZone(zoneName);
    request.observer = {-106.78, 32.32, -7};
    request.longitudeHemisphere.assign(1, 'W');
    request.latitudeHemisphere.assign(1, 'N');
    request.firstDate = {1, 1, 2026};
    request.days = 365;
    request.zone = zone.get();
    request.hours = {0, 24, 1};
    request.atmosphereModel = 2;
    request.radiance = &radiance;
    if (!LoadRadianceTables(AZELO_SOURCE_DIR "/data/AZELO.DTA", 2, radiance)) {
      request.atmosphereModel = 0;
    }
  }
  std::unique_ptr<ZoneRule> zone = MakeFixedZone(-7);
  RadianceTables radiance{};
  TableRequest request;
};

std::int64_t RowsPerYear(const TableRequest& r) {
  return static_cast<std::int64_t>(r.days) *
         TableRowCount(r.hours.startHour, r.hours.stopHour, r.hours.incrementMinutes);
}

// range(0) 1: today's formula a day at a time (the default); 0: row by row.
void BM_YearComputeOnly(benchmark::State& bench) {
  YearRequest year;
  year.request.almanacBlocks = bench.range(0) != 0;
  for (auto _ : bench) {
    double sum = 0;
    for (int d = 0; d < year.request.days; ++d) {
      const TableDayRows rows(year.request, AddDays(year.request.firstDate, d));
      for (int i = 1; i <= rows.count(); ++i) {
        const TableRow row = rows.row(i);
        sum += row.sun.Azimuth + row.radiance.UvbRadiance + static_cast<double>(row.utcSeconds);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  bench.SetItemsProcessed(bench.iterations() * RowsPerYear(year.request));
}
BENCHMARK(BM_YearComputeOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void YearWritten(benchmark::State& bench, OutputFormat format) {
  const YearRequest year;
  NullBuffer nothing;
  std::ostream sink(&nothing);
  for (auto _ : bench) {
    if (!WriteTable(
            year.request, format, [](JsonWriter&) {}, sink)) {
      bench.SkipWithError("write failed");
    }
  }
  bench.SetItemsProcessed(bench.iterations() * RowsPerYear(year.request));
}

void BM_YearAsCsv(benchmark::State& bench) { YearWritten(bench, OutputFormat::Csv); }
BENCHMARK(BM_YearAsCsv)->Unit(benchmark::kMillisecond);

// The same year in America/Denver, the fixed zone's place with its clock changes:
// aim within 1.1 x BM_YearAsCsv.
void BM_YearAsCsvNamedZone(benchmark::State& bench) {
  const YearRequest year("America/Denver");
  NullBuffer nothing;
  std::ostream sink(&nothing);
  for (auto _ : bench) {
    if (!WriteTable(
            year.request, OutputFormat::Csv, [](JsonWriter&) {}, sink)) {
      bench.SkipWithError("write failed");
    }
  }
  bench.SetItemsProcessed(bench.iterations() * RowsPerYear(year.request));
}
BENCHMARK(BM_YearAsCsvNamedZone)->Unit(benchmark::kMillisecond);

void BM_YearAsText(benchmark::State& bench) { YearWritten(bench, OutputFormat::Text); }
BENCHMARK(BM_YearAsText)->Unit(benchmark::kMillisecond);

// The worksheet fields of 101 rows: the exact expansion of FixedText for every
// field against the lean AppendFixedText that the Run uses.
std::vector<TableRow> HundredAndOneRows() {
  const YearRequest year;
  const TableDayRows rows(year.request, year.request.firstDate);
  std::vector<TableRow> out;
  for (int i = 1; i <= 101; ++i) out.push_back(rows.row(i * 10));
  return out;
}

void BM_RowFieldsWithFixedText(benchmark::State& bench) {
  const std::vector<TableRow> rows = HundredAndOneRows();
  std::string out;
  for (auto _ : bench) {
    out.clear();
    for (const TableRow& r : rows) {
      out += FixedText(r.localClock, 7, 0);
      out += FixedText(WrapClock(r.globalClock), 7, 0);
      out += FixedText(r.sun.Azimuth, 7, 0);
      out += FixedText(r.sun.Elevation, 7, 0);
      out += FixedText(r.radiance.VisibleRadiance * kRadianceDisplayFactor, 7, 0);
      out += FixedText(r.radiance.UvaRadiance * kRadianceDisplayFactor, 7, 1);
      out += FixedText(r.radiance.UvbRadiance * kRadianceDisplayFactor, 7, 3);
    }
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_RowFieldsWithFixedText)->Unit(benchmark::kMicrosecond);

void BM_RowFieldsLean(benchmark::State& bench) {
  const std::vector<TableRow> rows = HundredAndOneRows();
  std::string out;
  for (auto _ : bench) {
    out.clear();
    for (const TableRow& r : rows) AppendRowFields(out, r);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_RowFieldsLean)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace azelo::cli
