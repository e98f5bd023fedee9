#pragma once

#include "settings/settings.hpp"

namespace azelo {

// Makes model k (1..5) the current atmosphere: AtmosphereModel, AtmosphereName (long
// form) and AtmosphereText (the digit). After a data-file failure (model 0) the
// models stay locked until restart: nothing changes and the result is false. True
// means the menu's check mark belongs on item AtmosphereModel - 1. The data file is
// not read here; the next Run loads the chosen block.
bool SelectAtmosphere(Settings& settings, int k);

// The data file could not be used: radiance is off (model 0) from now on; the
// atmosphere's name is kept for the graph titles.
void TurnRadianceOff(AtmosphereSettings& atmosphere);

}  // namespace azelo
