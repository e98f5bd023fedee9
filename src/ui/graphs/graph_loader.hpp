#pragma once

class QWidget;

namespace azelo {

// The program keeps its graph window, and with it Qt Charts, in a module of its
// own (azelo-graphs.so beside the program, under lib/azelo/), so that a start does
// not load and relocate the chart libraries before the main window shows. The
// program links this loader, whose RunGraphCommand (graph_window.hpp) and
// RunSunPathCommand (sun_path_window.hpp) load the module on first use and hand
// the command on; the tests link the graph windows themselves.

// Loads the module a quarter of a second after `window` has painted its first
// frame, while the user reads the window, so that the first Graph command finds it
// loaded.
void PreloadGraphModuleAfterFirstPaint(QWidget& window);

}  // namespace azelo
