#include "cli/place_options.hpp"

#include <cmath>
#include <ctime>
#include <utility>

#include "cli/event_instants.hpp"
#include "cli/named_place.hpp"
#include "common/ascii_case.hpp"
#include "common/number_text.hpp"
#include "settings/observer_position.hpp"
#include "settings/settings_file.hpp"
#include "settings/time_of_day.hpp"
#include "settings/uv_conditions.hpp"
#include "solar/time_zone.hpp"
#include "solar/uv_index.hpp"
#include "zoneinfo/system_zone.hpp"

namespace azelo::cli {

const char* const kPlaceOptionsHelp =
    "  --lat LATITUDE     degrees, north positive: 32.32, -33.87, or degrees and\n"
    "                     minutes with a letter: 33:52S (0..90, minutes 0..60)\n"
    "  --lon LONGITUDE    degrees, east positive: -106.78, 151:12E (0..180)\n"
    "  --zone HOURS       local standard time = UT + HOURS (-12..14, to the minute:\n"
    "                     5.5, 5.75, -9.5, or H:MM: 5:45, -3:30)\n"
    "  --tz NAME          a zone of the zone database, with its daylight saving time:\n"
    "                     Europe/Berlin, US/Eastern, Etc/GMT-1\n"
    "  --place NAME       a city by name: Tromso, \"Portland, Maine\"; its latitude,\n"
    "                     longitude and zone unless given (azelo places NAME)\n"
    "  --date DATE        YYYY-MM-DD of the years 1901..2099, or today (the default),\n"
    "                     tomorrow, yesterday (in the place's zone)\n"
    "  --month M --day D  a date in the year 1995, as the window takes it\n"
    "  --days N           N consecutive days from the date (1..100000)\n"
    "  --format FORMAT    text (default), csv or json (any case)\n";

namespace {

constexpr int kMaxDays = 100000;
constexpr int kFirstYear = 1901;
constexpr int kLastYear = 2099;

// text as a decimal real; otherwise bad input naming the option and `whole`, the
// option's whole value.
double ParseReal(std::string_view option, std::string_view text, const char* example,
                 std::string_view whole = {}) {
  const std::optional<double> value =
      text.empty() || text.front() == ' ' ? std::nullopt : ParseDecimalReal(text);
  if (!value) {
    throw BadInput(std::string(option) + " needs " + example + ", not '" +
                   std::string(whole.empty() ? text : whole) + "'");
  }
  return *value;
}

// A latitude or longitude as the position dialog's boxes hold it, with its value.
struct Coordinate {
  double degrees = 0;
  double minutes = 0;
  double seconds = 0;
  std::string hemisphere;  // upper case; empty when none was given with minutes
  bool negative = false;   // decimal form with a minus sign
  double value = 0;        // decimal degrees, east or north positive
};

// "-33.87" (sign for the hemisphere), "33.87S", "33:52S", "33:52.5s".
Coordinate ParseCoordinate(std::string_view option, std::string_view text, char positive,
                           char negativeLetter) {
  const char* example = option == "--lat" ? "degrees such as 32.32, -33.87 or 33:52S"
                                          : "degrees such as -106.78, 151.2 or 151:12E";
  Coordinate c;
  std::string_view body = text;
  if (!body.empty() &&
      ((body.back() >= 'A' && body.back() <= 'Z') || (body.back() >= 'a' && body.back() <= 'z'))) {
    c.hemisphere = ToUpperAscii(std::string(1, body.back()));
    body.remove_suffix(1);
  }
  const std::size_t colon = body.find(':');
  const std::string_view degreesText = body.substr(0, colon);
  c.degrees = ParseReal(option, degreesText, example, text);
  if (colon != std::string_view::npos) {
    c.minutes = ParseReal(option, body.substr(colon + 1), example, text);
  }
  if (c.hemisphere.empty() && colon == std::string_view::npos) {
    // Decimal degrees: the sign names the hemisphere.
    c.negative = c.degrees < 0 || degreesText.starts_with('-');
    c.hemisphere = std::string(1, c.negative ? negativeLetter : positive);
    c.degrees = std::fabs(c.degrees);
  }
  // As the position dialog forms it: any letter but the positive one is negative
  // for a longitude, only S for a latitude (the checks refuse the other letters).
  const bool isPositive = positive == 'E' ? c.hemisphere == "E" : c.hemisphere != "S";
  c.value = (isPositive ? 1 : -1) * (c.degrees + c.minutes / 60);
  return c;
}

struct DateParts {
  int year, month, day;
};

DateParts ParseIsoDate(std::string_view text) {
  auto digits = [&](std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      const char ch = text[i];
      if (ch < '0' || ch > '9') return -1;
      value = value * 10 + (ch - '0');
    }
    return value;
  };
  const bool shape = text.size() == 10 && text[4] == '-' && text[7] == '-';
  const DateParts d{shape ? digits(0, 4) : -1, shape ? digits(5, 2) : -1,
                    shape ? digits(8, 2) : -1};
  if (d.year < 0 || d.month < 0 || d.day < 0) {
    throw BadInput("--date needs a date as YYYY-MM-DD, not '" + std::string(text) + "'");
  }
  return d;
}

// What the window would start with: the settings file's position, zone and model,
// or the built-in defaults.
struct StartPosition {
  Coordinate longitude, latitude;
  double zoneHours = kTimeZoneNotSet;
  int atmosphereModel = 0;
  UvConditions uvConditions;
};

Coordinate StartCoordinate(double degrees, double minutes, double seconds,
                           const std::string& hemisphere, double value) {
  Coordinate c;
  // Without a settings file the component numbers are not set (0); the checks
  // look at the position's magnitude then.
  c.degrees = degrees == 0 && minutes == 0 ? std::fabs(value) : degrees;
  c.minutes = minutes;
  c.seconds = seconds;
  c.hemisphere = hemisphere;
  c.value = value;
  return c;
}

StartPosition ReadStartPosition(const Context& context, StderrPrompter& prompter) {
  // The settings file's reader fills a whole settings record; only the position,
  // zone, model and the UV index's conditions are taken from it.
  const Settings s = ReadStartSettings(context, prompter);
  StartPosition p;
  p.longitude = StartCoordinate(s.LongitudeDegrees, s.LongitudeMinutes, s.LongitudeSeconds,
                                s.LongitudeHemisphere, s.Longitude);
  p.latitude = StartCoordinate(s.LatitudeDegrees, s.LatitudeMinutes, s.LatitudeSeconds,
                               s.LatitudeHemisphere, s.Latitude);
  p.zoneHours = s.TimeZone;
  p.atmosphereModel = s.AtmosphereModel;
  p.uvConditions = UvConditionsOf(s);
  return p;
}

// Today's date in a zone, by the context's clock (the system's unless pinned).
CalendarDay TodayIn(const ZoneRule& zone, const Context& context) {
  const long long now = context.now ? *context.now : static_cast<long long>(std::time(nullptr));
  const long long local = now + zone.offsetAt(now);
  return DateOfDays(FloorDiv(local, kSecondsPerDay));
}

}  // namespace

