#include "state/reset.hpp"

namespace azelo {

void ResetWorksheet(AppState& state) {
  state.lines.clear();
  state.runs.clear();
  state.LineCount = 0;
  state.BlockRow = 0;
  state.DataChanged = false;
  state.settings.PositionEdited = false;
  state.settings.SunriseStale = true;
  state.GraphWindowOpen = false;
  state.RunComplete = false;
}

}  // namespace azelo
