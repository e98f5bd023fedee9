#include "worksheet/scroller.hpp"

#include <gtest/gtest.h>

#include <string>

namespace azelo {
namespace {

constexpr int kLineHeightPx = 16;

// A scroller whose page is 10 lines and 61 units: a client area of 490 x 165 pixels.
Scroller TenLinePage() {
  Scroller scroller(kLineHeightPx);
  scroller.onSize(490, 165);
  return scroller;
}

TEST(Scroller, PageSizeComesFromTheFirstSizeOnly) {
  Scroller scroller(kLineHeightPx);
  EXPECT_TRUE(scroller.onSize(490, 165));
  EXPECT_EQ(scroller.pageWidth(), 61);
  EXPECT_EQ(scroller.pageHeight(), 10);
  EXPECT_FALSE(scroller.onSize(1000, 800));
  EXPECT_EQ(scroller.pageHeight(), 10);
  ApplyScrollKey(scroller, ScrollKey::PageDown, 100);
  EXPECT_EQ(scroller.y(), 10);
}

TEST(Scroller, PositionIsClampedToItsRange) {
  Scroller scroller = TenLinePage();
  scroller.scrollTo(-3, -1);
  EXPECT_EQ(scroller.x(), 0);
  EXPECT_EQ(scroller.y(), 0);
  scroller.scrollTo(500, 500);
  EXPECT_EQ(scroller.x(), 80);
  EXPECT_EQ(scroller.y(), 200);
  scroller.scrollBy(-79, -199);
  EXPECT_EQ(scroller.x(), 1);
  EXPECT_EQ(scroller.y(), 1);
}

TEST(Scroller, Keys) {
  struct Case {
    const char* name;
    ScrollKey key;
    int fromX, fromY, lineCount;
    int toX, toY;
  };
  const Case kCases[] = {
      {"End after 19 lines shows the last ones", ScrollKey::End, 3, 0, 19, 3, 7},
      {"End on a short worksheet stays at the top", ScrollKey::End, 0, 4, 5, 0, 0},
      {"Home", ScrollKey::Home, 12, 30, 50, 0, 0},
      {"Page Down", ScrollKey::PageDown, 0, 4, 50, 0, 14},
      {"Page Down at the end of the range", ScrollKey::PageDown, 0, 195, 250, 0, 200},
      {"Page Up", ScrollKey::PageUp, 0, 14, 50, 0, 4},
      {"Page Up near the top", ScrollKey::PageUp, 0, 4, 50, 0, 0},
      {"Left 5 units", ScrollKey::Left, 12, 3, 50, 7, 3},
      {"Left near the edge", ScrollKey::Left, 2, 3, 50, 0, 3},
      {"Right 5 units", ScrollKey::Right, 12, 3, 50, 17, 3},
      {"Right near the edge", ScrollKey::Right, 78, 3, 50, 80, 3},
      {"Up one line", ScrollKey::Up, 0, 3, 50, 0, 2},
      {"Up at the top", ScrollKey::Up, 0, 0, 50, 0, 0},
      {"Down one line", ScrollKey::Down, 0, 3, 50, 0, 4},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Scroller scroller = TenLinePage();
    scroller.scrollTo(c.fromX, c.fromY);
    ApplyScrollKey(scroller, c.key, c.lineCount);
    EXPECT_EQ(scroller.x(), c.toX);
    EXPECT_EQ(scroller.y(), c.toY);
  }
}

TEST(Scroller, RunEndScroll) {
  Scroller scroller = TenLinePage();
  scroller.scrollTo(20, 0);
  ScrollToRunEnd(scroller, 19);
  EXPECT_EQ(scroller.x(), 0);
  EXPECT_EQ(scroller.y(), 8);
  ScrollToRunEnd(scroller, 5);
  EXPECT_EQ(scroller.y(), 0);
}

TEST(Scroller, PaintedRows) {
  struct Case {
    const char* name;
    int row;
    bool painted;
  };
  // Visible lines 10..20, invalid rows 30..31.
  const Case kCases[] = {
      {"one above the view", 9, true},
      {"two above the view", 8, false},
      {"last visible", 20, true},
      {"one below the view", 21, true},
      {"two below the view", 22, false},
      {"one above the invalid rows", 29, true},
      {"inside the invalid rows", 31, true},
      {"one below the invalid rows", 32, true},
      {"beyond both", 33, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsRowPainted(c.row, 10, 10, 30, 31), c.painted);
  }
}

TEST(Scroller, PaintedLinesOfTheStore) {
  WorksheetLines lines;
  for (int n = 1; n <= 40; ++n) lines.AddLine(static_cast<std::int16_t>(n), {});
  Scroller scroller = TenLinePage();
  scroller.scrollTo(0, 10);
  // Invalid rectangle in worksheet pixels: rows 30 (480 / 16) to 31 (511 / 16).
  std::string rows;
  for (std::size_t i : PaintedLineIndices(lines, scroller, 480, 511)) {
    rows += std::to_string(lines[i].number - 1) + " ";
  }
  EXPECT_EQ(rows, "9 10 11 12 13 14 15 16 17 18 19 20 21 29 30 31 32 ");
}

}  // namespace
}  // namespace azelo
