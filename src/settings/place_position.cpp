#include "settings/place_position.hpp"

#include <cmath>
#include <string>

#include "settings/settings_file.hpp"
#include "zoneinfo/system_zone.hpp"

namespace azelo {

namespace {

struct DegreesMinutes {
  std::string degrees, minutes;
};

DegreesMinutes ToDegreesMinutes(double value) {
  const long long totalMinutes = std::llround(std::fabs(value) * 60);
  const long long minutes = totalMinutes % 60;
  return {std::to_string(totalMinutes / 60), (minutes < 10 ? "0" : "") + std::to_string(minutes)};
}

// Hours to at most two decimals, without trailing zeros: zones lie on quarter hours.
std::string HoursText(double hours) {
  const long long hundredths = std::llround(hours * 100);
  const long long magnitude = hundredths < 0 ? -hundredths : hundredths;
  std::string text = (hundredths < 0 ? "-" : "") + std::to_string(magnitude / 100);
  const long long fraction = magnitude % 100;
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

}  // namespace

ObserverBoxes ObserverBoxesForPosition(double latitude, double longitude, double zoneHours) {
  const DegreesMinutes lat = ToDegreesMinutes(latitude);
  const DegreesMinutes lon = ToDegreesMinutes(longitude);
  ObserverBoxes boxes;
  boxes.latitudeDegrees = lat.degrees;
  boxes.latitudeMinutes = lat.minutes;
  boxes.latitudeHemisphere = latitude < 0 ? "S" : "N";
  boxes.longitudeDegrees = lon.degrees;
  boxes.longitudeMinutes = lon.minutes;
  boxes.longitudeHemisphere = longitude < 0 ? "W" : "E";
  boxes.timeZone = HoursText(zoneHours);
  return boxes;
}

DialogOutcome AcceptFoundPlace(Settings& s, const ObserverBoxes& boxes, const std::string& zoneName,
                               Prompter& dialog, const std::function<void()>& endDialog,
                               const std::string& settingsPath) {
  bool saved = false;
  // The zone is the zone database's for this place: neither the typed zone's range
  // (-11..+12, which would refuse Samoa and Tonga) nor the question for a zone far
  // from the longitude's (all of China, Spain) applies to it.
  const DialogOutcome outcome = AcceptObserverPosition(
      s, boxes, dialog, endDialog, settingsPath, &saved, ObserverCheckValues::ZoneCheck::None);
  if (outcome != DialogOutcome::Close || zoneName.empty() || !MakeNamedZone(zoneName)) {
    return outcome;
  }
  if (s.ZoneName != zoneName) s.SunriseStale = true;
  s.ZoneName = zoneName;
  std::string reason;
  if (saved && !WriteDateZoneFile(settingsPath, s, &reason)) {
    dialog.ask(
        {"Save Failed.\n" + settingsPath + ": " + reason, "* OOPS ! *", Buttons::Ok, Icon::None});
  }
  return outcome;
}

}  // namespace azelo
