#pragma once

#include <span>
#include <string_view>

namespace azelo {

enum class ControlKind { Edit, StaticText, PushButton, DefaultPushButton, CheckBox };

// Style flags of a dialog control, combined with |.
namespace control {
inline constexpr unsigned kNoFlags = 0;
inline constexpr unsigned kRightAligned = 1u << 0;  // edit or static text: text at the right edge
inline constexpr unsigned kCentered = 1u << 1;      // static text: text centred
inline constexpr unsigned kBorder = 1u << 2;        // edit: framed
inline constexpr unsigned kTabStop = 1u << 3;  // reached with Tab; the first one gets the focus
// Edit: the text scrolls sideways. Without it a box takes only as many characters
// as fit its width.
inline constexpr unsigned kAutoHScroll = 1u << 4;
}  // namespace control

// Id of controls the program never addresses (most static texts).
inline constexpr int kUnaddressed = -1;

// One control of a dialog template. Texts carry their mnemonic as '&' ("&&" is a
// literal ampersand).
struct DialogControl {
  ControlKind kind = ControlKind::StaticText;
  int id = kUnaddressed;
  std::string_view text;
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
  unsigned flags = control::kNoFlags;
  // Edit: the most characters the program reads from the box (0: no limit). A box
  // without sideways scrolling never takes more than this.
  int readLimit = 0;
};

// A modal dialog with caption bar and close box. Dialog units: a horizontal unit is
// a quarter of the dialog font's average character width, a vertical unit an eighth
// of its character height.
struct DialogTemplate {
  std::string_view name;  // in capitals
  std::string_view caption;
  int x = 0, y = 0;                         // dialog units, from the owner's top left corner
  int width = 0, height = 0;                // client area, dialog units
  std::span<const DialogControl> controls;  // in tab order
};

// A dialog template by name, matched without regard to case; nullptr when unknown.
// Looks in the settings and sunrise dialogs, the graph dialogs and the help dialogs.
const DialogTemplate* FindDialogTemplate(std::string_view name);

// The templates of the graph window's dialogs (print scale and print origin).
std::span<const DialogTemplate> GraphDialogTemplates();

// The templates of the help dialogs and the About box.
std::span<const DialogTemplate> HelpDialogTemplates();

}  // namespace azelo
