#pragma once

#include <array>
#include <charconv>
#include <functional>
#include <string>

#include "radiance/radiance_eval.hpp"
#include "radiance/radiance_tables.hpp"
#include "settings/settings.hpp"

namespace azelo::testing {

// Where a line stands in a complete radiance data file.
struct RadianceLine {
  int number;        // 1-based line of the file
  int block;         // atmosphere model whose block holds it, 1-based
  double zenithDeg;  // zenith angle of its row, degrees
};

// The visible, UV-A and UV-B values of one line, in the file's unit W/(cm^2 sr).
using RadianceLineValues = std::array<double, kBandCount>;

// The text of a complete data file: one block of kZenithRowCount lines per atmosphere
// model, each line "visible UV-A UV-B" in shortest round-trip form, ended by CR LF.
// A `damagedLine` (1-based; 0 for none) has a letter after its first number, so the
// reader rejects it.
inline std::string RadianceDataText(
    const std::function<RadianceLineValues(const RadianceLine&)>& valuesOf, int damagedLine = 0) {
  auto text = [](double x) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    return std::string(buffer, end);
  };
  std::string file;
  for (int block = 1; block <= kAtmosphereModelCount; ++block) {
    for (int row = 0; row < kZenithRowCount; ++row) {
      const RadianceLine line{(block - 1) * kZenithRowCount + row + 1, block, ZenithNodes[row]};
      const RadianceLineValues v = valuesOf(line);
      file += text(v[0]) + (line.number == damagedLine ? "x " : " ") + text(v[1]) + " " +
              text(v[2]) + "\r\n";
    }
  }
  return file;
}

}  // namespace azelo::testing