int ParseAtmosphereOption(std::string_view text, std::string_view command) {
  for (const AtmosphereModelInfo& m : kAtmosphereModels) {
    if (IsAtmosphereModel(m.id) && EqualsIgnoringCase(text, m.optionName)) return m.id;
  }
  if (text.size() == 1 && IsAtmosphereModel(text[0] - '0')) return text[0] - '0';
  throw BadInput("--atmosphere needs 1..5 or a model name (see azelo " + std::string(command) +
                 " --help), not '" + std::string(text) + "'");
}

double ParseOzoneOption(std::string_view text) {
  const std::optional<double> value = ParseDecimalReal(text);
  if (!value || !(*value >= kMinOzoneDu && *value <= kMaxOzoneDu)) {
    throw BadInput("--ozone needs a total ozone column from " + FixedText(kMinOzoneDu, 0, 0) +
                   " to " + FixedText(kMaxOzoneDu, 0, 0) + " Dobson units, not '" +
                   std::string(text) + "'");
  }
  return *value;
}

std::string OzoneText(double du) {
  std::string text = FixedText(du, 0, 6);
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

OutputFormat ParseOutputFormat(std::string_view text, std::string_view choices) {
  if (EqualsIgnoringCase(text, "text")) return OutputFormat::Text;
  if (EqualsIgnoringCase(text, "csv")) return OutputFormat::Csv;
  if (EqualsIgnoringCase(text, "json")) return OutputFormat::Json;
  throw BadInput("--format needs " + std::string(choices) + ", not '" + std::string(text) + "'");
}

bool ReadPlaceOption(std::string_view name, OptionReader& reader, PlaceOptions& o) {
  if (name == "--lat") {
    o.latitude = std::string(reader.value());
  } else if (name == "--lon") {
    o.longitude = std::string(reader.value());
  } else if (name == "--zone") {
    const std::string_view text = reader.value();
    double hours = 0;
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
      hours = ParseReal(name, text, "hours such as -7 or 5.5");
    } else {
      // H:MM as clocks write an offset: 5:45, -3:30, +05:30.
      std::string_view h = text.substr(0, colon);
      const bool negative = h.starts_with('-');
      if (negative || h.starts_with('+')) h.remove_prefix(1);
      const std::string_view m = text.substr(colon + 1);
      const bool digits = !h.empty() && h.size() <= 2 && m.size() == 2 &&
                          h.find_first_not_of("0123456789") == std::string_view::npos &&
                          m.find_first_not_of("0123456789") == std::string_view::npos;
      if (!digits || std::stoi(std::string(m)) > 59) {
        throw BadInput("--zone needs hours such as -7, 5.5 or 5:45, not '" + std::string(text) +
                       "'");
      }
      hours = (negative ? -1 : 1) * (std::stoi(std::string(h)) + std::stoi(std::string(m)) / 60.0);
    }
    // Every zone in use lies in -12..+14 h and is a whole number of minutes.
    const double minutes = hours * 60;
    if (hours < -12 || hours > 14 || std::fabs(minutes - std::round(minutes)) > 1e-6) {
      throw BadInput(
          "--zone needs hours from -12 to 14, to the minute (5.5, 5.75, -9.5, 5:45), not '" +
          std::string(text) + "'");
    }
    o.zoneHours = std::round(minutes) / 60;
  } else if (name == "--tz") {
    o.tzName = std::string(reader.value());
  } else if (name == "--place") {
    o.placeQuery = std::string(reader.value());
  } else if (name == "--date") {
    o.date = std::string(reader.value());
  } else if (name == "--month") {
    o.month = ParseWholeNumber(name, reader.value(), -32768, 32767);
  } else if (name == "--day") {
    o.day = ParseWholeNumber(name, reader.value(), -32768, 32767);
  } else if (name == "--days") {
    o.days = ParseWholeNumber(name, reader.value(), 1, kMaxDays);
  } else if (name == "--format") {
    o.format = ParseOutputFormat(reader.value());
  } else {
    return false;
  }
  return true;
}

