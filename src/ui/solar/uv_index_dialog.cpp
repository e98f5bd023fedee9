#include "ui/solar/uv_index_dialog.hpp"

#include <QLineEdit>
#include <cassert>
#include <string>
#include <vector>

#include "resources/control_ids.hpp"
#include "resources/dialog_templates.hpp"

namespace azelo {

namespace {

const DialogTemplate& UvIndexTemplate() {
  const DialogTemplate* found = FindDialogTemplate("UVINDEX");
  assert(found);
  return *found;
}

}  // namespace

UvIndexDialog::UvIndexDialog(QWidget* owner, const UvReport& report)
    : TemplateDialog(UvIndexTemplate(), owner) {
  namespace id = ctl::uvindex;
  setText(id::kDateLine, QString::fromStdString(report.dateLine));
  setText(id::kAtmosphereLine, QString::fromStdString(report.atmosphereLine));
  const UvDayTexts& t = report.texts;
  std::vector<std::pair<int, const std::string*>> boxes = {
      {id::kPeakIndex, &t.peakIndex},       {id::kPeakTime, &t.peakTime},
      {id::kCategory, &t.category},         {id::kProtectionFrom, &t.protectionFrom},
      {id::kProtectionTo, &t.protectionTo}, {id::kDoseJPerM2, &t.doseJPerM2},
      {id::kDoseSed, &t.doseSed},
  };
  for (std::size_t k = 0; k < t.burnMinutes.size(); ++k) {
    boxes.emplace_back(id::kBurnFirst + static_cast<int>(k), &t.burnMinutes[k]);
  }
  for (const auto& [boxId, text] : boxes) {
    QLineEdit* box = edit(boxId);
    assert(box);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    setText(boxId, QString::fromStdString(*text));
  }
}

void RunUvIndexDialog(QWidget* owner, const Settings& settings) {
  UvIndexDialog dialog(owner, PrepareUvReport(settings));
  dialog.exec();
}

}  // namespace azelo
