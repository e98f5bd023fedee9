#include "resources/dialog_templates.hpp"

namespace azelo {

std::span<const DialogTemplate> GraphDialogTemplates() { return {}; }

}  // namespace azelo
