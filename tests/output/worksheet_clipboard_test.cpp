#include "output/worksheet_clipboard.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "state/app_state.hpp"
#include "support/scripted_prompter.hpp"
#include "worksheet/run_table.hpp"

namespace azelo {
namespace {

using Row = std::vector<std::string>;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

Row Cells(const std::string& line) {
  Row cells;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
    cells.push_back(line.substr(start, tab - start));
  }
  cells.push_back(line.substr(start));
  return cells;
}

const Row kTitles{"Local time",      "Global time",  "Solar Azim.",  "Solar Elev.",
                  "Visible Intens.", "UV-A Intens.", "UV-B Intens.", "Observ. Params."};

// A Run of 20 rows, whose header the worksheet repeats after 17 rows: one title
// row, then one row of eight cells per result, in order, and nothing else.
TEST(WorksheetClipboard, TabTextHoldsOneTitleRowAndEveryResultRow) {
  AppState state;
  state.settings.StartHour = 0;
  state.settings.StopHour = 19;
  state.settings.Increment = 60;
  testing::ScriptedPrompter window;
  ComputeRunTable(state.settings, state.radianceData(), state.worksheet(), window);
  ASSERT_TRUE(state.RunComplete);

  const std::string tab = WorksheetTabText(state.lines);
  EXPECT_EQ(tab.back(), '\n');
  EXPECT_EQ(tab.find('\r'), std::string::npos);
  const std::vector<std::string> rows = Lines(tab);
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_EQ(Cells(rows[0]), kTitles);
  std::size_t k = 1;
  for (const WorksheetLine& line : state.lines) {
    if (IsHeaderOrBlankLine(line)) continue;
    ASSERT_LT(k, rows.size());
    const Row cells = Cells(rows[k++]);
    ASSERT_EQ(cells.size(), kFieldCount);
    for (std::size_t f = 0; f < kFieldCount; ++f) {
      // Each cell is its field without the padding; the date stays one cell.
      const std::string& field = line.fields[f];
      const std::size_t first = field.find_first_not_of(' ');
      EXPECT_EQ(cells[f], first == std::string::npos
                              ? ""
                              : field.substr(first, field.find_last_not_of(' ') - first + 1));
    }
  }
  // 6:00 local on 21 June at the default position (no radiance data here).
  EXPECT_EQ(Cells(rows[7]), (Row{"600", "1300", "69", "11", "0", "0.0", "0.000", ""}));
  EXPECT_EQ(Cells(rows[1]).back(), "21 Jun");
}

TEST(WorksheetClipboard, HtmlTableHoldsTheSameCellsEscaped) {
  WorksheetLines lines;
  for (const WorksheetFields& header : kHeaderLines) lines.AddLine(1, header);
  lines.AddLine(4, {"    600", "   1300", " a<b ", "", "R&D", "\"q\"", "", " 21 Jun"});
  lines.AddLine(5, kBlankLine);
  const std::string html = WorksheetHtmlTable(lines);
  EXPECT_EQ(html,
            "<html><head><meta charset=\"utf-8\"></head><body><table>\n"
            "<tr><th>Local time</th><th>Global time</th><th>Solar Azim.</th><th>Solar "
            "Elev.</th><th>Visible Intens.</th><th>UV-A Intens.</th><th>UV-B "
            "Intens.</th><th>Observ. Params.</th></tr>\n"
            "<tr><td>600</td><td>1300</td><td>a&lt;b</td><td></td><td>R&amp;D</td>"
            "<td>&quot;q&quot;</td><td></td><td>21 Jun</td></tr>\n"
            "</table></body></html>\n");
  EXPECT_EQ(WorksheetTabText(lines),
            "Local time\tGlobal time\tSolar Azim.\tSolar Elev.\tVisible "
            "Intens.\tUV-A Intens.\tUV-B Intens.\tObserv. Params.\n"
            "600\t1300\ta<b\t\tR&D\t\"q\"\t\t21 Jun\n");
}

TEST(WorksheetClipboard, CellBreaksBecomeBlanksAndAnEmptySheetHasTheTitlesOnly) {
  WorksheetLines lines;
  lines.AddLine(1, {"1\t2", "3\n4", "5\r", "", "", "", "", ""});
  const std::vector<std::string> rows = Lines(WorksheetTabText(lines));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], "1 2\t3 4\t5 \t\t\t\t\t");
  EXPECT_EQ(Lines(WorksheetTabText(WorksheetLines{})).size(), 1u);
}

}  // namespace
}  // namespace azelo
