#pragma once

#include "settings/observer_position.hpp"

namespace azelo {

// The observer-position dialog's box texts for a position in decimal degrees
// (north and east positive) and a zone in hours: whole degrees and minutes, rounded
// to the nearest minute, with the hemisphere letters, and the zone's hours as the
// shortest decimal text ("1", "-3.5", "5.75"). A place found by name goes through
// the dialog's own OK with these, so that it is checked, stored and offered for
// saving exactly as if the user had typed them.
ObserverBoxes ObserverBoxesForPosition(double latitude, double longitude, double zoneHours);

// A place found by name taken: the observer dialog's OK with its boxes
// (AcceptObserverPosition; the zone, the zone database's, passes as it is, in
// -12..+14: Apia's +13 too), then, when that closes, the place's named zone
// (zoneName, of the zone database) becomes the settings' ZoneName, so that the
// window works in its civil time; the Date and Zone dialog can clear it. A changed
// zone marks the sunrise stale. The zone is written to the settings file with the
// position: when the save question was answered Yes and the position saved.
DialogOutcome AcceptFoundPlace(Settings& settings, const ObserverBoxes& boxes,
                               const std::string& zoneName, Prompter& dialog,
                               const std::function<void()>& endDialog,
                               const std::string& settingsPath);

}  // namespace azelo
