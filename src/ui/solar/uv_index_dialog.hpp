#pragma once

#include <memory>
#include <string>

#include "settings/settings.hpp"
#include "settings/uv_report.hpp"
#include "ui/platform/dialog_builder.hpp"
#include "ui/platform/qt_prompter.hpp"

namespace azelo {

// The UV Index dialog: the day's line, the atmosphere and its ozone column, the
// ground and air of the index (Altitude, Surface or albedo, Aerosol: boxes the user
// may change), the peak index and its time, the WHO category, the protection hours,
// the day's dose in J/m^2 and SED and the burn minutes of skin types I-VI, with the
// note that the sky is clear and clouds are not modelled. The summary's boxes are
// read-only. "A&pply" checks the three boxes (the first bad one is named in a
// message and nothing changes), stores them in the settings, saves them to the
// settings file and shows the day again; "&Ok" and Enter do the same and end the
// dialog; Escape ends it and keeps the settings as they were.
class UvIndexDialog : public TemplateDialog {
 public:
  UvIndexDialog(QWidget* owner, Settings& settings, std::string settingsPath,
                const PrompterFactory& prompters);
  void command(int id) override;

 private:
  void show(const UvReport& report);
  bool apply();

  Settings& settings_;
  std::string settingsPath_;
  std::unique_ptr<Prompter> prompter_;
};

// Shows the UV index summary of the settings' observer, date, atmosphere and UV
// conditions modally over owner.
void RunUvIndexDialog(QWidget* owner, Settings& settings, const std::string& settingsPath,
                      const PrompterFactory& prompters);

}  // namespace azelo
