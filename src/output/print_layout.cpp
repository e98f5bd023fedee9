#include "output/print_layout.hpp"

namespace azelo {

std::string PrintedLineText(const WorksheetLine& line) {
  const auto& f = line.fields;
  std::string text(9, ' ');
  text += f[0] + f[1] + f[2] + f[3];
  for (std::size_t i = 4; i < kFieldCount; ++i) {
    text += ' ';
    text += f[i];
  }
  if (text.size() > kPrintedLineWidth) text.resize(kPrintedLineWidth);
  return text;
}

std::vector<std::vector<std::string>> PrintPages(const WorksheetLines& lines) {
  const std::vector<std::string> header(kPrintPageHeader.begin(), kPrintPageHeader.end());
  std::vector<std::vector<std::string>> pages{header};
  for (const WorksheetLine& line : lines) {
    pages.back().push_back(PrintedLineText(line));
    if (pages.back().size() >= static_cast<std::size_t>(kPrintLinesPerPage)) {
      pages.push_back(header);
    }
  }
  return pages;
}

}  // namespace azelo
