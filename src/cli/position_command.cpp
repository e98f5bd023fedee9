// azelo position: where the sun stands at an instant (or a series of instants) for
// a place: azimuth, geometric and apparent elevation, declination, hour angle,
// equation of time, air mass, the UV index, and the shadow of an object.
#include <cmath>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/commands.hpp"
#include "cli/event_instants.hpp"
#include "cli/place_options.hpp"
#include "cli/sun_model_options.hpp"
#include "cli/uv_options.hpp"
#include "common/atmosphere_models.hpp"
#include "common/number_text.hpp"
#include "output/json_writer.hpp"
#include "output/table_csv.hpp"
#include "solar/air_mass.hpp"
#include "solar/calendar.hpp"
#include "solar/solar_position.hpp"
#include "solar/spa.hpp"
#include "solar/sun_events.hpp"
#include "solar/sun_model.hpp"
#include "solar/time_conversions.hpp"
#include "solar/uv_index.hpp"
#include "solar/uv_model.hpp"

namespace azelo::cli {

namespace {

constexpr const char* kUsage =
    "usage: azelo position [options]\n"
    "\n"
    "Where the sun stands at an instant: the azimuth (degrees from north through\n"
    "east), the geometric elevation of the sun's centre and the apparent one (with\n"
    "standard refraction, or that of --pressure and --temperature), the declination,\n"
    "the hour angle (negative before noon), the equation of time (apparent minus mean\n"
    "solar time), the relative air mass (Kasten and Young 1989, at the geometric\n"
    "elevation), the clear-sky UV index, and with --object-height the length and the\n"
    "direction of the object's shadow on level ground (the sun above the horizon).\n"
    "\n"
    "options:\n";

constexpr const char* kExample =
    "\n"
    "examples: azelo position --place Berlin\n"
    "          azelo position --at 2026-06-21T12:00Z --place Berlin \\\n"
    "                --object-height 10\n"
    "          azelo position --at 2026-06-21T04:00 --until 2026-06-21T22:00 \\\n"
    "                --every 30 --place Berlin --format csv\n";

// The place options' help without the date's lines (--date, --month --day, --days
// and their continuations), which position refuses: --at gives the instant.
std::string PlaceOptionsHelpWithoutDates() {
  std::string help;
  bool dropping = false;
  for (std::string_view rest = kPlaceOptionsHelp; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    const std::string_view line =
        rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
    rest.remove_prefix(line.size());
    if (line.starts_with("  --")) {
      dropping = line.starts_with("  --date ") || line.starts_with("  --month ") ||
                 line.starts_with("  --days ");
    }
    if (!dropping) help += line;
  }
  return help;
}

constexpr long long kMaxRows = 1000000;
constexpr double kMaxObjectHeightM = 100000;
// Standard refraction is for 1010 hPa and 10 deg C.
constexpr double kRefractionPressureHpa = 1010;
constexpr double kRefractionTemperatureC = 10;
constexpr double kSunSemidiameterDeg = 0.26667;

// An instant as the user gave it: seconds since 1970, or a local date-time to
// be placed in the zone.
struct InstantText {
  long long seconds = 0;  // universal when hasOffset, local otherwise
  bool hasOffset = false;
};

std::optional<int> Digits(std::string_view text, std::size_t from, std::size_t count) {
  if (from + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// "2026-06-21T12:00Z", "2026-06-21T12:00:30+02:00", "2026-06-21 14:00", "...+0200".
InstantText ParseInstant(std::string_view option, std::string_view text) {
  const auto bad = [&]() {
    return BadInput(std::string(option) +
                    " needs now or a date and time such as 2026-06-21T12:00Z, "
                    "2026-06-21T14:00+02:00 or 2026-06-21T14:00, not '" +
                    std::string(text) + "'");
  };
  const auto year = Digits(text, 0, 4);
  const auto month = Digits(text, 5, 2);
  const auto day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2);
  const auto minute = Digits(text, 14, 2);
  if (!year || !month || !day || !hour || !minute || text[4] != '-' || text[7] != '-' ||
      (text[10] != 'T' && text[10] != 't' && text[10] != ' ') || text[13] != ':') {
    throw bad();
  }
  std::size_t at = 16;
  int second = 0;
  if (at < text.size() && text[at] == ':') {
    const auto s = Digits(text, at + 1, 2);
    if (!s) throw bad();
    second = *s;
    at += 3;
  }
  if (*month < 1 || *month > 12 || *day < 1 || *hour > 23 || *minute > 59 || second > 59) {
    throw bad();
  }
  const CalendarDay date{*month, *day, *year};
  if (*day > 28 && DateOfDays(DaysSinceEpoch(date)).day != *day) throw bad();
  if (*year < 1901 || *year > 2099) throw BadInput("Year must be between 1901 and 2099!");
  InstantText result;
  result.seconds = DaysSinceEpoch(date) * kSecondsPerDay + *hour * 3600LL + *minute * 60LL + second;
  const std::string_view rest = text.substr(at);
  if (rest.empty()) return result;
  result.hasOffset = true;
  if (rest == "Z" || rest == "z") return result;
  const bool colon = rest.size() == 6 && rest[3] == ':';
  if ((rest[0] != '+' && rest[0] != '-') || !(colon || rest.size() == 5)) throw bad();
  const auto oh = Digits(rest, 1, 2);
  const auto om = Digits(rest, colon ? 4 : 3, 2);
  if (!oh || !om || *oh > 14 || *om > 59) throw bad();
  const long long offset = (rest[0] == '-' ? -1 : 1) * (*oh * 3600LL + *om * 60LL);
  result.seconds -= offset;
  return result;
}

// The universal instant of an --at or --until value in the place's zone. A local
// time the clocks skip is refused; one they show twice is the earlier, with a
// warning.
long long ResolveInstant(std::string_view option, const InstantText& t, const ZoneRule& zone,
                         const Context& context) {
  if (t.hasOffset) return t.seconds;
  const long long utc = UtcOfLocal(zone, t.seconds);
  if (utc + zone.offsetAt(utc) != t.seconds) {
    const std::unique_ptr<ZoneRule> universal = MakeFixedZone(0);
    throw BadInput(std::string(option) + ": " + DateAndClock(*universal, t.seconds) +
                   " is not a time the clocks of " + zone.description() +
                   " show (they skip it); give an offset");
  }
  const long long later = t.seconds - zone.offsetAt(utc + 3 * 3600);
  if (later != utc && later + zone.offsetAt(later) == t.seconds) {
    PrintWarning(context.err, std::string(option) + ": the clocks of " + zone.description() +
                                  " show that time twice; the first, " + IsoMinute(zone, utc) +
                                  ", is used (an offset chooses)");
  }
  return utc;
}

double ParseRange(std::string_view option, std::string_view text, double low, double high,
                  std::string_view what) {
  const std::optional<double> value = ParseDecimalReal(text);
  if (!value || !(*value >= low && *value <= high)) {
    throw BadInput(std::string(option) + " needs " + std::string(what) + ", not '" +
                   std::string(text) + "'");
  }
  return *value;
}

// The sun at one instant.
struct SunNow {
  double azimuthDeg = 0;
  double geometricDeg = 0;  // elevation of the centre without refraction
  double apparentDeg = 0;   // with refraction
  double declinationDeg = 0;
  double hourAngleDeg = 0;  // (-180, 180], negative before the upper transit
  double equationOfTimeMin = 0;
};

double ReduceHalfTurn(double deg) { return deg - 360 * std::ceil((deg - 180) / 360); }

// Refraction of a sun at geometric elevation e0 (deg): Saemundsson's formula as the
// reference algorithm (Reda and Andreas 2004, eq. 42) takes it, scaled by pressure
// and temperature; none with the sun's upper limb below the refracted horizon.
double RefractionDeg(double e0, double pressureHpa, double temperatureC) {
  if (e0 < -(kSunSemidiameterDeg + kHorizonRefractionDeg)) return 0;
  constexpr double kRad = 3.14159265358979323846 / 180;
  return (pressureHpa / 1010) * (283 / (273 + temperatureC)) * 1.02 /
         (60 * std::tan((e0 + 10.3 / (e0 + 5.11)) * kRad));
}

SunNow AlmanacSun(long long utc, const Observer& o, double pressureHpa, double temperatureC) {
  const long long day = FloorDiv(utc, kSecondsPerDay);
  const CalendarDay date = DateOfDays(day);
  const J2000Instant at = J2000InstantAfter(J2000DayStart(date.year, date.month, date.day),
                                            static_cast<double>(utc - day * kSecondsPerDay) / 3600);
  const SunCoordinatesResult c = SunCoordinates(at.n);
  const SolarPosition p = ComputeSolarPosition(c, at.n, at.u, o.longitudeDeg, o.latitudeDeg);
  SunNow s;
  s.azimuthDeg = p.Azimuth == 360 ? 0 : p.Azimuth;
  s.geometricDeg = p.Elevation;
  s.apparentDeg = p.Elevation + RefractionDeg(p.Elevation, pressureHpa, temperatureC);
  s.declinationDeg = c.declinationDeg;
  s.hourAngleDeg =
      ReduceHalfTurn(LocalSiderealAngle(at.n, at.u, o.longitudeDeg) - c.rightAscensionDeg);
  const double leadDeg = c.meanLongitudeDeg - c.rightAscensionDeg;
  s.equationOfTimeMin = 4 * (leadDeg - 360 * std::round(leadDeg / 360));
  return s;
}

SunNow SpaSun(long long utc, const Observer& o, const SunModel& model) {
  const CalendarDay date = DateOfDays(FloorDiv(utc, kSecondsPerDay));
  const SpaPosition p = ComputeSpaPosition(JulianDayOfUnixSeconds(static_cast<double>(utc)),
                                           DeltaTOnDate(model, date),
                                           SpaSiteOf(model, o.latitudeDeg, o.longitudeDeg));
  SunNow s;
  s.azimuthDeg = p.azimuthDeg;
  s.geometricDeg = p.geometricElevationDeg;
  s.apparentDeg = p.elevationDeg;
  s.declinationDeg = p.topocentricDeclinationDeg;
  s.hourAngleDeg = ReduceHalfTurn(p.topocentricHourAngleDeg);
  s.equationOfTimeMin = p.equationOfTimeMin;
  return s;
}

std::string Number(double value, int decimals) {
  std::string text = FixedText(value, 0, decimals);
  if (text.starts_with("-") && text.find_first_not_of("-0.") == std::string::npos) {
    text.erase(0, 1);
  }
  return text;
}

}  // namespace

const char* const kPositionOptionsHelp =
    "  --at INSTANT       now (the default), an ISO 8601 instant with Z or an offset\n"
    "                     (2026-06-21T12:00Z, 2026-06-21T14:00+02:00), or a local\n"
    "                     date and time in the place's zone (2026-06-21T14:00)\n"
    "  --every MINUTES    a series every MINUTES (1..100000) from --at ...\n"
    "  --until INSTANT    ... up to and including INSTANT\n"
    "  --object-height M  the height of an object (0..100000 m): its shadow\n"
    "  --height METRES    the observer's height above the ground or sea (0..10000):\n"
    "                     the dip of the horizon, and whether the sun is above it\n"
    "  --pressure HPA, --temperature C  the air of the refraction, with the window's\n"
    "                     formula too (there 1010 hPa and 10 C unless given)\n"
    "  --atmosphere MODEL, --ozone DU  the UV index's ozone column, as for azelo uv\n";

int RunPositionCommand(const Context& context, std::span<const std::string_view> args) {
  OptionReader reader(args);
  PlaceOptions placeOptions;
  UvOptions uvOptions;
  SunModelOptions sunOptions;
  std::optional<std::string> atText, untilText;
  std::optional<long long> everyMinutes;
  std::optional<double> objectHeightM;
  double heightM = 0;
  std::optional<int> model;
  std::optional<double> ozone;
  bool dateGiven = false;
  while (const auto name = reader.next()) {
    if (*name == "--date" || *name == "--days" || *name == "--month" || *name == "--day") {
      dateGiven = true;
    }
    if (ReadPlaceOption(*name, reader, placeOptions)) continue;
    if (ReadUvOption(*name, reader, uvOptions)) continue;
    if (ReadSunModelOption(*name, reader, sunOptions)) continue;
    if (*name == "--at") {
      atText = std::string(reader.value());
    } else if (*name == "--until") {
      untilText = std::string(reader.value());
    } else if (*name == "--every") {
      everyMinutes = ParseWholeNumber(*name, reader.value(), 1, 100000);
    } else if (*name == "--object-height") {
      objectHeightM = ParseRange(*name, reader.value(), 0, kMaxObjectHeightM,
                                 "the object's height from 0 to 100000 metres");
    } else if (*name == "--height") {
      heightM = ParseRange(*name, reader.value(), 0, kMaxObserverHeightM,
                           "the observer's height above the ground or sea from 0 to 10000 metres");
    } else if (*name == "--atmosphere") {
      model = ParseAtmosphereOption(reader.value(), "position");
    } else if (*name == "--ozone") {
      ozone = ParseOzoneOption(reader.value());
    } else if (*name == "--help") {
      context.out << kUsage << PlaceOptionsHelpWithoutDates() << kPositionOptionsHelp
                  << kUvConditionsHelp << kSunModelOptionsHelp << kExample;
      return kExitSuccess;
    } else {
      reader.unknown();
    }
  }
  if (dateGiven) {
    throw BadInput("azelo position takes an instant (--at), not --date, --days, --month or --day",
                   true);
  }
  if (everyMinutes.has_value() != untilText.has_value()) {
    throw BadInput(
        "--every and --until go together: a series from --at every MINUTES until "
        "INSTANT",
        true);
  }

  StderrPrompter prompter(context.err);
  Place place = ResolvePlace(placeOptions, TableHours{}, context, prompter);
  const ZoneRule& zone = *place.zone;
  const long long now = context.now ? *context.now : static_cast<long long>(std::time(nullptr));
  const bool atNow = !atText || *atText == "now";
  const long long first =
      atNow ? now : ResolveInstant("--at", ParseInstant("--at", *atText), zone, context);
  long long last = first;
  if (untilText) {
    last = *untilText == "now"
               ? now
               : ResolveInstant("--until", ParseInstant("--until", *untilText), zone, context);
    if (last < first) throw BadInput("--until is before --at");
    if ((last - first) / (*everyMinutes * 60) + 1 > kMaxRows) {
      throw BadInput("the series has more than 1000000 instants; take a longer --every");
    }
  }
  place.firstDate = DateOfDays(FloorDiv(first + zone.offsetAt(first), kSecondsPerDay));
  place.days = 1;

  // The refraction's air: the reference algorithm's own site, or the options here.
  const bool spa = sunOptions.algorithm == SunAlgorithm::Spa;
  const double pressureHpa = sunOptions.pressureHpa.value_or(kRefractionPressureHpa);
  const double temperatureC = sunOptions.temperatureC.value_or(kRefractionTemperatureC);
  SunModelOptions modelOptions = sunOptions;
  if (!spa) modelOptions.pressureHpa = modelOptions.temperatureC = std::nullopt;
  const UvConditions conditions = ResolveUvConditions(uvOptions, place.uvConditions);
  const SunModel sunModel = ResolveSunModel(modelOptions, conditions.altitudeM);

  const int atmosphereModel = model ? *model : place.atmosphereModel;
  const double ozoneDu =
      OzoneColumnDu(IsAtmosphereModel(atmosphereModel) ? atmosphereModel : 0, ozone.value_or(0));
  std::shared_ptr<const UvIndexTable> uvTable;
  if (ozoneDu > 0) uvTable = UvIndexTableFor(MakeUvAtmosphere(ozoneDu, conditions));
  const double dipDeg = HorizonDipDeg(heightM);
  const Observer& observer = place.observer;

  const OutputFormat format = place.format;
  BufferedOutput output(context.out);
  std::string& out = output.text();
  JsonWriter json(out);
  if (format == OutputFormat::Csv) {
    out +=
        "local_time,utc_time,azimuth_deg,elevation_deg,apparent_elevation_deg,declination_deg,"
        "hour_angle_deg,equation_of_time_min,air_mass,uv_index,above_horizon,shadow_length_m,"
        "shadow_azimuth_deg\r\n";
  } else if (format == OutputFormat::Json) {
    json.beginObject();
    json.key("command").string("position");
    json.key("inputs").beginObject();
    WriteCommonJsonInputs(json, place);
    WriteSunModelJsonInputs(json, sunModel, false);
    if (!spa) {
      json.key("pressure_hpa").numberText(Number(pressureHpa, 2));
      json.key("temperature_c").numberText(Number(temperatureC, 2));
    }
    WriteUvJsonInputs(json, conditions);
    json.key("ozone_du");
    if (ozoneDu > 0) {
      json.numberText(OzoneText(ozoneDu));
    } else {
      json.null();
    }
    json.key("height_m").numberText(Number(heightM, 3));
    json.key("horizon_dip_deg").number(dipDeg, 4);
    json.key("object_height_m");
    if (objectHeightM) {
      json.numberText(Number(*objectHeightM, 3));
    } else {
      json.null();
    }
    json.endObject();
    json.key("rows").beginArray(true);
  }

  // The reference algorithm is good to 0.0003 deg: its angles to the 0.00001 deg
  // its report prints; the window's formula's (about 0.01 deg) to 0.0001.
  const int angleDecimals = spa ? 5 : 4;
  const long long step = everyMinutes ? *everyMinutes * 60 : 1;
  for (long long utc = first; utc <= last; utc += step) {
    const SunNow sun = spa ? SpaSun(utc, observer, sunModel)
                           : AlmanacSun(utc, observer, pressureHpa, temperatureC);
    const double airMass = RelativeAirMass(sun.geometricDeg);
    const CalendarDay utcDate = DateOfDays(FloorDiv(utc, kSecondsPerDay));
    // NaN without an ozone column: no index.
    const double uv = uvTable
                          ? uvTable->atElevation(sun.geometricDeg) * EarthSunFactorOfDate(utcDate)
                          : std::numeric_limits<double>::quiet_NaN();
    // The sun's upper limb above the visible (dipped) horizon.
    const bool above = sun.apparentDeg + kSunSemidiameterDeg > -dipDeg;
    double shadowM = std::numeric_limits<double>::quiet_NaN();
    double shadowAzimuthDeg = shadowM;
    if (objectHeightM && sun.apparentDeg > 0) {
      constexpr double kRad = 3.14159265358979323846 / 180;
      shadowM = *objectHeightM / std::tan(sun.apparentDeg * kRad);
      shadowAzimuthDeg = std::fmod(sun.azimuthDeg + 180, 360);
    }
    std::string local, universal;
    AppendIsoLocalTime(local, utc, zone.offsetAt(utc));
    AppendIsoUtcTime(universal, utc);
    const auto optional = [](double v, int decimals) {
      return std::isfinite(v) ? Number(v, decimals) : std::string();
    };
    const std::string airMassText = std::isfinite(airMass) ? Number(airMass, 3) : "";
    if (format == OutputFormat::Text) {
      if (utc != first) out += "\n";
      const auto line = [&out](std::string_view label, const std::string& value) {
        out.append(label).append(19 - label.size(), ' ').append(value).append("\n");
      };
      line("Time", local + " (" + universal + ")");
      line("Azimuth", Number(sun.azimuthDeg, 2) + " deg.");
      line("Elevation", Number(sun.geometricDeg, 2) + " deg. geometric, " +
                            Number(sun.apparentDeg, 2) + " apparent");
      line("Declination", Number(sun.declinationDeg, 2) + " deg.");
      line("Hour angle", Number(sun.hourAngleDeg, 2) + " deg.");
      line("Equation of time", Number(sun.equationOfTimeMin, 2) + " min");
      line("Air mass", airMassText.empty() ? "none (sun below the horizon)" : airMassText);
      line("UV index", std::isfinite(uv) ? Number(uv, 1) : "none (no ozone column)");
      if (heightM > 0) {
        line("Horizon dip", Number(dipDeg, 2) + " deg.: the sun is " + (above ? "above" : "below") +
                                " the horizon");
      }
      if (objectHeightM) {
        line("Shadow", std::isfinite(shadowM)
                           ? Number(shadowM, 2) + " m toward " + Number(shadowAzimuthDeg, 2) +
                                 " deg. (object " + Number(*objectHeightM, 2) + " m)"
                           : "none (sun below the horizon)");
      }
    } else if (format == OutputFormat::Csv) {
      out.append(local).append(",").append(universal);
      for (const std::string& v :
           {Number(sun.azimuthDeg, angleDecimals), Number(sun.geometricDeg, angleDecimals),
            Number(sun.apparentDeg, angleDecimals), Number(sun.declinationDeg, angleDecimals),
            Number(sun.hourAngleDeg, angleDecimals), Number(sun.equationOfTimeMin, 3), airMassText,
            optional(uv, 2), std::string(above ? "true" : "false"), optional(shadowM, 3),
            optional(shadowAzimuthDeg, 4)}) {
        out.append(",").append(v);
      }
      out += "\r\n";
    } else {
      const auto numberOrNull = [&json](const std::string& text) {
        if (text.empty()) {
          json.null();
        } else {
          json.numberText(text);
        }
      };
      json.beginObject();
      json.key("local_time").string(local);
      json.key("utc_time").string(universal);
      json.key("azimuth_deg").numberText(Number(sun.azimuthDeg, angleDecimals));
      json.key("elevation_deg").numberText(Number(sun.geometricDeg, angleDecimals));
      json.key("apparent_elevation_deg").numberText(Number(sun.apparentDeg, angleDecimals));
      // The apparent (topocentric, refracted) zenith angle: 90 - apparent elevation.
      json.key("zenith_deg").numberText(Number(90 - sun.apparentDeg, angleDecimals));
      json.key("declination_deg").numberText(Number(sun.declinationDeg, angleDecimals));
      json.key("hour_angle_deg").numberText(Number(sun.hourAngleDeg, angleDecimals));
      json.key("equation_of_time_min").numberText(Number(sun.equationOfTimeMin, 3));
      json.key("air_mass");
      numberOrNull(airMassText);
      json.key("uv_index");
      numberOrNull(optional(uv, 2));
      json.key("above_horizon").numberText(above ? "true" : "false");
      json.key("shadow_length_m");
      numberOrNull(optional(shadowM, 3));
      json.key("shadow_azimuth_deg");
      numberOrNull(optional(shadowAzimuthDeg, 4));
      json.endObject();
    }
    output.maybeFlush();
    if (utc > std::numeric_limits<long long>::max() - step) break;
  }
  if (format == OutputFormat::Json) {
    json.endArray();
    json.endObject();
  }
  output.flush();
  return kExitSuccess;
}

}  // namespace azelo::cli
