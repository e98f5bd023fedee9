#include "graphs/print_origin_dialog.hpp"

#include <cassert>

#include "graphs/print_settings.hpp"
#include "resources/commands.hpp"

namespace azelo {

namespace {

const DialogTemplate& PrintOriginTemplate() {
  const DialogTemplate* found = FindDialogTemplate("PRTPOS");
  assert(found);
  return *found;
}

}  // namespace

PrintOriginDialog::PrintOriginDialog(QWidget* owner, AppState& state,
                                     const PrompterFactory& prompters)
    : TemplateDialog(PrintOriginTemplate(), owner), state_(state), prompter_(prompters(this)) {
  setText(101, QString::fromStdString(state_.settings.PrintOffsetXText));
  setText(102, QString::fromStdString(state_.settings.PrintOffsetYText));
}

void PrintOriginDialog::command(int id) {
  if (id != cmd::kOk) {
    TemplateDialog::command(id);
    return;
  }
  const DialogOutcome outcome = AcceptPrintOrigin(state_.settings, text(101).toStdString(),
                                                  text(102).toStdString(), *prompter_);
  if (outcome == DialogOutcome::Close) done(cmd::kOk);
}

void RunPrintOriginDialog(QWidget* owner, AppState& state, const PrompterFactory& prompters) {
  PrintOriginDialog dialog(owner, state, prompters);
  dialog.exec();
}

}  // namespace azelo
