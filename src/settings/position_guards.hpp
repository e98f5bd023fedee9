#pragma once

#include "common/prompter.hpp"
#include "settings/settings.hpp"
#include "solar/observer.hpp"

namespace azelo {

// The Run's position guards: a longitude or latitude within 0.0001 deg of zero is
// moved to 0.0001, each with its message through window; a time zone that is not
// set becomes the estimate from the longitude. The changes stay in the settings.
void ApplyPositionGuards(PositionSettings& position, Prompter& window);

// The same guards on an observer's position (its zone is left as it is), for the
// command line, which keeps no settings record.
void ApplyPositionGuards(Observer& observer, Prompter& window);

}  // namespace azelo
