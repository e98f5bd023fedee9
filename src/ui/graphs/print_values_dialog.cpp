#include "ui/graphs/print_values_dialog.hpp"

#include <cassert>

#include "graphs/print_settings.hpp"
#include "resources/commands.hpp"
#include "resources/control_ids.hpp"

namespace azelo {

namespace {

const PrintValuesDialog::Kind kPrintScale{"PSCALE", &GraphPrintSettings::PrintScaleXText,
                                          &GraphPrintSettings::PrintScaleYText,
                                          &AcceptScaleFactors};
const PrintValuesDialog::Kind kPrintOrigin{"PRTPOS", &GraphPrintSettings::PrintOffsetXText,
                                           &GraphPrintSettings::PrintOffsetYText,
                                           &AcceptPrintOrigin};

const DialogTemplate& TemplateOf(const PrintValuesDialog::Kind& kind) {
  const DialogTemplate* found = FindDialogTemplate(kind.templateName);
  assert(found);
  return *found;
}

}  // namespace

PrintValuesDialog::PrintValuesDialog(const Kind& kind, QWidget* owner, Settings& settings,
                                     const PrompterFactory& prompters)
    : TemplateDialog(TemplateOf(kind), owner),
      kind_(kind),
      settings_(settings),
      prompter_(prompters(this)) {
  setText(ctl::print_values::kX, QString::fromStdString(settings_.*kind_.xText));
  setText(ctl::print_values::kY, QString::fromStdString(settings_.*kind_.yText));
}

void PrintValuesDialog::command(int id) {
  if (id != cmd::kOk) {
    TemplateDialog::command(id);
    return;
  }
  const DialogOutcome outcome = kind_.accept(settings_, text(ctl::print_values::kX).toStdString(),
                                             text(ctl::print_values::kY).toStdString(), *prompter_);
  if (outcome == DialogOutcome::Close) done(cmd::kOk);
}

PrintScaleDialog::PrintScaleDialog(QWidget* owner, Settings& settings,
                                   const PrompterFactory& prompters)
    : PrintValuesDialog(kPrintScale, owner, settings, prompters) {}

PrintOriginDialog::PrintOriginDialog(QWidget* owner, Settings& settings,
                                     const PrompterFactory& prompters)
    : PrintValuesDialog(kPrintOrigin, owner, settings, prompters) {}

void RunPrintScaleDialog(QWidget* owner, Settings& settings, const PrompterFactory& prompters) {
  PrintScaleDialog dialog(owner, settings, prompters);
  dialog.exec();
}

void RunPrintOriginDialog(QWidget* owner, Settings& settings, const PrompterFactory& prompters) {
  PrintOriginDialog dialog(owner, settings, prompters);
  dialog.exec();
}

}  // namespace azelo
