#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Builds TZif files for tests: version 2, no listed changes, the given local-time
// types (offsets in seconds, all named "ZZZ") and the footer written as given
// (normally "\n<POSIX TZ rule>\n").
namespace azelo::testing {

inline std::string TzifFile(const std::vector<std::int32_t>& offsets, std::string_view footer) {
  const auto be32 = [](std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
  };
  const auto block = [&](std::string& out) {
    out += "TZif2";
    out.append(15, '\0');
    // isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt
    for (const std::uint32_t count :
         {0u, 0u, 0u, 0u, static_cast<std::uint32_t>(offsets.size()), 4u}) {
      be32(out, count);
    }
    for (const std::int32_t offset : offsets) {
      be32(out, static_cast<std::uint32_t>(offset));
      out += '\0';  // not daylight saving time
      out += '\0';  // abbreviation at 0
    }
    out.append("ZZZ", 4);
  };
  std::string file;
  block(file);  // the 32-bit part
  block(file);  // the 64-bit part: the same, as there are no times
  file += footer;
  return file;
}

}  // namespace azelo::testing
