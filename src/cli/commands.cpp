#include "cli/commands.hpp"

namespace azelo::cli {

namespace {

const Command kCommandTable[] = {
    {"table", "the position and radiance table of a place and its days", RunTableCommand,
     kTableOptionsHelp},
    {"sunrise", "local times and azimuths of sunrise and sunset", RunSunriseCommand, nullptr},
    {"suntimes", "noon, sunrise, sunset, twilights, golden and blue hour, any angle",
     RunSunTimesCommand, kSunTimesOptionsHelp},
    {"position", "where the sun stands now or at an instant, and an object's shadow",
     RunPositionCommand, kPositionOptionsHelp},
    {"uv", "the day's clear-sky UV index: peak, protection hours, dose, sunburn", RunUvCommand,
     kUvOptionsHelp},
    {"places", "the cities a name finds, which --place chooses from", RunPlacesCommand, nullptr},
};

}  // namespace

const std::span<const Command> kCommands{kCommandTable};

}  // namespace azelo::cli
