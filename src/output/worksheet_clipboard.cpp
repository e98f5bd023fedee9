#include "output/worksheet_clipboard.hpp"

#include <string_view>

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

}  // namespace

std::vector<WorksheetCellRow> WorksheetCells(const WorksheetLines& lines) {
  std::vector<WorksheetCellRow> rows;
  WorksheetCellRow& titles = rows.emplace_back();
  for (std::size_t k = 0; k < kFieldCount; ++k) {
    titles[k] = std::string(TrimBlanks(kHeaderLines[0][k]));
    const std::string_view second = TrimBlanks(kHeaderLines[1][k]);
    if (!second.empty()) titles[k].append(" ").append(second);
  }
  for (const WorksheetLine& line : lines) {
    if (IsHeaderOrBlankLine(line)) continue;
    WorksheetCellRow& row = rows.emplace_back();
    for (std::size_t k = 0; k < kFieldCount; ++k) row[k] = std::string(TrimBlanks(line.fields[k]));
  }
  return rows;
}

std::string WorksheetTabText(const WorksheetLines& lines) {
  std::string text;
  for (const WorksheetCellRow& row : WorksheetCells(lines)) {
    for (std::size_t k = 0; k < row.size(); ++k) {
      if (k > 0) text += '\t';
      text += TabCell(row[k]);
    }
    text += '\n';
  }
  return text;
}

std::string WorksheetHtmlTable(const WorksheetLines& lines) {
  std::string html = "<html><head><meta charset=\"utf-8\"></head><body><table>\n";
  bool titleRow = true;
  for (const WorksheetCellRow& row : WorksheetCells(lines)) {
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
