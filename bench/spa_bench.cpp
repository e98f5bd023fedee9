// The reference algorithm (solar/spa.hpp) at table speed, and the table writers
// against their floors.
//
// Aims: a year of one-minute SPA rows within 2x the window formula's CSV year
// (BM_YearAsCsvSpa against BM_YearAsCsv of table_stream_bench.cpp); one SPA position
// from the interpolated sun under 100 ns (BM_SpaPositionInterpolated: 94-97 ns, from
// 134-136 ns, once the cubics' coefficients were made per set of nodes, the hour angle
// reduced once before its sincos and the parallax's reciprocal taken from 1 / cos
// delta; docs/sun-position.md); writing a
// year's rows as CSV within 1.3x a plain writer of the same bytes
// (BM_YearCsvFormat against BM_YearCsvFloor), and as JSON within 1.3x the CSV
// (BM_YearJsonFormat against BM_YearCsvFormat).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/table_output.hpp"
#include "common/number_text.hpp"
#include "output/json_writer.hpp"
#include "output/table_csv.hpp"
#include "output/table_json.hpp"
#include "radiance/radiance_file.hpp"
#include "solar/calendar.hpp"
#include "solar/spa.hpp"
#include "solar/zone_rule.hpp"
#include "worksheet/table_request.hpp"
#include "worksheet/table_rows.hpp"

namespace azelo {
namespace {

const SpaSite kGolden{39.742476, -105.1786, 1830.14, 820, 11};
constexpr double kYear2026 = 2461041.5;  // 2026-01-01 0:00 UT

void BM_SpaPositionFull(benchmark::State& bench) {
  double jd = kYear2026;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(ComputeSpaPosition(jd, 69, kGolden));
    jd += 1.0 / 1440;
  }
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_SpaPositionFull);

// Minute after minute, as a table's rows: the geocentric sun from the nodes.
void BM_SpaPositionInterpolated(benchmark::State& bench) {
  const SpaObserverFrame frame(kGolden);
  SpaSunInterpolator sun;
  double jd = kYear2026;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(frame.position(sun.at(jd + 69.0 / 86400), jd));
    jd += 1.0 / 1440;
  }
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_SpaPositionInterpolated);

class NullBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  int overflow(int c) override { return traits_type::not_eof(c); }
};

// The year of table_stream_bench.cpp: 365 days of one-minute rows at -7 h.
struct Year {
  explicit Year(SunAlgorithm algorithm) {
    request.observer = {-106.78, 32.32, -7};
    request.firstDate = {1, 1, 2026};
    request.days = 365;
    request.zone = zone.get();
    request.hours = {0, 24, 1};
    request.atmosphereModel = 2;
    request.radiance = &radiance;
    request.ozoneDu = 300;
    request.sunModel.algorithm = algorithm;
    if (!LoadRadianceTables(AZELO_SOURCE_DIR "/data/AZELO.DTA", 2, radiance)) {
      request.atmosphereModel = 0;
    }
  }
  std::unique_ptr<ZoneRule> zone = MakeFixedZone(-7);
  RadianceTables radiance{};
  TableRequest request;
};

void BM_YearAsCsvSpa(benchmark::State& bench) {
  const Year year(SunAlgorithm::Spa);
  NullBuffer nothing;
  std::ostream sink(&nothing);
  for (auto _ : bench) {
    if (!cli::WriteTable(
            year.request, cli::OutputFormat::Csv, [](JsonWriter&) {}, sink)) {
      bench.SkipWithError("write failed");
    }
  }
  bench.SetItemsProcessed(bench.iterations() * 365 * 1441);
}
BENCHMARK(BM_YearAsCsvSpa)->Unit(benchmark::kMillisecond);

// The same year's rows, computed once: the writers alone.
const std::vector<TableRow>& YearRows() {
  static const std::vector<TableRow> rows = [] {
    const Year year(SunAlgorithm::Almanac);
    std::vector<TableRow> out;
    ForEachTableRow(year.request, true, [&](const TableRow& r) {
      out.push_back(r);
      return true;
    });
    return out;
  }();
  return rows;
}

// Flushes as the command line does: the text goes out in pieces of about 64 KiB.
constexpr std::size_t kPiece = 1 << 16;

std::size_t CsvBytes(const std::vector<TableRow>& rows) {
  TableCsvWriter writer;
  std::string text;
  std::size_t bytes = 0;
  for (const TableRow& r : rows) {
    writer.appendRow(text, r);
    if (text.size() >= kPiece) {
      bytes += text.size();
      text.clear();
    }
  }
  return bytes + text.size();
}

void BM_YearCsvFormat(benchmark::State& bench) {
  const std::vector<TableRow>& rows = YearRows();
  for (auto _ : bench) benchmark::DoNotOptimize(CsvBytes(rows));
  bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(rows.size()));
}
BENCHMARK(BM_YearCsvFormat)->Unit(benchmark::kMillisecond);

void BM_YearJsonFormat(benchmark::State& bench) {
  const std::vector<TableRow>& rows = YearRows();
  for (auto _ : bench) {
    std::string text;
    JsonWriter json(text);
    json.beginArray(true);
    TableJsonRowWriter writer;
    std::size_t bytes = 0;
    for (const TableRow& r : rows) {
      writer.appendObject(json.valueText(), r);
      if (text.size() >= kPiece) {
        bytes += text.size();
        text.clear();
      }
    }
    benchmark::DoNotOptimize(bytes + text.size());
  }
  bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(rows.size()));
}
BENCHMARK(BM_YearJsonFormat)->Unit(benchmark::kMillisecond);

