#pragma once

#include <cstdint>
#include <vector>

#include "solar/uv_model.hpp"
#include "worksheet/worksheet_lines.hpp"

namespace azelo {

// The worksheet and where the current Run stands.
struct WorksheetState {
  WorksheetLines lines;        // the worksheet line store
  std::int16_t LineCount = 0;  // number of the last line added; 0 when empty
  std::int16_t BlockRow = 0;   // row position within the current block of the table
  bool RunComplete = false;    // the last Run produced all its rows
  // The atmosphere the last Run computed with (0: none), which the graphs of that
  // Run keep when the settings' atmosphere changes after it.
  std::int16_t RunAtmosphereModel = 0;
  // The altitude, albedo and aerosol of the last Run's UV index, kept likewise.
  UvConditions RunUvConditions;
  // The UV index of each result row in lines, in order, as the Run computed it from
  // the unrounded sun (the worksheet shows the elevation in whole degrees); cleared
  // with lines.
  std::vector<double> RowUvIndex;
  bool DataChanged = false;  // the worksheet holds results not yet saved
};

}  // namespace azelo
