#pragma once

#include <string>
#include <string_view>

#include "radiance/radiance_tables.hpp"

namespace azelo {

// What the window and the command line say when the data file cannot be used.
inline constexpr std::string_view kDataFileProblemText =
    "AZELO.DTA file not found or damaged! All flux values will be set to zero.";

// Reads the radiance data file at `path` (plain text, 14 lines per atmospheric
// model, three numbers per line: visible, UV-A, UV-B) and leaves block `model` in
// `tables`. Blocks 1..model are read in turn, each overwriting the same 14 rows, so
// asking for the last block checks every line before it. A file that ends early
// reads the missing numbers as 0; a character 26 (Ctrl-Z) ends the file too.
// Returns false when the file cannot be opened or read, or a number is not a decimal
// real; `tables` may then hold a mixture of blocks and must not be used.
// Model 0 (or less) reads nothing and succeeds once the file opens.
bool LoadRadianceTables(const std::string& path, int model, RadianceTables& tables);

}  // namespace azelo
