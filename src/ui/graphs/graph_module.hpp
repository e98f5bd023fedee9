#pragma once

#include <QWidget>

#include "common/prompter.hpp"
#include "state/app_state.hpp"
#include "ui/output/save_file_dialog.hpp"
#include "ui/platform/qt_prompter.hpp"

namespace azelo {

class GraphWindow;
class SunPathWindow;

// The Graph command (RunGraphCommand, graph_command.hpp): with no complete Run,
// says through mainWindowPrompter that there is nothing to plot; while a graph
// window is open, does nothing; otherwise opens the window of state.GraphKind and
// marks it open. Returns the new two-chart window, else nullptr.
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

// The graph commands the main window runs: those of the graph module the program
// loads (LoadedGraphCommands, graph_loader.hpp), or those linked in
// (InProcessGraphCommands, graph_command.hpp), as the tests have them.
struct GraphCommands {
  GraphCommandEntry graph = nullptr;
  SunPathCommandEntry sunPath = nullptr;
};

// The Graph command's answer when no Run has completed since the last Reset.
inline const Message kNothingToPlot{"There is nothing to plot! Execute a 'Run' and retry.",
                                    " NO DATA AVAILABLE! ", Buttons::Ok, Icon::None};

// Shown when the graphs cannot be drawn: the graph module cannot be loaded.
inline const Message kGraphsUnavailable{
    "Oop's: Can not open Graphics Server software! Verify that GSW.EXE and "
    "GSWDLL.DLL are in a directory named din your AUTOEXEC.BAT's PATH=... "
    "statement",
    "GSW Open failure!", Buttons::Ok, Icon::None};

}  // namespace azelo
