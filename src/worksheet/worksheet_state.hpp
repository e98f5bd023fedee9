#pragma once

#include <cstdint>
#include <vector>

#include "worksheet/run_result.hpp"
#include "worksheet/worksheet_lines.hpp"

namespace azelo {

// The worksheet and where the current Run stands.
struct WorksheetState {
  WorksheetLines lines;        // the worksheet line store
  std::int16_t LineCount = 0;  // number of the last line added; 0 when empty
  std::int16_t BlockRow = 0;   // row position within the current block of the table
  bool RunComplete = false;    // the last Run produced all its rows
  // The result of every Run whose lines the worksheet holds, in order (one, unless
  // a Run was made without a Reset before it); cleared with lines.
  std::vector<RunResult> runs;
  bool DataChanged = false;  // the worksheet holds results not yet saved
};

}  // namespace azelo
