#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/cli_support.hpp"
#include "cli/zone_rule.hpp"
#include "output/table_csv.hpp"
#include "settings/settings.hpp"
#include "solar/observer.hpp"

// The options that say where, when and in which form: shared by every command that
// works on a place and a run of days (table, sunrise, ...). A command reads its
// arguments with OptionReader, offers each option to ReadPlaceOption first and
// handles the ones it declines itself; then ResolvePlace checks everything with the
// window's own checks and messages and fills a Place.
namespace azelo::cli {

enum class OutputFormat { Text, Csv, Json };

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

// Takes `name` and its value when it is one of the options above; false, reading
// nothing, for any other name. Bad values of the form (not a number, a bad format
// name) are bad input here; ranges are checked by ResolvePlace.
bool ReadPlaceOption(std::string_view name, OptionReader& reader, PlaceOptions& options);

// The lines --help shows for these options.
extern const char* const kPlaceOptionsHelp;

// The hours of a table, checked with the date (the window's time-of-day checks). A
// command without hours passes TableHours{} (the window's defaults pass silently).
struct TableHours {
  int startHour = 6;  // local standard time, whole hours
  int stopHour = 20;
  int incrementMinutes = 60;
};

// A checked place, zone and run of days.
struct Place {
  // Observer and date as the window's Settings hold them: Longitude, Latitude, the
  // hemisphere letters, TimeZone (hours; kTimeZoneNotSet when the zone is to be
  // estimated from the longitude; the standard offset of an IANA zone), Month and
  // Day of the first date, and the settings file's AtmosphereModel.
  Settings settings;
  CalendarDay firstDate;  // year 1995 with --month/--day, as the window
  int days = 1;
  std::unique_ptr<ZoneRule> tz;  // the IANA zone, or null for a fixed zone
  OutputFormat format = OutputFormat::Text;
  std::string placeName;  // the full name of the --place city; empty without --place
};

// Fills a Place: a --place city gives what --lat, --lon and --zone/--tz do not
// (WithNamedPlace); the position, zone and model not given come from the settings
// file of context (or the built-in defaults), as the window starts. A zone not
// given is the settings file's when no position is given, otherwise estimated from
// the longitude. Then the observer-position checks and the time-of-day checks
// (with leap years for --date and no limit on the number of rows) run on the
// values: warnings go to standard error, a refusal throws BadInput.
Place ResolvePlace(const PlaceOptions& options, const TableHours& hours, const Context& context,
                   StderrPrompter& prompter);

// The zone rows are computed in: the IANA zone, or the fixed zone of
// place.settings (its estimate from the longitude when not set).
std::unique_ptr<ZoneRule> FixedOrIanaZone(Place& place);

// Reads the arguments of a command that takes the place options alone. False when
// --help was asked for: the usage, the place options and the example are printed.
// An unknown option throws BadInput.
bool ReadPlaceArguments(std::span<const std::string_view> args, const Context& context,
                        std::string_view usage, std::string_view example, PlaceOptions& options);

// The observer of one day of place: its position, and the zone's offset on that day
// at local noon (clock changes included) for an IANA zone.
Observer DayObserver(const Place& place, const ZoneRule& zone, const CalendarDay& date);

// "2026-06-21".
std::string IsoDate(const CalendarDay& date);

}  // namespace azelo::cli
