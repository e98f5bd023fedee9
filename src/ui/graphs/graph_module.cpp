// The entry point of the graph module azelo-graphs.so (graph_loader.hpp).
#include "ui/graphs/graph_module.hpp"

#include "ui/graphs/graph_command.hpp"
#include "ui/graphs/sun_path_window.hpp"

extern "C" [[gnu::visibility("default")]] azelo::GraphWindow* azelo_graph_command(
    QWidget* mainWindow, azelo::AppState& state, azelo::Prompter& mainWindowPrompter,
    const azelo::PrompterFactory& prompters, const azelo::FileChooserFactory& choosers) {
  return azelo::RunGraphCommand(mainWindow, state, mainWindowPrompter, prompters, choosers);
}

extern "C" [[gnu::visibility("default")]] azelo::SunPathWindow* azelo_sun_path_command(
    QWidget* mainWindow, azelo::AppState& state, azelo::Prompter& mainWindowPrompter,
    const azelo::PrompterFactory& prompters, const azelo::FileChooserFactory& choosers) {
  return azelo::RunSunPathCommand(mainWindow, state, mainWindowPrompter, prompters, choosers);
}

// The loader looks the entries up by these names and calls them through these types.
static_assert(std::is_same_v<decltype(&azelo_graph_command), azelo::GraphCommandEntry>);
static_assert(std::is_same_v<decltype(&azelo_sun_path_command), azelo::SunPathCommandEntry>);
