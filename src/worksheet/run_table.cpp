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
  const std::unique_ptr<ZoneRule> zone = MakeFixedZone(s.TimeZone);
  const TableRequest request = RunTableRequest(s, data.radiance, *zone);
  sheet.RunAtmosphereModel = s.AtmosphereModel;
  sheet.RunUvConditions = request.uvConditions;
  const TableDayRows rows(request, request.firstDate);

  double rowUvIndex = 0;  // of the row whose fields come next
  auto rowFields = [&](int i, std::string& out) {
    const TableRow row = rows.row(i);
    rowUvIndex = row.uvIndex;
    AppendRowFields(out, row);
  };
  auto addLine = [&](const WorksheetFields& fields, bool isResultRow) {
    ++sheet.LineCount;
    if (isResultRow && sheet.LineCount > LineLimit) {
      window.ask(kWorksheetFull);
      return false;
    }
    sheet.lines.AddLine(sheet.LineCount, fields);
    if (isResultRow) sheet.RowUvIndex.push_back(rowUvIndex);
    return true;
  };
  sheet.RunComplete = LayOutTable(rows.count(), DayParameterTexts(request, request.firstDate),
                                  rowFields, addLine, &sheet.BlockRow);
}

}  // namespace azelo
