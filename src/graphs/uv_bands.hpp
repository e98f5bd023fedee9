#pragma once

#include <array>
#include <string_view>

namespace azelo {

// The WHO categories of the UV index as bands of the index, with the colours WHO
// gives them.
struct UvBand {
  std::string_view name;
  double from, to;   // index; the last band's upper end is the graph's top
  unsigned int rgb;  // 0xRRGGBB
};
inline constexpr std::array<UvBand, 5> kUvBands = {{
    {"Low", 0, 2.5, 0x4EB400},
    {"Moderate", 2.5, 5.5, 0xF7E400},
    {"High", 5.5, 7.5, 0xF85900},
    {"Very high", 7.5, 10.5, 0xD8001D},
    {"Extreme", 10.5, 1e9, 0x6B49C8},
}};

}  // namespace azelo
