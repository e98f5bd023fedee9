#include <array>
#include <string>
#include <string_view>

#include "cli/commands.hpp"
#include "cli/place_options.hpp"
#include "cli/sun_model_options.hpp"
#include "output/json_writer.hpp"
#include "settings/sun_observer.hpp"
#include "solar/spa_sun_times.hpp"
#include "solar/sun_times.hpp"
#include "solar/sun_times_text.hpp"

namespace azelo::cli {

namespace {

constexpr const char* kUsage =
    "usage: azelo suntimes [options]\n"
    "\n"
    "The Sun Times dialog's values, in local time of the zone: solar noon and the\n"
    "sun's elevation then (degrees), sunrise and sunset (upper limb on a sea-level\n"
    "horizon with standard refraction, the sun's centre at -0.8333 deg), civil,\n"
    "nautical and astronomical dawn and dusk (centre at -6, -12, -18 deg) and the\n"
    "day length. A crossing that does not happen reads \"up\" (the sun stays above)\n"
    "or \"down\" (it stays below); a time after the next midnight reads past 24:00.\n"
    "With --algorithm spa the times come from NREL's Solar Position Algorithm and the\n"
    "noon elevation is the topocentric one with refraction.\n"
    "\n"
    "options:\n";

constexpr const char* kExample =
    "\n"
    "example: azelo suntimes --lat 69.65 --lon 18.96 --zone 1 --date 2026-06-21 --format json\n";

// One value of the output: its key (JSON key and CSV column) and text label.
struct Field {
  std::string_view key;
  std::string_view label;
  std::string SunTimesTexts::*text;
  bool number;  // a JSON number rather than a string
};

constexpr std::array kFields = {
    Field{"solar_noon", "Solar noon", &SunTimesTexts::solarNoon, false},
    Field{"noon_elevation", "Noon elevation", &SunTimesTexts::noonElevation, true},
    Field{"sunrise", "Sunrise", &SunTimesTexts::sunrise, false},
    Field{"sunset", "Sunset", &SunTimesTexts::sunset, false},
    Field{"civil_dawn", "Civil dawn", &SunTimesTexts::civilDawn, false},
    Field{"civil_dusk", "Civil dusk", &SunTimesTexts::civilDusk, false},
    Field{"nautical_dawn", "Nautical dawn", &SunTimesTexts::nauticalDawn, false},
    Field{"nautical_dusk", "Nautical dusk", &SunTimesTexts::nauticalDusk, false},
    Field{"astronomical_dawn", "Astronomical dawn", &SunTimesTexts::astronomicalDawn, false},
    Field{"astronomical_dusk", "Astronomical dusk", &SunTimesTexts::astronomicalDusk, false},
    Field{"day_length", "Day length", &SunTimesTexts::dayLength, false},
};

constexpr std::size_t kLabelWidth = 19;

void AppendText(std::string& out, const SunTimesTexts& texts) {
  for (const Field& f : kFields) {
    out += f.label;
    out.append(kLabelWidth - f.label.size(), ' ');
    out += texts.*f.text;
    if (f.number) out += " deg.";
    out += '\n';
  }
}

void WriteJson(JsonWriter& json, const CalendarDay& date, const SunTimesTexts& texts) {
  json.beginObject();
  json.key("date").string(IsoDate(date));
  for (const Field& f : kFields) {
    json.key(f.key);
    if (f.number) {
      json.numberText(texts.*f.text);
    } else {
      json.string(texts.*f.text);
    }
  }
  json.endObject();
}

// The times, found in the offset at the date's noon, each in the offset in force at
// it: on a clock-change day an event on the other side of the change reads the
// clock the zone shows then. The day length stays the time that passes.
SunTimes InForce(const Place& place, const CalendarDay& date, SunTimes times) {
  times.solarNoonHours = LocalHoursInForce(place, date, times.solarNoonHours);
  for (DawnDusk* pair : {&times.sun, &times.civil, &times.nautical, &times.astronomical}) {
    for (SunEvent* event : {&pair->dawn, &pair->dusk}) {
      if (event->occurs()) event->localHours = LocalHoursInForce(place, date, event->localHours);
    }
  }
  return times;
}

}  // namespace

int RunSunTimesCommand(const Context& context, std::span<const std::string_view> args) {
  PlaceOptions placeOptions;
  SunModelOptions sunOptions;
  OptionReader reader(args);
  while (const auto name = reader.next()) {
    if (ReadPlaceOption(*name, reader, placeOptions)) continue;
    if (ReadSunModelOption(*name, reader, sunOptions)) continue;
    if (*name == "--help") {
      context.out << kUsage << kPlaceOptionsHelp << kSunModelOptionsHelp << kExample;
      return kExitSuccess;
    }
    reader.unknown();
  }

  StderrPrompter prompter(context.err);
  const Place place = ResolvePlace(placeOptions, TableHours{}, context, prompter);
  // The site's height: --altitude, else the UV Index dialog's ground.
  const SunModel sunModel = ResolveSunModel(sunOptions, place.uvConditions.altitudeM);
  const auto dayTimes = [&](const CalendarDay& date) {
    const Observer observer = DayObserver(place, date);
    return sunModel.algorithm == SunAlgorithm::Spa ? ComputeSpaSunTimes(observer, date, sunModel)
                                                   : ComputeSunTimes(observer, date);
  };
  const OutputFormat format = place.format;
  const bool several = place.days > 1;

  BufferedOutput output(context.out);
  std::string& out = output.text();
  JsonWriter json(out);
  if (format == OutputFormat::Csv) {
    out += "date";
    for (const Field& f : kFields) out.append(",").append(f.key);
    out += "\r\n";
  } else if (format == OutputFormat::Json) {
    BeginDaysDocument(json, "suntimes", place,
                      [&](JsonWriter& j) { WriteSunModelJsonInputs(j, sunModel, true); });
  }
  for (int d = 0; d < place.days; ++d) {
    const CalendarDay date = AddDays(place.firstDate, d);
    const SunTimesTexts texts =
        FormatSunTimes(InForce(place, date, dayTimes(date)), kShortNoCrossingWords);
    if (format == OutputFormat::Text) {
      if (several) out.append(d == 0 ? "" : "\n").append(IsoDate(date)).append("\n");
      AppendText(out, texts);
    } else if (format == OutputFormat::Csv) {
      out += IsoDate(date);
      for (const Field& f : kFields) out.append(",").append(texts.*f.text);
      out += "\r\n";
    } else {
      WriteJson(json, date, texts);
    }
    output.maybeFlush();
  }
  if (format == OutputFormat::Json) EndDaysDocument(json);
  output.flush();
  return kExitSuccess;
}

}  // namespace azelo::cli
