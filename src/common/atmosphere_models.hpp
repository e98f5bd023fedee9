#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The standard atmospheres, in one table: every part that names a model, shows it,
// reads its radiance or takes its ozone column reads this table by the model's id
// (AtmosphereModel: 0 for no radiance data, 1..5 the five atmospheres). A fact about
// a model is one field here and nowhere else.
namespace azelo {

struct AtmosphereModelInfo {
  int id;                       // AtmosphereModel; also the settings file's atmodel digit
  std::string_view menuText;    // the "&Atmospheric model" menu item, with its mnemonic
  std::string_view label;       // the worksheet's 7-character parameter label
  std::string_view titleName;   // appended to graph titles (AtmosphereName)
  std::string_view longName;    // the UV texts and the command line's text output
  std::string_view optionName;  // --atmosphere and the JSON inputs' atmosphere_name
  // Total ozone column, Dobson units: the AFGL atmospheres of G. P. Anderson et al.,
  // AFGL-TR-86-0110 (1986), as the radiance table's generator uses them; 0: none.
  double ozoneDu;
  int radianceBlock;  // the block of the radiance data file; 0: none
};

inline constexpr std::array<AtmosphereModelInfo, 6> kAtmosphereModels = {{
    {0, "", "", "", "none", "none", 0, 0},
    {1, "&Tropical", " Trop. ", ", Tropical", "Tropical", "tropical", 277, 1},
    {2, "Midlatitude &summer", " MLSum.", ", ML Summer", "Midlatitude summer", "midlatitude-summer",
     332, 2},
    {3, "Midlatitude &winter", " MLWin.", ", ML Winter", "Midlatitude winter", "midlatitude-winter",
     377, 3},
    {4, "Subarctic s&ummer", " SASum.", ", SA Summer", "Subarctic summer", "subarctic-summer", 345,
     4},
    {5, "Subarctic wi&nter", " SAWin.", ", SA Winter", "Subarctic winter", "subarctic-winter", 380,
     5},
}};

// The number of atmospheres (ids 1..kAtmosphereCount).
inline constexpr int kAtmosphereCount = static_cast<int>(kAtmosphereModels.size()) - 1;

static_assert([] {
  for (std::size_t k = 0; k < kAtmosphereModels.size(); ++k) {
    if (kAtmosphereModels[k].id != static_cast<int>(k)) return false;
  }
  return true;
}());

constexpr bool IsAtmosphereModel(int id) { return id >= 1 && id <= kAtmosphereCount; }

// The row of model id; the row of id 0 (no atmosphere) for any id outside 1..5.
constexpr const AtmosphereModelInfo& AtmosphereModelOf(int id) {
  return kAtmosphereModels[IsAtmosphereModel(id) ? static_cast<std::size_t>(id) : 0];
}

}  // namespace azelo
