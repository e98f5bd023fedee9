#include "ui/graphs/graph_command.hpp"

#include "ui/graphs/graph_window.hpp"
#include "ui/graphs/sun_path_window.hpp"
#include "ui/graphs/uv_graph_window.hpp"

namespace azelo {

GraphWindow* RunGraphCommand(QWidget* mainWindow, AppState& state, Prompter& mainWindowPrompter,
                             const PrompterFactory& prompters, const FileChooserFactory& choosers) {
  if (!state.RunComplete) {
    mainWindowPrompter.ask(kNothingToPlot);
    return nullptr;
  }
  if (state.GraphWindowOpen) return nullptr;
  // The UV index has a window of its own, which the caller does not get.
  if (state.GraphKind == kUvIndexGraph) {
    RunUvGraphCommand(mainWindow, state, mainWindowPrompter, prompters, choosers);
    return nullptr;
  }
  auto* window = new GraphWindow(mainWindow, state, prompters, choosers);
  window->show();
  state.GraphWindowOpen = true;
  return window;
}

GraphCommands InProcessGraphCommands() { return {&RunGraphCommand, &RunSunPathCommand}; }

}  // namespace azelo
