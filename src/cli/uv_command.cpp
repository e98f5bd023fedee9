// azelo uv: the day's clear-sky UV index summary, per day. The computation is the
// core's (ComputeUvDay, FormatUvDay); this file reads the options and writes the
// texts in the three formats (the writers below take only UvDayTexts and the
// inputs, so that they can move onto a shared writer).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cli/commands.hpp"
#include "cli/place_options.hpp"
#include "common/ascii_case.hpp"
#include "common/number_text.hpp"
#include "output/json_writer.hpp"
#include "settings/uv_report.hpp"
#include "solar/uv_day.hpp"
#include "solar/uv_index.hpp"

namespace azelo::cli {

namespace {

constexpr const char* kUsage =
    "usage: azelo uv [options]\n"
    "\n"
    "The day's clear-sky UV index (WHO: 40 m^2/W times the erythemally weighted\n"
    "irradiance) from Madronich's formula for the atmosphere's ozone column, at every\n"
    "minute of the local day (with --tz, in the offset in force at its noon): the\n"
    "peak and its time, the WHO category of the peak, the first and last time with\n"
    "an index of 3 or more (protection needed; \"none\" when it stays below 3), the\n"
    "day's erythemal dose in J/m^2 and SED, and the minutes at the peak until\n"
    "sunburn for the skin types I-VI (\"none\" past a whole day). Clear sky;\n"
    "clouds, altitude and snow are not modelled.\n"
    "\n"
    "options:\n";

constexpr const char* kExample =
    "\n"
    "example: azelo uv --lat 33:52S --lon 151:12E --zone 10 --date 2026-12-21 --format json\n";

// What the output says about its inputs besides the place.
struct UvInputs {
  int atmosphereModel = 0;
  double ozoneDu = 0;
};

// ---- The writers: texts in, text out. ----

constexpr std::array<std::string_view, 7> kKeys = {
    "uv_index_max",  "uv_index_max_time", "category", "protection_from",
    "protection_to", "dose_J_per_m2",     "dose_sed"};

std::array<const std::string*, 7> Values(const UvDayTexts& t) {
  return {&t.peakIndex,    &t.peakTime,   &t.category, &t.protectionFrom,
          &t.protectionTo, &t.doseJPerM2, &t.doseSed};
}

// Which of kKeys are JSON numbers.
constexpr std::array<bool, 7> kNumbers = {true, false, false, false, false, true, true};

void AppendText(std::string& out, const UvDayTexts& t) {
  const auto line = [&out](std::string_view label, const std::string& value) {
    out.append(label).append(value).append("\n");
  };
  line("UV index max       ", t.peakIndex);
  line("UV index max time  ", t.peakTime);
  line("Category           ", t.category);
  line("Protection from    ", t.protectionFrom);
  line("Protection to      ", t.protectionTo);
  line("Dose               ", t.doseJPerM2 + " J/m2 (" + t.doseSed + " SED)");
  out += "Burn minutes       ";
  for (std::size_t i = 0; i < t.burnMinutes.size(); ++i) {
    if (i > 0) out += ", ";
    out.append(kSkinTypeNames[i]).append(" ").append(t.burnMinutes[i]);
  }
  out += "\n";
}

void AppendCsvHeader(std::string& out) {
  out += "date";
  for (std::string_view key : kKeys) out.append(",").append(key);
  for (std::string_view type : kSkinTypeNames) out.append(",burn_minutes_").append(type);
  out += "\r\n";
}

void AppendCsvRow(std::string& out, const std::string& date, const UvDayTexts& t) {
  out += date;
  for (const std::string* value : Values(t)) out.append(",").append(*value);
  for (const std::string& minutes : t.burnMinutes) out.append(",").append(minutes);
  out += "\r\n";
}

void WriteJsonValue(JsonWriter& json, const std::string& value, bool number) {
  if (number && value != kUvNoneText) {
    json.numberText(value);
  } else {
    json.string(value);
  }
}

void WriteOwnInputs(JsonWriter& json, const UvInputs& in) {
  json.key("atmosphere").integer(in.atmosphereModel);
  json.key("atmosphere_name").string(AtmosphereModelOf(in.atmosphereModel).optionName);
  json.key("ozone_du").numberText(OzoneText(in.ozoneDu));
  json.key("sky").string(kUvClearSkyNote);
}

void WriteJsonDay(JsonWriter& json, const std::string& date, const UvDayTexts& t) {
  json.beginObject();
  json.key("date").string(date);
  const auto values = Values(t);
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    json.key(kKeys[i]);
    WriteJsonValue(json, *values[i], kNumbers[i]);
  }
  json.key("burn_minutes").beginObject();
  for (std::size_t i = 0; i < t.burnMinutes.size(); ++i) {
    json.key(kSkinTypeNames[i]);
    WriteJsonValue(json, t.burnMinutes[i], true);
  }
  json.endObject();
  json.endObject();
}

}  // namespace

