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
  const RunRecord record{state.settings, state.radiance};
  const std::string expected = RunTableCsv(record.settings, record.radiance);
  // Later settings wait for the next Run; the export shows the last one.
  state.settings.Month = 12;

  TypedChooser chooser(folder.path().string(), {"june"});
  ExportRunCsv(state.RunComplete, record, chooser, window);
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
  struct Case {
    const char* name;
    bool runComplete;
    std::optional<RunRecord> record;
  };
  const Case kCases[] = {
      {"no Run yet", false, std::nullopt},
      {"Reset after a Run", false, RunRecord{}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TypedChooser chooser(folder.path().string(), {"x"});
    ScriptedPrompter window;
    ExportRunCsv(c.runComplete, c.record, chooser, window);
    EXPECT_EQ(window.shown(), Shown{kNothingToExport});
    EXPECT_EQ(chooser.calls, 0);
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "x.csv"));
}

}  // namespace
}  // namespace azelo
