#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/atmosphere_models.hpp"
#include "solar/time_conversions.hpp"
#include "solar/uv_model.hpp"

namespace azelo {

// Days of each month, indexed 1..12 (index 0 unused). February has 28 days: the
// calculation year 1995, which every date takes unless the user sets a year.
inline constexpr std::array<std::int16_t, 13> DaysInMonth = {0,  31, 28, 31, 30, 31, 30,
                                                             31, 31, 30, 31, 30, 31};

// The years the Date and Zone dialog takes.
inline constexpr int kFirstSettingsYear = 1901;
inline constexpr int kLastSettingsYear = 2099;

// Three-letter month names, indexed 1..12 (index 0 empty).
inline constexpr std::array<std::string_view, 13> MonthNames = {
    "", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Worksheet labels of the atmospheric models, indexed by model 0..5: the label
// column of the atmosphere table.
inline constexpr std::array<std::string_view, kAtmosphereModels.size()> AtmosphereLabels = [] {
  std::array<std::string_view, kAtmosphereModels.size()> labels{};
  for (std::size_t k = 0; k < labels.size(); ++k) labels[k] = kAtmosphereModels[k].label;
  return labels;
}();

// Number of atmospheric models in the data file.
inline constexpr std::int16_t kAtmosphereModelCount = kAtmosphereCount;

// A TimeZone of this value or less means "not set".
inline constexpr double kTimeZoneNotSet = -25.0;

// Everything the user controls, in parts: the observer's position and zone, the
// date and hours, the atmosphere and the graph printing. Most values are kept
// twice: the text form that the dialogs show and the settings file stores, and the
// numeric form the computations use. The two are brought into line only after the
// settings file is read (ApplySettingsText) and when a dialog's OK is accepted.
// A function takes the part it uses; only settings/ changes them.
//
// The member initialisers are the built-in defaults used without a settings file.

// Observer position and time zone.
struct PositionSettings {
  std::string LongitudeDegreesText = "106";
  std::string LongitudeMinutesText = "47";
  std::string LongitudeSecondsText = "00";
  std::string LongitudeHemisphere = "W";  // "E" or "W"
  std::string LatitudeDegreesText = "32";
  std::string LatitudeMinutesText = "19";
  std::string LatitudeSecondsText = "00";
  std::string LatitudeHemisphere = "N";  // "N" or "S"
  std::string TimeZoneText = "-7";

  // Components (magnitudes); not set by the defaults, so they start at 0.
  double LongitudeDegrees = 0;
  double LongitudeMinutes = 0;
  double LongitudeSeconds = 0;
  double LatitudeDegrees = 0;
  double LatitudeMinutes = 0;
  double LatitudeSeconds = 0;

  double Longitude = -106.78;  // decimal degrees, east positive
  double Latitude = 32.32;     // decimal degrees, north positive
  // Hours local standard time is ahead of universal time (local = universal +
  // TimeZone); kTimeZoneNotSet (-25) or less means not set.
  double TimeZone = -7;

  bool operator==(const PositionSettings&) const = default;
};

// Date and window of hours; never stored in the settings file.
struct TimeOfDaySettings {
  std::int16_t Month = 6;
  std::string MonthText = "06";
  std::int16_t Day = 21;
  std::string DayText = "21";
  std::int16_t StartHour = 6;  // local standard time
  std::string StartHourText = "06";
  std::int16_t StopHour = 20;  // local standard time
  std::string StopHourText = "20";
  std::int16_t Increment = 60;  // minutes between table rows
  std::string IncrementText = "60";

  bool operator==(const TimeOfDaySettings&) const = default;
};

// Atmosphere: 1..5, or 0 when no radiance data is loaded.
struct AtmosphereSettings {
  std::int16_t AtmosphereModel = 2;
  std::string AtmosphereText = "2";  // settings-file key atmodel
  std::string AtmosphereName;        // appended to graph titles

  bool operator==(const AtmosphereSettings&) const = default;
};

// The UV index's ground and air, from the UV Index dialog; settings-file keys
// uvalt, uvalb and uvaer (a file without them reads as these defaults).
struct UvSettings {
  double UvAltitude = 0;  // metres above sea level
  std::string UvAltitudeText = "0";
  double UvAlbedo = kGrassAlbedo;  // the ground's UV albedo
  std::string UvAlbedoText = "0.03";
  double UvAerosol = kDefaultAerosolTau;  // aerosol optical depth at 550 nm
  std::string UvAerosolText = "0.1";
  bool operator==(const UvSettings&) const = default;
};

// Graph printing: scale factors and origin offsets (millimetres).
struct GraphPrintSettings {
  double PrintScaleX = 1.0;
  std::string PrintScaleXText = "1.0";
  double PrintScaleY = 1.0;
  std::string PrintScaleYText = "1.0";
  double PrintOffsetX = 0;
  std::string PrintOffsetXText = "0";
  double PrintOffsetY = 0;
  std::string PrintOffsetYText = "0";

  bool operator==(const GraphPrintSettings&) const = default;
};

// The year of the date and the named zone of the civil time (the Date and Zone
// dialog), kept in the settings file under keys of their own. Without them the
// window works in CalculationYear and in the observer's standard time.
struct DateZoneSettings {
  std::int16_t Year = CalculationYear;  // the year of Month and Day
  std::string YearText;                 // as the dialog shows it; empty: no year set
  std::string ZoneName;                 // a zone database name; empty: TimeZone
  bool OpenAtToday = false;             // start-up takes today's date in the place's zone

  bool operator==(const DateZoneSettings&) const = default;
};

struct Settings : PositionSettings,
                  TimeOfDaySettings,
                  AtmosphereSettings,
                  UvSettings,
                  GraphPrintSettings,
                  DateZoneSettings {
  // The last accepted observer-position OK changed a value.
  bool PositionEdited = false;
  // Sunrise and sunset must be recomputed before the sunrise dialog shows them.
  bool SunriseStale = true;

  bool operator==(const Settings&) const = default;
};

// Converts the texts read from the settings file into the numeric fields and
// normalises the texts (whole-number texts of fixed width, upper-case letters).
void ApplySettingsText(Settings& settings);

// The text form of a time zone in hours, as the observer dialog shows it and the
// settings file keeps it: whole hours right-aligned in 3 characters (" -7", "  1",
// "-25"); a zone with a fraction of an hour keeps it, to two decimals without a
// trailing zero ("5.75", "5.5", "-3.5"), so that the text reads back as the zone in
// force and not as the nearest whole hour.
std::string TimeZoneTextOf(double hours);

// Days of a month (1..12) in a year: DaysInMonth, with 29 in February of a leap year.
int DaysInMonthOf(int month, int year);

}  // namespace azelo
