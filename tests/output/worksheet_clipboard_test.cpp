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

std::string Trimmed(const std::string& field) {
  const std::size_t first = field.find_first_not_of(' ');
  return first == std::string::npos ? ""
                                    : field.substr(first, field.find_last_not_of(' ') - first + 1);
}

const Row kTitles{"Date",        "Local time",      "Global time",  "Solar Azim.",
                  "Solar Elev.", "Visible Intens.", "UV-A Intens.", "UV-B Intens."};

// Two Runs without a Reset between them, the first of 20 rows, whose header the
// worksheet repeats after 17 rows: one title row, then one row of the same eight
// cells per result of both Runs, in order, and nothing else; the parameter column
// (dates without their year, places, atmosphere, block by block) is left out.
TEST(WorksheetClipboard, TabTextHoldsOneTitleRowAndEveryResultRow) {
  AppState state;
  state.settings.StartHour = 0;
  state.settings.StopHour = 19;
  state.settings.Increment = 60;
  testing::ScriptedPrompter window;
  ComputeRunTable(state.settings, state.radianceData(), state.worksheet(), window);
  ASSERT_TRUE(state.RunComplete);
  state.settings.Month = 3;
  state.settings.Day = 20;
  state.settings.StartHour = 22;
  state.settings.StopHour = 24;
  state.settings.Increment = 30;
  ComputeRunTable(state.settings, state.radianceData(), state.worksheet(), window);
  ASSERT_TRUE(state.RunComplete);

  const std::string tab = WorksheetTabText(state.runs);
  EXPECT_EQ(tab.back(), '\n');
  EXPECT_EQ(tab.find('\r'), std::string::npos);
  const std::vector<std::string> rows = Lines(tab);
  ASSERT_EQ(rows.size(), 1u + 20u + 5u);
  EXPECT_EQ(Cells(rows[0]), kTitles);
  std::size_t k = 1;
  for (const WorksheetLine& line : state.lines) {
    if (IsHeaderOrBlankLine(line)) continue;
    ASSERT_LT(k, rows.size());
    const Row cells = Cells(rows[k++]);
    ASSERT_EQ(cells.size(), kTitles.size()) << rows[k - 1];
    // The numbers are the worksheet's fields without their padding.
    for (std::size_t f = 2; f < kWorksheetColumnCount; ++f) {
      EXPECT_EQ(cells[f + 1], Trimmed(line.fields[f]));
    }
  }
  EXPECT_EQ(k, rows.size());
  // 0:00 and 6:00 local on 21 June at the default position (no radiance data
  // here), the date with the Run's year, the times as HH:MM.
  EXPECT_EQ(Cells(rows[1]),
            (Row{"1995-06-21", "00:00", "07:00", "358", "-34", "0", "0.0", "0.000"}));
  EXPECT_EQ(Cells(rows[7]), (Row{"1995-06-21", "06:00", "13:00", "69", "11", "0", "0.0", "0.000"}));
  // The second Run: 22:00 to 24:00 on 20 March, past midnight universal time.
  EXPECT_EQ(Cells(rows[21])[0], "1995-03-20");
  EXPECT_EQ(Cells(rows[21])[1], "22:00");
  EXPECT_EQ(Cells(rows[21])[2], "05:00");
  EXPECT_EQ(Cells(rows[25])[1], "24:00");
  EXPECT_EQ(Cells(rows[25])[2], "07:00");
}

TEST(WorksheetClipboard, HtmlTableHoldsTheSameCells) {
  AppState state;
  testing::ScriptedPrompter window;
  ComputeRunTable(state.settings, state.radianceData(), state.worksheet(), window);
  std::string expected = "<html><head><meta charset=\"utf-8\"></head><body><table>\n";
  bool titles = true;
  for (const WorksheetCellRow& row : WorksheetCells(state.runs)) {
    expected += "<tr>";
    for (const std::string& cell : row) {
      expected += (titles ? "<th>" : "<td>") + cell + (titles ? "</th>" : "</td>");
    }
    expected += "</tr>\n";
    titles = false;
  }
  expected += "</table></body></html>\n";
  EXPECT_EQ(WorksheetHtmlTable(state.runs), expected);
  EXPECT_NE(expected.find("<tr><td>1995-06-21</td><td>06:00</td><td>13:00</td><td>69</td>"),
            std::string::npos);
}

TEST(WorksheetClipboard, AnEmptySheetHasTheTitlesOnly) {
  EXPECT_EQ(Lines(WorksheetTabText({})),
            std::vector<std::string>{"Date\tLocal time\tGlobal time\tSolar Azim.\tSolar "
                                     "Elev.\tVisible Intens.\tUV-A Intens.\tUV-B Intens."});
}

}  // namespace
}  // namespace azelo
