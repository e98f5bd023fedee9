#include <fstream>

#include "cli/commands.hpp"
#include "cli/place_options.hpp"
#include "cli/table_stream.hpp"
#include "common/ascii_case.hpp"
#include "radiance/radiance_file.hpp"
#include "settings/settings_file.hpp"
#include "worksheet/table_rows.hpp"

namespace azelo::cli {

namespace {

constexpr const char* kUsage =
    "usage: azelo table [options]\n"
    "\n"
    "The position table of the window's Run: one row per time step with local time,\n"
    "universal time, the sun's azimuth and elevation (degrees) and the visible, UV-A\n"
    "and UV-B sky radiance (W/(m^2 sr)). Options not given take the window's values:\n"
    "the settings file's position, zone and atmosphere, 21 June, 6 to 20 h, 60 min.\n"
    "\n";

constexpr const char* kExample =
    "\n"
    "example: azelo table --lat 33:52S --lon 151:12E --zone 10 --date 2026-12-21 \\\n"
    "           --step 30 --format csv\n";

const char* const kDataProblem =
    "AZELO.DTA file not found or damaged! All flux values will be set to zero.";

int ParseModel(std::string_view text) {
  for (std::size_t k = 1; k < std::size(kAtmosphereOptionNames); ++k) {
    if (EqualsIgnoringCase(text, kAtmosphereOptionNames[k])) return static_cast<int>(k);
  }
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '5') return text[0] - '0';
  throw BadInput("--atmosphere needs 1..5 or a model name (see azelo table --help), not '" +
                 std::string(text) + "'");
}

bool Readable(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char c;
  return in.is_open() && (in.read(&c, 1) || in.eof());
}

}  // namespace

const char* const kTableOptionsHelp =
    "  --start HOUR       first hour, local time (default 6)\n"
    "  --stop HOUR        last hour, local time (default 20)\n"
    "  --step MINUTES     minutes between rows (default 60); no limit on the rows\n"
    "  --atmosphere MODEL 1..5 or tropical, midlatitude-summer, midlatitude-winter,\n"
    "                     subarctic-summer, subarctic-winter\n"
    "  --data FILE        radiance data file (default: AZELO.DTA in the current\n"
    "                     folder, else the installed one)\n";

int RunTableCommand(const Context& context, std::span<const std::string_view> args) {
  OptionReader reader(args);
  PlaceOptions placeOptions;
  TableHours hours;
  std::optional<int> model;
  std::optional<std::string> dataFile;
  while (const auto name = reader.next()) {
    if (ReadPlaceOption(*name, reader, placeOptions)) continue;
    if (*name == "--start") {
      hours.startHour = ParseWholeNumber(*name, reader.value(), -32768, 32767);
    } else if (*name == "--stop") {
      hours.stopHour = ParseWholeNumber(*name, reader.value(), -32768, 32767);
    } else if (*name == "--step") {
      hours.incrementMinutes = ParseWholeNumber(*name, reader.value(), -32768, 32767);
    } else if (*name == "--atmosphere") {
      model = ParseModel(reader.value());
    } else if (*name == "--data") {
      dataFile = std::string(reader.value());
    } else if (*name == "--help") {
      context.out << kUsage << "options:\n" << kPlaceOptionsHelp << kTableOptionsHelp << kExample;
      return kExitSuccess;
    } else {
      reader.unknown();
    }
  }

  StderrPrompter prompter(context.err);
  Place place = ResolvePlace(placeOptions, hours, context, prompter);
  Settings& s = place.settings;
  if (model) s.AtmosphereModel = static_cast<std::int16_t>(*model);

  // The data file: one named with --data must be readable; a missing or damaged
  // file otherwise gives zero radiance with the window's warning.
  TableRequest request;
  request.dataFile = dataFile ? *dataFile : ResolveDataFilePath(context.installedDataDir);
  if (dataFile && !Readable(*dataFile)) {
    throw BadInput("cannot read the data file '" + *dataFile + "'");
  }
  // Reading the last block checks the whole file, as the window's start does.
  if (s.AtmosphereModel != 0 &&
      (!LoadRadianceTables(request.dataFile, kAtmosphereModelCount, request.radiance) ||
       !LoadRadianceTables(request.dataFile, s.AtmosphereModel, request.radiance))) {
    PrintWarning(context.err, kDataProblem);
    s.AtmosphereModel = 0;
    request.dataFile.clear();
  }

  ApplyPositionGuards(s, prompter);
  prompter.report(false);
  const std::unique_ptr<ZoneRule> zone = FixedOrIanaZone(place);

  request.longitudeDeg = s.Longitude;
  request.latitudeDeg = s.Latitude;
  request.longitudeHemisphere = s.LongitudeHemisphere;
  request.latitudeHemisphere = s.LatitudeHemisphere;
  request.firstDate = place.firstDate;
  request.days = place.days;
  request.zone = zone.get();
  request.hours = hours;
  request.atmosphereModel = s.AtmosphereModel;
  request.placeName = place.placeName;
  if (!WriteTable(request, place.format, context.out)) {
    context.err << "azelo: could not write the table\n";
    return kExitFailure;
  }
  return kExitSuccess;
}

}  // namespace azelo::cli
