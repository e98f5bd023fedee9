#include "ui/settings/date_zone_dialog.hpp"

#include <QLineEdit>
#include <cassert>
#include <utility>

#include "resources/commands.hpp"
#include "resources/control_ids.hpp"
#include "resources/dialog_templates.hpp"
#include "ui/platform/qt_text.hpp"

namespace azelo {

namespace {

const DialogTemplate& DateZoneTemplate() {
  const DialogTemplate* found = FindDialogTemplate("DateZone");
  assert(found);
  return *found;
}

}  // namespace

DateZoneDialog::DateZoneDialog(QWidget* owner, Settings& settings, std::string settingsPath,
                               const PrompterFactory& prompters, std::function<long long()> now)
    : TemplateDialog(DateZoneTemplate(), owner),
      settings_(settings),
      settingsPath_(std::move(settingsPath)),
      prompter_(prompters(this)),
      now_(now ? std::move(now) : std::function<long long()>(CurrentUtcSeconds)),
      month_(settings.Month),
      day_(settings.Day) {
  const DateZoneBoxes opening = DateZoneBoxesFromSettings(settings_);
  setText(ctl::datezone::kYear, QString::fromStdString(opening.year));
  setText(ctl::datezone::kZone, QString::fromStdString(opening.zone));
  setChecked(ctl::datezone::kOpenAtToday, opening.openAtToday);
  if (QLineEdit* year = edit(ctl::datezone::kYear)) {
    connect(year, &QLineEdit::textChanged, this, [this] { showDateLine(); });
  }
  showDateLine();
}

DateZoneBoxes DateZoneDialog::boxes() const {
  return {text(ctl::datezone::kYear).toStdString(), text(ctl::datezone::kZone).toStdString(),
          checked(ctl::datezone::kOpenAtToday), month_, day_};
}

void DateZoneDialog::showDateLine() {
  setText(ctl::datezone::kDateLine, QString::fromStdString(DateZoneDateLine(boxes())));
}

void DateZoneDialog::command(int id) {
  if (id == ctl::datezone::kToday) {
    DateZoneBoxes b = boxes();
    if (FillToday(b, settings_, now_(), *prompter_)) {
      month_ = b.month;
      day_ = b.day;
      setText(ctl::datezone::kYear, QString::fromStdString(b.year));
      showDateLine();
    }
    return;
  }
  if (id != cmd::kOk) {
    TemplateDialog::command(id);
    return;
  }
  if (AcceptDateZone(settings_, boxes(), *prompter_, settingsPath_) == DialogOutcome::Close) {
    done(cmd::kOk);
  }
}

void RunDateZoneDialog(QWidget* owner, Settings& settings, const std::string& settingsPath,
                       const PrompterFactory& prompters, std::function<long long()> now) {
  DateZoneDialog dialog(owner, settings, settingsPath, prompters, std::move(now));
  dialog.exec();
}

}  // namespace azelo
