#pragma once

#include "output/json_writer.hpp"
#include "worksheet/table_row.hpp"

// The JSON form of the position table: the same columns and texts as the CSV form
// (table_csv.hpp), as members of one object per row.
namespace azelo {

// Writes one row object, {"local_time": ..., "uvb_W_per_m2_sr": ...}.
void WriteTableJsonRow(JsonWriter& json, const TableRow& row);

}  // namespace azelo
