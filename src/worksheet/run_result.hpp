#pragma once

#include <memory>
#include <string>
#include <vector>

#include "radiance/radiance_tables.hpp"
#include "solar/zone_rule.hpp"
#include "worksheet/table_request.hpp"
#include "worksheet/table_row.hpp"
#include "worksheet/table_rows.hpp"

// One Run as one value: what it computed (its request, with the zone and the
// radiance block it owns), the rows it put on the worksheet as numbers, and the
// texts of its parameter column. The worksheet's lines are its formatted view; the
// graphs, the graph titles and Export CSV read the numbers here, so later changes
// to the settings or to the loaded radiance block leave a Run's result as it was.
namespace azelo {

struct RunResult {
  // The Run's table; request.zone and request.radiance point into zone and
  // radiance below, which every copy of the result shares.
  TableRequest request;
  std::shared_ptr<const ZoneRule> zone;
  std::shared_ptr<const RadianceTables> radiance;
  // The settings' atmosphere name when the Run was made, which the graph titles
  // end with.
  std::string atmosphereName;
  // Field-8 texts of the Run's blocks (the date, the place, the atmosphere).
  ParameterTexts parameters;
  // Every result row the worksheet holds of this Run, in order; a Run stopped by
  // the worksheet's line limit keeps the rows that fitted.
  std::vector<TableRow> rows;
  bool complete = false;  // every row of the request fitted
};

// A Run's result before its rows: the request of the window's Run for settings
// after the position guards and the zone estimate (RunTableRequest, in the named
// zone of settings.ZoneName when one is set, else a fixed zone of
// settings.TimeZone), owning a copy of the radiance block and the zone, and the
// parameter texts of its first date.
RunResult StartRunResult(const Settings& settings, const RadianceTables& radiance);

}  // namespace azelo
