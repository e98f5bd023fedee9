#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "worksheet/worksheet_lines.hpp"

namespace azelo {

// Printed lines a page is laid out for: the line pitch is the printable height / 66.
inline constexpr int kPrintLinesPerPage = 66;

// Longest printed worksheet line.
inline constexpr std::size_t kPrintedLineWidth = 70;

// The four lines that open every printed page; the title is drawn without the
// trailing blank of the worksheet's title text.
inline constexpr std::array<std::string_view, 4> kPrintPageHeader = {
    " ", " ", "           Azelo Results:", " "};

// One worksheet line as printed: nine blanks, fields 1-4 joined, then fields 5-8
// each after one blank, cut to 70 characters (69 with 7-character fields, one
// blank fewer between fields 4 and 5 than the saved file has).
std::string PrintedLineText(const WorksheetLine& line);

// The printout as pages of text lines, top to bottom. Every page starts with the
// header; the line that brings a page to 66 lines ends it, and a new page with the
// header follows, even when no worksheet line is left for it. An empty worksheet
// gives one page holding the header alone.
std::vector<std::vector<std::string>> PrintPages(const WorksheetLines& lines);

}  // namespace azelo
