#include "solar/sun_model.hpp"

#include "solar/delta_t.hpp"

namespace azelo {

std::string_view SunAlgorithmName(SunAlgorithm algorithm) {
  return algorithm == SunAlgorithm::Spa ? "spa" : "almanac";
}

std::optional<SunAlgorithm> SunAlgorithmOfName(std::string_view name) {
  if (name == "almanac") return SunAlgorithm::Almanac;
  if (name == "spa") return SunAlgorithm::Spa;
  return std::nullopt;
}

double SunModel::pressureOrStandard() const {
  return pressureHpa ? *pressureHpa : StandardPressureAtHeight(heightM);
}

double SunModel::temperatureOrStandard() const {
  return temperatureC ? *temperatureC : kStandardTemperatureC;
}

SpaSite SpaSiteOf(const SunModel& model, double latitudeDeg, double longitudeDeg) {
  return {latitudeDeg, longitudeDeg, model.heightM, model.pressureOrStandard(),
          model.temperatureOrStandard()};
}

double DeltaTOnDate(const SunModel& model, const CalendarDay& date) {
  if (model.deltaTSeconds) return *model.deltaTSeconds;
  const double noon = kUnixEpochJulianDay + static_cast<double>(DaysSinceEpoch(date)) + 0.5;
  return DeltaTSeconds(DecimalYearOfJulianDay(noon));
}

}  // namespace azelo
