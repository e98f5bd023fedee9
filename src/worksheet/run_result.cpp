#include "worksheet/run_result.hpp"

#include "settings/date_zone.hpp"
#include "zoneinfo/system_zone.hpp"

namespace azelo {

RunResult StartRunResult(const Settings& settings, const RadianceTables& radiance) {
  RunResult result;
  // A named zone (the Date and Zone dialog) makes the rows instants of its civil
  // time; the dialog and the settings file take only names the database has, so
  // the fixed zone stands in only for a zone file removed since.
  std::unique_ptr<ZoneRule> named;
  if (HasNamedZone(settings)) named = MakeNamedZone(settings.ZoneName);
  result.zone = named ? std::move(named) : MakeFixedZone(settings.TimeZone);
  result.radiance = std::make_shared<const RadianceTables>(radiance);
  result.request = RunTableRequest(settings, *result.radiance, *result.zone);
  result.atmosphereName = settings.AtmosphereName;
  result.parameters = DayParameterTexts(result.request, result.request.firstDate);
  return result;
}

}  // namespace azelo
