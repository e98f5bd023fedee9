// azelo uv: the day's clear-sky UV index summary, per day. The computation is the
// core's (ComputeUvDay, FormatUvDay); this file reads the options and writes the
// texts in the three formats (the writers below take only UvDayTexts and the
// inputs, so that they can move onto a shared writer).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cli/commands.hpp"
#include "cli/event_instants.hpp"
#include "cli/place_options.hpp"
#include "cli/sun_model_options.hpp"
#include "cli/uv_options.hpp"
#include "common/ascii_case.hpp"
#include "common/number_text.hpp"
#include "output/json_writer.hpp"
#include "settings/uv_conditions.hpp"
#include "settings/uv_report.hpp"
#include "solar/uv_day.hpp"
#include "solar/uv_index.hpp"
#include "solar/uv_model.hpp"

namespace azelo::cli {

namespace {

constexpr const char* kUsage =
    "usage: azelo uv [options]\n"
    "\n"
    "       azelo uv --zenith DEG [--atmosphere MODEL | --ozone DU] [--altitude ...]\n"
    "\n"
    "The day's clear-sky UV index (WHO: 40 m^2/W times the erythemally weighted\n"
    "irradiance), interpolated from libRadtran radiative-transfer computations for\n"
    "the atmosphere's ozone column, the ground's altitude and UV albedo and the\n"
    "aerosol, at the date's Earth-Sun distance, at every minute of the local day\n"
    "(with --tz, in the offset in force at its noon): the peak and its time, the WHO\n"
    "category of the peak, the first and last time with an index of 3 or more\n"
    "(protection needed; \"none\" when it stays below 3), the day's erythemal dose in\n"
    "J/m^2 and SED, and the minutes at the peak until sunburn for the skin types\n"
    "I-VI (\"none\" past a whole day). Clear sky; clouds are not modelled.\n"
    "With --zenith: the index for that solar zenith angle alone, at the mean\n"
    "Earth-Sun distance, with no place or date.\n"
    "\n"
    "options:\n";

constexpr const char* kExample =
    "\n"
    "example: azelo uv --lat 33:52S --lon 151:12E --zone 10 --date 2026-12-21 \\\n"
    "           --format json\n";

// What the output says about its inputs besides the place.
struct UvInputs {
  int atmosphereModel = 0;
  double ozoneDu = 0;
  UvConditions conditions;
  double spf = 0;     // 0: none given
  SunModel sunModel;  // the formula of the sun's position over the day
};

// The sun protection factor as the output names it.
std::string SpfText(double spf) { return OzoneText(spf); }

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
  if (t.burnMinutesWithSpf[0].empty()) return;
  out += "Burn minutes SPF   ";
  for (std::size_t i = 0; i < t.burnMinutesWithSpf.size(); ++i) {
    if (i > 0) out += ", ";
    out.append(kSkinTypeNames[i]).append(" ").append(t.burnMinutesWithSpf[i]);
  }
  out += "\n";
}

void AppendCsvHeader(std::string& out, bool spf) {
  out += "date";
  for (std::string_view key : kKeys) out.append(",").append(key);
  for (std::string_view type : kSkinTypeNames) out.append(",burn_minutes_").append(type);
  if (spf) {
    for (std::string_view type : kSkinTypeNames) out.append(",burn_minutes_spf_").append(type);
  }
  out += "\r\n";
}

void AppendCsvRow(std::string& out, const std::string& date, const UvDayTexts& t) {
  out += date;
  for (const std::string* value : Values(t)) out.append(",").append(*value);
  for (const std::string& minutes : t.burnMinutes) out.append(",").append(minutes);
  if (!t.burnMinutesWithSpf[0].empty()) {
    for (const std::string& minutes : t.burnMinutesWithSpf) out.append(",").append(minutes);
  }
  out += "\r\n";
}

// A value that does not exist (a time when the sun stays down, a burn time past
// the day) is null.
void WriteJsonValue(JsonWriter& json, const std::string& value, bool number) {
  if (value == kUvNoneText) {
    json.null();
  } else if (number) {
    json.numberText(value);
  } else {
    json.string(value);
  }
}

void WriteOwnInputs(JsonWriter& json, const UvInputs& in) {
  json.key("atmosphere").integer(in.atmosphereModel);
  json.key("atmosphere_name").string(AtmosphereModelOf(in.atmosphereModel).optionName);
  json.key("ozone_du").numberText(OzoneText(in.ozoneDu));
  WriteUvJsonInputs(json, in.conditions);
  WriteSunModelJsonInputs(json, in.sunModel, false);
  json.key("spf");
  if (in.spf > 0) {
    json.numberText(SpfText(in.spf));
  } else {
    json.null();
  }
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
  if (!t.burnMinutesWithSpf[0].empty()) {
    json.key("burn_minutes_spf").beginObject();
    for (std::size_t i = 0; i < t.burnMinutesWithSpf.size(); ++i) {
      json.key(kSkinTypeNames[i]);
      WriteJsonValue(json, t.burnMinutesWithSpf[i], true);
    }
    json.endObject();
  }
  json.endObject();
}

// The header lines of the text output: the sky, the atmosphere, the conditions.
void AppendTextHead(std::string& out, const UvInputs& in) {
  out.append("Clear sky; clouds not modelled.\n");
  out.append(AtmosphereModelOf(in.atmosphereModel).longName);
  out.append(", ozone ").append(OzoneText(in.ozoneDu)).append(" DU\n");
  out.append(UvConditionsLine(in.conditions)).append("\n");
  if (in.spf > 0) out.append("Sunscreen SPF ").append(SpfText(in.spf)).append("\n");
}

// azelo uv --zenith: one index, no place or date, at the mean Earth-Sun distance.
void WriteZenith(std::string& out, OutputFormat format, const UvInputs& in, double zenithDeg) {
  const double index = UvIndexAtZenith(MakeUvAtmosphere(in.ozoneDu, in.conditions), zenithDeg);
  const std::string indexText = FixedText(index, 0, 3);
  const std::string zenithText = OzoneText(zenithDeg);
  if (format == OutputFormat::Text) {
    AppendTextHead(out, in);
    out.append("Zenith angle       ").append(zenithText).append(" deg\n");
    out.append("Earth-Sun distance mean (1 AU)\n");
    out.append("UV index           ").append(indexText).append("\n");
  } else if (format == OutputFormat::Csv) {
    out.append(
        "zenith_deg,ozone_du,altitude_m,albedo,aerosol_tau550,earth_sun_distance_au,uv_index\r\n");
    out.append(zenithText).append(",").append(OzoneText(in.ozoneDu));
    out.append(",").append(OzoneText(in.conditions.altitudeM));
    out.append(",").append(OzoneText(in.conditions.albedo));
    out.append(",").append(OzoneText(in.conditions.aerosolTau));
    out.append(",1,").append(indexText).append("\r\n");
  } else {
    JsonWriter json(out);
    json.beginObject();
    json.key("command").string("uv");
    json.key("inputs").beginObject();
    json.key("zenith_deg").numberText(zenithText);
    json.key("atmosphere").integer(in.atmosphereModel);
    json.key("atmosphere_name").string(AtmosphereModelOf(in.atmosphereModel).optionName);
    json.key("ozone_du").numberText(OzoneText(in.ozoneDu));
    WriteUvJsonInputs(json, in.conditions);
    json.key("earth_sun_distance_au").integer(1);
    json.key("sky").string(kUvClearSkyNote);
    json.endObject();
    json.key("uv_index").numberText(indexText);
    json.endObject();
  }
}

bool GivesPlaceOrDate(const PlaceOptions& o) {
  return o.latitude || o.longitude || o.zoneHours || o.tzName || o.placeQuery || o.date ||
         o.month || o.day || o.days != 1;
}

}  // namespace

