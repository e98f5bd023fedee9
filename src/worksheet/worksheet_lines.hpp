#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "worksheet/table_columns.hpp"

namespace azelo {

// Highest line number a result row may take.
inline constexpr std::int16_t LineLimit = 200;

// Width of every worksheet field.
inline constexpr std::size_t kFieldWidth = 7;
inline constexpr std::size_t kFieldCount = 8;

// One worksheet line: its 1-based number (painted at row number - 1) and eight
// texts of at most 7 characters.
struct WorksheetLine {
  std::int16_t number = 0;
  std::array<std::string, kFieldCount> fields;

  bool operator==(const WorksheetLine&) const = default;
};

using WorksheetFields = std::array<std::string_view, kFieldCount>;

// The lines of the current worksheet, in the order they were added.
class WorksheetLines {
 public:
  // Appends a line with that number; each text is cut to its first 7 characters.
  void AddLine(std::int16_t number, const WorksheetFields& texts);
  void clear() { lines_.clear(); }

  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  const WorksheetLine& operator[](std::size_t i) const { return lines_[i]; }
  auto begin() const { return lines_.begin(); }
  auto end() const { return lines_.end(); }

 private:
  std::vector<WorksheetLine> lines_;
};

// The three header lines (the third is blank) and a blank line: the worksheet
// columns' two header fields, then the observer parameters' field.
inline constexpr std::array<WorksheetFields, 3> kHeaderLines = [] {
  static_assert(kWorksheetColumnCount + 1 == kFieldCount);
  std::array<WorksheetFields, 3> lines{};
  std::size_t k = 0;
  for (const TableColumn& c : kTableColumns) {
    if (!c.inWorksheet()) continue;
    lines[0][k] = c.header1;
    lines[1][k] = c.header2;
    ++k;
  }
  lines[0][k] = "Observ.";
  lines[1][k] = "Params.";
  for (std::string_view& blank : lines[2]) blank = "       ";
  return lines;
}();
inline constexpr WorksheetFields kBlankLine = kHeaderLines[2];

// True for header and blank lines, recognised by field 1.
bool IsHeaderOrBlankLine(const WorksheetLine& line);

}  // namespace azelo
