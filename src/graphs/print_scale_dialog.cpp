#include "graphs/print_scale_dialog.hpp"

#include <cassert>

#include "graphs/print_settings.hpp"
#include "resources/commands.hpp"

namespace azelo {

namespace {

const DialogTemplate& PrintScaleTemplate() {
  const DialogTemplate* found = FindDialogTemplate("PSCALE");
  assert(found);
  return *found;
}

}  // namespace

PrintScaleDialog::PrintScaleDialog(QWidget* owner, AppState& state,
                                   const PrompterFactory& prompters)
    : TemplateDialog(PrintScaleTemplate(), owner), state_(state), prompter_(prompters(this)) {
  setText(101, QString::fromStdString(state_.settings.PrintScaleXText));
  setText(102, QString::fromStdString(state_.settings.PrintScaleYText));
}

void PrintScaleDialog::command(int id) {
  if (id != cmd::kOk) {
    TemplateDialog::command(id);
    return;
  }
  const DialogOutcome outcome = AcceptScaleFactors(state_.settings, text(101).toStdString(),
                                                   text(102).toStdString(), *prompter_);
  if (outcome == DialogOutcome::Close) done(cmd::kOk);
}

void RunPrintScaleDialog(QWidget* owner, AppState& state, const PrompterFactory& prompters) {
  PrintScaleDialog dialog(owner, state, prompters);
  dialog.exec();
}

}  // namespace azelo
