#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "output/json_writer.hpp"
#include "output/table_csv.hpp"
#include "output/table_json.hpp"
#include "solar/zone_rule.hpp"
#include "worksheet/table_columns.hpp"
#include "worksheet/table_request.hpp"
#include "zoneinfo/system_zone.hpp"

namespace azelo {
namespace {

// The CSV line of a row written field by field with the shared texts, the way the
// writer wrote its lines before it wrote straight into the characters.
std::string FieldByFieldCsv(const TableRow& row) {
  std::string out;
  bool first = true;
  for (const TableColumn& c : kTableColumns) {
    if (!first) out += ',';
    first = false;
    if (c.format == ColumnFormat::LocalTime) {
      AppendIsoLocalTime(out, row.utcSeconds, row.offsetSeconds);
    } else if (c.format == ColumnFormat::UtcTime) {
      AppendIsoUtcTime(out, row.utcSeconds);
    } else if (std::isfinite(c.value(row))) {
      AppendColumnNumber(out, c, c.value(row));
    }
  }
  return out + "\r\n";
}

// Rows of a named zone over its spring change (the offset text changes), days on
// both sides of midnight and of the new year, and rows with values the fast path
// hands to the exact expansion (a tie, a huge number) or does not have (NaN).
std::vector<TableRow> AwkwardRows() {
  static const std::unique_ptr<ZoneRule> zone = MakeNamedZone("America/Denver");
  TableInputs in;
  in.observer = {-105.0, 39.7, -7};
  in.zone = zone.get();
  in.firstDate = {3, 7, 2026};
  in.days = 3;
  in.hours = {0, 24, 37};
  in.ozoneDu = 300;
  static const RadianceTables radiance{};
  const TableRequest request = MakeTableRequest(in, radiance);
  std::vector<TableRow> rows;
  ForEachTableRow(request, true, [&](const TableRow& r) {
    rows.push_back(r);
    return true;
  });
  TableRow odd = rows.front();
  odd.utcSeconds = -1;  // 1969-12-31T23:59:59Z
  odd.offsetSeconds = 5 * 3600 + 45 * 60 + 30;
  odd.sun.Azimuth = 0.125;          // a tie at two decimals
  odd.sun.Elevation = -1e300;       // only the exact expansion writes it
  odd.radiance.UvaRadiance = 1e-5;  // four significant digits of a small value
  odd.airMass = std::numeric_limits<double>::quiet_NaN();
  odd.uvIndex = -0.004;  // rounds to "-0.00"
  rows.push_back(odd);
  return rows;
}

TEST(TableWriters, CsvLinesAreTheFieldByFieldBytes) {
  TableCsvWriter writer;
  std::string all;
  std::string expected;
  for (const TableRow& row : AwkwardRows()) {
    writer.appendRow(all, row);
    expected += FieldByFieldCsv(row);
  }
  EXPECT_EQ(all, expected);
}

TEST(TableWriters, JsonObjectsAreTheMemberByMemberBytes) {
  std::string fast, reference;
  JsonWriter fastJson(fast), referenceJson(reference);
  fastJson.beginArray(true);
  referenceJson.beginArray(true);
  TableJsonRowWriter writer;
  for (const TableRow& row : AwkwardRows()) {
    writer.appendObject(fastJson.valueText(), row);
    WriteTableJsonRow(referenceJson, row);
  }
  fastJson.endArray();
  referenceJson.endArray();
  EXPECT_EQ(fast, reference);
  EXPECT_NE(fast.find("\"air_mass\":null}"), std::string::npos);
}

}  // namespace
}  // namespace azelo
