#include "output/table_json.hpp"

#include <cmath>

#include "output/table_csv.hpp"
#include "worksheet/table_columns.hpp"

namespace azelo {

void WriteTableJsonRow(JsonWriter& json, const TableRow& row) {
  json.beginObject();
  std::string text;
  for (const TableColumn& c : kTableColumns) {
    json.key(c.key);
    text.clear();
    switch (c.format) {
      case ColumnFormat::LocalTime:
        AppendIsoLocalTime(text, row.utcSeconds, row.offsetSeconds);
        json.string(text);
        break;
      case ColumnFormat::UtcTime:
        AppendIsoUtcTime(text, row.utcSeconds);
        json.string(text);
        break;
      case ColumnFormat::Fixed:
      case ColumnFormat::Significant: {
        const double value = c.value(row);
        if (!std::isfinite(value)) {
          json.null();
          break;
        }
        AppendColumnNumber(text, c, value);
        json.numberText(text);
        break;
      }
    }
  }
  json.endObject();
}

}  // namespace azelo