const char* const kUvOptionsHelp =
    "  --atmosphere MODEL 1..5 or tropical, midlatitude-summer, midlatitude-winter,\n"
    "                     subarctic-summer, subarctic-winter (its ozone column)\n"
    "  --ozone DU         total ozone column, 100..600 Dobson units, in place of the\n"
    "                     atmosphere's\n";

int RunUvCommand(const Context& context, std::span<const std::string_view> args) {
  OptionReader reader(args);
  PlaceOptions placeOptions;
  std::optional<int> model;
  std::optional<double> ozone;
  while (const auto name = reader.next()) {
    if (ReadPlaceOption(*name, reader, placeOptions)) continue;
    if (*name == "--atmosphere") {
      model = ParseAtmosphereOption(reader.value(), "uv");
    } else if (*name == "--ozone") {
      ozone = ParseOzoneOption(reader.value());
    } else if (*name == "--help") {
      context.out << kUsage << kPlaceOptionsHelp << kUvOptionsHelp << kExample;
      return kExitSuccess;
    } else {
      reader.unknown();
    }
  }

  StderrPrompter prompter(context.err);
  const Place place = ResolvePlace(placeOptions, TableHours{}, context, prompter);
  UvInputs inputs;
  inputs.atmosphereModel = model ? *model : place.atmosphereModel;
  if (inputs.atmosphereModel < 1 || inputs.atmosphereModel > 5) inputs.atmosphereModel = 0;
  inputs.ozoneDu = OzoneColumnDu(inputs.atmosphereModel, ozone.value_or(0));
  if (!(inputs.ozoneDu > 0)) {
    throw BadInput("azelo uv needs an atmosphere (--atmosphere) or an ozone column (--ozone)");
  }
  const OutputFormat format = place.format;
  const bool several = place.days > 1;

  BufferedOutput output(context.out);
  std::string& out = output.text();
  JsonWriter json(out);
  if (format == OutputFormat::Text) {
    out.append("Clear sky; clouds, altitude and snow not modelled.\n");
    out.append(AtmosphereModelOf(inputs.atmosphereModel).longName);
    out.append(", ozone ").append(OzoneText(inputs.ozoneDu)).append(" DU\n");
  } else if (format == OutputFormat::Csv) {
    AppendCsvHeader(out);
  } else {
    BeginDaysDocument(json, "uv", place, [&](JsonWriter& j) { WriteOwnInputs(j, inputs); });
  }
  for (int d = 0; d < place.days; ++d) {
    const CalendarDay date = AddDays(place.firstDate, d);
    const std::string iso = IsoDate(date);
    const UvDayTexts texts =
        FormatUvDay(ComputeUvDay(DayObserver(place, date), date, inputs.ozoneDu));
    if (format == OutputFormat::Text) {
      if (several) out.append("\n").append(iso).append("\n");
      AppendText(out, texts);
    } else if (format == OutputFormat::Csv) {
      AppendCsvRow(out, iso, texts);
    } else {
      WriteJsonDay(json, iso, texts);
    }
    output.maybeFlush();
  }
  if (format == OutputFormat::Json) EndDaysDocument(json);
  output.flush();
  return kExitSuccess;
}

}  // namespace azelo::cli
