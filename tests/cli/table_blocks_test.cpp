// Today's formula computed a day at a time (four rows at once through the vector
// maths where the processor has AVX2) against the scalar formula row by row: the
// bytes the writers produce must be the same, for a whole year of one-minute rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cli/table_output.hpp"
#include "radiance/radiance_file.hpp"
#include "solar/calendar.hpp"
#include "solar/solar_position_block.hpp"
#include "solar/time_conversions.hpp"
#include "solar/zone_rule.hpp"
#include "worksheet/table_request.hpp"
#include "worksheet/table_rows.hpp"
#include "zoneinfo/system_zone.hpp"

namespace azelo::cli {
namespace {

struct Site {
  const char* name;
  double latitudeDeg, longitudeDeg;  // east and north positive
  double zoneHours;                  // a fixed zone, unless zoneName is given
  const char* zoneName;
  int atmosphereModel;  // 0: no radiance
};

// North and south, the poles' summers and winters, the tropics where the sun
// passes the zenith, both sides of Greenwich, fixed and named zones.
const Site kSites[] = {
    {"Berlin", 52.52, 13.40, 1, "Europe/Berlin", 2},
    {"CapeTown", -33.92, 18.42, 2, nullptr, 2},
    {"Longyearbyen", 78.22, 15.65, 1, nullptr, 5},
    {"McMurdo", -77.85, 166.67, 12, nullptr, 4},
    {"Quito", -0.18, -78.47, -5, nullptr, 1},
    {"Honolulu", 21.31, -157.86, -10, nullptr, 1},
    {"LasCruces", 32.32, -106.78, -7, "America/Denver", 0},
};

class TableBlocks : public testing::TestWithParam<std::tuple<Site, OutputFormat>> {
 protected:
  void SetUp() override {
    const Site& s = std::get<0>(GetParam());
    zone_ = s.zoneName ? MakeNamedZone(s.zoneName) : MakeFixedZone(s.zoneHours);
    ASSERT_TRUE(zone_);
    request_.observer = {s.longitudeDeg, s.latitudeDeg, s.zoneHours};
    request_.longitudeHemisphere = s.longitudeDeg < 0 ? "W" : "E";
    request_.latitudeHemisphere = s.latitudeDeg < 0 ? "S" : "N";
    request_.zone = zone_.get();
    request_.hours = {0, 24, 1};
    request_.atmosphereModel = s.atmosphereModel;
    request_.radiance = &radiance_;
    request_.ozoneDu = s.atmosphereModel == 0 ? 0 : 300;
    if (s.atmosphereModel != 0) {
      ASSERT_TRUE(
          LoadRadianceTables(AZELO_SOURCE_DIR "/data/AZELO.DTA", s.atmosphereModel, radiance_));
    }
  }

  std::string Written(const TableRequest& request, OutputFormat format) const {
    std::ostringstream out;
    EXPECT_TRUE(WriteTable(
        request, format, [](JsonWriter&) {}, out));
    return out.str();
  }

  std::unique_ptr<ZoneRule> zone_;
  RadianceTables radiance_{};
  TableRequest request_;
};

// Every byte of CSV, JSON and the text format (the saved worksheet), a month at a
// time over 2026, the day's rows in blocks and row by row.
TEST_P(TableBlocks, WriteTheScalarFormulasBytesForAYearOfMinutes) {
  for (int month = 1; month <= 12; ++month) {
    TableRequest blocks = request_;
    blocks.firstDate = {month, 1, 2026};
    const CalendarDay next =
        month == 12 ? CalendarDay{1, 1, 2027} : CalendarDay{month + 1, 1, 2026};
    blocks.days = static_cast<int>(DaysSinceEpoch(next) - DaysSinceEpoch(blocks.firstDate));
    EXPECT_EQ(TableDayRows(blocks, blocks.firstDate).vectorSuns(), AlmanacSunsVectorised());
    TableRequest scalar = blocks;
    scalar.almanacBlocks = false;
    {
      const OutputFormat format = std::get<1>(GetParam());
      const std::string expected = Written(scalar, format);
      const std::string actual = Written(blocks, format);
      ASSERT_EQ(actual.size(), expected.size()) << "month " << month;
      const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin());
      ASSERT_TRUE(a == actual.end())
          << "month " << month << ": " << std::string(std::max(actual.begin(), a - 80), a + 40)
          << "\n expected " << std::string(std::max(expected.begin(), e - 80), e + 40);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sites, TableBlocks,
                         testing::Combine(testing::ValuesIn(kSites),
                                          testing::Values(OutputFormat::Csv, OutputFormat::Text,
                                                          OutputFormat::Json)),
                         [](const testing::TestParamInfo<std::tuple<Site, OutputFormat>>& info) {
                           const OutputFormat f = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).name) +
                                  (f == OutputFormat::Csv    ? "Csv"
                                   : f == OutputFormat::Text ? "Text"
                                                             : "Json");
                         });

// The vector rows not marked uncertain stay within kAlmanacBlockBound of the scalar
// formula (the margin of RowNearTextChange rests on it), over the same year.
class AlmanacBlocks : public testing::TestWithParam<Site> {};

TEST_P(AlmanacBlocks, VectorRowsStayWithinTheirBound) {
  if (!AlmanacSunsVectorised()) GTEST_SKIP() << "no AVX2: every row is the scalar formula's";
  std::vector<double> n, u;
  const double start = J2000DayStart(2026, 1, 1);
  for (int day = 0; day < 365; ++day) {
    for (int minute = 0; minute < 1440; ++minute) {
      n.push_back(start + day + minute / 1440.0);
      u.push_back(minute / 60.0);
    }
  }
  const Site& s = GetParam();
  std::vector<AlmanacSun> suns(n.size());
  ComputeAlmanacSuns(n.data(), u.data(), n.size(), s.longitudeDeg, s.latitudeDeg, suns.data());
  double worst = 0;
  std::size_t uncertain = 0;
  for (std::size_t i = 0; i < n.size(); ++i) {
    if (suns[i].uncertain) {
      ++uncertain;
      continue;
    }
    const AlmanacSun e = ComputeAlmanacSun(n[i], u[i], s.longitudeDeg, s.latitudeDeg);
    for (const double d : {suns[i].azimuthDeg - e.azimuthDeg, suns[i].elevationDeg - e.elevationDeg,
                           suns[i].declinationDeg - e.declinationDeg,
                           suns[i].equationOfTimeMin - e.equationOfTimeMin}) {
      worst = std::max(worst, std::fabs(d));
    }
  }
  EXPECT_LT(worst, kAlmanacBlockBound);
  // The guard leaves almost every row to the vector path.
  EXPECT_LT(uncertain, n.size() / 100);
}

INSTANTIATE_TEST_SUITE_P(Sites, AlmanacBlocks, testing::ValuesIn(kSites),
                         [](const testing::TestParamInfo<Site>& info) { return info.param.name; });

}  // namespace
}  // namespace azelo::cli
