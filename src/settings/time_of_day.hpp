#pragma once

#include <cstdint>
#include <string>

#include "common/prompter.hpp"
#include "settings/dialog_outcome.hpp"
#include "settings/settings.hpp"

namespace azelo {

// The texts of the time-of-day dialog's boxes, in the order of their controls (ctl::when).
struct TimeOfDayBoxes {
  std::string month;
  std::string day;
  std::string startHour;  // local standard time
  std::string stopHour;   // local standard time
  std::string increment;  // minutes
};

// The working values the dialog's OK checks.
struct TimeOfDayCheckValues {
  std::int16_t month = 0, day = 0;
  std::int16_t startHour = 0, stopHour = 0;  // local standard time
  std::int16_t increment = 0;                // minutes
};

// What the checks allow beyond the window's own rules: the window has February
// with 28 days (29 in a leap year set in the Date and Zone dialog) and at most 101
// time values; the command line takes leap years and long tables.
struct TimeOfDayLimits {
  int februaryDays = 28;
  bool limitTimeValues = true;
};

// The OK's checks in their order: month, day, the hour warnings and order, the
// increment and the number of time values. Warnings and the first refusal go
// through dialog; true when nothing was refused.
bool TimeOfDayValuesAccepted(Prompter& dialog, const TimeOfDayCheckValues& values,
                             const TimeOfDayLimits& limits = {});

// What the dialog shows when it opens.
TimeOfDayBoxes TimeOfDayBoxesFromSettings(const TimeOfDaySettings& settings);

// The dialog's two note lines in a named zone (the Date and Zone dialog), where the
// hours are the zone's civil times; empty texts without one (the template's note
// on standard times stands).
struct TimeOfDayNote {
  std::string firstLine, secondLine;
};
TimeOfDayNote TimeOfDayNoteOf(const DateZoneSettings& settings);

// The dialog's OK: reads the boxes as 16-bit integers (each cut to its character
// limit, blanks removed; not an integer gives 0), refuses a number too large for
// 16 bits, then checks month, day (in the settings' Year: 29 February only in a
// leap year), hours, increment and the number of time values (at most 101) in
// that order, showing warnings and the first refusal through dialog. A refusal
// returns StayOpen with the settings untouched. Otherwise stores the values with
// their texts of width 2, marks the sunrise stale when the month or day text
// changed, and returns Close.
DialogOutcome AcceptTimeOfDay(Settings& settings, const TimeOfDayBoxes& boxes, Prompter& dialog);

}  // namespace azelo
