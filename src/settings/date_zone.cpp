#include "settings/date_zone.hpp"

#include <chrono>
#include <cmath>
#include <optional>

#include "common/number_text.hpp"
#include "settings/settings_file.hpp"
#include "settings/sun_observer.hpp"
#include "solar/calendar.hpp"
#include "solar/time_conversions.hpp"
#include "solar/time_zone.hpp"
#include "zoneinfo/system_zone.hpp"

namespace azelo {

namespace {

// A year box read: empty (no year set), a year of 1901..2099, or refused.
struct YearBox {
  bool valid = false;
  std::int16_t year = CalculationYear;
  std::string text;  // "2024", or empty
};

YearBox ReadYear(std::string_view box) {
  const std::string text = StripBlanks(box);
  if (text.empty()) return {true, CalculationYear, ""};
  const Int16Text number = TextToInt16(text);
  if (number.outOfRange || number.value < kFirstSettingsYear || number.value > kLastSettingsYear) {
    return {};
  }
  return {true, number.value, IntegerText(number.value, 0)};
}

bool RefuseYear(Prompter& dialog) {
  return Refuse(dialog, "Year must be 1901 to 2099!", "ERROR !");
}

bool RefuseZone(Prompter& dialog, const std::string& name) {
  return Refuse(dialog,
                "No time zone named " + name +
                    "!\nUse a name of the zone database, such as Europe/Berlin,\n"
                    "or leave the box empty for standard time.",
                " INPUT DATA ERROR !");
}

// The zone box's name without blanks, in the database's spelling when it names a
// zone in another case ("europe/berlin" is Europe/Berlin).
std::string ZoneBoxName(std::string_view box) {
  const std::string name = StripBlanks(box);
  if (name.empty()) return name;
  return ZoneNameSpelling(name).value_or(name);
}

// The zone box read: empty gives the observer's standard time.
std::unique_ptr<ZoneRule> ZoneOfBox(const std::string& name, const PositionSettings& position) {
  if (name.empty()) return MakeFixedZone(SearchTimeZone(position));
  return MakeNamedZone(name);
}

}  // namespace

std::unique_ptr<ZoneRule> SettingsZone(const Settings& settings) {
  if (HasNamedZone(settings)) {
    if (std::unique_ptr<ZoneRule> named = MakeNamedZone(settings.ZoneName)) return named;
  }
  return MakeFixedZone(SearchTimeZone(settings));
}

Observer DaySunObserver(const Settings& settings, const ZoneRule& zone) {
  Observer observer = SunObserver(settings);
  if (!zone.fixedHours()) observer.zoneHours = NoonOffsetHours(zone, SettingsDate(settings));
  return observer;
}

double ClockInForce(const ZoneRule& zone, const CalendarDay& date, double clock) {
  if (zone.fixedHours()) return clock;
  const double hours = std::floor(clock / 100);
  const double inForce = HoursInForce(zone, date, hours + (clock - 100 * hours) / 60);
  return ClockFromMinutes(std::round(inForce * 60));
}

std::string CivilTimeText(const ZoneRule& zone, const CalendarDay& date) {
  if (zone.fixedHours()) return {};
  std::string text = "civil time of " + zone.description() + " (";
  AppendUtcOffset(text, std::llround(NoonOffsetHours(zone, date) * 3600));
  return text + ")";
}

CalendarDay DateAtInstant(const ZoneRule& zone, long long utcSeconds) {
  return DateOfDays(FloorDiv(utcSeconds + zone.offsetAt(utcSeconds), kSecondsPerDay));
}

long long CurrentUtcSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

DateZoneBoxes DateZoneBoxesFromSettings(const Settings& s) {
  return {s.YearText, s.ZoneName, s.OpenAtToday, s.Month, s.Day};
}

std::string DateZoneDateLine(const DateZoneBoxes& boxes) {
  const YearBox year = ReadYear(boxes.year);
  const bool known = boxes.month >= 1 && boxes.month <= 12;
  std::string line = "Date: ";
  line.append(known ? MonthNames[static_cast<std::size_t>(boxes.month)] : "?");
  line.append(" ").append(IntegerText(boxes.day, 0)).append(" ");
  line.append(IntegerText(year.valid ? year.year : CalculationYear, 0));
  return line;
}

bool FillToday(DateZoneBoxes& boxes, const PositionSettings& position, long long nowUtc,
               Prompter& dialog) {
  const std::string name = ZoneBoxName(boxes.zone);
  const std::unique_ptr<ZoneRule> zone = ZoneOfBox(name, position);
  if (!zone) return RefuseZone(dialog, name);
  const CalendarDay today = DateAtInstant(*zone, nowUtc);
  if (today.year < kFirstSettingsYear || today.year > kLastSettingsYear) return RefuseYear(dialog);
  boxes.year = IntegerText(today.year, 0);
  boxes.month = static_cast<std::int16_t>(today.month);
  boxes.day = static_cast<std::int16_t>(today.day);
  return true;
}

DialogOutcome AcceptDateZone(Settings& s, const DateZoneBoxes& boxes, Prompter& dialog,
                             const std::string& settingsPath) {
  const YearBox year = ReadYear(boxes.year);
  if (!year.valid) {
    RefuseYear(dialog);
    return DialogOutcome::StayOpen;
  }
  const std::string zone = ZoneBoxName(boxes.zone);
  const std::unique_ptr<ZoneRule> named = zone.empty() ? nullptr : MakeNamedZone(zone);
  if (!zone.empty() && !named) {
    RefuseZone(dialog, zone);
    return DialogOutcome::StayOpen;
  }
  // As the observer dialog asks of a zone far from the longitude's: a zone named
  // for another part of the world shifts every time of the day by hours.
  if (named) {
    const double expected = EstimateTimeZone(s.Longitude);
    const double standard = named->standardHours({boxes.month, boxes.day, year.year});
    if ((standard < expected - 1 || standard > expected + 1) &&
        dialog.ask({"Time zone value is probably incorrect! Are you sure  ?", "** WARNING ! **",
                    Buttons::YesNo, Icon::None}) != Answer::Yes) {
      return DialogOutcome::StayOpen;
    }
  }
  if (boxes.day > DaysInMonthOf(boxes.month, year.year)) {
    Refuse(dialog,
           "Not that many days in selected month!\n" + IntegerText(boxes.day, 0) + " " +
               std::string(MonthNames[static_cast<std::size_t>(boxes.month)]) + " is not in " +
               IntegerText(year.year, 0) + ".",
           "Error !");
    return DialogOutcome::StayOpen;
  }

  const std::string monthText = IntegerText(boxes.month, 2);
  const std::string dayText = IntegerText(boxes.day, 2);
  if (year.year != s.Year || zone != s.ZoneName || monthText != s.MonthText ||
      dayText != s.DayText) {
    s.SunriseStale = true;
  }
  s.Year = year.year;
  s.YearText = year.text;
  s.ZoneName = zone;
  s.OpenAtToday = boxes.openAtToday;
  s.Month = boxes.month;
  s.MonthText = monthText;
  s.Day = boxes.day;
  s.DayText = dayText;

  // Saved at every OK, so that the file holds what the dialog showed (a zone
  // Find Place filled in without saving the position included).
  std::string reason;
  if (!settingsPath.empty() && !WriteDateZoneFile(settingsPath, s, &reason)) {
    dialog.ask(
        {"Save Failed.\n" + settingsPath + ": " + reason, "* OOPS ! *", Buttons::Ok, Icon::None});
  }
  return DialogOutcome::Close;
}

void OpenAtTodaysDate(Settings& s, long long nowUtc) {
  if (!s.OpenAtToday) return;
  const CalendarDay today = DateAtInstant(*SettingsZone(s), nowUtc);
  if (today.year < kFirstSettingsYear || today.year > kLastSettingsYear) return;
  s.Year = static_cast<std::int16_t>(today.year);
  s.YearText = IntegerText(today.year, 0);
  s.Month = static_cast<std::int16_t>(today.month);
  s.MonthText = IntegerText(today.month, 2);
  s.Day = static_cast<std::int16_t>(today.day);
  s.DayText = IntegerText(today.day, 2);
}

}  // namespace azelo
