// The bytes of azelo suntimes in every format, held against its output as the
// command wrote it cell by cell (each value a string of its own, the JSON member by
// member through JsonWriter) before it wrote its rows straight into characters:
// tests/cli/data/suntimes/ holds that output for short runs (clock changes, polar
// night and midnight sun with their states and neighbours, --angle, --height, an
// offset of 5:45), and the digests below that of two four-year runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_fixture.hpp"

namespace azelo::cli {
namespace {

using SunTimesBytesTest = testing::CommandLineFixture;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// FNV-1a, 64 bits.
std::uint64_t Digest(const std::string& text) {
  std::uint64_t h = 0xcbf29ce484222325u;
  for (unsigned char c : text) h = (h ^ c) * 0x100000001b3u;
  return h;
}

struct ShortRun {
  const char* name;  // the files tests/cli/data/suntimes/NAME.{csv,json,text}
  const char* args;
};

const ShortRun kShortRuns[] = {
    {"berlin_spring",
     "--lat 52.52 --lon 13.405 --tz Europe/Berlin --date 2026-03-28 --days 3 --angle 10 "
     "--angle -2.5"},
    {"berlin_autumn",
     "--lat 52.52 --lon 13.405 --tz Europe/Berlin --date 2026-10-24 --days 2 --angle 89"},
    {"tromso_polar_night",
     "--lat 69.6489 --lon 18.9551 --tz Europe/Oslo --date 2026-11-28 --days 3 --height 100 "
     "--angle 45 --angle -10"},
    {"tromso_midnight_sun",
     "--lat 69.6489 --lon 18.9551 --tz Europe/Oslo --date 2026-05-19 --days 3 --height 100 "
     "--angle 45 --angle -10"},
    {"kathmandu", "--lat 27.7 --lon 85.3 --zone 5:45 --date 2026-12-31 --days 2"},
};

TEST_F(SunTimesBytesTest, ShortRunsKeepTheirBytes) {
  for (const ShortRun& r : kShortRuns) {
    for (const char* format : {"csv", "json", "text"}) {
      SCOPED_TRACE(std::string(r.name) + "." + format);
      std::vector<std::string> args = Words(std::string("suntimes ") + r.args);
      args.insert(args.end(), {"--format", format});
      const testing::Outcome out = run(args);
      ASSERT_EQ(out.code, 0) << out.err;
      const std::string expected = ReadFile(AZELO_SOURCE_DIR "/tests/cli/data/suntimes/" +
                                            std::string(r.name) + "." + format);
      ASSERT_FALSE(expected.empty());
      EXPECT_EQ(out.out, expected);
    }
  }
}

// Four years of days: every clock change of the zone, Tromso's polar nights and
// midnight suns (the previous and next dates of each), an angle never reached.
TEST_F(SunTimesBytesTest, FourYearRunsKeepTheirBytes) {
  struct LongRun {
    const char* args;
    const char* format;
    std::uint64_t digest;
  };
  const char* const tromso =
      "--lat 69.6489 --lon 18.9551 --tz Europe/Oslo --date 2026-01-01 --days 1461 --height 100 "
      "--angle 10 --angle -2.5";
  const char* const sydney =
      "--lat -33.87 --lon 151.21 --tz Australia/Sydney --date 2026-01-01 --days 1461 --angle 89";
  const LongRun runs[] = {
      {tromso, "csv", 0xb33566d13d79da5au},  {sydney, "csv", 0x8998f4b73ae5e6f3u},
      {tromso, "json", 0xa64ec17783e6a6e8u}, {sydney, "json", 0x0dcae50c678e863fu},
      {tromso, "text", 0x7cd604894167378eu}, {sydney, "text", 0x5758d2126ade11a9u},
  };
  for (const LongRun& r : runs) {
    SCOPED_TRACE(std::string(r.format) + " " + r.args);
    std::vector<std::string> args = Words(std::string("suntimes ") + r.args);
    args.insert(args.end(), {"--format", r.format});
    const testing::Outcome out = run(args);
    ASSERT_EQ(out.code, 0) << out.err;
    EXPECT_EQ(Digest(out.out), r.digest);
  }
}

}  // namespace
}  // namespace azelo::cli
