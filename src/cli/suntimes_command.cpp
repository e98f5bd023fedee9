// azelo suntimes: the day's sun events, per day: solar noon, sunrise and sunset,
// the three twilights, golden and blue hour, the crossings of --angle elevations,
// in text, CSV, JSON or an iCalendar file (sun_calendar.hpp).
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.hpp"
#include "cli/event_instants.hpp"
#include "cli/place_options.hpp"
#include "cli/sun_model_options.hpp"
#include "common/ascii_case.hpp"
#include "common/number_text.hpp"
#include "common/version.hpp"
#include "output/icalendar.hpp"
#include "output/json_writer.hpp"
#include "output/table_csv.hpp"
#include "solar/spa_sun_times.hpp"
#include "solar/sun_events.hpp"
#include "solar/sun_times.hpp"
#include "solar/sun_times_text.hpp"

namespace azelo::cli {

namespace {

constexpr const char* kUsage =
    "usage: azelo suntimes [options]\n"
    "\n"
    "The Sun Times dialog's values, in local time of the zone: solar noon and the\n"
    "sun's elevation then (degrees), sunrise and sunset (upper limb on a level\n"
    "horizon with standard refraction, the sun's centre at -0.8333 deg, lower by the\n"
    "dip of the horizon with --height), civil, nautical and astronomical dawn and\n"
    "dusk (centre at -6, -12, -18 deg), the day length, golden hour (centre between\n"
    "-4 and +6 deg) and blue hour (-6 to -4 deg) morning and evening, and the rising\n"
    "and setting through each --angle. A crossing that does not happen reads \"up\n"
    "all day\" (the sun stays above), \"down all day\" or \"not reached\" (it stays\n"
    "below), with the previous and the next date it happens on (up to a year away).\n"
    "Text gives HH:MM (past 24:00 after the next midnight, with the offset on a day\n"
    "with a clock change); CSV and JSON give ISO 8601 local times with their offset\n"
    "(2026-10-25T02:30+01:00), JSON null and a state where a time does not exist.\n"
    "With --algorithm spa the times and the noon elevation (topocentric, refracted)\n"
    "come from NREL's Solar Position Algorithm; the previous and next dates of an\n"
    "event that does not happen are still searched with the window's formula.\n"
    "\n"
    "options:\n";

constexpr const char* kExample =
    "\n"
    "examples: azelo suntimes --place Tromso --date 2026-12-10\n"
    "          azelo suntimes --lat 69.65 --lon 18.96 --tz Europe/Oslo --angle 10 \\\n"
    "                --format json\n"
    "          azelo suntimes --place Berlin --days 30 --format ics > sun.ics\n";

}  // namespace

const char* const kSunTimesOptionsHelp =
    "  --angle DEG        also the rising and setting of the sun's centre through DEG\n"
    "                     (-18..89; repeatable)\n"
    "  --height METRES    the observer's height above the surrounding ground or sea\n"
    "                     (0..10000): sunrise and sunset on the dipped horizon\n"
    "  --format ics       an iCalendar file (RFC 5545) of the events, for a calendar\n"
    "                     program\n"
    "  --events LIST      the events of the calendar file, comma-separated:\n"
    "                     sunrise, sunset, solar_noon, civil_dawn, civil_dusk,\n"
    "                     nautical_dawn, nautical_dusk, astronomical_dawn,\n"
    "                     astronomical_dusk, golden_hour, blue_hour, and with\n"
    "                     --angle DEG angle_DEG_rise, angle_DEG_set (default:\n"
    "                     sunrise,sunset,golden_hour,blue_hour)\n"
    "  --utc              calendar times in UTC instead of the zone's\n";

namespace {

// One crossing the command reports.
struct EventSpec {
  std::string key;    // JSON key and CSV column: "sunrise", "angle_10_rise"
  std::string label;  // text label: "Sunrise", "Rise at 10 deg"
  std::string name;   // in "next sunrise ...": "sunrise", "rise through 10 deg"
  double elevationDeg;
  SunEdge edge;
};

// One band the command reports.
struct BandSpec {
  std::string key;  // "golden_hour_morning"
  double lowDeg, highDeg;
  bool morning;
};

const BandSpec kBands[] = {
    {"golden_hour_morning", kGoldenHourLowDeg, kGoldenHourHighDeg, true},
    {"golden_hour_evening", kGoldenHourLowDeg, kGoldenHourHighDeg, false},
    {"blue_hour_morning", kBlueHourLowDeg, kBlueHourHighDeg, true},
    {"blue_hour_evening", kBlueHourLowDeg, kBlueHourHighDeg, false},
};

// An angle as keys and labels show it: "10", "-2.5".
std::string AngleText(double deg) {
  std::string text = FixedText(deg, 0, 4);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

std::vector<EventSpec> EventSpecs(double riseDeg, const std::vector<double>& angles) {
  std::vector<EventSpec> specs = {
      {"sunrise", "Sunrise", "sunrise", riseDeg, SunEdge::Dawn},
      {"sunset", "Sunset", "sunset", riseDeg, SunEdge::Dusk},
      {"civil_dawn", "Civil dawn", "civil dawn", kCivilTwilightElevationDeg, SunEdge::Dawn},
      {"civil_dusk", "Civil dusk", "civil dusk", kCivilTwilightElevationDeg, SunEdge::Dusk},
      {"nautical_dawn", "Nautical dawn", "nautical dawn", kNauticalTwilightElevationDeg,
       SunEdge::Dawn},
      {"nautical_dusk", "Nautical dusk", "nautical dusk", kNauticalTwilightElevationDeg,
       SunEdge::Dusk},
      {"astronomical_dawn", "Astronomical dawn", "astronomical dawn",
       kAstronomicalTwilightElevationDeg, SunEdge::Dawn},
      {"astronomical_dusk", "Astronomical dusk", "astronomical dusk",
       kAstronomicalTwilightElevationDeg, SunEdge::Dusk},
  };
  for (double a : angles) {
    const std::string t = AngleText(a);
    specs.push_back({"angle_" + t + "_rise", "Rise at " + t + " deg", "rise through " + t + " deg",
                     a, SunEdge::Dawn});
    specs.push_back({"angle_" + t + "_set", "Set at " + t + " deg", "set through " + t + " deg", a,
                     SunEdge::Dusk});
  }
  return specs;
}

// The way a crossing of an elevation does not happen, as JSON and CSV name it.
std::string_view StateName(SunEventState state, double elevationDeg) {
  switch (state) {
    case SunEventState::Occurs:
      return "occurs";
    case SunEventState::AboveAllDay:
      return "up";
    case SunEventState::BelowAllDay:
      return elevationDeg > 0 ? "not_reached" : "down";
  }
  return {};
}

std::string_view StateWords(SunEventState state, double elevationDeg) {
  switch (state) {
    case SunEventState::Occurs:
      return "";
    case SunEventState::AboveAllDay:
      return "up all day";
    case SunEventState::BelowAllDay:
      return elevationDeg > 0 ? "not reached" : "down all day";
  }
  return {};
}

// Finds the previous and the next day on which one crossing happens, for a run of
// consecutive days: each day is looked at once however long the run.
class Nearest {
 public:
  Nearest(const Place& place, const EventSpec& spec) : place_(place), spec_(spec) {}

  // The day's own crossing, found by the caller, on the run's next day.
  void seen(long long dayNumber, std::optional<long long> utc) {
    if (utc) {
      last_ = utc;
      lastDay_ = dayNumber;
    }
  }

  std::optional<long long> previous(const CalendarDay& date) {
    const long long today = DaysSinceEpoch(date);
    if (!last_ && !searchedBack_) {
      searchedBack_ = true;
      const Observer o = DayObserver(place_, date);
      if (const auto found = FindNearestCrossing(o, date, spec_.elevationDeg, spec_.edge, -1)) {
        last_ = MinuteInstant(found->date, o.zoneHours, found->localHours);
        lastDay_ = DaysSinceEpoch(found->date);
      }
    }
    if (last_ && today - lastDay_ <= kEventSearchDays) return last_;
    return std::nullopt;
  }

  std::optional<long long> next(const CalendarDay& date) {
    const long long today = DaysSinceEpoch(date);
    if (next_ && nextDay_ > today) return next_;
    next_.reset();
    for (long long day = std::max(checkedThrough_, today) + 1; day <= today + kEventSearchDays;
         ++day) {
      const CalendarDay d = DateOfDays(day);
      const Observer o = DayObserver(place_, d);
      const DawnDusk x = SunDay(o, d).crossings(spec_.elevationDeg);
      const SunEvent& e = spec_.edge == SunEdge::Dawn ? x.dawn : x.dusk;
      if (e.occurs()) {
        next_ = MinuteInstant(d, o.zoneHours, e.localHours);
        nextDay_ = day;
        checkedThrough_ = day - 1;
        return next_;
      }
      checkedThrough_ = day;
    }
    return std::nullopt;
  }

 private:
  const Place& place_;
  const EventSpec& spec_;
  std::optional<long long> last_;
  long long lastDay_ = 0;
  bool searchedBack_ = false;
  std::optional<long long> next_;
  long long nextDay_ = 0;
  long long checkedThrough_ = LLONG_MIN / 2;
};

struct Options {
  std::vector<double> angles;
  double heightM = 0;
  SunModelOptions sunOptions;
  SunModel sunModel;  // resolved from sunOptions and the place
  bool ics = false;
  bool utc = false;
  std::optional<std::string> events;
};

double ParseAngle(std::string_view text) {
  const std::optional<double> value = ParseDecimalReal(text);
  if (!value || !(*value >= kMinEventElevationDeg && *value <= kMaxEventElevationDeg)) {
    throw BadInput("--angle needs an elevation of the sun's centre from -18 to 89 degrees, not '" +
                   std::string(text) + "'");
  }
  return *value;
}

double ParseHeight(std::string_view text) {
  const std::optional<double> value = ParseDecimalReal(text);
  if (!value || !(*value >= 0 && *value <= kMaxObserverHeightM)) {
    throw BadInput(
        "--height needs the observer's height above the ground or sea from 0 to "
        "10000 metres, not '" +
        std::string(text) + "'");
  }
  return *value;
}

// std::round of a number of minutes, as a whole number: half-way away from zero.
// Written out so that it is inlined (it runs for every event of every day): the
// fraction x - trunc(x) is exact, and a value of 2^52 and more is whole already.
long long RoundHalfAway(double x) {
  long long whole = static_cast<long long>(x);
  const double fraction = x - static_cast<double>(whole);
  if (fraction >= 0.5) {
    ++whole;
  } else if (fraction <= -0.5) {
    --whole;
  }
  return whole;
}

// Everything the run writes about one day.
struct DayEvents {
  CalendarDay date;
  SunTimes times;
  std::vector<SunEvent> events;  // one per EventSpec, local hours of the noon offset
  Observer observer;             // the day's observer (its zone at local noon)
  long long dayNumber = 0;       // days since 1970 of date
};

class SunTimesRun {
 public:
  SunTimesRun(const Place& place, const Options& options)
      : place_(place),
        options_(options),
        specs_(EventSpecs(RiseElevationDeg(options.heightM), options.angles)) {
    nearest_.reserve(specs_.size());
    for (const EventSpec& s : specs_) nearest_.emplace_back(place_, s);
  }

  const std::vector<EventSpec>& specs() const { return specs_; }

  DayEvents compute(const CalendarDay& date) const {
    DayEvents d;
    d.date = date;
    d.dayNumber = DaysSinceEpoch(date);
    d.observer = DayObserver(place_, date);
    const bool spa = options_.sunModel.algorithm == SunAlgorithm::Spa;
    d.times = spa ? ComputeSpaSunTimes(d.observer, date, options_.sunModel,
                                       RiseElevationDeg(options_.heightM))
                  : ComputeSunTimes(d.observer, date, options_.heightM);
    const SunTimes& t = d.times;
    d.events = {t.sun.dawn,      t.sun.dusk,      t.civil.dawn,        t.civil.dusk,
                t.nautical.dawn, t.nautical.dusk, t.astronomical.dawn, t.astronomical.dusk};
    if (!options_.angles.empty()) {
      const SunDay day(d.observer, date);
      for (double a : options_.angles) {
        const DawnDusk x =
            spa ? ComputeSpaCrossings(d.observer, date, options_.sunModel, a) : day.crossings(a);
        d.events.push_back(x.dawn);
        d.events.push_back(x.dusk);
      }
    }
    return d;
  }

  // MinuteInstant, with the day's number found once.
  long long instant(const DayEvents& d, double localHours) const {
    return d.dayNumber * kSecondsPerDay +
           RoundHalfAway((localHours - d.observer.zoneHours) * 60) * 60;
  }

  // The CSV line of a day (with CR LF), after the header line on the first.
  void appendCsv(std::string& out, const DayEvents& d) {
    if (keys_.empty()) {
      prepareRows(d, false);
      out += "date";
      for (const std::string& k : keys_) out.append(",").append(k);
      out += "\r\n";
    }
    char* p = buffer_.data();
    p = PutIsoDate(p, d.date);
    RowSink<false> sink{*this, out, p};
    putValues(d, sink);
    std::memcpy(sink.p, "\r\n", 2);
    out.append(buffer_.data(), sink.p + 2);
  }

  // The JSON object of a day (the caller places it in its array).
  void appendJson(std::string& out, const DayEvents& d) {
    if (keys_.empty()) prepareRows(d, true);
    char* p = buffer_.data();
    std::memcpy(p, "{\"date\":\"", 9);
    p = PutIsoDate(p + 9, d.date);
    *p++ = '"';
    RowSink<true> sink{*this, out, p};
    putValues(d, sink);
    *sink.p++ = '}';
    out.append(buffer_.data(), sink.p);
  }

  // The text of a day: a line per value, written into the run's text buffer and
  // appended to out whole.
  void appendText(std::string& out, const DayEvents& d) {
    const ZoneRule& zone = *place_.zone;
    const bool twoOffsets = DayHasTwoOffsets(zone, d.date);
    TextWriter w{out};
    const auto label = [&w](std::string_view text) {
      w.put(text);
      w.pad(text.size() < kLabelWidth ? kLabelWidth - text.size() : 1);
    };
    const auto offset = [&](long long utc) {
      std::string text = " ";
      AppendUtcOffset(text, offsetAt(utc));
      w.put(text);
    };
    // ClockOfDay of the instant, with the offset on a day with two.
    const auto clockOnly = [&](long long utc) {
      w.minutes(FloorDiv(utc + offsetAt(utc) - d.dayNumber * kSecondsPerDay, 60));
    };
    const auto clock = [&](long long utc) {
      clockOnly(utc);
      if (twoOffsets) offset(utc);
    };
    label("Solar noon");
    clock(instant(d, d.times.solarNoonHours));
    w.put("\n");
    label("Noon elevation");
    w.put(ElevationText(d.times.noonElevationDeg, 1));
    w.put(" deg.\n");
    const auto event = [&](std::size_t i) {
      const SunEvent& e = d.events[i];
      const EventSpec& s = specs_[i];
      label(s.label);
      if (e.occurs()) {
        clock(instant(d, e.localHours));
        w.put("\n");
        return;
      }
      std::string text(StateWords(e.state, s.elevationDeg));
      const std::optional<long long> next = nearest_[i].next(d.date);
      const std::optional<long long> previous = nearest_[i].previous(d.date);
      if (next) text += " \u2014 next " + s.name + " " + DateAndClock(zone, *next);
      if (previous) {
        text += std::string(next ? " (" : " \u2014 ") + "previous " +
                DateAndClock(zone, *previous) + (next ? ")" : "");
      }
      w.put(text);
      w.put("\n");
    };
    for (std::size_t i = 0; i < 8; ++i) event(i);
    label("Day length");
    w.minutes(std::llround(d.times.dayLengthHours * 60));  // DurationText's
    w.put("\n");
    const auto band = [&](const BandSpec& morning, const BandSpec& evening) {
      for (const BandSpec* b : {&morning, &evening}) {
        const SunInterval& x = Band(d.times, *b);
        if (b == &evening) w.put(", ");
        if (x.occurs()) {
          const long long start = instant(d, x.startHours);
          const long long end = instant(d, x.endHours);
          // One offset for the interval when both ends have it.
          if (twoOffsets && offsetAt(start) == offsetAt(end)) {
            clockOnly(start);
            w.put("-");
            clockOnly(end);
            offset(end);
          } else {
            clock(start);
            w.put("-");
            clock(end);
          }
        } else {
          w.put(StateWords(x.state, b->lowDeg));
        }
      }
      w.put("\n");
    };
    label("Golden hour");
    band(kBands[0], kBands[1]);
    label("Blue hour");
    band(kBands[2], kBands[3]);
    for (std::size_t i = 8; i < specs_.size(); ++i) event(i);
    w.flush();
  }

  // The run's next day has been written: its crossings are the latest seen.
  void seen(const DayEvents& d) {
    for (std::size_t i = 0; i < specs_.size(); ++i) {
      const SunEvent& e = d.events[i];
      nearest_[i].seen(d.dayNumber,
                       e.occurs() ? std::optional(instant(d, e.localHours)) : std::nullopt);
    }
  }

  static const SunInterval& Band(const SunTimes& t, const BandSpec& b) {
    if (b.lowDeg == kGoldenHourLowDeg) return b.morning ? t.goldenMorning : t.goldenEvening;
    return b.morning ? t.blueMorning : t.blueEvening;
  }

 private:
  // The values of a day in the order of the CSV columns and the JSON members: the
  // keys the command has always written first, the new ones after them, the
  // --angle crossings last. Each goes
  // to the sink with its key (key and suffix) as a time (an instant, or none), a
  // number or a string.
  template <class Sink>
  void putValues(const DayEvents& d, Sink& sink) {
    const auto eventInstant = [&](const SunEvent& e) -> std::optional<long long> {
      if (!e.occurs()) return std::nullopt;
      return instant(d, e.localHours);
    };
    sink.time("solar_noon", "", instant(d, d.times.solarNoonHours));
    sink.elevation("noon_elevation", "", d.times.noonElevationDeg);
    for (std::size_t i = 0; i < 8; ++i) sink.time(specs_[i].key, "", eventInstant(d.events[i]));
    sink.duration("day_length", "", d.times.dayLengthHours);
    const auto crossing = [&](std::size_t i) {
      const SunEvent& e = d.events[i];
      const EventSpec& s = specs_[i];
      if (i >= 8) sink.time(s.key, "", eventInstant(e));
      sink.string(s.key, "_state", StateName(e.state, s.elevationDeg));
      sink.time(s.key, "_previous", e.occurs() ? std::nullopt : nearest_[i].previous(d.date));
      sink.time(s.key, "_next", e.occurs() ? std::nullopt : nearest_[i].next(d.date));
    };
    for (std::size_t i = 0; i < 8; ++i) crossing(i);
    for (const BandSpec& b : kBands) {
      const SunInterval& band = Band(d.times, b);
      sink.time(b.key, "_start",
                band.occurs() ? std::optional(instant(d, band.startHours)) : std::nullopt);
      sink.time(b.key, "_end",
                band.occurs() ? std::optional(instant(d, band.endHours)) : std::nullopt);
      sink.string(b.key, "_state", StateName(band.state, b.lowDeg));
    }
    // The --angle crossings last, so that the fixed keys keep their columns.
    for (std::size_t i = 8; i < specs_.size(); ++i) crossing(i);
  }

  // Gathers the keys (the CSV header, the JSON members) from the first day.
  struct KeySink {
    std::vector<std::string>& keys;
    void add(std::string_view key, std::string_view suffix) {
      keys.push_back(std::string(key).append(suffix));
    }
    void time(std::string_view k, std::string_view s, std::optional<long long>) { add(k, s); }
    void elevation(std::string_view k, std::string_view s, double) { add(k, s); }
    void duration(std::string_view k, std::string_view s, double) { add(k, s); }
    void string(std::string_view k, std::string_view s, std::string_view) { add(k, s); }
  };

  // Room a value takes at most in the buffer: a time with an offset of seconds
  // ("2026-10-25T02:30+01:19:32"), a number of FixedTextFast, a state name or a
  // duration, with JSON's quotes. A longer value goes out through the output.
  static constexpr std::size_t kValueRoom =
      std::max(TableTimeTexts::kMaxSize, kFixedTextFastSize) + 2;

  // A key's literal text (",\"key\":" in JSON, "," in CSV) and its first characters
  // in a slot of fixed size: a text that fits is copied as the whole slot (the
  // room of the value after it takes what is over).
  struct KeyLiteral {
    std::string text;
    char slot[32] = {};
  };

  // Writes a day's values straight into the run's buffer, which has room for all
  // of them with their separators: CSV fields after a comma, or JSON members after
  // their keys' literal texts (",\"key\":"). The times, state names and durations
  // are ASCII: nothing to escape.
  template <bool kJson>
  struct RowSink {
    SunTimesRun& run;
    std::string& out;
    char* p;
    std::size_t i = 0;

    void key() {
      if constexpr (kJson) {
        const KeyLiteral& k = run.literals_[i++];
        if (k.text.size() <= sizeof k.slot) {
          std::memcpy(p, k.slot, sizeof k.slot);  // a few moves of a known size
        } else {
          std::memcpy(p, k.text.data(), k.text.size());
        }
        p += k.text.size();
      } else {
        *p++ = ',';
      }
    }
    // A text the buffer may not have room for: what the buffer holds goes out,
    // then the text.
    void putLong(std::string_view text) {
      out.append(run.buffer_.data(), p);
      out.append(text);
      p = run.buffer_.data();
    }
    void put(std::string_view text) {
      if (text.size() > kValueRoom - 2) return putLong(text);
      std::memcpy(p, text.data(), text.size());
      p += text.size();
    }
    void quote() {
      if constexpr (kJson) *p++ = '"';
    }
    void time(std::string_view, std::string_view, std::optional<long long> utc) {
      key();
      if (!utc) {
        if constexpr (kJson) put("null");
        return;
      }
      quote();
      p = run.times_.putLocalMinute(p, *utc, run.offsetAt(*utc));
      quote();
    }
    void elevation(std::string_view, std::string_view, double deg) {
      key();
      if (char* end = FixedTextFast(p, deg, 1)) {
        p = end;
      } else {
        put(ElevationText(deg, 1));
      }
    }
    // DurationText's "HH:MM", as a string.
    void duration(std::string_view k, std::string_view s, double hours) {
      const long long minutes = std::llround(hours * 60);
      if (!(minutes >= 0 && minutes < 100 * 60)) return string(k, s, DurationText(hours));
      key();
      quote();
      const char text[5] = {
          static_cast<char>('0' + minutes / 600), static_cast<char>('0' + minutes / 60 % 10), ':',
          static_cast<char>('0' + minutes % 60 / 10), static_cast<char>('0' + minutes % 10)};
      std::memcpy(p, text, sizeof text);
      p += sizeof text;
      quote();
    }
    void string(std::string_view, std::string_view, std::string_view text) {
      key();
      quote();
      put(text);
      quote();
    }
  };

  // The keys of the run's rows and the room of a row, from its first day.
  void prepareRows(const DayEvents& d, bool json) {
    KeySink keys{keys_};
    putValues(d, keys);
    std::size_t room = 32;  // {"date":"YYYY-MM-DD" and the row's end
    for (const std::string& k : keys_) {
      KeyLiteral literal;
      literal.text = ",";
      if (json) {
        AppendJsonString(literal.text, k);
        literal.text += ':';
      }
      literal.text.copy(literal.slot, sizeof literal.slot);
      room += std::max(literal.text.size(), sizeof literal.slot) + kValueRoom;
      literals_.push_back(std::move(literal));
    }
    buffer_.resize(room);
  }

  // Writes text into a buffer and the buffer onto out when it is full and at the
  // end, so that a day's lines go out in a few appends.
  struct TextWriter {
    explicit TextWriter(std::string& text) : out(text) {}
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    std::string& out;
    char buffer[1024];
    char* p = buffer;

    std::size_t room() const { return static_cast<std::size_t>(buffer + sizeof buffer - p); }
    void flush() {
      out.append(buffer, p);
      p = buffer;
    }
    void put(std::string_view text) {
      if (text.size() > room()) {
        flush();
        if (text.size() > room()) return (void)out.append(text);
      }
      std::memcpy(p, text.data(), text.size());
      p += text.size();
    }
    void pad(std::size_t blanks) {
      if (blanks > room()) flush();
      if (blanks > room()) return (void)out.append(blanks, ' ');
      std::memset(p, ' ', blanks);
      p += blanks;
    }
    void minutes(long long m) {
      if (room() < kMinutesTextSize) flush();
      p = PutMinutesText(p, m);
    }
  };

  // The zone's offset at an instant. The span of time it holds over, from a day
  // before the instant (or the last change since) to the next change, is kept, so
  // the other events of the day and of the next days mostly find it there.
  long long offsetAt(long long utc) {
    if (utc >= offsetFrom_ && utc < offsetUntil_) return offset_;
    return findOffset(utc);
  }
  long long findOffset(long long utc) {
    const ZoneRule& zone = *place_.zone;
    long long from = utc - kSecondsPerDay;
    std::optional<long long> change = zone.nextChange(from);
    while (change && *change <= utc) {
      from = *change;
      change = zone.nextChange(from);
    }
    offset_ = zone.offsetAt(from);
    offsetFrom_ = from;
    offsetUntil_ = change ? *change : LLONG_MAX;
    return offset_;
  }

  static constexpr std::size_t kLabelWidth = 19;
  const Place& place_;
  const Options& options_;
  std::vector<EventSpec> specs_;
  std::vector<Nearest> nearest_;
  // The rows' writing: keys, their JSON literal texts, the buffer of a row, the
  // time texts and the offset span last found.
  std::vector<std::string> keys_;
  std::vector<KeyLiteral> literals_;
  std::vector<char> buffer_;
  TableTimeTexts times_;
  long long offset_ = 0;
  long long offsetFrom_ = 0;
  long long offsetUntil_ = 0;
};

// ---- The calendar file. ----

constexpr std::string_view kDefaultCalendarEvents = "sunrise,sunset,golden_hour,blue_hour";

// The events a calendar may hold besides those of EventSpecs.
constexpr std::string_view kCalendarOnlyEvents[] = {"solar_noon", "golden_hour", "blue_hour"};

std::vector<std::string> ParseCalendarEvents(std::string_view list,
                                             const std::vector<EventSpec>& specs) {
  std::vector<std::string> chosen;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    std::string_view item = list.substr(0, comma);
    list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    std::string key;
    for (const EventSpec& s : specs) {
      if (EqualsIgnoringCase(item, s.key)) key = s.key;
    }
    for (std::string_view name : kCalendarOnlyEvents) {
      if (EqualsIgnoringCase(item, name)) key = std::string(name);
    }
    if (key.empty()) {
      std::string names;
      for (const EventSpec& s : specs) names += s.key + ", ";
      for (std::string_view name : kCalendarOnlyEvents) names += std::string(name) + ", ";
      names.resize(names.size() - 2);
      throw BadInput("--events takes " + names + "; not '" + std::string(item) + "'");
    }
    if (std::find(chosen.begin(), chosen.end(), key) == chosen.end()) chosen.push_back(key);
  }
  if (chosen.empty()) throw BadInput("--events needs at least one event");
  return chosen;
}

// "52.5200N_13.4050E": the place in a UID.
std::string UidPlace(const Observer& o) {
  return FixedText(std::fabs(o.latitudeDeg), 0, 4) + (o.latitudeDeg < 0 ? "S" : "N") + "_" +
         FixedText(std::fabs(o.longitudeDeg), 0, 4) + (o.longitudeDeg < 0 ? "W" : "E");
}

std::string Summary(std::string_view key, const std::vector<EventSpec>& specs) {
  for (const EventSpec& s : specs) {
    if (s.key == key) return s.label;
  }
  return key == "solar_noon" ? "Solar noon" : std::string(key);
}

void WriteSunCalendar(const Context& context, const Place& place, const Options& options,
                      SunTimesRun& run) {
  const std::vector<std::string> events = ParseCalendarEvents(
      options.events.value_or(std::string(kDefaultCalendarEvents)), run.specs());
  const ZoneRule& zone = *place.zone;
  const bool named = !zone.fixedHours() && !options.utc;
  const std::string tzid = zone.description();
  const long long now = context.now ? *context.now : static_cast<long long>(std::time(nullptr));
  const std::string stamp = IcsUtc(now);
  const std::string where = UidPlace(place.observer);
  const std::string location = place.placeName.empty()
                                   ? FixedText(place.observer.latitudeDeg, 0, 4) + ", " +
                                         FixedText(place.observer.longitudeDeg, 0, 4)
                                   : place.placeName;

  BufferedOutput output(context.out);
  std::string& out = output.text();
  AppendIcsLine(out, "BEGIN:VCALENDAR");
  AppendIcsLine(out, "VERSION:2.0");
  AppendIcsLine(out, "PRODID:-//Azelo//Azelo " + std::string(kVersion) + "//EN");
  AppendIcsLine(out, "CALSCALE:GREGORIAN");
  AppendIcsLine(out, "METHOD:PUBLISH");
  AppendIcsLine(out, "X-WR-CALNAME:" + IcsText("Sun times, " + location));
  if (named) {
    const long long from = DaysSinceEpoch(place.firstDate) * kSecondsPerDay;
    AppendVTimeZone(out, zone, tzid, from - kSecondsPerDay,
                    from + (static_cast<long long>(place.days) + 2) * kSecondsPerDay);
  }
  const auto when = [&](long long utc) {
    return named ? ";TZID=" + tzid + ":" + IcsLocal(zone, utc) : ":" + IcsUtc(utc);
  };
  const auto event = [&](const CalendarDay& date, const std::string& uidKey,
                         const std::string& summary, long long start,
                         std::optional<long long> end) {
    std::string uid;
    AppendIsoDate(uid, date);
    uid.erase(std::remove(uid.begin(), uid.end(), '-'), uid.end());
    AppendIcsLine(out, "BEGIN:VEVENT");
    AppendIcsLine(out, "UID:" + uid + "_" + uidKey + "_" + where + "@azelo");
    AppendIcsLine(out, "DTSTAMP:" + stamp);
    AppendIcsLine(out, "DTSTART" + when(start));
    if (end) AppendIcsLine(out, "DURATION:" + IcsDuration(*end - start));
    AppendIcsLine(out, "SUMMARY:" + IcsText(summary));
    AppendIcsLine(out, "LOCATION:" + IcsText(location));
    AppendIcsLine(out, "GEO:" + FixedText(place.observer.latitudeDeg, 0, 6) + ";" +
                           FixedText(place.observer.longitudeDeg, 0, 6));
    AppendIcsLine(out, "TRANSP:TRANSPARENT");
    AppendIcsLine(out, "END:VEVENT");
  };
  for (int i = 0; i < place.days; ++i) {
    const CalendarDay date = AddDays(place.firstDate, i);
    const DayEvents d = run.compute(date);
    for (const std::string& key : events) {
      if (key == "solar_noon") {
        event(date, key, "Solar noon", run.instant(d, d.times.solarNoonHours), std::nullopt);
      } else if (key == "golden_hour" || key == "blue_hour") {
        for (const BandSpec& b : kBands) {
          if (!b.key.starts_with(key)) continue;
          const SunInterval& band = SunTimesRun::Band(d.times, b);
          if (!band.occurs()) continue;
          const std::string summary =
              std::string(key == "golden_hour" ? "Golden hour" : "Blue hour") +
              (b.morning ? " (morning)" : " (evening)");
          event(date, b.key, summary, run.instant(d, band.startHours),
                run.instant(d, band.endHours));
        }
      } else {
        for (std::size_t s = 0; s < run.specs().size(); ++s) {
          if (run.specs()[s].key != key || !d.events[s].occurs()) continue;
          event(date, key, Summary(key, run.specs()), run.instant(d, d.events[s].localHours),
                std::nullopt);
        }
      }
    }
    output.maybeFlush();
  }
  AppendIcsLine(out, "END:VCALENDAR");
  output.flush();
}

}  // namespace

int RunSunTimesCommand(const Context& context, std::span<const std::string_view> args) {
  OptionReader reader(args);
  PlaceOptions placeOptions;
  Options options;
  while (const auto name = reader.next()) {
    if (*name == "--format") {
      const std::string_view value = reader.value();
      options.ics = EqualsIgnoringCase(value, "ics");
      if (!options.ics) placeOptions.format = ParseOutputFormat(value, "text, csv, json or ics");
      continue;
    }
    if (ReadPlaceOption(*name, reader, placeOptions)) continue;
    if (ReadSunModelOption(*name, reader, options.sunOptions)) continue;
    if (*name == "--angle") {
      options.angles.push_back(ParseAngle(reader.value()));
    } else if (*name == "--height") {
      options.heightM = ParseHeight(reader.value());
    } else if (*name == "--events") {
      options.events = std::string(reader.value());
    } else if (*name == "--utc") {
      options.utc = true;
    } else if (*name == "--help") {
      context.out << kUsage << kPlaceOptionsHelp << kSunTimesOptionsHelp << kSunModelOptionsHelp
                  << "  --altitude METRES  with spa: the site above sea level, 0..5000 (default:\n"
                     "                     the UV Index dialog's)\n"
                  << kExample;
      return kExitSuccess;
    } else {
      reader.unknown();
    }
  }
  if ((options.events || options.utc) && !options.ics) {
    throw BadInput("--events and --utc go with --format ics", true);
  }
  // The same angle twice would give two columns of one name.
  std::sort(options.angles.begin(), options.angles.end());
  options.angles.erase(std::unique(options.angles.begin(), options.angles.end(),
                                   [](double a, double b) { return AngleText(a) == AngleText(b); }),
                       options.angles.end());

  StderrPrompter prompter(context.err);
  const Place place = ResolvePlace(placeOptions, TableHours{}, context, prompter);
  // The site's height: --altitude, else the UV Index dialog's ground.
  options.sunModel = ResolveSunModel(options.sunOptions, place.uvConditions.altitudeM);
  SunTimesRun run(place, options);
  if (options.ics) {
    WriteSunCalendar(context, place, options, run);
    return kExitSuccess;
  }

  const OutputFormat format = place.format;
  const bool several = place.days > 1;

  BufferedOutput output(context.out);
  std::string& out = output.text();
  JsonWriter json(out);
  if (format == OutputFormat::Json) {
    BeginDaysDocument(json, "suntimes", place, [&](JsonWriter& j) {
      j.key("height_m").numberText(AngleText(options.heightM));
      j.key("rise_elevation_deg").number(RiseElevationDeg(options.heightM), 4);
      j.key("angles_deg").beginArray();
      for (double a : options.angles) j.numberText(AngleText(a));
      j.endArray();
      WriteSunModelJsonInputs(j, options.sunModel, true);
    });
  }
  for (int i = 0; i < place.days; ++i) {
    const CalendarDay date = AddDays(place.firstDate, i);
    const DayEvents day = run.compute(date);
    if (format == OutputFormat::Text) {
      if (several) out.append(i == 0 ? "" : "\n").append(IsoDate(date)).append("\n");
      run.appendText(out, day);
    } else {
      if (format == OutputFormat::Csv) {
        run.appendCsv(out, day);
      } else {
        run.appendJson(json.valueText(), day);
      }
    }
    run.seen(day);
    output.maybeFlush();
  }
  if (format == OutputFormat::Json) EndDaysDocument(json);
  output.flush();
  return kExitSuccess;
}

}  // namespace azelo::cli
