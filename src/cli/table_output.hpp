#pragma once

#include <functional>
#include <ostream>

#include "cli/place_options.hpp"
#include "output/json_writer.hpp"
#include "worksheet/table_request.hpp"

namespace azelo::cli {

// Streams the table of a request in the format: text is the saved worksheet's
// lines (one worksheet per day); CSV and JSON list each instant once. jsonHead
// writes the JSON document's members before "rows" ("command", "inputs"). Nothing
// is kept per row, so memory stays the same however many rows are written.
// Returns false when the stream failed.
bool WriteTable(const TableRequest& request, OutputFormat format,
                const std::function<void(JsonWriter&)>& jsonHead, std::ostream& out);

}  // namespace azelo::cli
