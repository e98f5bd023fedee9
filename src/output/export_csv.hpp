#pragma once

#include <string>

#include "common/prompter.hpp"
#include "output/save_flow.hpp"
#include "worksheet/run_result.hpp"
#include "worksheet/worksheet_state.hpp"

namespace azelo {

// Shown by Export CSV when no Run has completed since the last Reset.
inline const Message kNothingToExport{"There is nothing to export! Execute a 'Run' and retry.",
                                      " NO DATA AVAILABLE! ", Buttons::Ok, Icon::None};

// The CSV text of a Run (the command line's CSV format: the header and one line per
// row): the rows the Run computed, at full precision, whatever changed after it.
std::string RunResultCsv(const RunResult& run);

// The Export CSV command: with no complete Run (RunComplete false or no result),
// says there is nothing to export. Otherwise a save dialog for CSV files, whose
// name gets ".csv" when it has no such extension, Save As's overwrite question and
// failure report, and the last Run's table (RunResultCsv), written whole or not at
// all.
void ExportRunCsv(const WorksheetState& sheet, FileChooser& chooser, Prompter& window);

}  // namespace azelo
