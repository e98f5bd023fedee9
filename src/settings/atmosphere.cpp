#include "settings/atmosphere.hpp"

#include <cassert>
#include <cstdint>
#include <string>

namespace azelo {

bool SelectAtmosphere(Settings& settings, int k) {
  assert(k >= 1 && k <= kAtmosphereModelCount);
  if (settings.AtmosphereModel == 0) return false;
  settings.AtmosphereModel = static_cast<std::int16_t>(k);
  settings.AtmosphereName = std::string(AtmosphereModelOf(k).titleName);
  settings.AtmosphereText = std::string(1, static_cast<char>('0' + k));
  return true;
}

void TurnRadianceOff(AtmosphereSettings& atmosphere) { atmosphere.AtmosphereModel = 0; }

}  // namespace azelo
