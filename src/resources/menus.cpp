#include "resources/menus.hpp"

#include <algorithm>
#include <array>

#include "common/ascii_case.hpp"
#include "common/atmosphere_models.hpp"
#include "resources/commands.hpp"

namespace azelo {

namespace {

constexpr MenuItem Item(std::string_view text, int command, std::string_view shortcut = {}) {
  return {MenuItemKind::Command, text, command, {}, false, shortcut};
}
constexpr MenuItem Radio(std::string_view text, int command) {
  return {MenuItemKind::Command, text, command, {}, true, {}, true};
}
constexpr MenuItem Separator() { return {MenuItemKind::Separator, {}, 0, {}, false, {}}; }
constexpr MenuItem Popup(std::string_view text, std::span<const MenuItem> items) {
  return {MenuItemKind::Popup, text, 0, items, false, {}};
}

// Copy and Export CSV stand with Save As, Print to PDF beside Print; the bar keeps
// its pop-ups where the program looks them up.
constexpr std::array kFileMenu = {
    Item("&New", cmd::kNew, "Ctrl+N"),
    Item("Save&As", cmd::kSaveAs, "Ctrl+S"),
    Item("&Copy", cmd::kCopy, "Ctrl+C"),
    Item("&Export CSV...", cmd::kExportCsv),
    Separator(),
    Item("&Print", cmd::kPrint, "Ctrl+P"),
    Item("Print to P&DF...", cmd::kPrintToPdf),
    Separator(),
    Item("E&xit", cmd::kExit, "Ctrl+Q"),
};

// One radio item per atmosphere of the atmosphere table, in the order of their ids.
constexpr std::array kAtmosphereMenu = [] {
  std::array<MenuItem, kAtmosphereCount> items{};
  for (int k = 1; k <= kAtmosphereCount; ++k) {
    items[static_cast<std::size_t>(k - 1)] =
        Radio(kAtmosphereModels[static_cast<std::size_t>(k)].menuText, cmd::AtmosphereCommand(k));
  }
  return items;
}();

constexpr std::array kControlDataMenu = {
    Item("&Observer Position Data...", cmd::kObserverPosition),
    Item("Find &Place...", cmd::kFindPlace),
    Item("&Time of Day Data", cmd::kTimeOfDay),
    Item("&Date and Zone...", cmd::kDateZone),
    Popup("&Atmospheric model", kAtmosphereMenu),
};

constexpr std::array kGraphMenu = {
    Item("&Az and Elev vs time", cmd::kGraphElevationAzimuth),
    Item("&Intensities vs time", cmd::kGraphIntensities),
    Item("&UV Index vs time", cmd::kGraphUvIndex),
    Item("Sun &Path", cmd::kGraphSunPath),
};

// The pages in the order of the menus they explain; About last.
constexpr std::array kHelpMenu = {
    Item("&Startup info", cmd::kHelpStartup, "F1"),
    Item("&File info", cmd::kHelpFile),
    Item("&Graph info", cmd::kHelpGraph),
    Item("&Reset info", cmd::kHelpReset),
    Item("Su&nrise info", cmd::kHelpSunrise),
    Item("&Time Zone info", cmd::kHelpTimeZone),
    Item("&Intensity info", cmd::kHelpIntensity),
    Item("&Print info", cmd::kHelpPrint),
    Item("S&un Times info", cmd::kHelpSunTimes),
    Item("U&V Index info", cmd::kHelpUvIndex),
    Item("Find P&lace info", cmd::kHelpFindPlace),
    Item("Atm&osphere info", cmd::kHelpAtmosphere),
    Item("Sun Pat&h info", cmd::kHelpSunPath),
    Item("&Date and Zone info", cmd::kHelpDateZone),
    Separator(),
    Item("&About Azelo...", cmd::kAbout),
};

constexpr std::array kAzeloBar = {
    Popup("&File", kFileMenu),
    Popup("&Control Data", kControlDataMenu),
    Item("&Run", cmd::kRun),
    Item("Su&nrise", cmd::kSunrise),
    Item("Sun &Times", cmd::kSunTimes),
    Item("&UV Index", cmd::kUvIndex),
    Item("R&eset", cmd::kReset),
    Popup("&Graph", kGraphMenu),
    Popup("&Help", kHelpMenu),
};

constexpr std::array kGraphHelpMenu = {
    Item("&Scale factors", cmd::kHelpScaleFactors),
    Item("Print p&ositioning", cmd::kHelpPrintPositioning),
};

// The graph window's own menu bar.
constexpr std::array kGraphBar = {
    Item("&Print", cmd::kGraphPrint, "Ctrl+P"),   Item("Print to P&DF...", cmd::kGraphPrintToPdf),
    Item("Save &Image...", cmd::kGraphSaveImage), Item("&Scale-factors", cmd::kGraphScaleFactors),
    Item("P&osition", cmd::kGraphPosition),       Popup("&Help", kGraphHelpMenu),
};

constexpr std::array kMenuResources = {
    MenuResource{"AZELO", kAzeloBar},
    MenuResource{"GRAPH", kGraphBar},
};

}  // namespace

const MenuResource* FindMenuResource(std::string_view name) {
  for (const MenuResource& menu : kMenuResources) {
    if (EqualsIgnoringCase(menu.name, name)) return &menu;
  }
  return nullptr;
}

}  // namespace azelo
