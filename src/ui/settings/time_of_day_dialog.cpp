#include "ui/settings/time_of_day_dialog.hpp"

#include <cassert>

#include "resources/commands.hpp"
#include "resources/control_ids.hpp"
#include "resources/dialog_templates.hpp"
#include "settings/time_of_day.hpp"

namespace azelo {

namespace {

const DialogTemplate& WhenTemplate() {
  const DialogTemplate* found = FindDialogTemplate("When");
  assert(found);
  return *found;
}

}  // namespace

TimeOfDayDialog::TimeOfDayDialog(QWidget* owner, Settings& settings,
                                 const PrompterFactory& prompters)
    : TemplateDialog(WhenTemplate(), owner), settings_(settings), prompter_(prompters(this)) {
  const TimeOfDayBoxes boxes = TimeOfDayBoxesFromSettings(settings_);
  setText(ctl::when::kMonth, QString::fromStdString(boxes.month));
  setText(ctl::when::kDay, QString::fromStdString(boxes.day));
  setText(ctl::when::kStartHour, QString::fromStdString(boxes.startHour));
  setText(ctl::when::kStopHour, QString::fromStdString(boxes.stopHour));
  setText(ctl::when::kIncrement, QString::fromStdString(boxes.increment));
  const TimeOfDayNote note = TimeOfDayNoteOf(settings_);
  if (!note.firstLine.empty()) {
    setText(ctl::when::kNoteFirstLine, QString::fromStdString(note.firstLine));
    setText(ctl::when::kNoteSecondLine, QString::fromStdString(note.secondLine));
  }
}

void TimeOfDayDialog::command(int id) {
  if (id != cmd::kOk) {
    TemplateDialog::command(id);
    return;
  }
  const TimeOfDayBoxes boxes{
      .month = text(ctl::when::kMonth).toStdString(),
      .day = text(ctl::when::kDay).toStdString(),
      .startHour = text(ctl::when::kStartHour).toStdString(),
      .stopHour = text(ctl::when::kStopHour).toStdString(),
      .increment = text(ctl::when::kIncrement).toStdString(),
  };
  if (AcceptTimeOfDay(settings_, boxes, *prompter_) == DialogOutcome::Close) done(cmd::kOk);
}

void RunTimeOfDayDialog(QWidget* owner, Settings& settings, const PrompterFactory& prompters) {
  TimeOfDayDialog dialog(owner, settings, prompters);
  dialog.exec();
}

}  // namespace azelo