Settings ReadStartSettings(const Context& context, StderrPrompter& prompter) {
  Settings s;
  if (ReadSettingsFile(context.settingsFile, s, prompter)) {
    ApplySettingsText(s);
  } else if (const std::optional<int> model = ReadAtmosphereOnlyFile(context.settingsFile)) {
    s.AtmosphereModel = static_cast<std::int16_t>(*model);  // chosen before any position was saved
  }
  prompter.report(false);
  return s;
}

Place ResolvePlace(const PlaceOptions& given, const TableHours& hours, const Context& context,
                   StderrPrompter& prompter) {
  std::string placeName;
  const PlaceOptions o = WithNamedPlace(given, context.err, placeName);
  if (o.zoneHours && o.tzName) throw BadInput("--zone and --tz cannot be used together", true);
  if (o.date && (o.month || o.day)) {
    throw BadInput("--date and --month/--day cannot be used together", true);
  }

  Place place;
  place.days = o.days;
  place.format = o.format;
  place.placeName = placeName;
  StartPosition start = ReadStartPosition(context, prompter);
  place.atmosphereModel = start.atmosphereModel;
  place.uvConditions = start.uvConditions;
  // A coordinate given keeps the saved seconds out: the options have none.
  if (o.longitude) start.longitude = ParseCoordinate("--lon", *o.longitude, 'E', 'W');
  if (o.latitude) start.latitude = ParseCoordinate("--lat", *o.latitude, 'N', 'S');
  const Coordinate& lon = start.longitude;
  const Coordinate& lat = start.latitude;
  double zoneHours = start.zoneHours;

  // The zone: a named one, the one given, the settings file's for its own position,
  // or the estimate from the longitude, which is named on standard error.
  using ZoneCheck = ObserverCheckValues::ZoneCheck;
  ZoneCheck zoneCheck = ZoneCheck::RangeAndQuestion;
  if (o.tzName) {
    std::string damage;
    place.zone = MakeNamedZone(*o.tzName, &damage);
    // A name in another case ("europe/berlin") is the database's zone, named as the
    // database spells it.
    if (!place.zone && damage.empty()) {
      if (const std::optional<std::string> spelled = ZoneNameSpelling(*o.tzName)) {
        place.zone = MakeNamedZone(*spelled, &damage);
      }
    }
    if (!place.zone) {
      throw BadInput(damage.empty() ? "unknown time zone '" + *o.tzName + "'"
                                    : "time zone '" + *o.tzName + "': " + damage);
    }
    zoneCheck = ZoneCheck::None;
  } else {
    if (o.zoneHours) {
      zoneHours = *o.zoneHours;
      zoneCheck = ZoneCheck::QuestionOnly;
    } else if (o.latitude || o.longitude) {
      zoneHours = kTimeZoneNotSet;
      // Typed coordinates without a zone: the named zone of the nearest place.
      if (o.latitude && o.longitude) {
        if (const std::optional<NearPlace> near = NearestPlace(lat.value, lon.value)) {
          place.zone = MakeNamedZone(near->place.zone);
          if (place.zone) {
            zoneCheck = ZoneCheck::None;
            PrintWarning(context.err, "no zone given: using " + near->place.zone +
                                          ", the zone of " + PlaceFullName(near->place) + ", " +
                                          FixedText(near->kilometres, 0, 0) +
                                          " km away (--zone or --tz sets another)");
          }
        }
      }
    }
    if (!place.zone) {
      place.zone =
          MakeFixedZone(zoneHours <= kTimeZoneNotSet ? EstimateTimeZone(lon.value) : zoneHours);
      // A zone estimated from the longitude is no typed zone: the dialog's range
      // (-11..+12) does not hold it back (the date line's -12 is an estimate too).
      if (zoneHours <= kTimeZoneNotSet) zoneCheck = ZoneCheck::None;
    }
  }

  // The date: given, today, tomorrow or yesterday in the place's zone, or a month
  // and day of the window's year.
  const TimeOfDaySettings windowStart;  // the window's date at its start
  CalendarDay first{windowStart.Month, windowStart.Day, CalculationYear};
  int februaryDays = DaysInMonth[2];
  if (o.date || !(o.month || o.day)) {
    static constexpr std::pair<std::string_view, int> kRelativeDays[] = {
        {"today", 0}, {"tomorrow", 1}, {"yesterday", -1}};
    std::optional<int> relative = o.date ? std::nullopt : std::optional<int>(0);
    for (const auto& [word, shift] : kRelativeDays) {
      if (o.date && *o.date == word) relative = shift;
    }
    if (relative) {
      first = AddDays(TodayIn(*place.zone, context), *relative);
    } else {
      const DateParts d = ParseIsoDate(*o.date);
      first = {d.month, d.day, d.year};
    }
    if (first.year < kFirstYear || first.year > kLastYear) {
      throw BadInput("Year must be between 1901 and 2099!");
    }
    if (IsLeapYear(first.year)) februaryDays = 29;
  } else {
    if (o.month) first.month = *o.month;
    if (o.day) first.day = *o.day;
  }

  // The date and hours, as the time-of-day dialog's OK checks them.
  auto int16 = [](int x) { return static_cast<std::int16_t>(x); };
  const TimeOfDayCheckValues t{int16(first.month), int16(first.day), int16(hours.startHour),
                               int16(hours.stopHour), int16(hours.incrementMinutes)};
  prompter.report(!TimeOfDayValuesAccepted(prompter, t, {februaryDays, false}));
  // After the window's own checks of the two, so that their messages come first.
  if (o.month.has_value() != o.day.has_value()) {
    throw BadInput("--month and --day go together: give both, or --date", true);
  }

  // The observer-position checks, as the dialog's OK runs them.
  ObserverCheckValues v;
  v.longitudeDegrees = lon.degrees;
  v.longitudeMinutes = lon.minutes;
  v.longitudeSeconds = lon.seconds;
  v.longitudeHemisphere = lon.hemisphere;
  v.latitudeDegrees = lat.degrees;
  v.latitudeMinutes = lat.minutes;
  v.latitudeSeconds = lat.seconds;
  v.latitudeHemisphere = lat.hemisphere;
  v.longitude = lon.value;
  // A zone left to the estimate is the longitude's own (the fixed zone holds it); a
  // named zone is the zone database's and is not questioned.
  v.timeZone = place.zone->standardHours(first);
  v.zoneCheck = zoneCheck;
  prompter.report(!ObserverValuesAccepted(prompter, v));

  if (o.latitude.has_value() != o.longitude.has_value()) {
    throw BadInput("--lat and --lon go together: give both, or neither for the saved position",
                   true);
  }
  if (place.zone->fixedHours() && zoneHours <= kTimeZoneNotSet) {
    PrintWarning(context.err, "no zone given: using " + place.zone->description() +
                                  ", estimated from the longitude (--zone or --tz sets it)");
  }

  // Every day of the request lies in the years the sun's formulas are good for.
  const CalendarDay last = AddDays(first, place.days - 1);
  if (last.year > kLastYear) {
    throw BadInput("the " + std::to_string(place.days) + " days from " + IsoDate(first) +
                   " run past 2099-12-31; dates must lie in 1901..2099");
  }
  // A day the zone's clocks skipped has no local times to compute for.
  if (!place.zone->fixedHours()) {
    for (int d = 0; d < place.days; ++d) {
      const CalendarDay date = AddDays(first, d);
      if (DateSkipped(*place.zone, date)) {
        throw BadInput(IsoDate(date) + " does not exist in " + place.zone->description() +
                       ": its clocks skipped that day");
      }
    }
  }

  const std::optional<double> fixedHours = place.zone->fixedHours();
  place.observer = {lon.value, lat.value,
                    fixedHours ? *fixedHours : place.zone->standardHours(first)};
  place.longitudeHemisphere = lon.hemisphere;
  place.latitudeHemisphere = lat.hemisphere;
  place.firstDate = first;
  return place;
}