const char* const kUvOptionsHelp =
    "  --atmosphere MODEL 1..5 or tropical, midlatitude-summer, midlatitude-winter,\n"
    "                     subarctic-summer, subarctic-winter (its ozone column)\n"
    "  --ozone DU         total ozone column, 100..600 Dobson units, in place of the\n"
    "                     atmosphere's\n"
    "  --spf N            also the burn minutes with a sunscreen of that sun\n"
    "                     protection factor, 1..100 (the minutes times N: the label's\n"
    "                     factor, for 2 mg/cm^2 of sunscreen)\n"
    "  --zenith DEG       the index at that solar zenith angle, 0..180 degrees (0 at\n"
    "                     90 and beyond), without a place or a date\n";

int RunUvCommand(const Context& context, std::span<const std::string_view> args) {
  OptionReader reader(args);
  PlaceOptions placeOptions;
  std::optional<int> model;
  std::optional<double> ozone;
  std::optional<double> spf;
  std::optional<double> zenith;
  UvOptions uvOptions;
  SunModelOptions sunOptions;
  while (const auto name = reader.next()) {
    if (ReadPlaceOption(*name, reader, placeOptions)) continue;
    if (ReadUvOption(*name, reader, uvOptions)) continue;
    if (ReadSunModelOption(*name, reader, sunOptions)) continue;
    if (*name == "--atmosphere") {
      model = ParseAtmosphereOption(reader.value(), "uv");
    } else if (*name == "--ozone") {
      ozone = ParseOzoneOption(reader.value());
    } else if (*name == "--spf") {
      const std::string_view text = reader.value();
      spf = ParseDecimalReal(text);
      if (!spf || !(*spf >= kMinSpf && *spf <= kMaxSpf)) {
        throw BadInput("--spf needs a sun protection factor from 1 to 100, not '" +
                       std::string(text) + "'");
      }
    } else if (*name == "--zenith") {
      const std::string_view text = reader.value();
      zenith = ParseDecimalReal(text);
      if (!zenith || !(*zenith >= 0 && *zenith <= 180)) {
        throw BadInput("--zenith needs a solar zenith angle from 0 to 180 degrees, not '" +
                       std::string(text) + "'");
      }
    } else if (*name == "--help") {
      context.out << kUsage << kPlaceOptionsHelp << kUvOptionsHelp << kUvConditionsHelp
                  << kSunModelOptionsHelp << kExample;
      return kExitSuccess;
    } else {
      reader.unknown();
    }
  }

  StderrPrompter prompter(context.err);
  UvInputs inputs;
  const auto resolveAtmosphere = [&](int startModel, const UvConditions& startConditions) {
    inputs.atmosphereModel = model ? *model : startModel;
    if (!IsAtmosphereModel(inputs.atmosphereModel)) inputs.atmosphereModel = 0;
    inputs.ozoneDu = OzoneColumnDu(inputs.atmosphereModel, ozone.value_or(0));
    if (!(inputs.ozoneDu > 0)) {
      throw BadInput("azelo uv needs an atmosphere (--atmosphere) or an ozone column (--ozone)");
    }
    inputs.conditions = ResolveUvConditions(uvOptions, startConditions);
    inputs.spf = spf.value_or(0);
    // The reference algorithm's site is the ground the index is computed for.
    inputs.sunModel = ResolveSunModel(sunOptions, inputs.conditions.altitudeM);
  };
  if (zenith) {
    if (GivesPlaceOrDate(placeOptions)) {
      throw BadInput(
          "--zenith takes no place, zone or date: it gives the index for the angle alone", true);
    }
    if (spf) throw BadInput("--spf needs a day: it cannot be used with --zenith", true);
    if (sunOptions.algorithm) {
      throw BadInput("--zenith gives the sun's angle itself: --algorithm has nothing to compute",
                     true);
    }
    const Settings start = ReadStartSettings(context, prompter);
    resolveAtmosphere(start.AtmosphereModel, UvConditionsOf(start));
    BufferedOutput output(context.out);
    WriteZenith(output.text(), placeOptions.format, inputs, *zenith);
    output.flush();
    return kExitSuccess;
  }
  const Place place = ResolvePlace(placeOptions, TableHours{}, context, prompter);
  resolveAtmosphere(place.atmosphereModel, place.uvConditions);
  const OutputFormat format = place.format;
  const bool several = place.days > 1;

  BufferedOutput output(context.out);
  std::string& out = output.text();
  JsonWriter json(out);
  if (format == OutputFormat::Text) {
    AppendTextHead(out, inputs);
  } else if (format == OutputFormat::Csv) {
    AppendCsvHeader(out, inputs.spf > 0);
  } else {
    BeginDaysDocument(json, "uv", place, [&](JsonWriter& j) { WriteOwnInputs(j, inputs); });
  }
  for (int d = 0; d < place.days; ++d) {
    const CalendarDay date = AddDays(place.firstDate, d);
    const std::string iso = IsoDate(date);
    const UvAtmosphere atmosphere = MakeUvAtmosphere(inputs.ozoneDu, inputs.conditions);
    const Observer observer = DayObserver(place, date);
    const UvDay uv =
        inputs.sunModel.algorithm == SunAlgorithm::Spa
            ? ComputeUvDayFromCosines(SpaSunCosinesOfDay(observer, date, inputs.sunModel), date,
                                      atmosphere, inputs.spf)
            : ComputeUvDay(observer, date, atmosphere, inputs.spf);
    UvDayTexts texts = FormatUvDay(uv);
    if (format != OutputFormat::Text) {
      // CSV and JSON give the times as ISO 8601 local times with their offset.
      const auto iso = [&](double hours) {
        return IsoMinute(*place.zone, MinuteInstant(date, observer.zoneHours, hours));
      };
      if (uv.sunUp) texts.peakTime = iso(uv.peakLocalHours);
      if (uv.protectionNeeded) {
        texts.protectionFrom = iso(uv.protectionFromHours);
        texts.protectionTo = iso(uv.protectionToHours);
      }
    }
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
