#include "worksheet/worksheet_lines.hpp"

namespace azelo {

void WorksheetLines::AddLine(std::int16_t number, const WorksheetFields& texts) {
  WorksheetLine line;
  line.number = number;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    line.fields[i] = std::string(texts[i].substr(0, kFieldWidth));
  }
  lines_.push_back(std::move(line));
}

bool IsHeaderOrBlankLine(const WorksheetLine& line) {
  const std::string& f = line.fields[0];
  return f == kHeaderLines[0][0] || f == kHeaderLines[1][0] || f == kHeaderLines[2][0];
}

}  // namespace azelo
