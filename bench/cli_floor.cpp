// The floor of the command line's start: the leanest program that runs the same
// commands, linking only the core and the command line (no window module, no
// dynamic loading). scripts/cli-instructions.sh counts the instructions of
// `azelo ARGS` against `azelo_cli_floor ARGS`.
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/command_line.hpp"
#include "settings/settings_file.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) return 2;
  const azelo::cli::Context context{std::cout, std::cerr, azelo::DefaultSettingsFilePath(),
                                    AZELO_SOURCE_DIR "/data"};
  return azelo::cli::RunCommandLine(args, context);
}
