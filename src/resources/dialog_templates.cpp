#include "resources/dialog_templates.hpp"

#include <algorithm>
#include <array>

#include "common/ascii_case.hpp"
#include "common/entry_limits.hpp"
#include "resources/commands.hpp"
#include "resources/control_ids.hpp"

namespace azelo {

namespace {

using namespace control;
using namespace ctl;

constexpr unsigned kBox = kBorder | kTabStop;

constexpr DialogControl Edit(int id, std::string_view text, int x, int y, int width, int height,
                             unsigned flags = kBox, int readLimit = 0) {
  return {ControlKind::Edit, id, text, x, y, width, height, flags, readLimit};
}
constexpr DialogControl Label(int id, std::string_view text, int x, int y, int width, int height,
                              unsigned flags = kNoFlags) {
  return {ControlKind::StaticText, id, text, x, y, width, height, flags};
}
constexpr DialogControl Button(int id, std::string_view text, int x, int y, int width, int height) {
  return {ControlKind::PushButton, id, text, x, y, width, height, kTabStop};
}
constexpr DialogControl DefaultButton(int id, std::string_view text, int x, int y, int width,
                                      int height) {
  return {ControlKind::DefaultPushButton, id, text, x, y, width, height, kTabStop};
}

// Observer position. The opening texts are replaced from the settings when the
// dialog opens. The last value of a box is how many characters its OK reads.
constexpr std::array kWhereControls = {
    Edit(where::kLatitudeDegrees, "32", 50, 6, 13, 12, kBox | kRightAligned,
         static_cast<int>(limits::kDegreesRead)),
    Edit(where::kLatitudeMinutes, "19", 89, 6, 13, 12, kBox | kRightAligned,
         static_cast<int>(limits::kMinutesRead)),
    Edit(where::kLatitudeHemisphere, "N", 130, 6, 11, 12, kBox,
         static_cast<int>(limits::kHemisphereRead)),
    Edit(where::kLongitudeDegrees, "106", 47, 27, 16, 12, kBox | kRightAligned,
         static_cast<int>(limits::kDegreesRead)),
    Edit(where::kLongitudeMinutes, "47", 89, 27, 13, 12, kBox | kRightAligned,
         static_cast<int>(limits::kMinutesRead)),
    Edit(where::kLongitudeHemisphere, "W", 130, 27, 11, 12, kBox,
         static_cast<int>(limits::kHemisphereRead)),
    Edit(where::kTimeZone, "- 7", 102, 49, 18, 12, kBox, static_cast<int>(limits::kTimeZoneRead)),
    DefaultButton(cmd::kOk, "&OK", 48, 76, 28, 16),
    Button(cmd::kCancel, "&Cancel", 110, 75, 32, 16),
    Label(where::kLongitudeLabel, "Longitude:", 4, 29, 36, 8),
    Label(where::kLatitudeLabel, "Latitude:", 5, 8, 35, 8),
    Label(kUnaddressed, "deg.", 69, 30, 16, 8),
    Label(kUnaddressed, "deg.", 69, 8, 16, 8),
    Label(kUnaddressed, "min.", 108, 29, 16, 8),
    Label(kUnaddressed, "min.", 107, 9, 16, 8),
    Label(kUnaddressed, "(E or W ?)", 147, 29, 38, 8),
    Label(kUnaddressed, "(N or S ?)", 148, 9, 38, 8),
    Label(kUnaddressed, "Time Zone:", 49, 52, 40, 8),
};

// Date and hours. OK is an ordinary push button: Enter still sends it. The last
// value of a box is how many characters its OK reads.
constexpr std::array kWhenControls = {
    Edit(when::kMonth, "", 67, 9, 12, 12, kBox, static_cast<int>(limits::kMonthRead)),
    Edit(when::kDay, "", 67, 28, 12, 12, kBox, static_cast<int>(limits::kValueRead)),
    Edit(when::kStartHour, "", 177, 6, 13, 12, kBox, static_cast<int>(limits::kValueRead)),
    Edit(when::kStopHour, "", 177, 22, 12, 12, kBox, static_cast<int>(limits::kValueRead)),
    Edit(when::kIncrement, "", 177, 37, 14, 12, kBox, static_cast<int>(limits::kValueRead)),
    Label(kUnaddressed, "Month (1-12)", 6, 10, 45, 8),
    Label(kUnaddressed, "Day (1-31)", 7, 29, 41, 8),
    Label(when::kStartHourLabel, "Start hour (hh)", 112, 9, 54, 8),
    Label(when::kStopHourLabel, "Stop Hour (hh)", 112, 25, 47, 8),
    Label(when::kIncrementLabel, "Increment (mins)", 109, 42, 56, 8),
    Label(when::kNoteFirstLine, "NOTE: Use Your Local STANDARD times (NOT DAYLIGHT) for start ", 7,
          65, 217, 8),
    Label(when::kNoteSecondLine, "and stop hours for the output position vs time tables.", 32, 81,
          184, 8),
    Button(cmd::kOk, "&OK", 66, 101, 28, 18),
    Button(cmd::kCancel, "&Cancel", 146, 99, 32, 19),
};

constexpr DialogControl CheckBox(int id, std::string_view text, int x, int y, int width,
                                 int height) {
  return {ControlKind::CheckBox, id, text, x, y, width, height, kTabStop};
}

// Date and zone, in the tab order: year, zone, Today, Open at today's date, OK and
// Cancel. The date line shows the date of Time of Day Data in the year.
constexpr std::array kDateZoneControls = {
    Label(kUnaddressed, "&Year (1901-2099, empty = 1995):", 6, 9, 118, 8),
    Edit(datezone::kYear, "", 126, 7, 24, 12, kBox, datezone::kYearRead),
    Label(kUnaddressed, "&Zone (e.g. Europe/Berlin):", 6, 27, 100, 8),
    Edit(datezone::kZone, "", 106, 25, 104, 12, kBox | kAutoHScroll, datezone::kZoneRead),
    Label(kUnaddressed, "Empty zone = the observer's standard time.", 6, 41, 204, 8),
    Button(datezone::kToday, "&Today", 6, 56, 40, 15),
    Label(datezone::kDateLine, "", 52, 60, 158, 8),
    CheckBox(datezone::kOpenAtToday, "&Open at today's date", 6, 78, 120, 12),
    DefaultButton(cmd::kOk, "&OK", 56, 98, 32, 16),
    Button(cmd::kCancel, "&Cancel", 128, 98, 32, 16),
};

// Sunrise and sunset. The order is the tab order: the sunrise azimuth comes last.
constexpr std::array kSunupControls = {
    Edit(sunup::kSunriseTime, "", 40, 7, 22, 11),
    Edit(sunup::kSunsetTime, "", 40, 20, 22, 12),
    Edit(sunup::kSunsetAzimuth, "", 107, 20, 20, 12),
    Label(kUnaddressed, "Sunrise at ", 3, 7, 36, 8),
    Label(kUnaddressed, "@ Azimuth:  ", 64, 7, 38, 8),
    Label(kUnaddressed, "Sunset  at ", 3, 20, 36, 8),
    Label(kUnaddressed, "@ Azimuth:  ", 65, 20, 39, 8),
    Label(kUnaddressed, "deg.", 124, 7, 16, 8),
    Label(kUnaddressed, "deg.", 125, 20, 16, 8),
    DefaultButton(cmd::kOk, "&Ok", 65, 35, 32, 15),
    Edit(sunup::kSunriseAzimuth, "", 106, 7, 16, 12),
};

// Sun times: a row per threshold with its morning and evening crossing, then noon,
// the noon elevation and the day length. The boxes are filled when the dialog opens.
constexpr int kSunTimesLabelX = 6;
constexpr int kSunTimesLabelWidth = 86;
constexpr int kSunTimesMorningX = 94;
constexpr int kSunTimesEveningX = 150;
constexpr int kSunTimesBoxWidth = 52;
constexpr int kSunTimesBoxHeight = 12;
constexpr int kSunTimesRowStep = 15;
constexpr int kSunTimesFirstRow = 30;

constexpr int SunTimesRow(int row) { return kSunTimesFirstRow + row * kSunTimesRowStep; }
constexpr DialogControl SunTimesLabel(std::string_view text, int row) {
  return Label(kUnaddressed, text, kSunTimesLabelX, SunTimesRow(row) + 2, kSunTimesLabelWidth, 8);
}
// Framed but not reached with Tab: the boxes only show, so the focus starts on "&Ok".
constexpr DialogControl SunTimesBox(int id, int x, int row, int width = kSunTimesBoxWidth) {
  return Edit(id, "", x, SunTimesRow(row), width, kSunTimesBoxHeight, kBorder);
}
// The Sun Times dialog's own boxes are wider: golden and blue hour hold intervals.
constexpr int kSunTimesWideBox = 66;
constexpr int kSunTimesWideEveningX = kSunTimesMorningX + kSunTimesWideBox + 4;
constexpr int kSunTimesWidth = kSunTimesWideEveningX + kSunTimesWideBox + 6;
constexpr DialogControl SunTimesWideBox(int id, int x, int row) {
  return SunTimesBox(id, x, row, kSunTimesWideBox);
}
constexpr int kSunTimesNextRow = 9;
constexpr int kSunTimesOkRow = SunTimesRow(kSunTimesNextRow) + 38;

constexpr std::array kSunTimesControls = {
    Label(suntimes::kDateLine, "", kSunTimesLabelX, 6, kSunTimesWidth - 12, 8),
    Label(kUnaddressed, "Morning", kSunTimesMorningX, 19, kSunTimesWideBox, 8, kCentered),
    Label(kUnaddressed, "Evening", kSunTimesWideEveningX, 19, kSunTimesWideBox, 8, kCentered),
    SunTimesLabel("Sunrise / sunset:", 0),
    SunTimesWideBox(suntimes::kSunrise, kSunTimesMorningX, 0),
    SunTimesWideBox(suntimes::kSunset, kSunTimesWideEveningX, 0),
    SunTimesLabel("Civil twilight:", 1),
    SunTimesWideBox(suntimes::kCivilDawn, kSunTimesMorningX, 1),
    SunTimesWideBox(suntimes::kCivilDusk, kSunTimesWideEveningX, 1),
    SunTimesLabel("Nautical twilight:", 2),
    SunTimesWideBox(suntimes::kNauticalDawn, kSunTimesMorningX, 2),
    SunTimesWideBox(suntimes::kNauticalDusk, kSunTimesWideEveningX, 2),
    SunTimesLabel("Astronomical twilight:", 3),
    SunTimesWideBox(suntimes::kAstronomicalDawn, kSunTimesMorningX, 3),
    SunTimesWideBox(suntimes::kAstronomicalDusk, kSunTimesWideEveningX, 3),
    SunTimesLabel("Golden hour:", 4),
    SunTimesWideBox(suntimes::kGoldenMorning, kSunTimesMorningX, 4),
    SunTimesWideBox(suntimes::kGoldenEvening, kSunTimesWideEveningX, 4),
    SunTimesLabel("Blue hour:", 5),
    SunTimesWideBox(suntimes::kBlueMorning, kSunTimesMorningX, 5),
    SunTimesWideBox(suntimes::kBlueEvening, kSunTimesWideEveningX, 5),
    SunTimesLabel("Solar noon:", 6),
    SunTimesWideBox(suntimes::kSolarNoon, kSunTimesMorningX, 6),
    SunTimesLabel("Noon elevation:", 7),
    SunTimesWideBox(suntimes::kNoonElevation, kSunTimesMorningX, 7),
    Label(kUnaddressed, "deg.", kSunTimesMorningX + kSunTimesWideBox + 3, SunTimesRow(7) + 2, 16,
          8),
    SunTimesLabel("Day length:", 8),
    SunTimesWideBox(suntimes::kDayLength, kSunTimesMorningX, 8),
    Label(suntimes::kNextLine, "", kSunTimesLabelX, SunTimesRow(kSunTimesNextRow) + 2,
          kSunTimesWidth - 12, 34),
    DefaultButton(cmd::kOk, "&Ok", (kSunTimesWidth - 32) / 2, kSunTimesOkRow, 32, 15),
};

// The UV index of the day: the ground and air the user may change (two rows of
// boxes and the button that applies them), then the same layout as the Sun Times
// dialog, a label and one or two read-only boxes per row, then the burn minutes of
// the six skin types.
constexpr int kUvRows = 6;
constexpr int kUvInputRow = 28;
constexpr int kUvInputStep = 15;
constexpr int kUvFirstRow = kUvInputRow + 2 * kUvInputStep + 4;
constexpr int UvRow(int row) { return kUvFirstRow + row * kSunTimesRowStep; }
constexpr unsigned kUvInput = kBox | kAutoHScroll;
constexpr DialogControl UvLabel(std::string_view text, int row) {
  return Label(kUnaddressed, text, kSunTimesLabelX, UvRow(row) + 2, kSunTimesLabelWidth, 8);
}
constexpr DialogControl UvBox(int id, int x, int row, int width = kSunTimesBoxWidth) {
  return Edit(id, "", x, UvRow(row), width, kSunTimesBoxHeight, kBorder);
}
constexpr int kUvDoseWidth = 34;
constexpr int kUvBurnX = 40;
constexpr int kUvBurnStep = 28;
constexpr int kUvBurnWidth = 24;
constexpr DialogControl UvBurnLabel(std::string_view type, int k) {
  return Label(kUnaddressed, type, kUvBurnX + k * kUvBurnStep, UvRow(kUvRows) + 2, kUvBurnWidth, 8,
               kCentered);
}
constexpr DialogControl UvBurnBox(int k) {
  return Edit(uvindex::kBurnFirst + k, "", kUvBurnX + k * kUvBurnStep, UvRow(kUvRows) + 12,
              kUvBurnWidth, kSunTimesBoxHeight, kBorder);
}

constexpr std::array kUvIndexControls = {
    Label(uvindex::kDateLine, "", kSunTimesLabelX, 6, 196, 8),
    Label(uvindex::kAtmosphereLine, "", kSunTimesLabelX, 16, 196, 8),
    Label(kUnaddressed, "&Altitude, m:", kSunTimesLabelX, kUvInputRow + 2, 52, 8),
    Edit(uvindex::kAltitude, "", 58, kUvInputRow, 30, kSunTimesBoxHeight, kUvInput, 12),
    Label(kUnaddressed, "Aero&sol (550 nm):", 96, kUvInputRow + 2, 70, 8),
    Edit(uvindex::kAerosol, "", 168, kUvInputRow, 32, kSunTimesBoxHeight, kUvInput, 12),
    Label(kUnaddressed, "S&urface or albedo:", kSunTimesLabelX, kUvInputRow + kUvInputStep + 2, 74,
          8),
    Edit(uvindex::kSurface, "", 82, kUvInputRow + kUvInputStep, 58, kSunTimesBoxHeight, kUvInput,
         16),
    Button(uvindex::kApply, "A&pply", 150, kUvInputRow + kUvInputStep - 1, 50, 14),
    UvLabel("Peak UV index:", 0),
    UvBox(uvindex::kPeakIndex, kSunTimesMorningX, 0),
    UvBox(uvindex::kPeakTime, kSunTimesEveningX, 0),
    UvLabel("WHO category:", 1),
    UvBox(uvindex::kCategory, kSunTimesMorningX, 1),
    UvLabel("Protection (3 or more):", 2),
    UvBox(uvindex::kProtectionFrom, kSunTimesMorningX, 2),
    UvBox(uvindex::kProtectionTo, kSunTimesEveningX, 2),
    UvLabel("Dose of the day:", 3),
    UvBox(uvindex::kDoseJPerM2, kSunTimesMorningX, 3, kUvDoseWidth),
    UvBox(uvindex::kDoseSed, kSunTimesEveningX, 3, kUvDoseWidth),
    Label(kUnaddressed, "J/m2", kSunTimesMorningX + kUvDoseWidth + 2, UvRow(3) + 2, 16, 8),
    Label(kUnaddressed, "SED", kSunTimesEveningX + kUvDoseWidth + 2, UvRow(3) + 2, 16, 8),
    Label(kUnaddressed, "Clear sky; clouds not modelled.", kSunTimesLabelX, UvRow(4) + 2, 196, 8),
    Label(kUnaddressed, "Minutes at the peak to sunburn, skin type:", kSunTimesLabelX, UvRow(5) + 2,
          196, 8),
    UvBurnLabel("I", 0),
    UvBurnLabel("II", 1),
    UvBurnLabel("III", 2),
    UvBurnLabel("IV", 3),
    UvBurnLabel("V", 4),
    UvBurnLabel("VI", 5),
    UvBurnBox(0),
    UvBurnBox(1),
    UvBurnBox(2),
    UvBurnBox(3),
    UvBurnBox(4),
    UvBurnBox(5),
    DefaultButton(cmd::kOk, "&Ok", 89, UvRow(kUvRows) + 32, 32, 15),
};

constexpr std::array kTemplates = {
    DialogTemplate{"WHERE", "Observer Position", 33, 16, 187, 99, kWhereControls},
    DialogTemplate{"WHEN", "Time of Day Data", 9, 20, 238, 133, kWhenControls},
    DialogTemplate{"DATEZONE", "Date and Zone", 20, 20, 216, 122, kDateZoneControls},
    DialogTemplate{"SUNUP", "For current observer position:", 126, 31, 160, 58, kSunupControls},
    DialogTemplate{"SUNTIMES", "Sun Times for current observer position", 60, 20, kSunTimesWidth,
                   kSunTimesOkRow + 21, kSunTimesControls},
    DialogTemplate{"UVINDEX", "UV Index for current observer position", 60, 20, 210,
                   UvRow(kUvRows) + 53, kUvIndexControls},
};

}  // namespace

const DialogTemplate* FindDialogTemplate(std::string_view name) {
  for (std::span<const DialogTemplate> table : {std::span<const DialogTemplate>(kTemplates),
                                                GraphDialogTemplates(), HelpDialogTemplates()}) {
    for (const DialogTemplate& t : table) {
      if (EqualsIgnoringCase(t.name, name)) return &t;
    }
  }
  return nullptr;
}

}  // namespace azelo
