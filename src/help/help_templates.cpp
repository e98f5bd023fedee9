#include "resources/dialog_templates.hpp"

namespace azelo {

std::span<const DialogTemplate> HelpDialogTemplates() { return {}; }

}  // namespace azelo
