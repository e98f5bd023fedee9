#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "settings/dialog_outcome.hpp"
#include "settings/settings.hpp"
#include "ui/platform/dialog_builder.hpp"
#include "ui/platform/qt_prompter.hpp"

namespace azelo {

// A graph-printing dialog with two number boxes (101 for x, 102 for y): the boxes
// open with the settings' texts; OK hands them to the dialog's OK procedure, which
// decides whether the dialog closes; Cancel leaves the settings as they were.
class PrintValuesDialog : public TemplateDialog {
 public:
  struct Kind {
    std::string_view templateName;
    std::string GraphPrintSettings::*xText;
    std::string GraphPrintSettings::*yText;
    DialogOutcome (*accept)(GraphPrintSettings&, std::string_view box101, std::string_view box102,
                            Prompter& dialog);
  };

  PrintValuesDialog(const Kind& kind, QWidget* owner, Settings& settings,
                    const PrompterFactory& prompters);

  void command(int id) override;

 private:
  const Kind& kind_;
  GraphPrintSettings& settings_;
  std::unique_ptr<Prompter> prompter_;  // owned by this dialog
};

// "Print Scaling Data": the x and y scale factors of a printed graph.
class PrintScaleDialog : public PrintValuesDialog {
 public:
  PrintScaleDialog(QWidget* owner, Settings& settings, const PrompterFactory& prompters);
};

// "Print Origin Data": the x and y origin offsets of a printed graph, millimetres.
class PrintOriginDialog : public PrintValuesDialog {
 public:
  PrintOriginDialog(QWidget* owner, Settings& settings, const PrompterFactory& prompters);
};

// Run the dialogs modally over owner until they end.
void RunPrintScaleDialog(QWidget* owner, Settings& settings, const PrompterFactory& prompters);
void RunPrintOriginDialog(QWidget* owner, Settings& settings, const PrompterFactory& prompters);

}  // namespace azelo
