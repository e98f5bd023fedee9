#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_fixture.hpp"
#include "cli/command_line.hpp"
#include "output/export_csv.hpp"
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

    std::vector<std::string> args = {"table", "--format", "csv", "--data", kShippedData};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out, err;
    const cli::Context context{out, err, folder / "no-settings/AZELO.INI",
                               AZELO_SOURCE_DIR "/data"};
    ASSERT_EQ(cli::RunCommandLine(views, context), cli::kExitSuccess) << err.str();
    EXPECT_EQ(testing::ReadBytes(folder / "run.csv"), out.str());
  }
}

}  // namespace
}  // namespace azelo
