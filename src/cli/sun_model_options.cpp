#include "cli/sun_model_options.hpp"

#include "cli/uv_options.hpp"
#include "common/ascii_case.hpp"
#include "common/number_text.hpp"

namespace azelo::cli {

namespace {

double ParseRangedReal(std::string_view option, std::string_view text, double low, double high,
                       std::string_view what) {
  const std::optional<double> value = ParseDecimalReal(text);
  if (!value || !(*value >= low && *value <= high)) {
    throw BadInput(std::string(option) + " needs " + std::string(what) + " from " +
                   FixedText(low, 0, 0) + " to " + FixedText(high, 0, 0) + ", not '" +
                   std::string(text) + "'");
  }
  return *value;
}

// Shortest text of a number to the millionth, without trailing zeros.
std::string ShortNumber(double value) {
  std::string text = FixedText(value, 0, 6);
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

}  // namespace

const char* const kSunModelOptionsHelp =
    "  --algorithm NAME   the sun's position: almanac (the window's formula, about\n"
    "                     0.02 deg, geometric, the default) or spa (NREL's Solar\n"
    "                     Position Algorithm, 0.0003 deg, topocentric and refracted)\n"
    "  --pressure HPA     with spa: air pressure for the refraction (1..1200, default\n"
    "                     the standard atmosphere's at the altitude)\n"
    "  --temperature C    with spa: air temperature (-90..60, default 15)\n"
    "  --delta-t SECONDS  with spa: TT - UT (default: the built-in table of observed\n"
    "                     values and its forecast, by date)\n";

bool ReadSunModelOption(std::string_view name, OptionReader& reader, SunModelOptions& options) {
  if (name == "--algorithm") {
    const std::string_view text = reader.value();
    options.algorithm = SunAlgorithmOfName(ToLowerAscii(text));  // in any case, as --format
    if (!options.algorithm) {
      throw BadInput("--algorithm needs almanac or spa, not '" + std::string(text) + "'");
    }
  } else if (name == "--altitude") {
    // The UV index's option (cli/uv_options.hpp), for the commands that have no UV
    // conditions.
    options.altitudeM = ReadAltitudeValue(reader);
  } else if (name == "--pressure") {
    options.pressureHpa =
        ParseRangedReal(name, reader.value(), kMinPressureHpa, kMaxPressureHpa, "hPa");
  } else if (name == "--temperature") {
    options.temperatureC = ParseRangedReal(name, reader.value(), kMinTemperatureC, kMaxTemperatureC,
                                           "degrees Celsius");
  } else if (name == "--delta-t") {
    options.deltaTSeconds =
        ParseRangedReal(name, reader.value(), kMinDeltaTSeconds, kMaxDeltaTSeconds, "seconds");
  } else {
    return false;
  }
  return true;
}

SunModel ResolveSunModel(const SunModelOptions& options, double siteHeightM) {
  SunModel model;
  model.algorithm = options.algorithm.value_or(SunAlgorithm::Almanac);
  if (model.algorithm != SunAlgorithm::Spa) {
    const std::pair<const char*, bool> siteOptions[] = {
        {"--altitude", options.altitudeM.has_value()},
        {"--pressure", options.pressureHpa.has_value()},
        {"--temperature", options.temperatureC.has_value()},
        {"--delta-t", options.deltaTSeconds.has_value()},
    };
    for (const auto& [option, given] : siteOptions) {
      if (given) {
        throw BadInput(std::string(option) +
                       " needs --algorithm spa: the window's formula has no height, air "
                       "or Delta T");
      }
    }
    return model;
  }
  model.heightM = options.altitudeM.value_or(siteHeightM);
  model.pressureHpa = options.pressureHpa;
  model.temperatureC = options.temperatureC;
  model.deltaTSeconds = options.deltaTSeconds;
  return model;
}

void WriteSunModelJsonInputs(JsonWriter& json, const SunModel& model, bool withAltitude) {
  json.key("algorithm").string(SunAlgorithmName(model.algorithm));
  if (model.algorithm != SunAlgorithm::Spa) return;
  if (withAltitude) json.key("altitude_m").numberText(ShortNumber(model.heightM));
  json.key("pressure_hpa").numberText(ShortNumber(model.pressureOrStandard()));
  json.key("temperature_c").numberText(ShortNumber(model.temperatureOrStandard()));
  json.key("delta_t_s");
  if (model.deltaTSeconds) {
    json.numberText(ShortNumber(*model.deltaTSeconds));
  } else {
    json.null();
  }
}

}  // namespace azelo::cli
