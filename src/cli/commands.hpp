#pragma once

#include <span>
#include <string_view>

#include "cli/cli_support.hpp"

// The commands of the command line, one entry each in kCommands (commands.cpp).
//
// To add a command "azelo NAME":
//   1. write src/cli/NAME_command.cpp with
//        int RunNameCommand(const Context&, std::span<const std::string_view> args);
//      that reads its options with OptionReader, offers each to ReadPlaceOption
//      (place_options.hpp) for the shared --lat/--lon/--zone/--tz/--date/--month/
//      --day/--days/--format, answers --help with its usage (kPlaceOptionsHelp
//      lists the shared options), calls ResolvePlace, and prints its result to
//      context.out; bad input throws BadInput;
//   2. declare the function below and add one line to kCommands (with the lines
//      of its own options, if any, for the top-level --help);
//   3. list the file in src/cli/CMakeLists.txt.
// The top-level --help lists every entry's name and summary.
namespace azelo::cli {

using CommandFunction = int (*)(const Context& context, std::span<const std::string_view> args);

struct Command {
  std::string_view name;
  std::string_view summary;  // one line for the top-level --help
  CommandFunction run;
  const char* optionsHelp;  // its own options' lines for --help, or nullptr
};

int RunTableCommand(const Context& context, std::span<const std::string_view> args);
extern const char* const kTableOptionsHelp;
int RunSunriseCommand(const Context& context, std::span<const std::string_view> args);
int RunSunTimesCommand(const Context& context, std::span<const std::string_view> args);
extern const char* const kSunTimesOptionsHelp;
int RunPositionCommand(const Context& context, std::span<const std::string_view> args);
extern const char* const kPositionOptionsHelp;
int RunUvCommand(const Context& context, std::span<const std::string_view> args);
extern const char* const kUvOptionsHelp;
// Not a place command: it lists the cities a name finds, which --place chooses from.
int RunPlacesCommand(const Context& context, std::span<const std::string_view> args);

extern const std::span<const Command> kCommands;

}  // namespace azelo::cli
