#pragma once

#include <QWidget>

#include "state/app_state.hpp"
#include "ui/output/save_file_dialog.hpp"
#include "ui/platform/qt_prompter.hpp"

namespace azelo {

class GraphWindow;
class SunPathWindow;

// The functions the graph module (graph_module.cpp) exports: the Graph command,
// RunGraphCommand of graph_window.hpp, and the Sun Path command.
using GraphCommandEntry = GraphWindow* (*)(QWidget* mainWindow, AppState& state,
                                           Prompter& mainWindowPrompter,
                                           const PrompterFactory& prompters,
                                           const FileChooserFactory& choosers);
inline constexpr const char* kGraphCommandEntryName = "azelo_graph_command";

// The Sun Path command, RunSunPathCommand of sun_path_window.hpp.
using SunPathCommandEntry = SunPathWindow* (*)(QWidget* mainWindow, AppState& state,
                                               Prompter& mainWindowPrompter,
                                               const PrompterFactory& prompters,
                                               const FileChooserFactory& choosers);
inline constexpr const char* kSunPathCommandEntryName = "azelo_sun_path_command";

}  // namespace azelo
