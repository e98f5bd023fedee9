#include "ui/help/help_dialog.hpp"

#include <array>
#include <cassert>

#include "resources/commands.hpp"
#include "resources/dialog_templates.hpp"
#include "ui/platform/dialog_builder.hpp"

namespace azelo {

namespace {

struct HelpCommand {
  int command;
  std::string_view templateName;
};

constexpr std::array kHelpCommands = {
    HelpCommand{cmd::kHelpStartup, "STARTUP"},
    HelpCommand{cmd::kHelpFile, "FILEINFO"},
    HelpCommand{cmd::kHelpGraph, "GRAFINFO"},
    HelpCommand{cmd::kHelpReset, "RESET"},
    HelpCommand{cmd::kHelpSunrise, "SUNHLP1"},
    HelpCommand{cmd::kHelpTimeZone, "TIMEZONE"},
    HelpCommand{cmd::kHelpIntensity, "FLUXHLP"},
    HelpCommand{cmd::kHelpPrint, "PRINTHLP"},
    HelpCommand{cmd::kAbout, "ABOUTBOX"},
    HelpCommand{cmd::kHelpSunTimes, "SUNTHLP"},
    HelpCommand{cmd::kHelpUvIndex, "UVHLP"},
    HelpCommand{cmd::kHelpFindPlace, "FINDHLP"},
    HelpCommand{cmd::kHelpAtmosphere, "ATMOHLP"},
    HelpCommand{cmd::kHelpSunPath, "PATHHLP"},
    HelpCommand{cmd::kHelpDateZone, "DATEHLP"},
    HelpCommand{cmd::kHelpScaleFactors, "SCALHLP"},
    HelpCommand{cmd::kHelpPrintPositioning, "POSHLP"},
};

}  // namespace

std::string_view HelpTemplateName(int command) {
  for (const HelpCommand& h : kHelpCommands) {
    if (h.command == command) return h.templateName;
  }
  return {};
}

void RunHelpDialog(QWidget* owner, int command) {
  const std::string_view name = HelpTemplateName(command);
  if (name.empty()) return;
  const DialogTemplate* found = FindDialogTemplate(name);
  assert(found);
  // The base dialog ends on its button (id 1), Enter, Escape and the close box;
  // the end code is not used.
  TemplateDialog dialog(*found, owner);
  dialog.exec();
}

}  // namespace azelo
