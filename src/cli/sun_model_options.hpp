#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_support.hpp"
#include "output/json_writer.hpp"
#include "solar/sun_model.hpp"

// The options that choose the formula of the sun's position and give the reference
// algorithm its site: --algorithm, --altitude, --pressure, --temperature, --delta-t.
// Shared by table, suntimes and uv. --altitude is the UV index's option
// (cli/uv_options.hpp) where a command has the UV conditions: the site's height is
// then theirs; here it is read only by the commands without them.
namespace azelo::cli {

struct SunModelOptions {
  std::optional<SunAlgorithm> algorithm;  // --algorithm almanac|spa
  std::optional<double> altitudeM;        // --altitude METRES
  std::optional<double> pressureHpa;      // --pressure HPA
  std::optional<double> temperatureC;     // --temperature C
  std::optional<double> deltaTSeconds;    // --delta-t SECONDS
};

// Takes `name` and its value when it is one of the options above; false, reading
// nothing, for any other name. A value that is not a number of the option's range,
// or an unknown algorithm, is bad input.
bool ReadSunModelOption(std::string_view name, OptionReader& reader, SunModelOptions& options);

// The model of the options: the window's formula unless --algorithm spa; the site's
// height is --altitude when read here, else siteHeightM (the UV conditions'). The
// site options belong to the reference algorithm: given with the window's formula
// they are bad input, as they would change nothing.
SunModel ResolveSunModel(const SunModelOptions& options, double siteHeightM = 0);

// The lines --help shows for these options.
extern const char* const kSunModelOptionsHelp;

// Writes the "inputs" members of the model: "algorithm" ("almanac" or "spa") and,
// for the reference algorithm, altitude_m (withAltitude: where the UV conditions
// do not name it already), pressure_hpa, temperature_c and delta_t_s (null: from
// the built-in table at each date).
void WriteSunModelJsonInputs(JsonWriter& json, const SunModel& model, bool withAltitude);

}  // namespace azelo::cli
