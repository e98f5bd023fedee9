// The radiance table that ships with the program: it is what its generator makes,
// it has the file form the reader needs, and its values make physical sense.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "common/number_text.hpp"
#include "radiance/radiance_file.hpp"
#include "radiance/radiance_tables.hpp"
#include "support/temp_folder.hpp"

namespace azelo {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;

const std::string kShippedTable = AZELO_SOURCE_DIR "/data/AZELO.DTA";
const std::string kGenerator = AZELO_RADIANCE_GENERATOR;

constexpr int kModelCount = 5;
constexpr int kLineCount = kModelCount * kZenithRowCount;
enum Band { kVisible, kUva, kUvb };
enum Model {
  kTropical = 1,
  kMidlatitudeSummer,
  kMidlatitudeWinter,
  kSubarcticSummer,
  kSubarcticWinter
};

std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The file's lines without their CR LF ends; nullopt when the bytes are not a
// sequence of CR LF-terminated lines free of other CR or LF characters.
std::optional<std::vector<std::string>> crLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) return std::nullopt;
    std::string line = bytes.substr(start, end - start);
    if (line.find_first_of("\r\n") != std::string::npos) return std::nullopt;
    lines.push_back(std::move(line));
    start = end + 2;
  }
  return lines;
}

std::vector<std::string> fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string f; in >> f;) out.push_back(f);
  return out;
}

// Compares line by line, so that a failure names the first line that differs.
void expectSameTable(const std::string& actual, const std::string& expected) {
  EXPECT_EQ(actual.size(), expected.size());
  std::istringstream a(actual), e(expected);
  std::string lineA, lineE;
  for (int n = 1; std::getline(e, lineE); ++n) {
    std::getline(a, lineA);
    ASSERT_EQ(lineA, lineE) << "line " << n;
  }
  EXPECT_EQ(actual, expected);
}

class GeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kGenerator)) << "build the make_radiance_table target first";
  }

  testing::TempFolder folder_;
  const fs::path dir_ = folder_.path();
};

