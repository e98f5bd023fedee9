#include "cli/uv_options.hpp"

#include <optional>
#include <string>

#include "cli/place_options.hpp"
#include "common/ascii_case.hpp"
#include "settings/uv_conditions.hpp"

namespace azelo::cli {

const char* const kUvConditionsHelp =
    "  --altitude METRES  the ground's height above sea level, 0..5000 (default: the\n"
    "                     UV Index dialog's, 0)\n"
    "  --surface NAME     the ground: grass (UV albedo 0.03), soil (0.05), sand\n"
    "                     (0.15), water (0.10), snow (0.60), fresh-snow (0.80);\n"
    "                     default grass\n"
    "  --albedo A         the ground's UV albedo, 0.02..0.9, in place of --surface\n"
    "  --aerosol TAU      aerosol optical depth at 550 nm, 0..0.3 (default 0.1, the\n"
    "                     rural aerosol of the radiance table)\n";

double ReadAltitudeValue(OptionReader& reader) {
  const std::string_view text = reader.value();
  const std::optional<double> altitude = ParseUvAltitude(text);
  if (!altitude) {
    throw BadInput("--altitude needs metres above sea level from 0 to 5000, not '" +
                   std::string(text) + "'");
  }
  return *altitude;
}

bool ReadUvOption(std::string_view name, OptionReader& reader, UvOptions& o) {
  if (name == "--altitude") {
    o.altitudeM = ReadAltitudeValue(reader);
  } else if (name == "--surface" || name == "--albedo") {
    const bool surface = name == "--surface";
    if ((surface && o.albedoGiven) || (!surface && o.surfaceGiven)) {
      throw BadInput("--surface and --albedo cannot be used together", true);
    }
    const std::string_view text = reader.value();
    if (surface) {
      o.surfaceGiven = true;
      o.albedo = UvSurfaceAlbedo(ToLowerAscii(text));  // in any case, as --format
      if (!o.albedo) {
        throw BadInput("--surface needs " + std::string(kUvSurfaceWords) + ", not '" +
                       std::string(text) + "'");
      }
    } else {
      o.albedoGiven = true;
      o.albedo = ParseUvAlbedo(text);
      if (!o.albedo) {
        throw BadInput("--albedo needs a UV albedo from 0.02 to 0.9, not '" + std::string(text) +
                       "'");
      }
    }
  } else if (name == "--aerosol") {
    const std::string_view text = reader.value();
    o.aerosolTau = ParseUvAerosol(text);
    if (!o.aerosolTau) {
      throw BadInput("--aerosol needs an optical depth at 550 nm from 0 to 0.3, not '" +
                     std::string(text) + "'");
    }
  } else {
    return false;
  }
  return true;
}

UvConditions ResolveUvConditions(const UvOptions& o, const UvConditions& start) {
  UvConditions c = start;
  if (o.altitudeM) c.altitudeM = *o.altitudeM;
  if (o.albedo) c.albedo = *o.albedo;
  if (o.aerosolTau) c.aerosolTau = *o.aerosolTau;
  return c;
}

void WriteUvJsonInputs(JsonWriter& json, const UvConditions& c) {
  json.key("altitude_m").numberText(OzoneText(c.altitudeM));
  json.key("surface");
  const std::string_view name = UvSurfaceName(c.albedo);
  if (name.empty()) {
    json.null();
  } else {
    json.string(name);
  }
  json.key("albedo").numberText(OzoneText(c.albedo));
  json.key("aerosol_tau550").numberText(OzoneText(c.aerosolTau));
}

}  // namespace azelo::cli
