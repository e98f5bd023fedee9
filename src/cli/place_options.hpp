#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/cli_support.hpp"
#include "output/json_writer.hpp"
#include "settings/settings.hpp"
#include "solar/calendar.hpp"
#include "solar/observer.hpp"
#include "solar/uv_model.hpp"
#include "solar/zone_rule.hpp"
#include "worksheet/table_request.hpp"

// The options that say where, when and in which form: shared by every command that
// works on a place and a run of days (table, sunrise, ...). A command reads its
// arguments with OptionReader, offers each option to ReadPlaceOption first and
// handles the ones it declines itself; then ResolvePlace checks everything with the
// window's own checks and messages and fills a Place.
namespace azelo::cli {

enum class OutputFormat { Text, Csv, Json };

// The model 1..5 of an --atmosphere value (a number or its optionName of the
// atmosphere table, common/atmosphere_models.hpp, in any case);
// otherwise bad input pointing to `azelo COMMAND --help`.
int ParseAtmosphereOption(std::string_view text, std::string_view command);

// An --ozone value: a total ozone column in Dobson units, kMinOzoneDu..kMaxOzoneDu;
// otherwise bad input.
double ParseOzoneOption(std::string_view text);

// An ozone column as the output names it: to the millionth of a Dobson unit,
// without trailing zeros ("332", "300.5").
std::string OzoneText(double du);

// The options as given (texts kept until ResolvePlace checks them).
struct PlaceOptions {
  std::optional<std::string> latitude;       // --lat: -33.87, 33.87S, 33:52S
  std::optional<std::string> longitude;      // --lon: 151.2, 151:12E
  std::optional<double> zoneHours;           // --zone HOURS (local = universal + zone)
  std::optional<std::string> tzName;         // --tz NAME (IANA)
  std::optional<std::string> placeQuery;     // --place NAME: a city (named_place.hpp)
  std::optional<std::string> date;           // --date YYYY-MM-DD
  std::optional<int> month, day;             // --month M --day D (year 1995)
  int days = 1;                              // --days N
  OutputFormat format = OutputFormat::Text;  // --format text|csv|json
};

// A --format value in any case ("CSV"); otherwise bad input naming the choices.
OutputFormat ParseOutputFormat(std::string_view text,
                               std::string_view choices = "text, csv or json");

// Takes `name` and its value when it is one of the options above; false, reading
// nothing, for any other name. Bad values of the form (not a number, a bad format
// name) are bad input here; ranges are checked by ResolvePlace.
bool ReadPlaceOption(std::string_view name, OptionReader& reader, PlaceOptions& options);

// The lines --help shows for these options.
extern const char* const kPlaceOptionsHelp;

// A checked place, zone and run of days.
struct Place {
  // The position (decimal degrees, east and north positive) and the zone's hours:
  // a fixed zone's own (the estimate from the longitude when none was given), the
  // standard offset on firstDate of a named zone (DayObserver gives each day's).
  Observer observer;
  // The hemisphere letters the position was given with, as the worksheet shows them.
  std::string longitudeHemisphere = "E", latitudeHemisphere = "N";
  // The settings file's atmosphere (or the built-in default), for a command that
  // is not given one.
  int atmosphereModel = 0;
  // The settings file's UV index altitude, albedo and aerosol (or the defaults).
  UvConditions uvConditions;
  CalendarDay firstDate;  // year 1995 with --month/--day, as the window
  int days = 1;
  // The zone rows and times are computed in: the named zone, or the fixed zone of
  // observer.zoneHours.
  std::unique_ptr<ZoneRule> zone;
  OutputFormat format = OutputFormat::Text;
  std::string placeName;  // the full name of the --place city; empty without --place
};

// The settings file of context as the window starts with it (the built-in defaults
// without one); its warnings go to standard error.
Settings ReadStartSettings(const Context& context, StderrPrompter& prompter);

// Fills a Place (the hours are checked with the date, as the window's time-of-day
// checks do; a command without hours passes TableHours{}, whose window defaults
// pass silently): a --place city gives what --lat, --lon and --zone/--tz do not
// (WithNamedPlace); the position, zone and model not given come from the settings
// file of context (or the built-in defaults), as the window starts. A zone not
// given is the settings file's when no position is given, otherwise estimated from
// the longitude. Then the observer-position checks and the time-of-day checks
// (with leap years for --date and no limit on the number of rows) run on the
// values: warnings go to standard error, a refusal throws BadInput.
Place ResolvePlace(const PlaceOptions& options, const TableHours& hours, const Context& context,
                   StderrPrompter& prompter);

// Reads the arguments of a command that takes the place options alone. False when
// --help was asked for: the usage, the place options and the example are printed.
// An unknown option throws BadInput.
bool ReadPlaceArguments(std::span<const std::string_view> args, const Context& context,
                        std::string_view usage, std::string_view example, PlaceOptions& options);

// The observer of one day of place: its position, and the zone's offset on that day
// at local noon (clock changes included) for a named zone.
Observer DayObserver(const Place& place, const CalendarDay& date);

// Writes the "inputs" members every command's JSON shares: latitude_deg,
// longitude_deg, zone, first_date, days (and place). The command adds its own after
// them.
void WriteCommonJsonInputs(JsonWriter& json, const Place& place);

// Begins the JSON document of a command that gives one record per day:
// {"command": command, "inputs": {the shared members, then ownInputs's}, "days": [
// — each day is then one object; EndDaysDocument closes the array and the document.
void BeginDaysDocument(JsonWriter& json, std::string_view command, const Place& place,
                       const std::function<void(JsonWriter&)>& ownInputs = nullptr);
void EndDaysDocument(JsonWriter& json);

}  // namespace azelo::cli