bool ReadPlaceArguments(std::span<const std::string_view> args, const Context& context,
                        std::string_view usage, std::string_view example, PlaceOptions& options) {
  OptionReader reader(args);
  while (const auto name = reader.next()) {
    if (ReadPlaceOption(*name, reader, options)) continue;
    if (*name == "--help") {
      context.out << usage << kPlaceOptionsHelp << example;
      return false;
    }
    reader.unknown();
  }
  return true;
}

Observer DayObserver(const Place& place, const CalendarDay& date) {
  Observer observer = place.observer;
  if (!place.zone->fixedHours()) observer.zoneHours = NoonOffsetHours(*place.zone, date);
  return observer;
}

void WriteCommonJsonInputs(JsonWriter& json, const Place& place) {
  json.key("latitude_deg").number(place.observer.latitudeDeg, 6);
  json.key("longitude_deg").number(place.observer.longitudeDeg, 6);
  json.key("zone").string(place.zone->description());
  json.key("first_date").string(IsoDate(place.firstDate));
  json.key("days").integer(place.days);
  if (!place.placeName.empty()) json.key("place").string(place.placeName);
}

void BeginDaysDocument(JsonWriter& json, std::string_view command, const Place& place,
                       const std::function<void(JsonWriter&)>& ownInputs) {
  json.beginObject();
  json.key("command").string(command);
  json.key("inputs").beginObject();
  WriteCommonJsonInputs(json, place);
  if (ownInputs) ownInputs(json);
  json.endObject();
  json.key("days").beginArray(true);
}

void EndDaysDocument(JsonWriter& json) {
  json.endArray();
  json.endObject();
}

}  // namespace azelo::cli
