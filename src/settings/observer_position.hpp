#pragma once

#include <functional>
#include <string>

#include "common/prompter.hpp"
#include "settings/dialog_outcome.hpp"
#include "settings/settings.hpp"

namespace azelo {

// The texts of the observer-position dialog's boxes (their controls: ctl::where).
struct ObserverBoxes {
  std::string latitudeDegrees;
  std::string latitudeMinutes;
  std::string latitudeHemisphere;
  std::string longitudeDegrees;
  std::string longitudeMinutes;
  std::string longitudeHemisphere;
  std::string timeZone;
};

// The working values the dialog's OK checks, as read from its boxes.
struct ObserverCheckValues {
  double longitudeDegrees = 0, longitudeMinutes = 0, longitudeSeconds = 0;
  std::string longitudeHemisphere;  // "E" or "W" to pass
  double latitudeDegrees = 0, latitudeMinutes = 0, latitudeSeconds = 0;
  std::string latitudeHemisphere;  // "N" or "S" to pass
  double timeZone = 0;             // hours, local = universal + zone
  double longitude = 0;            // decimal degrees, east positive
  // How much of the zone the chain checks: the window's range and the question for
  // a zone far from the longitude's; the question alone (the command line checks
  // its wider range itself); or nothing (a zone of the zone database).
  enum class ZoneCheck { RangeAndQuestion, QuestionOnly, None };
  ZoneCheck zoneCheck = ZoneCheck::RangeAndQuestion;
};

// The OK's checks in their order: longitude degrees, minutes, seconds and letter,
// latitude likewise, then the time zone's range and the question for a zone far
// from the longitude's. The first refusal shows its message through dialog and
// ends the chain. True when every check passed and the question, if asked, was
// answered Yes. The command line runs the same chain on its options.
bool ObserverValuesAccepted(Prompter& dialog, const ObserverCheckValues& values);

// What the dialog shows when it opens.
ObserverBoxes ObserverBoxesFromSettings(const PositionSettings& settings);

// The dialog's OK: reads the boxes (each cut to its character limit, blanks
// removed), checks degrees, minutes, seconds, hemisphere letters and the time zone
// in that order, and on the first refusal shows its message through dialog and
// returns StayOpen with the settings untouched. Degrees with a fraction are then
// turned into whole degrees and minutes (69.5 is 69 30), so that the position in
// force, the dialog's boxes and the settings file agree; a fraction that is no
// whole number of minutes is refused with the degree box's caption. When every check passes it
// stores the position and time zone, calls endDialog, and when a value changed marks the sunrise
// stale and offers to save the position to the settings file at settingsPath; returns Close.
// saved (when given) tells whether the position was written to the file. zoneCheck: how
// much of the zone is checked (a place found by name hands a zone of the zone
// database: None).
DialogOutcome AcceptObserverPosition(
    Settings& settings, const ObserverBoxes& boxes, Prompter& dialog,
    const std::function<void()>& endDialog, const std::string& settingsPath, bool* saved = nullptr,
    ObserverCheckValues::ZoneCheck zoneCheck = ObserverCheckValues::ZoneCheck::RangeAndQuestion);

}  // namespace azelo
