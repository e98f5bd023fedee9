#include "worksheet/run_result.hpp"

namespace azelo {

RunResult StartRunResult(const Settings& settings, const RadianceTables& radiance) {
  RunResult result;
  result.zone = MakeFixedZone(settings.TimeZone);
  result.radiance = std::make_shared<const RadianceTables>(radiance);
  result.request = RunTableRequest(settings, *result.radiance, *result.zone);
  result.atmosphereName = settings.AtmosphereName;
  result.parameters = DayParameterTexts(result.request, result.request.firstDate);
  return result;
}

}  // namespace azelo
