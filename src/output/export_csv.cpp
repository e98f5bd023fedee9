#include "output/export_csv.hpp"

#include "common/atomic_file.hpp"
#include "output/table_csv.hpp"

namespace azelo {

std::string RunResultCsv(const RunResult& run) {
  std::string out(TableCsvHeader());
  TableCsvWriter writer;
  for (const TableRow& row : run.rows) writer.appendRow(out, row);
  return out;
}

void ExportRunCsv(const WorksheetState& sheet, FileChooser& chooser, Prompter& window) {
  if (!sheet.RunComplete || sheet.runs.empty()) {
    window.ask(kNothingToExport);
    return;
  }
  const RunResult& run = sheet.runs.back();
  const SaveRequest request{"Export CSV", {{"CSV file", "csv"}}};
  SaveTypedFileAs(chooser, window, request, "table",
                  [&run](const std::string& path, std::size_t, std::string* error) {
                    return WriteFileAtomically(path, RunResultCsv(run), error);
                  });
}

}  // namespace azelo
