#include "cli/commands.hpp"
#include "cli/place_options.hpp"
#include "cli/sun_model_options.hpp"
#include "cli/table_output.hpp"
#include "cli/uv_options.hpp"
#include "common/ascii_case.hpp"
#include "common/regular_file.hpp"
#include "output/json_writer.hpp"
#include "output/save_worksheet.hpp"
#include "output/table_csv.hpp"
#include "output/table_json.hpp"
#include "radiance/radiance_file.hpp"
#include "settings/position_guards.hpp"
#include "settings/settings_file.hpp"
#include "solar/uv_index.hpp"
#include "worksheet/table_request.hpp"
#include "worksheet/table_rows.hpp"

namespace azelo::cli {

namespace {

constexpr const char* kUsage =
    "usage: azelo table [options]\n"
    "\n"
    "The position table of the window's Run: one row per time step with local time,\n"
    "universal time, the sun's azimuth and elevation (degrees) and the visible, UV-A\n"
    "and UV-B sky radiance (W/(m^2 sr)); CSV and JSON add the clear-sky UV index\n"
    "(radiative transfer for the ozone, altitude, ground and aerosol; clouds not\n"
    "modelled), the sun's declination (degrees), the equation of time (minutes) and\n"
    "the relative air mass (Kasten and Young 1989, at the geometric elevation; empty\n"
    "with the sun below the horizon). Options not given take the window's values:\n"
    "the settings file's position, zone, atmosphere and UV Index dialog values, 6 to\n"
    "20 h, 60 min; the date is today in the place's zone.\n"
    "\n";

constexpr const char* kExample =
    "\n"
    "example: azelo table --lat 33:52S --lon 151:12E --zone 10 --date 2026-12-21 \\\n"
    "           --step 30 --format csv\n";

// Through the bounded reader: a FIFO, a pipe, a device or a folder is refused at
// once, without blocking; one byte is read.
bool Readable(const std::string& path) {
  RegularFile file(path);
  char c;
  return file.isOpen() && (file.read(&c, 1), !file.failed());
}

void WriteJsonHead(JsonWriter& json, const Place& place, const TableRequest& r) {
  json.key("command").string("table");
  json.key("inputs").beginObject();
  WriteCommonJsonInputs(json, place);
  json.key("start_hour").integer(r.hours.startHour);
  json.key("stop_hour").integer(r.hours.stopHour);
  json.key("step_minutes").integer(r.hours.incrementMinutes);
  json.key("atmosphere").integer(r.atmosphereModel);
  json.key("atmosphere_name").string(AtmosphereModelOf(r.atmosphereModel).optionName);
  json.key("ozone_du").numberText(OzoneText(r.ozoneDu));
  WriteUvJsonInputs(json, r.uvConditions);
  json.key("data_file");
  if (r.dataFile.empty()) {
    json.null();
  } else {
    json.string(r.dataFile);
  }
  WriteSunModelJsonInputs(json, r.sunModel, false);
  json.endObject();
}

}  // namespace

bool WriteTable(const TableRequest& request, OutputFormat format,
                const std::function<void(JsonWriter&)>& jsonHead, std::ostream& out) {
  BufferedOutput buffered(out);
  std::string& text = buffered.text();
  switch (format) {
    case OutputFormat::Text:
      for (int d = 0; d < request.days; ++d) {
        const TableDayRows rows(request, AddDays(request.firstDate, d));
        LayOutTable(
            rows.count(), DayParameterTexts(request, rows.date()),
            [&](int i, std::string& fields) { AppendRowFields(fields, rows.row(i)); },
            [&](const WorksheetFields& fields, bool) {
              AppendSavedLine(text, fields);
              buffered.maybeFlush();
              return true;
            });
      }
      break;
    case OutputFormat::Csv: {
      text += TableCsvHeader();
      TableCsvWriter csv;
      ForEachTableRow(request, true, [&](const TableRow& row) {
        csv.appendRow(text, row);
        buffered.maybeFlush();
        return true;
      });
      break;
    }
    case OutputFormat::Json: {
      JsonWriter json(text);
      json.beginObject();
      jsonHead(json);
      json.key("rows").beginArray(true);
      TableJsonRowWriter rowWriter;
      ForEachTableRow(request, true, [&](const TableRow& row) {
        rowWriter.appendObject(json.valueText(), row);
        buffered.maybeFlush();
        return true;
      });
      json.endArray();
      json.endObject();
      break;
    }
  }
  buffered.flush();
  out.flush();
  return static_cast<bool>(out);
}

const char* const kTableOptionsHelp =
    "  --start HOUR       first hour, local time (default 6)\n"
    "  --stop HOUR        last hour, local time (default 20)\n"
    "  --step MINUTES     minutes between rows (default 60); no limit on the rows\n"
    "  --atmosphere MODEL 1..5 or tropical, midlatitude-summer, midlatitude-winter,\n"
    "                     subarctic-summer, subarctic-winter\n"
    "  --ozone DU         total ozone column of the uv_index column, 100..600 Dobson\n"
    "                     units (default: the atmosphere's)\n"
    "  --data FILE        radiance data file (default: AZELO.DTA in the current\n"
    "                     folder, else the installed one)\n";

int RunTableCommand(const Context& context, std::span<const std::string_view> args) {
  OptionReader reader(args);
  PlaceOptions placeOptions;
  TableHours hours;
  std::optional<int> model;
  std::optional<std::string> dataFile;
  std::optional<double> ozone;
  UvOptions uvOptions;
  SunModelOptions sunOptions;
  while (const auto name = reader.next()) {
    if (ReadPlaceOption(*name, reader, placeOptions)) continue;
    if (ReadUvOption(*name, reader, uvOptions)) continue;
    if (ReadSunModelOption(*name, reader, sunOptions)) continue;
    if (*name == "--start") {
      hours.startHour = ParseWholeNumber(*name, reader.value(), -32768, 32767);
    } else if (*name == "--stop") {
      hours.stopHour = ParseWholeNumber(*name, reader.value(), -32768, 32767);
    } else if (*name == "--step") {
      hours.incrementMinutes = ParseWholeNumber(*name, reader.value(), -32768, 32767);
    } else if (*name == "--atmosphere") {
      model = ParseAtmosphereOption(reader.value(), "table");
    } else if (*name == "--ozone") {
      ozone = ParseOzoneOption(reader.value());
    } else if (*name == "--data") {
      dataFile = std::string(reader.value());
    } else if (*name == "--help") {
      context.out << kUsage << "options:\n"
                  << kPlaceOptionsHelp << kTableOptionsHelp << kUvConditionsHelp
                  << kSunModelOptionsHelp << kExample;
      return kExitSuccess;
    } else {
      reader.unknown();
    }
  }

  StderrPrompter prompter(context.err);
  const Place place = ResolvePlace(placeOptions, hours, context, prompter);
  TableInputs inputs;
  inputs.observer = place.observer;
  inputs.longitudeHemisphere = place.longitudeHemisphere;
  inputs.latitudeHemisphere = place.latitudeHemisphere;
  inputs.zone = place.zone.get();
  inputs.firstDate = place.firstDate;
  inputs.days = place.days;
  inputs.hours = hours;
  inputs.atmosphereModel = model ? *model : place.atmosphereModel;
  // The UV index needs no data file: the atmosphere's ozone column, or the one given.
  inputs.ozoneDu = OzoneColumnDu(inputs.atmosphereModel, ozone.value_or(0));
  inputs.uvConditions = ResolveUvConditions(uvOptions, place.uvConditions);
  // The reference algorithm's site is the ground the UV index is computed for.
  inputs.sunModel = ResolveSunModel(sunOptions, inputs.uvConditions.altitudeM);

  // The data file: one named with --data must be readable; a missing or damaged
  // file otherwise gives zero radiance with the window's warning.
  RadianceTables radiance{};
  std::string dataPath = dataFile ? *dataFile : ResolveDataFilePath(context.installedDataDir);
  if (dataFile && !Readable(*dataFile)) {
    throw BadInput("cannot read the data file '" + *dataFile + "'");
  }
  // Reading the last block checks the whole file, as the window's start does.
  if (inputs.atmosphereModel != 0 &&
      (!LoadRadianceTables(dataPath, kAtmosphereModels.back().radianceBlock, radiance) ||
       !LoadRadianceTables(dataPath, AtmosphereModelOf(inputs.atmosphereModel).radianceBlock,
                           radiance))) {
    PrintWarning(context.err, kDataFileProblemText);
    inputs.atmosphereModel = 0;
    dataPath.clear();
  }

  ApplyPositionGuards(inputs.observer, prompter);
  prompter.report(false);

  const TableRequest request = MakeTableRequest(inputs, radiance, dataPath);
  const auto head = [&](JsonWriter& json) { WriteJsonHead(json, place, request); };
  if (!WriteTable(request, place.format, head, context.out)) {
    context.err << "azelo: could not write the table\n";
    return kExitFailure;
  }
  return kExitSuccess;
}

}  // namespace azelo::cli
