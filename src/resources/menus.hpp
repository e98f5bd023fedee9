#pragma once

#include <span>
#include <string_view>

namespace azelo {

enum class MenuItemKind { Command, Separator, Popup };

// One entry of a menu resource. Texts carry their mnemonic as '&'. A pop-up lists
// its entries in `items`; positions count separators, as the menu shows them.
struct MenuItem {
  MenuItemKind kind = MenuItemKind::Command;
  std::string_view text;
  int command = 0;
  std::span<const MenuItem> items;
  bool checkable = false;  // carries a check mark set by the program
  // Key sequence in Qt's portable text form ("Ctrl+S", "F1"); empty for none.
  std::string_view shortcut;
  // One of a one-of-many choice: the radio items of a pop-up form one group, drawn
  // as radio items, of which the program marks at most one.
  bool radio = false;
};

struct MenuResource {
  std::string_view name;
  std::span<const MenuItem> bar;
};

// A menu resource by name, matched without regard to case; nullptr when unknown.
const MenuResource* FindMenuResource(std::string_view name);

// Positions of the atmosphere pop-up: "&Control Data" on the bar, and in it.
inline constexpr int kControlDataMenuPosition = 1;
inline constexpr int kAtmosphereMenuPosition = 4;  // after Observer, Find Place, Time, Date

}  // namespace azelo
