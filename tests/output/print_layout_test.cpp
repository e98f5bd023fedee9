#include "output/print_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace azelo {
namespace {

// A worksheet of `count` lines whose field 1 holds the line number.
WorksheetLines NumberedLines(int count) {
  WorksheetLines lines;
  for (int n = 1; n <= count; ++n) {
    const std::string number = std::to_string(n);
    lines.AddLine(static_cast<std::int16_t>(n), {number, "b", "c", "d", "e", "f", "g", "h"});
  }
  return lines;
}

TEST(PrintedLineText, SevenCharacterFieldsGiveSixtyNineCharacters) {
  WorksheetLines lines;
  lines.AddLine(
      4, {"    600", "   1300", "     69", "     11", "   2079", "   12.3", "  0.043", " 21 Jun"});
  const std::string text = PrintedLineText(lines[0]);
  EXPECT_EQ(text, "             600   1300     69     11    2079    12.3   0.043  21 Jun");
  EXPECT_EQ(text.size(), 69u);
}

TEST(PrintedLineText, ShortAndLongFields) {
  struct Case {
    const char* name;
    WorksheetLine line;
    std::string expected;
  };
  const Case kCases[] = {
      {"short fields are not padded",
       {1, {"a", "b", "c", "d", "e", "f", "g", "h"}},
       "         abcd e f g h"},
      {"empty fields keep their separating blanks", {1, {}}, std::string(13, ' ')},
      {"a line longer than 70 characters is cut",
       {1,
        {"1111111111", "2222222222", "3333333333", "4444444444", "5555555555", "6666666666",
         "7777777777", "8888888888"}},
       "         1111111111222222222233333333334444444444 5555555555 666666666"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PrintedLineText(c.line), c.expected);
    EXPECT_LE(PrintedLineText(c.line).size(), kPrintedLineWidth);
  }
}

TEST(PrintPages, PageBreaksAfterSixtySixLines) {
  struct Case {
    int lineCount;
    std::vector<int> linesPerPage;  // worksheet lines on each page, header not counted
  };
  const Case kCases[] = {
      {0, {0}}, {1, {1}}, {62, {62, 0}}, {63, {62, 1}}, {124, {62, 62, 0}}, {130, {62, 62, 6}},
  };
  // The title is cut to 25 characters: its trailing blank is not printed.
  const std::vector<std::string> header = {" ", " ", "           Azelo Results:", " "};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.lineCount);
    const WorksheetLines lines = NumberedLines(c.lineCount);
    const auto pages = PrintPages(lines);
    ASSERT_EQ(pages.size(), c.linesPerPage.size());
    int next = 0;  // index of the next worksheet line expected
    for (std::size_t p = 0; p < pages.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      const auto& page = pages[p];
      ASSERT_EQ(page.size(), header.size() + c.linesPerPage[p]);
      EXPECT_EQ(std::vector<std::string>(page.begin(), page.begin() + 4), header);
      for (std::size_t i = 4; i < page.size(); ++i, ++next) {
        EXPECT_EQ(page[i], PrintedLineText(lines[next]));
      }
    }
    EXPECT_EQ(next, c.lineCount);
  }
}

}  // namespace
}  // namespace azelo
