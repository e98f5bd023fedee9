#include "cli/command_line.hpp"

#include <string>

#include "cli/commands.hpp"
#include "cli/place_options.hpp"
#include "cli/sun_model_options.hpp"
#include "cli/uv_options.hpp"
#include "common/version.hpp"

namespace azelo::cli {

namespace {

constexpr const char* kHint = "Try 'azelo --help' for usage.\n";

}  // namespace

std::string Usage() {
  std::string text =
      "usage: azelo                    open the window\n"
      "       azelo COMMAND [options]  print results for scripts (no display needed)\n"
      "       azelo COMMAND --help     the options of one command\n"
      "       azelo --version | --help\n"
      "\n"
      "commands:\n";
  for (const Command& c : kCommands) {
    text += "  " + std::string(c.name) +
            std::string(c.name.size() < 10 ? 10 - c.name.size() : 1, ' ') + std::string(c.summary) +
            "\n";
  }
  text +=
      "\n"
      "options of every command (position takes --at in place of the date options):\n";
  text += kPlaceOptionsHelp;
  for (const Command& c : kCommands) {
    if (c.optionsHelp)
      text.append("\noptions of ").append(c.name).append(":\n").append(c.optionsHelp);
  }
  // The options several commands share, once each.
  text += "\noptions of table, position and uv (the UV index's ground and air):\n";
  text += kUvConditionsHelp;
  text += "\noptions of table, suntimes, position and uv (the sun's position):\n";
  text += kSunModelOptionsHelp;
  text +=
      "  --altitude METRES  with spa: the site above sea level, 0..5000 (the UV index's\n"
      "                     ground in table, position and uv)\n";
  text +=
      "\n"
      "Bad input prints the window's message on standard error and exits with 2.\n"
      "\n"
      "examples:\n"
      "  azelo table --lat 32.32 --lon -106.78 --zone -7 --date 2026-06-21 --format csv\n"
      "  azelo table --lat 52.52 --lon 13.40 --tz Europe/Berlin --date 2026-01-01 \\\n"
      "        --days 365 --start 0 --stop 24 --step 1 --format csv > berlin-2026.csv\n"
      "  azelo sunrise --lat 33:52S --lon 151:12E --zone 10 --date 2026-12-21\n"
      "  azelo suntimes --place Tromso --date 2026-06-21 --format json\n";
  return text;
}

namespace {

int RunArguments(std::span<const std::string_view> args, const Context& context) {
  const std::string_view first = args.front();
  if (first == "--help" || first == "-h" || first == "help") {
    // "azelo help table" is "azelo table --help".
    if (first == "help" && args.size() > 1) {
      for (const Command& c : kCommands) {
        if (c.name == args[1]) {
          const std::string_view help[] = {"--help"};
          return c.run(context, std::span<const std::string_view>(help));
        }
      }
      throw BadInput("unknown command '" + std::string(args[1]) + "'", true);
    }
    context.out << Usage();
    return kExitSuccess;
  }
  if (first == "--version") {
    if (args.size() > 1) {
      throw BadInput("--version takes no arguments, not '" + std::string(args[1]) + "'", true);
    }
    context.out << "azelo " << kVersion << '\n';
    return kExitSuccess;
  }
  for (const Command& c : kCommands) {
    if (c.name == first) return c.run(context, args.subspan(1));
  }
  if (first.starts_with("-")) throw BadInput("unknown option " + std::string(first), true);
  throw BadInput("unknown command '" + std::string(first) + "'", true);
}

}  // namespace

int RunCommandLine(std::span<const std::string_view> args, const Context& context) {
  try {
    const int code = RunArguments(args, context);
    // Whatever the stream still holds (a help text, a short result) is written
    // here, so that no success is claimed for output that did not go out.
    if (code == kExitSuccess && !context.out.flush()) throw OutputFailed();
    return code;
  } catch (const BadInput& bad) {
    if (*bad.what() != '\0') context.err << "azelo: " << bad.what() << '\n';
    if (bad.usageHint) context.err << kHint;
    return kExitBadInput;
  } catch (const OutputFailed& failed) {
    context.err << "azelo: " << failed.what() << '\n';
    return kExitFailure;
  }
}

}  // namespace azelo::cli
