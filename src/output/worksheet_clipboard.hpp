#pragma once

#include <string>
#include <vector>

#include "worksheet/run_result.hpp"

namespace azelo {

// One row of cells.
using WorksheetCellRow = std::vector<std::string>;

// The worksheet's results as a grid of cells for a spreadsheet: one title row
// ("Date", then each worksheet column's two header words joined: "Local time",
// "Solar Azim."), then one row per result row of every Run, in worksheet order,
// each with the same cells: the row's date with its year (ISO 8601, 1995-06-21),
// the local and universal times as HH:MM, and the other columns as the worksheet
// shows them (its decimals, without the padding). The worksheet's parameter column
// is left out: the worksheet may hold several Runs of different places, which it
// names block by block, and its texts would break the columns; Save As keeps them.
std::vector<WorksheetCellRow> WorksheetCells(const std::vector<RunResult>& runs);

// The cells as tab-separated text, which spreadsheets paste as cells: one line per
// row, its cells separated by tabs, each line ended by a line feed. A tab or line
// break inside a cell becomes a blank.
std::string WorksheetTabText(const std::vector<RunResult>& runs);

// The cells as an HTML document holding one table: the title row as header cells,
// the others as data cells, the text escaped.
std::string WorksheetHtmlTable(const std::vector<RunResult>& runs);

}  // namespace azelo
