#include "settings/observer_position.hpp"

#include <cmath>
#include <string_view>

#include "common/ascii_case.hpp"
#include "common/entry_limits.hpp"
#include "common/number_text.hpp"
#include "settings/settings_file.hpp"
#include "solar/time_zone.hpp"

namespace azelo {

namespace {

// Characters each box holds at most.
constexpr std::size_t kDegreesLimit = limits::kDegreesRead;
constexpr std::size_t kMinutesLimit = limits::kMinutesRead;
constexpr std::size_t kHemisphereLimit = limits::kHemisphereRead;
constexpr std::size_t kTimeZoneLimit = limits::kTimeZoneRead;

std::string BoxText(std::string_view box, std::size_t limit) {
  return StripBlanks(box.substr(0, limit));
}

struct BoxNumber {
  double value;
  std::string text;  // whole-number text (the zone's keeps its fraction)
};

BoxNumber ReadNumber(std::string_view box, std::size_t limit, int width) {
  const double value = TextToReal(BoxText(box, limit));
  return {value, FixedText(value, width, 0)};
}

std::string ReadLetter(std::string_view box) {
  return ToUpperAscii(BoxText(box, kHemisphereLimit));
}

struct Position {
  BoxNumber longitudeDegrees, longitudeMinutes, timeZone, latitudeDegrees, latitudeMinutes;
  std::string longitudeHemisphere, latitudeHemisphere;
  double longitude, latitude;
};

Position ReadBoxes(const ObserverBoxes& boxes) {
  Position p;
  p.longitudeDegrees = ReadNumber(boxes.longitudeDegrees, kDegreesLimit, 3);
  p.longitudeHemisphere = ReadLetter(boxes.longitudeHemisphere);
  const double longitudeSign = p.longitudeHemisphere.starts_with('E') ? 1 : -1;
  p.longitudeMinutes = ReadNumber(boxes.longitudeMinutes, kMinutesLimit, 2);
  p.longitude = longitudeSign * (p.longitudeDegrees.value + p.longitudeMinutes.value / 60);
  p.timeZone = ReadNumber(boxes.timeZone, kTimeZoneLimit, 3);
  p.timeZone.text = TimeZoneTextOf(p.timeZone.value);
  p.latitudeDegrees = ReadNumber(boxes.latitudeDegrees, kDegreesLimit, 2);
  p.latitudeHemisphere = ReadLetter(boxes.latitudeHemisphere);
  const double latitudeSign = p.latitudeHemisphere.starts_with('S') ? -1 : 1;
  p.latitudeMinutes = ReadNumber(boxes.latitudeMinutes, kMinutesLimit, 2);
  p.latitude = latitudeSign * (p.latitudeDegrees.value + p.latitudeMinutes.value / 60);
  return p;
}

bool MinutesInRange(Prompter& dialog, double minutes) {
  if (minutes < 0) {
    return Refuse(dialog, "Negative Minute(s) value(s) are not valid!", "Minute Range Error !");
  }
  if (minutes > 60) {
    return Refuse(dialog, "Minute(s) value(s) > 60.0 not acceptable!", "Minute Range Error !");
  }
  return true;
}

bool SecondsInRange(Prompter& dialog, double seconds) {
  if (seconds < 0) {
    return Refuse(dialog, "Negative Second(s) value(s) are not valid!", "Second Range Error !");
  }
  if (seconds > 60) {
    return Refuse(dialog, "Second(s) value(s) > 60.0 not acceptable!", "Second Range Error !");
  }
  return true;
}

// The zone must lie in -11..+12 (or be "not set"), and a zone more than one hour
// from the one the longitude suggests must be confirmed.
bool TimeZoneAccepted(Prompter& dialog, double timeZone, double longitude, bool checkRange) {
  bool inRange = true;
  if (checkRange && ((timeZone < -11 && timeZone != kTimeZoneNotSet) || timeZone > 12)) {
    inRange = Refuse(dialog, "Time zone should be in range -11 to +12!", " TIme Zone Error !");
  }
  const double expected = EstimateTimeZone(longitude);
  bool confirmed = true;
  if (timeZone < expected - 1 || timeZone > expected + 1) {
    confirmed = dialog.ask({"Time zone value is probably incorrect! Are you sure  ?",
                            "** WARNING ! **", Buttons::YesNo, Icon::None}) == Answer::Yes;
  }
  return inRange && confirmed;
}

// Minutes closer together than this are one: a fraction of a degree times 60 comes
// out a hair off the whole minute it means (69.1 gives 5.99999999999966).
constexpr double kMinuteSnap = 1e-9;

// A number as the message below gives it: up to four decimals, no trailing zeros.
std::string ShortNumber(double x) {
  std::string text = FixedText(x, 0, 4);
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

// A degree box with a fraction (69.5): the fraction moves into the minutes (69
// degrees, 30 minutes), carried into the next degree when the minutes then pass 60.
// The degree's text is a whole number, which the dialog shows again and the settings
// file keeps; so the position in force, the dialog and the file all say 69 30. A
// fraction that is no whole number of minutes (18.96 is 18 degrees 57.6 minutes)
// would be cut to whole minutes in the file and in the box: it is refused with the
// box's caption, naming the degrees and minutes it stands for, and false returned.
bool CarryDegreeFraction(Prompter& dialog, BoxNumber& degrees, BoxNumber& minutes, int degreeWidth,
                         std::string_view name, const char* caption) {
  double whole = std::floor(degrees.value);
  const double fraction = degrees.value - whole;
  if (fraction == 0) return true;
  const double carried = fraction * 60;
  const double wholeMinutes = std::round(carried);
  if (std::fabs(carried - wholeMinutes) >= kMinuteSnap) {
    dialog.ask({std::string(name) + " must be whole degrees and minutes: " +
                    ShortNumber(degrees.value) + " degrees are " + ShortNumber(whole) +
                    " degrees " + ShortNumber(carried) + " minutes.",
                caption, Buttons::Ok, Icon::None});
    return false;
  }
  double total = minutes.value + wholeMinutes;
  if (total > 60) {
    whole += 1;
    total -= 60;
  }
  degrees = {whole, FixedText(whole, degreeWidth, 0)};
  minutes = {total, FixedText(total, 2, 0)};
  return true;
}

// The accepted boxes with their degree fractions carried into the minutes, and the
// position worked out again from them; false after a refusal.
bool CarryDegreeFractions(Prompter& dialog, Position& p) {
  if (!CarryDegreeFraction(dialog, p.longitudeDegrees, p.longitudeMinutes, 3, "Longitude",
                           " Longitude Error ") ||
      !CarryDegreeFraction(dialog, p.latitudeDegrees, p.latitudeMinutes, 2, "Latitude",
                           " Latitude Error ")) {
    return false;
  }
  const double longitudeSign = p.longitudeHemisphere.starts_with('E') ? 1 : -1;
  p.longitude = longitudeSign * (p.longitudeDegrees.value + p.longitudeMinutes.value / 60);
  const double latitudeSign = p.latitudeHemisphere.starts_with('S') ? -1 : 1;
  p.latitude = latitudeSign * (p.latitudeDegrees.value + p.latitudeMinutes.value / 60);
  return true;
}

bool ChecksPass(Prompter& dialog, const Position& p, const Settings& s,
                ObserverCheckValues::ZoneCheck zoneCheck) {
  ObserverCheckValues v;
  v.longitudeDegrees = p.longitudeDegrees.value;
  v.longitudeMinutes = p.longitudeMinutes.value;
  v.longitudeSeconds = s.LongitudeSeconds;
  v.longitudeHemisphere = p.longitudeHemisphere;
  v.latitudeDegrees = p.latitudeDegrees.value;
  v.latitudeMinutes = p.latitudeMinutes.value;
  v.latitudeSeconds = s.LatitudeSeconds;
  v.latitudeHemisphere = p.latitudeHemisphere;
  v.timeZone = p.timeZone.value;
  v.longitude = p.longitude;
  v.zoneCheck = zoneCheck;
  return ObserverValuesAccepted(dialog, v);
}

bool Differs(const Position& p, const Settings& s) {
  return p.longitudeDegrees.value != s.LongitudeDegrees ||
         p.longitudeMinutes.value != s.LongitudeMinutes || p.timeZone.value != s.TimeZone ||
         p.latitudeDegrees.value != s.LatitudeDegrees ||
         p.latitudeMinutes.value != s.LatitudeMinutes ||
         p.longitudeHemisphere != s.LongitudeHemisphere ||
         p.latitudeHemisphere != s.LatitudeHemisphere;
}

void Store(const Position& p, Settings& s) {
  s.LongitudeDegrees = p.longitudeDegrees.value;
  s.LongitudeDegreesText = p.longitudeDegrees.text;
  s.LongitudeHemisphere = p.longitudeHemisphere;
  s.LongitudeMinutes = p.longitudeMinutes.value;
  s.LongitudeMinutesText = p.longitudeMinutes.text;
  s.Longitude = p.longitude;
  s.TimeZone = p.timeZone.value;
  s.TimeZoneText = p.timeZone.text;
  s.LatitudeDegrees = p.latitudeDegrees.value;
  s.LatitudeDegreesText = p.latitudeDegrees.text;
  s.LatitudeHemisphere = p.latitudeHemisphere;
  s.LatitudeMinutes = p.latitudeMinutes.value;
  s.LatitudeMinutesText = p.latitudeMinutes.text;
  s.Latitude = p.latitude;
}

}  // namespace

bool ObserverValuesAccepted(Prompter& dialog, const ObserverCheckValues& v) {
  if (v.longitudeDegrees < 0 || v.longitudeDegrees > 180) {
    return Refuse(dialog, "Longitude must be between 0 and 180!", " Longitude Error ");
  }
  if (!MinutesInRange(dialog, v.longitudeMinutes)) return false;
  if (!SecondsInRange(dialog, v.longitudeSeconds)) return false;
  if (v.longitudeHemisphere != "E" && v.longitudeHemisphere != "W") {
    return Refuse(dialog, "Longitude E(ast) or W(est) designator error!", "Error !");
  }
  if (v.latitudeDegrees < 0 || v.latitudeDegrees > 90) {
    return Refuse(dialog, "Latitude must be between 0 and 90!", " Latitude Error ");
  }
  if (!MinutesInRange(dialog, v.latitudeMinutes)) return false;
  if (!SecondsInRange(dialog, v.latitudeSeconds)) return false;
  if (v.latitudeHemisphere != "N" && v.latitudeHemisphere != "S") {
    return Refuse(dialog, "Latitude N(orth) or S(outh) designator error!", "Error !");
  }
  using ZoneCheck = ObserverCheckValues::ZoneCheck;
  if (v.zoneCheck == ZoneCheck::None) return true;
  return TimeZoneAccepted(dialog, v.timeZone, v.longitude,
                          v.zoneCheck == ZoneCheck::RangeAndQuestion);
}

ObserverBoxes ObserverBoxesFromSettings(const PositionSettings& s) {
  ObserverBoxes boxes;
  boxes.latitudeDegrees = s.LatitudeDegreesText;
  boxes.latitudeMinutes = s.LatitudeMinutesText;
  boxes.latitudeHemisphere = s.LatitudeHemisphere;
  boxes.longitudeDegrees = s.LongitudeDegreesText;
  boxes.longitudeMinutes = s.LongitudeMinutesText;
  boxes.longitudeHemisphere = s.LongitudeHemisphere;
  boxes.timeZone = s.TimeZoneText;
  return boxes;
}

DialogOutcome AcceptObserverPosition(Settings& s, const ObserverBoxes& boxes, Prompter& dialog,
                                     const std::function<void()>& endDialog,
                                     const std::string& settingsPath, bool* saved,
                                     ObserverCheckValues::ZoneCheck zoneCheck) {
  if (saved) *saved = false;
  Position p = ReadBoxes(boxes);
  if (!ChecksPass(dialog, p, s, zoneCheck)) return DialogOutcome::StayOpen;
  // The checks see the boxes as typed; what is stored says the same position in
  // the whole degrees the texts and the settings file hold.
  if (!CarryDegreeFractions(dialog, p)) return DialogOutcome::StayOpen;

  // PositionEdited is only read below, so it is settled here rather than cleared
  // first: a refused OK then leaves the settings wholly as they were.
  s.PositionEdited = Differs(p, s);
  Store(p, s);

  if (endDialog) endDialog();
  if (s.PositionEdited) {
    s.SunriseStale = true;
    const Answer save = dialog.ask({"Save new observer postion in AZELO.INI", "SAVE CHANGES ?",
                                    Buttons::YesNo, Icon::Question});
    std::string reason;
    if (save == Answer::Yes && !WriteSettingsFile(settingsPath, s, &reason)) {
      // The fixed text first, then which file and why, as every failed save says.
      dialog.ask(
          {"Save Failed.\n" + settingsPath + ": " + reason, "* OOPS ! *", Buttons::Ok, Icon::None});
    } else if (save == Answer::Yes && saved) {
      *saved = true;
    }
  }
  return DialogOutcome::Close;
}

}  // namespace azelo