TEST_F(GeneratorTest, RegeneratingGivesTheShippedBytes) {
  const std::string shipped = ReadBytes(kShippedTable);
  ASSERT_FALSE(shipped.empty());

  const fs::path out = dir_ / "AZELO.DTA";
  ASSERT_EQ(std::system((shellQuoted(kGenerator) + " " + shellQuoted(out.string())).c_str()), 0);
  {
    SCOPED_TRACE("written to a file");
    expectSameTable(ReadBytes(out.string()), shipped);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
      << "no temporary file may be left beside the table";

  std::FILE* pipe = ::popen(shellQuoted(kGenerator).c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string piped;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) piped.append(buf, n);
  const int status = ::pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  SCOPED_TRACE("written to standard output");
  expectSameTable(piped, shipped);
}

TEST_F(GeneratorTest, UnwritableTargetFailsAndLeavesNothing) {
  const fs::path out = dir_ / "missing-dir" / "AZELO.DTA";
  const std::string command =
      shellQuoted(kGenerator) + " " + shellQuoted(out.string()) + " 2>/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_FALSE(fs::exists(out));
}

TEST(ShippedTableForm, SeventyCrLfLinesOfThreeNumbers) {
  const auto lines = crLfLines(ReadBytes(kShippedTable));
  ASSERT_TRUE(lines) << "every line must end with CR LF";
  ASSERT_EQ(lines->size(), static_cast<std::size_t>(kLineCount));
  for (std::size_t n = 0; n < lines->size(); ++n) {
    SCOPED_TRACE("line " + std::to_string(n + 1) + ": " + (*lines)[n]);
    const auto f = fields((*lines)[n]);
    ASSERT_EQ(f.size(), 3u);
    for (const auto& number : f) EXPECT_TRUE(ParseDecimalReal(number)) << number;
  }
}

// Every model's block, read with the program's own reader.
std::vector<RadianceTables> loadAllModels() {
  std::vector<RadianceTables> all;
  for (int model = 1; model <= kModelCount; ++model) {
    RadianceTables tables{};
    EXPECT_TRUE(LoadRadianceTables(kShippedTable, model, tables)) << "model " << model;
    all.push_back(tables);
  }
  return all;
}

TEST(ShippedTableForm, ReaderGetsEveryLineOfEveryModel) {
  const auto lines = crLfLines(ReadBytes(kShippedTable));
  ASSERT_TRUE(lines && lines->size() == static_cast<std::size_t>(kLineCount));
  const auto all = loadAllModels();
  for (int model = 1; model <= kModelCount; ++model) {
    for (int row = 0; row < kZenithRowCount; ++row) {
      const int line = (model - 1) * kZenithRowCount + row;
      SCOPED_TRACE("model " + std::to_string(model) + ", line " + std::to_string(line + 1));
      const auto f = fields((*lines)[line]);
      ASSERT_EQ(f.size(), 3u);
      for (int band = 0; band < kBandCount; ++band) {
        EXPECT_EQ(all[model - 1][row][band], ParseDecimalReal(f[band]).value_or(-1));
      }
    }
  }
}

// Values as the worksheet shows them, in W/(m^2 sr).
constexpr double kDisplayFactor = 10000;
double shown(const std::vector<RadianceTables>& all, int model, int row, Band band) {
  return all[model - 1][row][band] * kDisplayFactor;
}

TEST(ShippedTableValues, FallTowardsTheHorizonToZero) {
  const auto all = loadAllModels();
  // The last decimal the worksheet shows for each band: 0, 1 and 3 decimals.
  constexpr double kHalfLastDigit[] = {0.5, 0.05, 0.0005};
  for (int model = 1; model <= kModelCount; ++model) {
    for (Band band : {kVisible, kUva, kUvb}) {
      SCOPED_TRACE("model " + std::to_string(model) + ", band " + std::to_string(band));
      EXPECT_GT(shown(all, model, 0, band), 0);
      for (int row = 1; row < kZenithRowCount; ++row) {
        EXPECT_GE(shown(all, model, row, band), 0) << "row " << row;
        EXPECT_LE(shown(all, model, row, band), shown(all, model, row - 1, band)) << "row " << row;
      }
      EXPECT_LT(shown(all, model, kZenithRowCount - 1, band), kHalfLastDigit[band]);
    }
  }
}

TEST(ShippedTableValues, FitTheWorksheetAndGraphAxes) {
  const auto all = loadAllModels();
  // Clear-sky values with the sun overhead: within the intensity graphs' axes
  // (0-400 visible, 0-50 UV-A) and the UV-B field (below 1000 with 3 decimals),
  // and not so small that a unit went astray.
  struct Range {
    Band band;
    double low, high;
  };
  const Range kRanges[] = {{kVisible, 100, 400}, {kUva, 10, 50}, {kUvb, 0.1, 5}};
  for (int model = 1; model <= kModelCount; ++model) {
    for (const auto& r : kRanges) {
      SCOPED_TRACE("model " + std::to_string(model) + ", band " + std::to_string(r.band));
      EXPECT_GT(shown(all, model, 0, r.band), r.low);
      EXPECT_LT(shown(all, model, 0, r.band), r.high);
    }
  }
}

TEST(ShippedTableValues, UvbFollowsTheOzoneColumn) {
  const auto all = loadAllModels();
  // The models from the thinnest ozone column to the thickest.
  const Model kByOzone[] = {kTropical, kMidlatitudeSummer, kSubarcticSummer, kMidlatitudeWinter,
                            kSubarcticWinter};
  for (int row = 0; row < kZenithRowCount - 1; ++row) {
    for (std::size_t k = 1; k < std::size(kByOzone); ++k) {
      SCOPED_TRACE("row " + std::to_string(row) + ", model " + std::to_string(kByOzone[k]));
      EXPECT_LT(shown(all, kByOzone[k], row, kUvb), shown(all, kByOzone[k - 1], row, kUvb));
    }
  }
  // Ozone hardly touches UV-A: the thinnest and thickest columns differ by a third
  // or more in UV-B with the sun high, but by a few percent at most in UV-A.
  constexpr int kRowOfZenith50 = 6;
  for (int row = 0; row <= kRowOfZenith50; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_GT(shown(all, kTropical, row, kUvb), 1.3 * shown(all, kSubarcticWinter, row, kUvb));
    EXPECT_LT(shown(all, kTropical, row, kUva), 1.03 * shown(all, kSubarcticWinter, row, kUva));
  }
}

}  // namespace
}  // namespace azelo
