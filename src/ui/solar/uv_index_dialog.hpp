#pragma once

#include "settings/settings.hpp"
#include "settings/uv_report.hpp"
#include "ui/platform/dialog_builder.hpp"

namespace azelo {

// The UV Index dialog with its boxes filled: the day's line, the atmosphere and its
// ozone column, the peak index and its time, the WHO category, the protection hours,
// the day's dose in J/m^2 and SED and the burn minutes of skin types I-VI, with the
// note that the sky is clear and clouds, altitude and snow are not modelled. The
// boxes are read-only; "&Ok", Enter and Escape end it.
class UvIndexDialog : public TemplateDialog {
 public:
  UvIndexDialog(QWidget* owner, const UvReport& report);
};

// Computes the UV index summary of the settings' observer, date and atmosphere and
// shows it modally over owner. Nothing is stored.
void RunUvIndexDialog(QWidget* owner, const Settings& settings);

}  // namespace azelo
