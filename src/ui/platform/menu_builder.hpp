#pragma once

#include <functional>

#include "resources/menus.hpp"

class QMenuBar;
class QMenu;
class QAction;

namespace azelo {

// Fills a menu bar from a menu resource. Every command item triggers
// dispatch(command). Check marks on checkable items are the program's to set:
// choosing such an item does not toggle its mark by itself. An item's shortcut
// triggers it while the bar's window is active.
void BuildMenuBar(QMenuBar& bar, const MenuResource& resource,
                  const std::function<void(int)>& dispatch);

// Where the items of a menu bar need more than `width` pixels, tightens the room
// around each item so that they still all show (rather than the last ones hiding
// behind the bar's extension button); a bar that fits keeps the style's spacing.
void FitMenuBarItems(QMenuBar& bar, int width);

// The pop-up at `position` of a menu bar or menu; nullptr when that position holds
// no pop-up.
QMenu* PopupAt(const QMenuBar& bar, int position);
QMenu* PopupAt(const QMenu& menu, int position);

// The action at `position` of a menu (separators count); nullptr when out of range.
QAction* ActionAt(const QMenu& menu, int position);

}  // namespace azelo
