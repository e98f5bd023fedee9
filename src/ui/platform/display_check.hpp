#pragma once

#include <string>

namespace azelo {

// What keeps the window from starting, found before any Qt application exists
// (Qt ends the program with an abort when its platform cannot start): the
// platform chosen with -platform or QT_QPA_PLATFORM does not exist, or the display
// of the X11 or Wayland platform cannot be reached. Of a list of platforms
// ("wayland;xcb") one that can start is enough, as Qt takes the first that does.
// Without a platform chosen, the X11 display of DISPLAY (or -display) or the
// Wayland display of WAYLAND_DISPLAY must be reachable. The text for the user, or
// empty when the window can start.
std::string WindowPlatformProblem(int argc, char** argv);

}  // namespace azelo