// The same JSON member by member through JsonWriter (WriteTableJsonRow, the form the
// command wrote before TableJsonRowWriter): each key escaped, each time rebuilt.
void BM_YearJsonMemberByMember(benchmark::State& bench) {
  const std::vector<TableRow>& rows = YearRows();
  for (auto _ : bench) {
    std::string text;
    JsonWriter json(text);
    json.beginArray(true);
    std::size_t bytes = 0;
    for (const TableRow& r : rows) {
      WriteTableJsonRow(json, r);
      if (text.size() >= kPiece) {
        bytes += text.size();
        text.clear();
      }
    }
    benchmark::DoNotOptimize(bytes + text.size());
  }
  bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(rows.size()));
}
BENCHMARK(BM_YearJsonMemberByMember)->Unit(benchmark::kMillisecond);

// The floor: a plain writer of the same bytes for the columns as they stand (local
// and universal time, azimuth, elevation, three radiances, UV index, declination,
// equation of time, air mass), with nothing generic left: one character buffer, a
// two-digit table, the date texts kept per day and the offset text per offset,
// the numbers by FixedText's fast path.
class FloorCsv {
 public:
  char* row(char* p, const TableRow& r) {
    p = dateTime(p, localDay_, localDate_, r.utcSeconds + r.offsetSeconds);
    if (r.offsetSeconds != offset_) {
      std::string t;
      AppendUtcOffset(t, r.offsetSeconds);
      offsetSize_ = t.copy(offsetText_, sizeof offsetText_);
      offset_ = r.offsetSeconds;
    }
    std::memcpy(p, offsetText_, offsetSize_);
    p += offsetSize_;
    *p++ = ',';
    p = dateTime(p, utcDay_, utcDate_, r.utcSeconds);
    *p++ = 'Z';
    p = number(p, r.sun.Azimuth, 2);
    p = number(p, r.sun.Elevation, 2);
    p = radiance(p, r.radiance.VisibleRadiance * kRadianceDisplayFactor);
    p = radiance(p, r.radiance.UvaRadiance * kRadianceDisplayFactor);
    p = radiance(p, r.radiance.UvbRadiance * kRadianceDisplayFactor);
    p = number(p, r.uvIndex, 2);
    p = number(p, r.declinationDeg, 3);
    p = number(p, r.equationOfTimeMin, 2);
    p = number(p, r.airMass, 3);
    *p++ = '\r';
    *p++ = '\n';
    return p;
  }

 private:
  static char* two(char* p, long long v) {
    static constexpr char kTwo[] =
        "0001020304050607080910111213141516171819202122232425262728293031323334353637383940"
        "4142434445464748495051525354555657585960616263646566676869707172737475767778798081"
        "8283848586878889909192939495969798 99";
    p[0] = kTwo[2 * v];
    p[1] = kTwo[2 * v + 1];
    return p + 2;
  }
  static char* dateTime(char* p, long long& day, char* date, long long seconds) {
    const long long d = FloorDiv(seconds, kSecondsPerDay);
    if (d != day) {
      std::string t;
      AppendIsoDate(t, DateOfDays(d));
      t += 'T';
      t.copy(date, 11);
      day = d;
    }
    std::memcpy(p, date, 11);
    p += 11;
    const long long s = seconds - d * kSecondsPerDay;
    p = two(p, s / 3600);
    *p++ = ':';
    p = two(p, s / 60 % 60);
    *p++ = ':';
    return two(p, s % 60);
  }
  static char* number(char* p, double v, int decimals) {
    *p++ = ',';
    if (!std::isfinite(v)) return p;
    char* end = FixedTextFast(p, v, decimals);
    if (end) return end;
    const std::string t = FixedText(v, 0, decimals);
    return static_cast<char*>(std::memcpy(p, t.data(), t.size())) + t.size();
  }
  static char* radiance(char* p, double v) {
    if (v == 0) {
      *p++ = ',';
      *p++ = '0';
      return p;
    }
    int decimals = 0;
    for (double limit = 999.95; std::fabs(v) < limit && decimals < 16; limit /= 10) ++decimals;
    return number(p, v, decimals);
  }
  long long localDay_ = -(1LL << 62), utcDay_ = -(1LL << 62);
  char localDate_[11] = {}, utcDate_[11] = {};
  long long offset_ = 1LL << 62;
  char offsetText_[10] = {};
  std::size_t offsetSize_ = 0;
};

std::size_t FloorBytes(const std::vector<TableRow>& rows, std::string* keep = nullptr) {
  FloorCsv floor;
  std::vector<char> buffer(kPiece + 4096);
  char* p = buffer.data();
  std::size_t bytes = 0;
  for (const TableRow& r : rows) {
    p = floor.row(p, r);
    if (static_cast<std::size_t>(p - buffer.data()) >= kPiece) {
      if (keep) keep->append(buffer.data(), p);
      bytes += static_cast<std::size_t>(p - buffer.data());
      p = buffer.data();
    }
  }
  if (keep) keep->append(buffer.data(), p);
  return bytes + static_cast<std::size_t>(p - buffer.data());
}

void BM_YearCsvFloor(benchmark::State& bench) {
  const std::vector<TableRow>& rows = YearRows();
  {
    // The floor must write the writer's bytes, or it is no floor.
    std::string floor, ours;
    FloorBytes(rows, &floor);
    TableCsvWriter writer;
    for (const TableRow& r : rows) writer.appendRow(ours, r);
    if (floor != ours) bench.SkipWithError("the floor's bytes differ from the writer's");
  }
  for (auto _ : bench) benchmark::DoNotOptimize(FloorBytes(rows));
  bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(rows.size()));
}
BENCHMARK(BM_YearCsvFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace azelo
