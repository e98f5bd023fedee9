#pragma once

#include "common/prompter.hpp"
#include "radiance/radiance_tables.hpp"
#include "settings/settings.hpp"
#include "worksheet/run_result.hpp"
#include "worksheet/table_rows.hpp"
#include "worksheet/worksheet_state.hpp"

namespace azelo {

// Appends the three header lines, advancing LineCount for each. No line limit.
void AddHeader(WorksheetState& sheet);

// The Run's table, from the selected model's radiance block on: reloads that block
// from radiance.DataFilePath (LoadRunRadiance), then builds the table
// (ComputeRunTable). The window ends the start-up display and resets the worksheet
// before, and repaints and scrolls to the end after.
void BuildRunTable(Settings& settings, RadianceData& radiance, WorksheetState& sheet,
                   Prompter& window);

// Reloads the block of the selected atmospheric model into radiance.radiance. Model 0
// reads nothing. A file that is missing or damaged is reported to window and
// switches to model 0 (zero radiance from now on); AtmosphereName is kept.
void LoadRunRadiance(Settings& settings, RadianceData& radiance, Prompter& window);

// Builds the table of the current settings with the radiance tables as loaded: the
// position guards (a longitude or latitude within 0.0001 deg of zero is moved to
// 0.0001, with a message), the time-zone estimate when the zone is not set, the
// header, one result row per time step with a blank line and the header before
// every 18th, 35th, ... row, and a closing blank line. Sets RunComplete when every
// row fitted; a row past line LineLimit ends the table with a message and leaves
// RunComplete false. The Run's RunResult (run_result.hpp: its request, the rows
// the worksheet holds as numbers, its parameter texts) is appended to
// sheet.runs. Expects an empty worksheet; one that holds an earlier Run (no Reset
// between) keeps it, and the new Run's lines and result follow it.
void ComputeRunTable(Settings& settings, const RadianceData& radiance, WorksheetState& sheet,
                     Prompter& window);

}  // namespace azelo
