#pragma once

#include "ui/graphs/graph_module.hpp"

class QWidget;

namespace azelo {

// The program keeps its graph windows, and with them Qt Charts, in a module of its
// own (azelo-graphs.so beside the program, under lib/azelo/), so that a start does
// not load and relocate the chart libraries before the main window shows. The
// program links this loader, whose graph commands (LoadedGraphCommands) load the
// module on first use and hand the command on to the module's RunGraphCommand
// (graph_command.hpp) and RunSunPathCommand (sun_path_window.hpp); the tests link
// the graph windows themselves (InProcessGraphCommands).

// The Graph and Sun Path commands through the module; when it cannot be loaded,
// they say so through the main window's prompter (kGraphsUnavailable).
GraphCommands LoadedGraphCommands();

// Loads the module a quarter of a second after `window` has painted its first
// frame, while the user reads the window, so that the first Graph command finds it
// loaded.
void PreloadGraphModuleAfterFirstPaint(QWidget& window);

}  // namespace azelo
