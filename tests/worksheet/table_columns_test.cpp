// Every face of the table takes its columns from the one column list: the
// worksheet's header lines, the CSV header and the JSON row keys.
#include "worksheet/table_columns.hpp"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "output/json_writer.hpp"
#include "output/table_csv.hpp"
#include "output/table_json.hpp"
#include "worksheet/worksheet_lines.hpp"

namespace azelo {
namespace {

TEST(TableColumns, EveryWriterNamesTheListsColumns) {
  std::string csvHeader, jsonKeys;
  std::size_t field = 0;
  for (const TableColumn& c : kTableColumns) {
    SCOPED_TRACE(c.key);
    csvHeader += (csvHeader.empty() ? "" : ",") + std::string(c.key);
    jsonKeys += "\"" + std::string(c.key) + "\":";
    if (!c.inWorksheet()) continue;
    EXPECT_EQ(kHeaderLines[0][field], c.header1);
    EXPECT_EQ(kHeaderLines[1][field], c.header2);
    EXPECT_EQ(WorksheetFieldOf(c.key), field);
    ++field;
  }
  EXPECT_EQ(field + 1, kFieldCount);  // the last field holds the observer's parameters
  EXPECT_EQ(TableCsvHeader(), csvHeader + "\r\n");

  std::string json;
  JsonWriter writer(json);
  WriteTableJsonRow(writer, TableRow{});
  std::string keys;
  const nlohmann::ordered_json row = nlohmann::ordered_json::parse(json);
  for (const auto& [key, value] : row.items()) {
    keys += "\"" + key + "\":";
  }
  EXPECT_EQ(keys, jsonKeys);
}

}  // namespace
}  // namespace azelo
