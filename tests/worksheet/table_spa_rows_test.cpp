#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "solar/spa.hpp"
#include "solar/sun_model.hpp"
#include "solar/zone_rule.hpp"
#include "worksheet/table_request.hpp"

namespace azelo {
namespace {

// The table's rows by the reference algorithm, from the interpolated geocentric
// sun, against the full algorithm at each row's instant.
TEST(TableSpaRows, AgreeWithTheFullAlgorithmAtEveryRow) {
  const std::unique_ptr<ZoneRule> zone = MakeFixedZone(-7);
  TableInputs in;
  in.observer = {-105.1786, 39.742476, -7};
  in.zone = zone.get();
  in.firstDate = {10, 17, 2003};
  in.days = 3;
  in.hours = {0, 24, 7};
  in.sunModel.algorithm = SunAlgorithm::Spa;
  in.sunModel.heightM = 1830.14;
  in.sunModel.pressureHpa = 820;
  in.sunModel.temperatureC = 11;
  const RadianceTables radiance{};
  const TableRequest request = MakeTableRequest(in, radiance);
  const SpaSite site = SpaSiteOf(in.sunModel, 39.742476, -105.1786);
  int rows = 0;
  ForEachTableRow(request, true, [&](const TableRow& row) {
    const double jd = JulianDayOfUnixSeconds(static_cast<double>(row.utcSeconds));
    const SpaPosition p = ComputeSpaPosition(jd, DeltaTOnDate(in.sunModel, row.date), site);
    EXPECT_NEAR(row.sun.Elevation, p.elevationDeg, 1e-8) << row.utcSeconds;
    EXPECT_NEAR(row.sun.Azimuth, p.azimuthDeg, 1e-8) << row.utcSeconds;
    ++rows;
    return true;
  });
  EXPECT_GT(rows, 600);  // three days of 7-minute rows
}

TEST(TableSpaRows, DeltaTIsTheModelsOrTheTablesByDate) {
  SunModel model;
  EXPECT_NEAR(DeltaTOnDate(model, {1, 1, 2000}), 63.83, 0.01);
  model.deltaTSeconds = 67;
  EXPECT_EQ(DeltaTOnDate(model, {1, 1, 2000}), 67);
  // The standard atmosphere's pressure at the height when none is given.
  model.heightM = 1000;
  EXPECT_NEAR(model.pressureOrStandard(), 898.75, 0.01);
  EXPECT_EQ(model.temperatureOrStandard(), 15);
}

}  // namespace
}  // namespace azelo
