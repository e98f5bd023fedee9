#pragma once

#include "worksheet/worksheet_state.hpp"

class QMimeData;

namespace azelo {

// The MIME type that names the tab-separated form as such.
inline constexpr const char* kTabSeparatedMimeType = "text/tab-separated-values";

// The worksheet's cells (WorksheetCells) in the forms spreadsheets paste as cells:
// tab-separated under text/plain and text/tab-separated-values, an HTML table
// under text/html. The saved file's layout is Save As's alone.
QMimeData* WorksheetMimeData(const std::vector<RunResult>& runs);

// The Copy command: puts the results of every Run on the worksheet on the clipboard
// in those forms. An empty worksheet leaves the clipboard as it was.
void CopyWorksheetToClipboard(const WorksheetState& sheet);

}  // namespace azelo
