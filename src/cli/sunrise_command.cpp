#include <cmath>

#include "cli/commands.hpp"
#include "cli/place_options.hpp"
#include "common/number_text.hpp"
#include "output/table_json.hpp"
#include "settings/sun_observer.hpp"
#include "settings/sunrise_report.hpp"
#include "solar/sunrise_search.hpp"
#include "solar/time_conversions.hpp"

namespace azelo::cli {

namespace {

constexpr const char* kUsage =
    "usage: azelo sunrise [options]\n"
    "\n"
    "The Sunrise dialog's values: local time (hhmm, as the window shows it) and\n"
    "azimuth (whole degrees from north through east) of sunrise and sunset, found\n"
    "where the centre of the sun crosses the geometric horizon.\n"
    "\n"
    "options:\n";

constexpr const char* kExample =
    "\n"
    "example: azelo sunrise --lat 64.13 --lon -21.90 --zone 0 --date 2026-06-21\n";

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

int RunSunriseCommand(const Context& context, std::span<const std::string_view> args) {
  PlaceOptions placeOptions;
  if (!ReadPlaceArguments(args, context, kUsage, kExample, placeOptions)) return kExitSuccess;

  StderrPrompter prompter(context.err);
  Place place = ResolvePlace(placeOptions, TableHours{}, context, prompter);
  const std::unique_ptr<ZoneRule> zone = FixedOrIanaZone(place);
  const OutputFormat format = place.format;

  std::string out;
  if (format == OutputFormat::Csv) {
    out += "date,sunrise_local,sunrise_azimuth_deg,sunset_local,sunset_azimuth_deg,message\r\n";
  } else if (format == OutputFormat::Json) {
    out += "{\"command\":\"sunrise\",\"inputs\":{\"latitude_deg\":";
    AppendFixedText(out, place.settings.Latitude, 0, 6);
    out += ",\"longitude_deg\":";
    AppendFixedText(out, place.settings.Longitude, 0, 6);
    out += ",\"zone\":";
    AppendJsonString(out, zone->description());
    out += ",\"first_date\":";
    AppendJsonString(out, IsoDate(place.firstDate));
    out.append(",\"days\":").append(std::to_string(place.days)).append("},\"days\":[");
  }
  for (int d = 0; d < place.days; ++d) {
    const CalendarDay date = AddDays(place.firstDate, d);
    const Observer observer = DayObserver(place, *zone, date);
    const SunriseResults found = SunriseAndSunset(observer, date);
    const HorizonCrossing& rise = found.sunrise;
    const HorizonCrossing& set = found.sunset;
    const bool none = rise.NoCrossing || set.NoCrossing;
    const SunriseTexts t = none ? SunriseTexts{} : SunriseDialogTexts(rise, set);
    const std::string iso = IsoDate(date);

    if (format == OutputFormat::Text) {
      if (place.days > 1) out.append(iso).append("\n");
      if (none) {
        out.append(kNoCrossingText).append("\n");
      } else {
        out.append("Sunrise at ").append(t.sunriseTime).append(" @ Azimuth: ");
        out.append(t.sunriseAzimuth).append(" deg.\n");
        out.append("Sunset  at ").append(t.sunsetTime).append(" @ Azimuth: ");
        out.append(t.sunsetAzimuth).append(" deg.\n");
      }
    } else if (format == OutputFormat::Csv) {
      out += iso;
      if (none) {
        out.append(",,,,,").append(kNoCrossingText).append("\r\n");
      } else {
        for (const std::string* text :
             {&t.sunriseTime, &t.sunriseAzimuth, &t.sunsetTime, &t.sunsetAzimuth}) {
          out.append(",").append(Trimmed(*text));
        }
        out.append(",\r\n");
      }
    } else {
      out += d == 0 ? "\n{\"date\":" : ",\n{\"date\":";
      AppendJsonString(out, iso);
      if (none) {
        out += ",\"message\":";
        AppendJsonString(out, kNoCrossingText);
      } else {
        out += ",\"sunrise_local\":";
        AppendJsonString(out, Trimmed(t.sunriseTime));
        out.append(",\"sunrise_azimuth_deg\":").append(Trimmed(t.sunriseAzimuth));
        out += ",\"sunset_local\":";
        AppendJsonString(out, Trimmed(t.sunsetTime));
        out.append(",\"sunset_azimuth_deg\":").append(Trimmed(t.sunsetAzimuth));
      }
      out += '}';
    }
  }
  if (format == OutputFormat::Json) out += "\n]}\n";
  context.out << out << std::flush;
  if (!context.out) {
    context.err << "azelo: could not write the result\n";
    return kExitFailure;
  }
  return kExitSuccess;
}

}  // namespace azelo::cli
