#pragma once

#include <cstddef>
#include <vector>

#include "worksheet/worksheet_lines.hpp"

namespace azelo {

// Horizontal scroll unit in pixels and the horizontal range in units.
inline constexpr int kScrollUnitXPx = 8;
inline constexpr int kScrollRangeX = 80;
// Horizontal units moved by the left and right arrow keys.
inline constexpr int kArrowScrollUnits = 5;

// The main window's scroll position and page size, in scroll units: horizontal units
// of 8 pixels and vertical units of one worksheet line. Every request is clamped to
// 0..80 units horizontally and 0..LineLimit lines vertically.
class Scroller {
 public:
  explicit Scroller(int lineHeightPx);

  // Takes the page size from the client area (whole units that fit) at the first
  // size notification only; later ones are ignored, so the page keeps the first
  // window size. Returns whether this notification was taken.
  bool onSize(int clientWidthPx, int clientHeightPx);

  void scrollTo(int x, int y);
  void scrollBy(int dx, int dy);

  int x() const { return x_; }                  // horizontal position, units
  int y() const { return y_; }                  // vertical position, lines: the first visible line
  int pageWidth() const { return pageWidth_; }  // units
  int pageHeight() const { return pageHeight_; }  // lines
  int unitXPx() const { return kScrollUnitXPx; }
  int unitYPx() const { return lineHeightPx_; }
  int rangeX() const { return kScrollRangeX; }
  int rangeY() const;

 private:
  int lineHeightPx_;
  int x_ = 0;
  int y_ = 0;
  int pageWidth_ = 0;
  int pageHeight_ = 0;
  bool sized_ = false;
};

enum class ScrollKey { PageDown, PageUp, End, Home, Left, Right, Up, Down };

// The main window's keyboard scrolling. lineCount: the worksheet's LineCount.
void ApplyScrollKey(Scroller& scroller, ScrollKey key, int lineCount);

// Brings the end of a finished Run into view: the line position LineCount - page - 1,
// the horizontal position 0.
void ScrollToRunEnd(Scroller& scroller, int lineCount);

// Whether the worksheet row (line number - 1) is drawn: it lies within one line of
// the visible lines firstVisibleLine..firstVisibleLine + pageLines, or within one
// line of the invalid rows invalidTopRow..invalidBottomRow.
bool IsRowPainted(int row, int firstVisibleLine, int pageLines, int invalidTopRow,
                  int invalidBottomRow);

// Indices into lines of the lines to draw, in store order, for an invalid rectangle
// from invalidTopPx to invalidBottomPx in worksheet coordinates (pixels).
std::vector<std::size_t> PaintedLineIndices(const WorksheetLines& lines, const Scroller& scroller,
                                            int invalidTopPx, int invalidBottomPx);

}  // namespace azelo
