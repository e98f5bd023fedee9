#include "ui/solar/sun_times_dialog.hpp"

#include <QLineEdit>
#include <cassert>
#include <string>

#include "resources/control_ids.hpp"
#include "resources/dialog_templates.hpp"

namespace azelo {

namespace {

const DialogTemplate& SunTimesTemplate() {
  const DialogTemplate* found = FindDialogTemplate("SunTimes");
  assert(found);
  return *found;
}

}  // namespace

SunTimesDialog::SunTimesDialog(QWidget* owner, const SunTimesReport& report)
    : TemplateDialog(SunTimesTemplate(), owner) {
  namespace id = ctl::suntimes;
  setText(id::kDateLine, QString::fromStdString(report.dateLine));
  setText(id::kNextLine, QString::fromStdString(report.nextLine));
  const SunTimesTexts& t = report.texts;
  const std::pair<int, const std::string*> kBoxes[] = {
      {id::kSunrise, &t.sunrise},
      {id::kSunset, &t.sunset},
      {id::kCivilDawn, &t.civilDawn},
      {id::kCivilDusk, &t.civilDusk},
      {id::kNauticalDawn, &t.nauticalDawn},
      {id::kNauticalDusk, &t.nauticalDusk},
      {id::kAstronomicalDawn, &t.astronomicalDawn},
      {id::kAstronomicalDusk, &t.astronomicalDusk},
      {id::kSolarNoon, &t.solarNoon},
      {id::kNoonElevation, &t.noonElevation},
      {id::kDayLength, &t.dayLength},
      {id::kGoldenMorning, &t.goldenMorning},
      {id::kGoldenEvening, &t.goldenEvening},
      {id::kBlueMorning, &t.blueMorning},
      {id::kBlueEvening, &t.blueEvening},
  };
  for (const auto& [boxId, text] : kBoxes) {
    QLineEdit* box = edit(boxId);
    assert(box);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    setText(boxId, QString::fromStdString(*text));
  }
}

void RunSunTimesDialog(QWidget* owner, const Settings& settings) {
  SunTimesDialog dialog(owner, PrepareSunTimesReport(settings));
  dialog.exec();
}

}  // namespace azelo
