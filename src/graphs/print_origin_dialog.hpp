#pragma once

#include <memory>

#include "app_state.hpp"
#include "platform/dialog_builder.hpp"
#include "platform/qt_prompter.hpp"

namespace azelo {

// "Print Origin Data": the x and y origin offsets (millimetres) of a printed graph.
// The boxes open with the settings' texts; OK hands them to AcceptPrintOrigin, which
// decides whether the dialog closes; Cancel leaves the settings as they were.
class PrintOriginDialog : public TemplateDialog {
 public:
  PrintOriginDialog(QWidget* owner, AppState& state, const PrompterFactory& prompters);

  void command(int id) override;

 private:
  AppState& state_;
  std::unique_ptr<Prompter> prompter_;  // owned by this dialog
};

// Runs the dialog modally over owner until it ends.
void RunPrintOriginDialog(QWidget* owner, AppState& state, const PrompterFactory& prompters);

}  // namespace azelo
