#pragma once

#include <optional>
#include <string_view>

#include "cli/cli_support.hpp"
#include "output/json_writer.hpp"
#include "solar/uv_model.hpp"

// The options of the UV index's ground and air, shared by `table` and `uv`:
// --altitude METRES, --surface NAME or --albedo A, --aerosol TAU. Those not given
// are the settings file's (the UV Index dialog's), as the window uses them.
namespace azelo::cli {

struct UvOptions {
  std::optional<double> altitudeM;
  std::optional<double> albedo;
  std::optional<double> aerosolTau;
  bool surfaceGiven = false, albedoGiven = false;
};

// Takes `name` and its value when it is one of the options above; false, reading
// nothing, for any other name. A value out of range is bad input naming the range;
// --surface and --albedo together are refused.
bool ReadUvOption(std::string_view name, OptionReader& reader, UvOptions& options);

// The value of --altitude, metres above sea level from 0 to 5000; otherwise bad input
// naming the range. The commands without UV conditions read the same option
// (cli/sun_model_options.hpp).
double ReadAltitudeValue(OptionReader& reader);

// The conditions: the options given over the start values.
UvConditions ResolveUvConditions(const UvOptions& options, const UvConditions& start);

// The JSON inputs naming the conditions: altitude_m, surface (its name, or null for
// an albedo that is none of the surfaces'), albedo, aerosol_tau550.
void WriteUvJsonInputs(JsonWriter& json, const UvConditions& conditions);

// The lines --help shows for these options.
extern const char* const kUvConditionsHelp;

}  // namespace azelo::cli
