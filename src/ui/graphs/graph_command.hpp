#pragma once

#include "ui/graphs/graph_module.hpp"

namespace azelo {

// The Graph command in this process (GraphCommandEntry, graph_module.hpp): the
// two-chart window for a kind of two columns, the UV index window for
// kUvIndexGraph.
GraphWindow* RunGraphCommand(QWidget* mainWindow, AppState& state, Prompter& mainWindowPrompter,
                             const PrompterFactory& prompters,
                             const FileChooserFactory& choosers = {});

// The Graph and Sun Path commands of the graph windows linked into this program.
GraphCommands InProcessGraphCommands();

}  // namespace azelo
