#include "output/worksheet_clipboard.hpp"

#include <cmath>
#include <string_view>

#include "solar/calendar.hpp"
#include "worksheet/table_columns.hpp"
#include "worksheet/table_rows.hpp"

namespace azelo {

namespace {

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A cell's text with the characters that end a cell or a row turned into blanks.
std::string TabCell(std::string_view cell) {
  std::string text(cell);
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
}

// "06:00" of a clock value (100 x hours + minutes); the hours past a day stay
// ("24:00" for a table to midnight), as the worksheet shows them.
std::string ClockText(double clock) {
  const long long value = std::llround(clock);
  const long long hours = value / 100;
  const long long minutes = value % 100;
  std::string text = std::to_string(hours);
  if (text.size() < 2) text.insert(0, 1, '0');
  text += ':';
  text += static_cast<char>('0' + minutes / 10);
  text += static_cast<char>('0' + minutes % 10);
  return text;
}

}  // namespace

std::vector<WorksheetCellRow> WorksheetCells(const std::vector<RunResult>& runs) {
  std::vector<WorksheetCellRow> rows;
  WorksheetCellRow& titles = rows.emplace_back();
  titles.emplace_back("Date");
  for (const TableColumn& c : kTableColumns) {
    if (!c.inWorksheet()) continue;
    std::string title(TrimBlanks(c.header1));
    const std::string_view second = TrimBlanks(c.header2);
    if (!second.empty()) title.append(" ").append(second);
    titles.push_back(std::move(title));
  }
  std::string fields;
  for (const RunResult& run : runs) {
    for (const TableRow& row : run.rows) {
      WorksheetCellRow& cells = rows.emplace_back();
      cells.push_back(IsoDate(row.date));
      // The worksheet's own fields, in the column list's order.
      fields.clear();
      AppendRowFields(fields, row);
      std::size_t field = 0;
      for (const TableColumn& c : kTableColumns) {
        if (!c.inWorksheet()) continue;
        if (c.format == ColumnFormat::LocalTime || c.format == ColumnFormat::UtcTime) {
          cells.push_back(ClockText(c.value(row)));
        } else {
          cells.emplace_back(
              TrimBlanks(std::string_view(fields).substr(field * kFieldWidth, kFieldWidth)));
        }
        ++field;
      }
    }
  }
  return rows;
}

std::string WorksheetTabText(const std::vector<RunResult>& runs) {
  std::string text;
  for (const WorksheetCellRow& row : WorksheetCells(runs)) {
    for (std::size_t k = 0; k < row.size(); ++k) {
      if (k > 0) text += '\t';
      text += TabCell(row[k]);
    }
    text += '\n';
  }
  return text;
}

std::string WorksheetHtmlTable(const std::vector<RunResult>& runs) {
  std::string html = "<html><head><meta charset=\"utf-8\"></head><body><table>\n";
  bool titleRow = true;
  for (const WorksheetCellRow& row : WorksheetCells(runs)) {
    html += "<tr>";
    for (const std::string& cell : row) {
      html += titleRow ? "<th>" : "<td>";
      AppendEscaped(html, cell);
      html += titleRow ? "</th>" : "</td>";
    }
    html += "</tr>\n";
    titleRow = false;
  }
  html += "</table></body></html>\n";
  return html;
}

}  // namespace azelo
