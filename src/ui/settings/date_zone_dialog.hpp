#pragma once

#include <functional>
#include <memory>
#include <string>

#include "settings/date_zone.hpp"
#include "settings/settings.hpp"
#include "ui/platform/dialog_builder.hpp"
#include "ui/platform/qt_prompter.hpp"

namespace azelo {

// The Date and Zone dialog: the year and the named zone of the window's date,
// the Today button and Open at today's date. OK hands the boxes to AcceptDateZone,
// which decides whether it closes and saves the keys to settingsPath; Cancel
// closes it and leaves the settings as they were. now gives the instant the Today
// button takes (seconds since 1970).
class DateZoneDialog : public TemplateDialog {
 public:
  DateZoneDialog(QWidget* owner, Settings& settings, std::string settingsPath,
                 const PrompterFactory& prompters, std::function<long long()> now = {});

  void command(int id) override;

 private:
  DateZoneBoxes boxes() const;
  void showDateLine();

  Settings& settings_;
  std::string settingsPath_;
  std::unique_ptr<Prompter> prompter_;  // owned by this dialog
  std::function<long long()> now_;
  // The month and day OK gives Time of Day Data: the settings' own, or Today's.
  std::int16_t month_, day_;
};

// Runs the dialog modally over owner until it ends.
void RunDateZoneDialog(QWidget* owner, Settings& settings, const std::string& settingsPath,
                       const PrompterFactory& prompters, std::function<long long()> now = {});

}  // namespace azelo
