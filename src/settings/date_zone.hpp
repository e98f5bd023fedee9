#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/prompter.hpp"
#include "settings/dialog_outcome.hpp"
#include "settings/settings.hpp"
#include "solar/observer.hpp"
#include "solar/zone_rule.hpp"

// The Date and Zone dialog's procedures: the year of the window's date, the named
// zone of its civil time, today's date and the start at today's date.
namespace azelo {

// The year the settings' date is in: Year once the user set one, else
// CalculationYear.
inline int SettingsYear(const DateZoneSettings& settings) { return settings.Year; }

// True when the settings name a zone: the worksheet's rows are then instants in
// that zone's civil time, with its daylight saving time.
inline bool HasNamedZone(const DateZoneSettings& settings) { return !settings.ZoneName.empty(); }

// The zone of the settings' civil time: the named zone when one is set (and the
// database has it), else a fixed zone of the observer's standard time
// (SearchTimeZone: TimeZone, or its estimate from the longitude).
std::unique_ptr<ZoneRule> SettingsZone(const Settings& settings);

// The observer of the settings on their day (SettingsDate) for the sun computations in
// zone (SettingsZone): SunObserver, with a named zone's offset at local noon of the
// day in place of the standard time.
Observer DaySunObserver(const Settings& settings, const ZoneRule& zone);

// A clock value of date (100 x hours + minutes, as the sunrise search gives it) in
// the hours of NoonOffsetHours, in the offset in force at its instant; unchanged
// for a fixed zone.
double ClockInForce(const ZoneRule& zone, const CalendarDay& date, double clock);

// The zone part of the dialogs' date lines: "civil time of Europe/Berlin (+02:00)"
// for a named zone, with its offset at local noon of date; empty for a fixed zone.
std::string CivilTimeText(const ZoneRule& zone, const CalendarDay& date);

// The civil date at a universal instant (seconds since 1970) in a zone.
CalendarDay DateAtInstant(const ZoneRule& zone, long long utcSeconds);

// Seconds since 1970-01-01 00:00 universal time, now.
long long CurrentUtcSeconds();

// What the dialog shows and its OK reads. month and day are the date Time of Day
// Data gets at OK: the settings' own, or today's after the Today button.
struct DateZoneBoxes {
  std::string year;  // empty: CalculationYear
  std::string zone;  // empty: the observer's standard time
  bool openAtToday = false;
  std::int16_t month = 6, day = 21;
};

// The boxes as the dialog opens.
DateZoneBoxes DateZoneBoxesFromSettings(const Settings& settings);

// The dialog's date line: "Date: Jun 21 1995" for the boxes' month and day in
// the year box's year (CalculationYear when the box is empty or not a year).
std::string DateZoneDateLine(const DateZoneBoxes& boxes);

// The Today button: puts today's date in the place's zone into the boxes (the
// year box and the month and day). The place's zone is the zone box's name, or
// the observer's standard time when the box is empty. A name the zone database
// does not have is refused through dialog (false, boxes untouched).
bool FillToday(DateZoneBoxes& boxes, const PositionSettings& position, long long nowUtc,
               Prompter& dialog);

// The dialog's OK. Checks, in order, through dialog: the year (empty, or 1901 to
// 2099), the zone (empty, or a name of the zone database in any case, stored in
// the database's spelling; a zone whose standard
// time is more than an hour from the longitude's estimate asks the observer
// dialog's question, and No keeps the dialog open), and that the date of
// Time of Day Data is in the year (29 February only in a leap year). A refusal
// returns StayOpen with the settings untouched. Otherwise stores the year (its
// text "2024", or empty), the zone name, the check box and the month and day (with
// texts of width 2), marks the sunrise stale when the date or zone changed, writes
// the year, zone and check box to the settings file when a path is given (a
// failed write is reported; the values stay in force), and returns Close.
DialogOutcome AcceptDateZone(Settings& settings, const DateZoneBoxes& boxes, Prompter& dialog,
                             const std::string& settingsPath);

// Start-up with Open at today's date: the settings' year, month and day become
// today's in the place's zone (SettingsZone). Does nothing when the box is not
// checked or today is outside 1901 to 2099.
void OpenAtTodaysDate(Settings& settings, long long nowUtc);

}  // namespace azelo
