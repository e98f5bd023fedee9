#include "worksheet/run_table.hpp"

#include <cassert>
#include <string>

#include "radiance/radiance_file.hpp"
#include "settings/atmosphere.hpp"
#include "settings/position_guards.hpp"
#include "worksheet/table_request.hpp"

namespace azelo {

namespace {

const Message kDataFileProblem{std::string(kDataFileProblemText),
                               "* AZELO.DTA PROBLEM ENCOUNTERED ! *", Buttons::Ok,
                               Icon::Exclamation};
const Message kWorksheetFull{"Scroll Window Full!", "* Oops !*", Buttons::Ok, Icon::None};

void AddNextLine(WorksheetState& sheet, const WorksheetFields& fields) {
  ++sheet.LineCount;
  sheet.lines.AddLine(sheet.LineCount, fields);
}

}  // namespace

void AddHeader(WorksheetState& sheet) {
  for (const WorksheetFields& header : kHeaderLines) AddNextLine(sheet, header);
}

void BuildRunTable(Settings& settings, RadianceData& radiance, WorksheetState& sheet,
                   Prompter& window) {
  LoadRunRadiance(settings, radiance, window);
  ComputeRunTable(settings, radiance, sheet, window);
}

void LoadRunRadiance(Settings& s, RadianceData& data, Prompter& window) {
  if (s.AtmosphereModel == 0) return;
  if (!LoadRadianceTables(data.DataFilePath, AtmosphereModelOf(s.AtmosphereModel).radianceBlock,
                          data.radiance)) {
    TurnRadianceOff(s);
    window.ask(kDataFileProblem);
  }
}

void ComputeRunTable(Settings& s, const RadianceData& data, WorksheetState& sheet,
                     Prompter& window) {
  sheet.RunComplete = false;
  sheet.DataChanged = true;
  sheet.BlockRow = 0;

  ApplyPositionGuards(s, window);

  assert(s.Month >= 1 && s.Month <= 12);
  assert(s.AtmosphereModel >= 0 && s.AtmosphereModel <= kAtmosphereModelCount);
  RunResult result = StartRunResult(s, data.radiance);
  const TableDayRows rows(result.request, result.request.firstDate);

  // The worksheet's lines are the formatted view of the result's rows: each row is
  // computed once, formatted, and kept when its line is stored.
  TableRow next;  // the row whose fields come next
  auto rowFields = [&](int i, std::string& out) {
    next = rows.row(i);
    AppendRowFields(out, next);
  };
  auto addLine = [&](const WorksheetFields& fields, bool isResultRow) {
    ++sheet.LineCount;
    if (isResultRow && sheet.LineCount > LineLimit) {
      window.ask(kWorksheetFull);
      return false;
    }
    sheet.lines.AddLine(sheet.LineCount, fields);
    if (isResultRow) result.rows.push_back(next);
    return true;
  };
  result.complete =
      LayOutTable(rows.count(), result.parameters, rowFields, addLine, &sheet.BlockRow);
  sheet.RunComplete = result.complete;
  sheet.runs.push_back(std::move(result));
}

}  // namespace azelo
