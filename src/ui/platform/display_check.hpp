#pragma once

#include <string>
#include <vector>

class QWidget;

namespace azelo {

// The program's arguments as Qt is to read them. Qt reads its options that take a
// value only as two arguments ("-platform offscreen"); the joined form users also
// write ("-platform=offscreen", "--display=:1") is split in two here, so that it
// means what it says instead of being passed over (Qt would then start its default
// platform). Every other argument stays as it is; argv[0] is kept.
std::vector<std::string> QtArguments(int argc, char** argv);

// What keeps the window from starting, found before any Qt application exists
// (Qt ends the program with an abort when its platform cannot start): the
// platform chosen with -platform or QT_QPA_PLATFORM does not exist, or the display
// of the X11 or Wayland platform cannot be reached. Of a list of platforms
// ("wayland;xcb") one that can start is enough, as Qt takes the first that does.
// Without a platform chosen, the X11 display of DISPLAY (or -display) or the
// Wayland display of WAYLAND_DISPLAY must be reachable. An empty platform given
// with -platform (which Qt takes for no platform at all) is a problem too. argv is
// read as QtArguments gives it. The text for the user, or empty when the window
// can start.
std::string WindowPlatformProblem(int argc, char** argv);

// A platform can pass that check and still fail when Qt starts it: eglfs without a
// DRM device, linuxfb without a frame buffer, minimalegl without an EGL display.
// Qt then ends the program with a fatal message and an abort. From this call until
// the window given to EndStartupFatalsAfterFirstPaint has painted its first frame,
// a fatal message of Qt ends the program instead with "azelo: the window cannot
// start: <Qt's message>" on one line and exit 1. Later fatal messages abort as Qt
// makes them (a fault of the program, whose core dump is of use).
void ExitOnStartupFatals();
void EndStartupFatalsAfterFirstPaint(QWidget& window);

}  // namespace azelo
