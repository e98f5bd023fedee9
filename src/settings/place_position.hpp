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

}  // namespace azelo
