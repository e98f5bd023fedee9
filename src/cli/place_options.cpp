#include "cli/place_options.hpp"

#include <cmath>

#include "cli/named_place.hpp"
#include "common/ascii_case.hpp"
#include "common/number_text.hpp"
#include "settings/observer_position.hpp"
#include "settings/settings_file.hpp"
#include "settings/sun_observer.hpp"
#include "settings/time_of_day.hpp"

namespace azelo::cli {

const char* const kPlaceOptionsHelp =
    "  --lat LATITUDE     degrees, north positive: 32.32, -33.87, or degrees and\n"
    "                     minutes with a letter: 33:52S (0..90, minutes 0..60)\n"
    "  --lon LONGITUDE    degrees, east positive: -106.78, 151:12E (0..180)\n"
    "  --zone HOURS       local standard time = UT + HOURS (-11..12, 5.5 allowed)\n"
    "  --tz NAME          IANA time zone with daylight saving time, Europe/Berlin\n"
    "  --place NAME       a city by name: Tromso, \"Portland, Maine\"; its latitude,\n"
    "                     longitude and zone unless given (azelo places NAME)\n"
    "  --date YYYY-MM-DD  any date of the years 1901..2099\n"
    "  --month M --day D  a date in the year 1995, as the window takes it\n"
    "  --days N           N consecutive days from the date (1..100000)\n"
    "  --format FORMAT    text (default), csv or json\n";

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

// A latitude or longitude as the position dialog's boxes hold it.
struct Coordinate {
  double degrees = 0;
  double minutes = 0;
  std::string hemisphere;  // upper case; empty when none was given with minutes
  bool negative = false;   // decimal form with a minus sign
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

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The settings the window would start with: the settings file's position, zone
// and model, or the built-in defaults.
Settings StartSettings(const Context& context, StderrPrompter& prompter) {
  Settings s;
  if (ReadSettingsFile(context.settingsFile, s, prompter)) ApplySettingsText(s);
  prompter.report(false);
  return s;
}

void SetCoordinate(const Coordinate& c, bool isLongitude, Settings& s) {
  const bool positive = isLongitude ? c.hemisphere == "E" : c.hemisphere != "S";
  const double value = (positive ? 1 : -1) * (c.degrees + c.minutes / 60);
  if (isLongitude) {
    s.Longitude = value;
    s.LongitudeHemisphere = c.hemisphere;
    s.LongitudeDegrees = c.degrees;
    s.LongitudeMinutes = c.minutes;
  } else {
    s.Latitude = value;
    s.LatitudeHemisphere = c.hemisphere;
    s.LatitudeDegrees = c.degrees;
    s.LatitudeMinutes = c.minutes;
  }
}

}  // namespace

bool ReadPlaceOption(std::string_view name, OptionReader& reader, PlaceOptions& o) {
  if (name == "--lat") {
    o.latitude = std::string(reader.value());
  } else if (name == "--lon") {
    o.longitude = std::string(reader.value());
  } else if (name == "--zone") {
    o.zoneHours = ParseReal(name, reader.value(), "hours such as -7 or 5.5");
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
    const std::string_view f = reader.value();
    if (f == "text") {
      o.format = OutputFormat::Text;
    } else if (f == "csv") {
      o.format = OutputFormat::Csv;
    } else if (f == "json") {
      o.format = OutputFormat::Json;
    } else {
      throw BadInput("--format needs text, csv or json, not '" + std::string(f) + "'");
    }
  } else {
    return false;
  }
  return true;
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
  Settings& s = place.settings;
  s = StartSettings(context, prompter);
  // Without a settings file the component numbers are not set (0); the checks
  // look at the position's magnitude then.
  if (s.LongitudeDegrees == 0 && s.LongitudeMinutes == 0)
    s.LongitudeDegrees = std::fabs(s.Longitude);
  if (s.LatitudeDegrees == 0 && s.LatitudeMinutes == 0) s.LatitudeDegrees = std::fabs(s.Latitude);

  if (o.longitude) SetCoordinate(ParseCoordinate("--lon", *o.longitude, 'E', 'W'), true, s);
  if (o.latitude) SetCoordinate(ParseCoordinate("--lat", *o.latitude, 'N', 'S'), false, s);

  // The date.
  CalendarDay first{s.Month, s.Day, CalculationYear};
  int februaryDays = DaysInMonth[2];
  if (o.date) {
    const DateParts d = ParseIsoDate(*o.date);
    if (d.year < kFirstYear || d.year > kLastYear) {
      throw BadInput("Year must be between 1901 and 2099!");
    }
    first = {d.month, d.day, d.year};
    if (IsLeapYear(d.year)) februaryDays = 29;
  } else {
    if (o.month) first.month = *o.month;
    if (o.day) first.day = *o.day;
  }

  // The zone.
  if (o.tzName) {
    if (!IanaZonesAvailable()) throw BadInput("--tz is not available in this build; use --zone");
    place.tz = MakeIanaZone(*o.tzName);
    if (!place.tz) throw BadInput("unknown time zone '" + *o.tzName + "'");
  } else if (o.zoneHours) {
    s.TimeZone = *o.zoneHours;
  } else if (o.latitude || o.longitude) {
    s.TimeZone = kTimeZoneNotSet;
  }

  // The date and hours, as the time-of-day dialog's OK checks them.
  auto int16 = [](int x) { return static_cast<std::int16_t>(x); };
  const TimeOfDayCheckValues t{int16(first.month), int16(first.day), int16(hours.startHour),
                               int16(hours.stopHour), int16(hours.incrementMinutes)};
  prompter.report(!TimeOfDayValuesAccepted(prompter, t, {februaryDays, false}));

  // The observer-position checks, as the dialog's OK runs them.
  ObserverCheckValues v;
  v.longitudeDegrees = s.LongitudeDegrees;
  v.longitudeMinutes = s.LongitudeMinutes;
  v.longitudeSeconds = s.LongitudeSeconds;
  v.longitudeHemisphere = s.LongitudeHemisphere;
  v.latitudeDegrees = s.LatitudeDegrees;
  v.latitudeMinutes = s.LatitudeMinutes;
  v.latitudeSeconds = s.LatitudeSeconds;
  v.latitudeHemisphere = s.LatitudeHemisphere;
  v.longitude = s.Longitude;
  // A zone left to the estimate is the longitude's own; an IANA zone is checked by
  // its standard time on the first date.
  v.timeZone = place.tz ? place.tz->standardHours(first) : SearchTimeZone(s);
  prompter.report(!ObserverValuesAccepted(prompter, v));

  if (place.tz) s.TimeZone = place.tz->standardHours(first);
  s.Month = int16(first.month);
  s.Day = int16(first.day);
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

Observer DayObserver(const Place& place, const ZoneRule& zone, const CalendarDay& date) {
  Settings s = place.settings;
  if (!zone.fixedHours()) {
    long long noon = 12 * 60;
    s.TimeZone = zone.resolve(date, noon) / 60.0;
  }
  return SunObserver(s);
}

std::unique_ptr<ZoneRule> FixedOrIanaZone(Place& place) {
  if (place.tz) return std::move(place.tz);
  return MakeFixedZone(SearchTimeZone(place.settings));
}

std::string IsoDate(const CalendarDay& date) {
  char text[16];
  const int y = date.year, m = date.month, d = date.day;
  text[0] = static_cast<char>('0' + y / 1000 % 10);
  text[1] = static_cast<char>('0' + y / 100 % 10);
  text[2] = static_cast<char>('0' + y / 10 % 10);
  text[3] = static_cast<char>('0' + y % 10);
  text[4] = '-';
  text[5] = static_cast<char>('0' + m / 10);
  text[6] = static_cast<char>('0' + m % 10);
  text[7] = '-';
  text[8] = static_cast<char>('0' + d / 10);
  text[9] = static_cast<char>('0' + d % 10);
  return std::string(text, 10);
}

}  // namespace azelo::cli
