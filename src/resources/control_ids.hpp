#pragma once

// Ids of the dialog controls the program addresses, shared by the dialog templates
// and the dialogs that fill and read them. Each dialog numbers its own controls.
namespace azelo::ctl {

// Observer position ("WHERE").
namespace where {
inline constexpr int kLongitudeDegrees = 102;
inline constexpr int kLongitudeMinutes = 103;
inline constexpr int kLatitudeDegrees = 105;
inline constexpr int kLatitudeMinutes = 106;
inline constexpr int kLongitudeHemisphere = 108;
inline constexpr int kLatitudeHemisphere = 109;
inline constexpr int kLongitudeLabel = 110;
inline constexpr int kLatitudeLabel = 111;
inline constexpr int kTimeZone = 112;
}  // namespace where

// Time of day ("WHEN").
namespace when {
inline constexpr int kMonth = 101;
inline constexpr int kDay = 102;
inline constexpr int kStartHour = 103;
inline constexpr int kStopHour = 104;
inline constexpr int kIncrement = 105;
inline constexpr int kStartHourLabel = 110;
inline constexpr int kStopHourLabel = 111;
inline constexpr int kIncrementLabel = 112;
inline constexpr int kNoteFirstLine = 113;  // which times the hours are
inline constexpr int kNoteSecondLine = 114;
}  // namespace when

// Date and zone ("DATEZONE"): the year, the named zone, the Today button, the
// start at today's date, and the line showing the date these give.
namespace datezone {
inline constexpr int kYear = 661;
inline constexpr int kZone = 662;
inline constexpr int kToday = 663;
inline constexpr int kOpenAtToday = 664;
inline constexpr int kDateLine = 665;
// How many characters the dialog's OK reads from each box.
inline constexpr int kYearRead = 4;
inline constexpr int kZoneRead = 64;
}  // namespace datezone

// Sunrise and sunset ("SUNUP").
namespace sunup {
inline constexpr int kSunriseTime = 611;
inline constexpr int kSunriseAzimuth = 612;
inline constexpr int kSunsetTime = 613;
inline constexpr int kSunsetAzimuth = 614;
}  // namespace sunup

// Sun times ("SUNTIMES"): the day's line, then the boxes.
namespace suntimes {
inline constexpr int kDateLine = 621;
inline constexpr int kSunrise = 622;
inline constexpr int kSunset = 623;
inline constexpr int kCivilDawn = 624;
inline constexpr int kCivilDusk = 625;
inline constexpr int kNauticalDawn = 626;
inline constexpr int kNauticalDusk = 627;
inline constexpr int kAstronomicalDawn = 628;
inline constexpr int kAstronomicalDusk = 629;
inline constexpr int kSolarNoon = 630;
inline constexpr int kNoonElevation = 631;
inline constexpr int kDayLength = 632;
inline constexpr int kGoldenMorning = 633;
inline constexpr int kGoldenEvening = 634;
inline constexpr int kBlueMorning = 635;
inline constexpr int kBlueEvening = 636;
// Where a crossing does not happen: the dates it happens next.
inline constexpr int kNextLine = 637;
}  // namespace suntimes

// The UV Index dialog ("UVINDEX"): the day, the atmosphere, the ground and air, and the
// summary's boxes.
namespace uvindex {
inline constexpr int kDateLine = 641;
inline constexpr int kAtmosphereLine = 642;
inline constexpr int kPeakIndex = 643;
inline constexpr int kPeakTime = 644;
inline constexpr int kCategory = 645;
inline constexpr int kProtectionFrom = 646;
inline constexpr int kProtectionTo = 647;
inline constexpr int kDoseJPerM2 = 648;
inline constexpr int kDoseSed = 649;
inline constexpr int kBurnFirst = 650;  // skin type I; II..VI follow
// The ground and air of the index, which the user may change, and the button that
// computes the day again with them.
inline constexpr int kAltitude = 660;
inline constexpr int kSurface = 661;
inline constexpr int kAerosol = 662;
inline constexpr int kApply = 663;
}  // namespace uvindex

// Print scale and print origin ("PSCALE", "PRTPOS"): the x and y values.
namespace print_values {
inline constexpr int kX = 101;
inline constexpr int kY = 102;
}  // namespace print_values

}  // namespace azelo::ctl
