#pragma once

#include <array>
#include <string>
#include <vector>

#include "worksheet/worksheet_lines.hpp"

namespace azelo {

// One row of cells: a worksheet line's fields without their padding blanks.
using WorksheetCellRow = std::array<std::string, kFieldCount>;

// The worksheet as a grid of cells for a spreadsheet: one title row, each column's
// two header words joined ("Local time", "Solar Azim."), then one row per result
// line in store order. The header lines repeated within the table and the blank
// lines are left out, so every column holds one kind of value.
std::vector<WorksheetCellRow> WorksheetCells(const WorksheetLines& lines);

// The cells as tab-separated text, which spreadsheets paste as cells: one line per
// row, its cells separated by tabs, each line ended by a line feed. A tab or line
// break inside a cell becomes a blank.
std::string WorksheetTabText(const WorksheetLines& lines);

// The cells as an HTML document holding one table: the title row as header cells,
// the others as data cells, the text escaped.
std::string WorksheetHtmlTable(const WorksheetLines& lines);

}  // namespace azelo
