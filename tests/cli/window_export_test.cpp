#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_fixture.hpp"
#include "cli/command_line.hpp"
#include "output/export_csv.hpp"
#include "output/save_worksheet.hpp"
#include "state/app_state.hpp"
#include "state/reset.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_folder.hpp"
#include "worksheet/run_table.hpp"

namespace azelo {
namespace {

using cli::testing::kShippedData;
using cli::testing::RunInWindow;
using cli::testing::WindowSettings;

// Types the one name into the save dialog.
class OneName : public FileChooser {
 public:
  explicit OneName(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> chooseSaveFile() override { return path_; }

 private:
  std::string path_;
};

// `azelo table --format FORMAT --data <the shipped file> ARGS`, with no settings
// file.
cli::testing::Outcome CommandLineTable(const char* format, const std::vector<std::string>& more,
                                       const testing::TempFolder& folder) {
  std::vector<std::string> args = {"table", "--format", format, "--data", kShippedData};
  args.insert(args.end(), more.begin(), more.end());
  const std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out, err;
  const cli::Context context{out, err, folder / "no-settings/AZELO.INI", AZELO_SOURCE_DIR "/data"};
  const int code = cli::RunCommandLine(views, context);
  return {code, out.str(), err.str()};
}

// The window's Export CSV after a Run with these settings and the command line's
// `azelo table --format csv` with the same inputs write the same bytes.
TEST(WindowExport, CsvEqualsTheCommandLineTable) {
  struct Case {
    const char* name;
    WindowSettings window;
    std::vector<std::string> args;
  };
  // clang-format off
  const Case kCases[] = {
      {"defaults", 32.32, -106.78, "N", "W", -7, 6, 21, 6, 20, 60, 2, {"--month", "6", "--day", "21"}},
      {"south and east, past midnight", -33.87, 151.21, "S", "E", 10, 12, 21, 20, 27, 15, 5,
       {"--lat", "-33.87", "--lon", "151.21", "--zone", "10", "--month", "12", "--day", "21",
        "--start", "20", "--stop", "27", "--step", "15", "--atmosphere", "subarctic-winter"}},
      // Mid-Atlantic, no place within reach: the zone is the longitude's estimate.
      {"zone estimated", 45, -35, "N", "W", kTimeZoneNotSet, 3, 1, 0, 24, 30, 4,
       {"--lat", "45", "--lon", "-35", "--month", "3", "--day", "1", "--start", "0",
        "--stop", "24", "--step", "30", "--atmosphere", "4"}},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    AppState state;
    RunInWindow(c.window, state);
    testing::ScriptedPrompter window;
    ASSERT_TRUE(state.RunComplete);
    OneName chooser(folder / "run");
    ExportRunCsv(state.worksheet(), chooser, window);
    EXPECT_TRUE(window.shown().empty());

    const cli::testing::Outcome table = CommandLineTable("csv", c.args, folder);
    ASSERT_EQ(table.code, cli::kExitSuccess) << table.err;
    EXPECT_EQ(testing::ReadBytes(folder / "run.csv"), table.out);
  }
}

// The window's Save As after a Run in a year and a named zone of the Date and Zone
// dialog writes, after its title line, the bytes of `azelo table --tz ZONE --date
// DATE --format text` with the same inputs: the rows are the command line's instants,
// labelled in the offset then in force, and the parameter column names the zone.
TEST(WindowExport, SaveAsInAYearAndANamedZoneEqualsTheCommandLineText) {
  struct Case {
    const char* name;
    WindowSettings window;
    int year;
    const char* zone;  // empty: the fixed zone of the window settings
    std::vector<std::string> args;
  };
  // clang-format off
  const Case kCases[] = {
      {"Berlin over the spring change", 52.52, 13.4, "N", "E", 1, 3, 31, 0, 23, 60, 2, 2024,
       "Europe/Berlin",
       {"--lat", "52.52", "--lon", "13.4", "--tz", "Europe/Berlin", "--date", "2024-03-31",
        "--start", "0", "--stop", "23", "--step", "60"}},
      {"New York over the autumn change, three blocks", 40.71, -74.01, "N", "W", -5, 11, 3, 0,
       23, 30, 3, 2024, "America/New_York",
       {"--lat", "40.71", "--lon", "-74.01", "--tz", "America/New_York", "--date",
        "2024-11-03", "--start", "0", "--stop", "23", "--step", "30", "--atmosphere", "3"}},
      {"29 February 2024 in a fixed zone", -33.87, 151.21, "S", "E", 10, 2, 29, 5, 20, 60, 5,
       2024, "",
       {"--lat", "-33.87", "--lon", "151.21", "--zone", "10", "--date", "2024-02-29",
        "--start", "5", "--stop", "20", "--atmosphere", "5"}},
      {"no year and no zone: as specified", 32.32, -106.78, "N", "W", -7, 6, 21, 6, 20, 60, 2,
       CalculationYear, "",
       {"--lat", "32.32", "--lon", "-106.78", "--zone", "-7", "--month", "6", "--day", "21"}},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    AppState state;
    state.settings.Year = static_cast<std::int16_t>(c.year);
    state.settings.ZoneName = c.zone;
    RunInWindow(c.window, state);
    ASSERT_TRUE(state.RunComplete);
    std::string error;
    ASSERT_TRUE(SaveWorksheet(state.worksheet(), folder / "run.txt", &error)) << error;
    const std::string saved = testing::ReadBytes(folder / "run.txt");
    const std::string title = std::string(kTitleLine) + "\n\r\n";
    ASSERT_EQ(saved.substr(0, title.size()), title);

    const cli::testing::Outcome table = CommandLineTable("text", c.args, folder);
    ASSERT_EQ(table.code, cli::kExitSuccess) << table.err;
    EXPECT_EQ(saved.substr(title.size()), table.out);
  }
}

// The Berlin table itself: the instant of 2:00 does not exist, so 1:00 (CET) is
// followed by 3:00 (CEST), one hour of real time later; the zone is named in the
// fifth parameter row.
TEST(WindowExport, TheSpringChangeInBerlinSkipsTheMissingHour) {
  AppState state;
  state.settings.Year = 2024;
  state.settings.ZoneName = "Europe/Berlin";
  RunInWindow({52.52, 13.4, "N", "E", 1, 3, 31, 0, 23, 60, 2}, state);
  ASSERT_EQ(state.runs.size(), 1u);
  const std::vector<TableRow>& rows = state.runs[0].rows;
  ASSERT_EQ(rows.size(), 23u);  // 0:00 to 23:00 is 22 hours of real time
  EXPECT_EQ(rows[1].localClock, 100);
  EXPECT_EQ(rows[2].localClock, 300);
  EXPECT_EQ(rows[2].utcSeconds - rows[1].utcSeconds, 3600);
  EXPECT_EQ(rows[1].offsetSeconds, 3600);
  EXPECT_EQ(rows[2].offsetSeconds, 7200);
  EXPECT_EQ(state.lines[3 + 4].fields[7], " Berlin");
  EXPECT_EQ(state.lines[3 + 5].fields[7], "       ");
}

}  // namespace
}  // namespace azelo
