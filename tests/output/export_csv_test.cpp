#include "output/export_csv.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_text.hpp"
#include "output/table_csv.hpp"
#include "state/app_state.hpp"
#include "state/reset.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_folder.hpp"
#include "worksheet/run_table.hpp"
#include "worksheet/table_request.hpp"

namespace azelo {
namespace {

using testing::ScriptedPrompter;
using testing::Shown;

// Names typed into the save dialog, in the test's folder; nullopt cancels.
class TypedChooser : public FileChooser {
 public:
  TypedChooser(std::string dir, std::deque<std::optional<std::string>> names)
      : dir_(std::move(dir)), names_(std::move(names)) {}
  std::optional<std::string> chooseSaveFile() override { return std::nullopt; }
  std::optional<ChosenFile> chooseTypedFile(const SaveRequest& request) override {
    ++calls;
    EXPECT_EQ(request.types.size(), 1u);
    if (!request.types.empty()) {
      EXPECT_EQ(request.types[0].extension, "csv");
    }
    if (names_.empty() || !names_.front()) return std::nullopt;
    const std::string name = *names_.front();
    names_.pop_front();
    return ChosenFile{dir_ + "/" + name, 0};
  }
  int calls = 0;

 private:
  std::string dir_;
  std::deque<std::optional<std::string>> names_;
};

// RFC 4180 records with CR LF ends; no field of this table is quoted.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
  std::vector<std::vector<std::string>> records;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    // Every field, an empty last one included.
    const std::string line = text.substr(start, end - start);
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1) {
      fields.push_back(line.substr(from, comma - from));
    }
    fields.push_back(line.substr(from));
    records.push_back(fields);
  }
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return records;
}

TEST(ExportRunCsv, WritesTheRunAsTheCommandLineFormatDoes) {
  testing::TempFolder folder;
  std::string table;
  for (int i = 0; i < 70; ++i) table += "0.01 0.001 0.00005\r\n";
  testing::WriteBytes(folder / "AZELO.DTA", table);
  AppState state;
  state.DataFilePath = folder / "AZELO.DTA";
  ScriptedPrompter window;
  ResetWorksheet(state);
  BuildRunTable(state.settings, state.radianceData(), state.worksheet(), window);
  ASSERT_TRUE(state.RunComplete);
  // The table computed again from the settings the Run left, as the command line
  // streams it.
  std::string expected(TableCsvHeader());
  {
    const std::unique_ptr<ZoneRule> zone = MakeFixedZone(state.settings.TimeZone);
    const RadianceTables radiance = state.radiance;
    TableCsvWriter writer;
    ForEachTableRow(RunTableRequest(state.settings, radiance, *zone), false,
                    [&](const TableRow& row) {
                      writer.appendRow(expected, row);
                      return true;
                    });
  }
  // Later settings and a block loaded after it wait for the next Run; the export
  // shows the last one.
  state.settings.Month = 12;
  state.settings.Latitude = -10;
  state.settings.AtmosphereModel = 5;
  state.radiance = RadianceTables{};

  TypedChooser chooser(folder.path().string(), {"june"});
  ExportRunCsv(state.worksheet(), chooser, window);
  EXPECT_TRUE(window.shown().empty());
  const std::string bytes = testing::ReadBytes(folder / "june.csv");
  EXPECT_EQ(bytes, expected);

  const auto records = ParseCsv(bytes);
  ASSERT_FALSE(records.empty());
  std::vector<std::string> keys;
  for (const TableColumn& c : kTableColumns) keys.emplace_back(c.key);
  EXPECT_EQ(records[0], keys);
  // One record per result row, agreeing with what the worksheet shows.
  std::vector<const WorksheetLine*> rows;
  for (const WorksheetLine& line : state.lines) {
    if (!IsHeaderOrBlankLine(line)) rows.push_back(&line);
  }
  ASSERT_EQ(records.size(), rows.size() + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& r = records[i + 1];
    ASSERT_EQ(r.size(), kTableColumns.size());
    const int clock = static_cast<int>(ParseDecimalReal(rows[i]->fields[0]).value_or(-1));
    const auto twoDigits = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    const std::string hhmm = twoDigits(clock / 100) + ":" + twoDigits(clock % 100);
    EXPECT_NE(r[0].find("-06-21T" + hhmm + ":00"), std::string::npos) << r[0];
    const double azimuth = ParseDecimalReal(r[2]).value_or(-1e9);
    const double elevation = ParseDecimalReal(r[3]).value_or(-1e9);
    EXPECT_NEAR(azimuth, ParseDecimalReal(rows[i]->fields[2]).value_or(1e9), 0.5);
    EXPECT_NEAR(elevation, ParseDecimalReal(rows[i]->fields[3]).value_or(1e9), 0.5);
    EXPECT_EQ(r[2].substr(r[2].find('.') + 1).size(), 2u);  // 0.01 degree
  }
}

TEST(ExportRunCsv, NothingToExportWithoutACompleteRun) {
  testing::TempFolder folder;
  enum class Before { Nothing, RunAndReset, RunStoppedByTheLineLimit };
  struct Case {
    const char* name;
    Before before;
  };
  const Case kCases[] = {
      {"no Run yet", Before::Nothing},
      {"Reset after a Run", Before::RunAndReset},
      {"a Run stopped by the line limit", Before::RunStoppedByTheLineLimit},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    AppState state;
    ScriptedPrompter runPrompter;
    if (c.before != Before::Nothing) {
      state.settings.AtmosphereModel = 0;
      state.settings.StartHour = 0;
      state.settings.StopHour = c.before == Before::RunAndReset ? 24 : 100;
      state.settings.Increment = 20;
      ComputeRunTable(state.settings, state.radianceData(), state.worksheet(), runPrompter);
      ASSERT_FALSE(state.runs.empty());
      ASSERT_EQ(state.RunComplete, c.before == Before::RunAndReset);
      if (c.before == Before::RunAndReset) ResetWorksheet(state);
    }
    TypedChooser chooser(folder.path().string(), {"x"});
    ScriptedPrompter window;
    ExportRunCsv(state.worksheet(), chooser, window);
    EXPECT_EQ(window.shown(), Shown{kNothingToExport});
    EXPECT_EQ(chooser.calls, 0);
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "x.csv"));
}

}  // namespace
}  // namespace azelo
