#include <cmath>

#include "cli/commands.hpp"
#include "cli/place_options.hpp"
#include "common/number_text.hpp"
#include "output/json_writer.hpp"
#include "settings/date_zone.hpp"
#include "settings/sun_observer.hpp"
#include "settings/sunrise_report.hpp"
#include "solar/sun_times_text.hpp"
#include "solar/sunrise_search.hpp"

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

// "03:52" of a crossing's local clock value, to the nearest minute; one after the
// next midnight reads past 24:00 ("24:13") and one before the date's midnight has a
// minus sign ("-03:19"), as the sun times give them.
std::string ClockText(double clock) {
  const double hours = std::floor(clock / 100);
  const long long minutes = std::llround(hours * 60 + (clock - 100 * hours));
  return SunClockText(static_cast<double>(minutes) / 60);
}

}  // namespace

int RunSunriseCommand(const Context& context, std::span<const std::string_view> args) {
  PlaceOptions placeOptions;
  if (!ReadPlaceArguments(args, context, kUsage, kExample, placeOptions)) return kExitSuccess;

  StderrPrompter prompter(context.err);
  const Place place = ResolvePlace(placeOptions, TableHours{}, context, prompter);
  const OutputFormat format = place.format;

  BufferedOutput output(context.out);
  std::string& out = output.text();
  JsonWriter json(out);
  if (format == OutputFormat::Csv) {
    out += "date,sunrise_local,sunrise_azimuth_deg,sunset_local,sunset_azimuth_deg,message\r\n";
  } else if (format == OutputFormat::Json) {
    BeginDaysDocument(json, "sunrise", place);
  }
  for (int d = 0; d < place.days; ++d) {
    const CalendarDay date = AddDays(place.firstDate, d);
    const Observer observer = DayObserver(place, date);
    SunriseResults found = SunriseAndSunset(observer, date);
    HorizonCrossing& rise = found.sunrise;
    HorizonCrossing& set = found.sunset;
    // On a clock-change day each crossing is shown in the offset in force at it, as
    // the Sunrise dialog shows it.
    for (HorizonCrossing* crossing : {&rise, &set}) {
      if (!crossing->NoCrossing) {
        crossing->CrossingClock = ClockInForce(*place.zone, date, crossing->CrossingClock);
      }
    }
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
        out.append(",").append(ClockText(rise.CrossingClock));
        out.append(",").append(Trimmed(t.sunriseAzimuth));
        out.append(",").append(ClockText(set.CrossingClock));
        out.append(",").append(Trimmed(t.sunsetAzimuth));
        out.append(",\r\n");
      }
    } else {
      json.beginObject();
      json.key("date").string(iso);
      // Every key on every day: null where the value does not exist.
      if (none) {
        for (const char* key :
             {"sunrise_local", "sunrise_azimuth_deg", "sunset_local", "sunset_azimuth_deg"}) {
          json.key(key).null();
        }
        json.key("message").string(kNoCrossingText);
      } else {
        json.key("sunrise_local").string(ClockText(rise.CrossingClock));
        json.key("sunrise_azimuth_deg").numberText(Trimmed(t.sunriseAzimuth));
        json.key("sunset_local").string(ClockText(set.CrossingClock));
        json.key("sunset_azimuth_deg").numberText(Trimmed(t.sunsetAzimuth));
        json.key("message").null();
      }
      json.endObject();
    }
    output.maybeFlush();
  }
  if (format == OutputFormat::Json) EndDaysDocument(json);
  output.flush();
  return kExitSuccess;
}

}  // namespace azelo::cli
