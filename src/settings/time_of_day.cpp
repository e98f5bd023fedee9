#include "settings/time_of_day.hpp"

#include <array>
#include <cstdint>
#include <string_view>

#include "common/entry_limits.hpp"
#include "common/number_text.hpp"

namespace azelo {

namespace {

// The most time values (table rows) one run can hold.
constexpr std::int64_t kMaxTimeValues = 101;

struct BoxInteger {
  std::int16_t value = 0;
  std::string text;  // integer text of width 2
  bool outOfRange = false;
};

BoxInteger ReadInteger(std::string_view box, std::size_t limit) {
  const Int16Text number = TextToInt16(StripBlanks(box.substr(0, limit)));
  return {number.value, IntegerText(number.value, 2), number.outOfRange};
}

struct TimeWindow {
  BoxInteger month, day, startHour, stopHour, increment;
};

void Warn(Prompter& dialog, std::string text) {
  dialog.ask({std::move(text), "* WARNING * ", Buttons::Ok, Icon::None});
}

// Each box's number must fit 16 bits; the narrow boxes make this rare, but a
// pasted long number must not turn silently into 0.
bool AllInRange(Prompter& dialog, const TimeWindow& w) {
  const std::array<std::pair<const BoxInteger*, const char*>, 5> boxes = {{
      {&w.month, "Month value out of range!"},
      {&w.day, "Day value out of range!"},
      {&w.startHour, "Start hour value out of range!"},
      {&w.stopHour, "Stop hour value out of range!"},
      {&w.increment, "Increment value out of range!"},
  }};
  for (const auto& [box, message] : boxes) {
    if (box->outOfRange) return Refuse(dialog, message, " INPUT DATA ERROR !");
  }
  return true;
}

bool ChecksPass(Prompter& dialog, const TimeWindow& w, int year) {
  if (!AllInRange(dialog, w)) return false;
  // February has 29 days in a leap year the user set (never in CalculationYear).
  const TimeOfDayLimits limits{.februaryDays = DaysInMonthOf(2, year)};
  return TimeOfDayValuesAccepted(
      dialog, {w.month.value, w.day.value, w.startHour.value, w.stopHour.value, w.increment.value},
      limits);
}

}  // namespace

bool TimeOfDayValuesAccepted(Prompter& dialog, const TimeOfDayCheckValues& w,
                             const TimeOfDayLimits& limits) {
  const std::int16_t month = w.month;
  if (month < 0) return Refuse(dialog, "Negative Month ID is Invalid!", " ???? ");
  if (month > 12) return Refuse(dialog, "Month ID > 12. Not Valid!", "ERROR !");
  // Month 0 (also an empty box) names no month to look the days up in.
  if (month == 0) return Refuse(dialog, "Month ID must be 1 to 12!", "ERROR !");

  if (w.day <= 0) return Refuse(dialog, "Day of month should be positive!", "ERROR!");
  const int days = month == 2 ? limits.februaryDays : DaysInMonth[static_cast<std::size_t>(month)];
  if (w.day > days) {
    return Refuse(dialog, "Not that many days in selected month!", "Error !");
  }

  if (w.startHour < 0) Warn(dialog, "Negative start hour may yield errors in results.");
  if (w.stopHour > 24) Warn(dialog, "Stop hour > 24 may yield misleading results.");
  if (w.stopHour < w.startHour) {
    return Refuse(dialog, "Stop Hour Earlier than Start Hour!", " INPUT DATA ERROR !");
  }

  if (w.increment < 0) return Refuse(dialog, "Negative Increment not allowed!", " error !");
  // A zero step would divide by zero here and in the Run command.
  if (w.increment == 0) return Refuse(dialog, "Zero Increment not allowed!", " error !");

  // 64 bits: the hour span times 60 may exceed 16 bits. Both operands are
  // positive, so integer division truncates as the real quotient would.
  const std::int64_t minutes = (std::int64_t{w.stopHour} - w.startHour + 1) * 60;
  const std::int64_t timeValueCount = minutes / w.increment;
  if (limits.limitTimeValues && timeValueCount > kMaxTimeValues) {
    return Refuse(dialog,
                  "Oops! More than 101 time values requested.\n"
                  "Can not handle but 101. Please choose a\n"
                  "larger increment or smaller range of hours",
                  " error !");
  }
  return true;
}

TimeOfDayNote TimeOfDayNoteOf(const DateZoneSettings& s) {
  if (s.ZoneName.empty()) return {};
  return {"NOTE: Use the CIVIL times of the zone (WITH DAYLIGHT) for",
          "start and stop hours (zone " + s.ZoneName + ")."};
}

TimeOfDayBoxes TimeOfDayBoxesFromSettings(const TimeOfDaySettings& s) {
  return {s.MonthText, s.DayText, s.StartHourText, s.StopHourText, s.IncrementText};
}

DialogOutcome AcceptTimeOfDay(Settings& s, const TimeOfDayBoxes& boxes, Prompter& dialog) {
  using namespace limits;
  const TimeWindow w{ReadInteger(boxes.month, kMonthRead), ReadInteger(boxes.day, kValueRead),
                     ReadInteger(boxes.startHour, kValueRead),
                     ReadInteger(boxes.stopHour, kValueRead),
                     ReadInteger(boxes.increment, kValueRead)};
  if (!ChecksPass(dialog, w, s.Year)) return DialogOutcome::StayOpen;

  if (w.month.text != s.MonthText || w.day.text != s.DayText) s.SunriseStale = true;
  s.Month = w.month.value;
  s.MonthText = w.month.text;
  s.Day = w.day.value;
  s.DayText = w.day.text;
  s.StartHour = w.startHour.value;
  s.StartHourText = w.startHour.text;
  s.StopHour = w.stopHour.value;
  s.StopHourText = w.stopHour.text;
  s.Increment = w.increment.value;
  s.IncrementText = w.increment.text;
  return DialogOutcome::Close;
}

}  // namespace azelo
