#include "ui/solar/uv_index_dialog.hpp"

#include <QLineEdit>
#include <cassert>
#include <string>
#include <utility>
#include <vector>

#include "resources/commands.hpp"
#include "resources/control_ids.hpp"
#include "resources/dialog_templates.hpp"
#include "settings/settings_file.hpp"
#include "settings/uv_conditions.hpp"

namespace azelo {

namespace {

namespace id = ctl::uvindex;

const DialogTemplate& UvIndexTemplate() {
  const DialogTemplate* found = FindDialogTemplate("UVINDEX");
  assert(found);
  return *found;
}

constexpr std::string_view kCaption = "UV Index";

}  // namespace

UvIndexDialog::UvIndexDialog(QWidget* owner, Settings& settings, std::string settingsPath,
                             const PrompterFactory& prompters)
    : TemplateDialog(UvIndexTemplate(), owner),
      settings_(settings),
      settingsPath_(std::move(settingsPath)),
      prompter_(prompters(this)) {
  const UvConditionBoxes boxes = UvConditionBoxesOf(settings_);
  setText(id::kAltitude, QString::fromStdString(boxes.altitude));
  setText(id::kSurface, QString::fromStdString(boxes.surface));
  setText(id::kAerosol, QString::fromStdString(boxes.aerosol));
  show(PrepareUvReport(settings_));
}

void UvIndexDialog::show(const UvReport& report) {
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

bool UvIndexDialog::apply() {
  const UvConditionsCheck check = CheckUvConditionBoxes({
      text(id::kAltitude).toStdString(),
      text(id::kSurface).toStdString(),
      text(id::kAerosol).toStdString(),
  });
  if (!check.conditions) {
    prompter_->ask({check.message, std::string(kCaption), Buttons::Ok, Icon::Exclamation});
    return false;
  }
  UvSettings next = settings_;
  StoreUvConditions(next, *check.conditions);
  if (!(next == static_cast<const UvSettings&>(settings_))) {
    static_cast<UvSettings&>(settings_) = next;
    std::string error;
    if (!WriteUvSettingsFile(settingsPath_, settings_, &error)) {
      prompter_->ask({"The UV Index values could not be saved to " + settingsPath_ + ": " + error,
                      std::string(kCaption), Buttons::Ok, Icon::Exclamation});
    }
  }
  // The boxes show the values as stored (a surface's name for its albedo).
  const UvConditionBoxes boxes = UvConditionBoxesOf(settings_);
  setText(id::kAltitude, QString::fromStdString(boxes.altitude));
  setText(id::kSurface, QString::fromStdString(boxes.surface));
  setText(id::kAerosol, QString::fromStdString(boxes.aerosol));
  show(PrepareUvReport(settings_));
  return true;
}

void UvIndexDialog::command(int commandId) {
  if (commandId == id::kApply) {
    apply();
    return;
  }
  if (commandId == cmd::kOk) {
    if (apply()) done(cmd::kOk);
    return;
  }
  TemplateDialog::command(commandId);
}

void RunUvIndexDialog(QWidget* owner, Settings& settings, const std::string& settingsPath,
                      const PrompterFactory& prompters) {
  UvIndexDialog dialog(owner, settings, settingsPath, prompters);
  dialog.exec();
}

}  // namespace azelo
