#pragma once

#include <array>
#include <string_view>

#include "solar/observer.hpp"
#include "solar/sun_model.hpp"
#include "solar/uv_model.hpp"

// The clear-sky UV index over one day for one observer: its peak and when, the hours
// when protection is needed, the WHO category of the peak, the day's erythemal dose
// and the minutes of exposure at the peak that give each skin type its minimal
// erythemal dose. The index comes from the radiative-transfer model (uv_model.hpp)
// for the sun of SunCosineAt, at every whole minute of local standard time from 0:00
// to 24:00 of the date, times the Earth-Sun factor of the date.
namespace azelo {

// The index from which WHO advises protection.
inline constexpr double kProtectionIndex = 3;

// The WHO exposure categories of the UV index (WHO, "Global Solar UV Index: A
// Practical Guide", 2002).
enum class UvCategory { Low, Moderate, High, VeryHigh, Extreme };

// The category of an index: rounded to the nearest whole index first (halves up),
// then Low below 3, Moderate 3-5, High 6-7, Very high 8-10, Extreme 11 and over.
UvCategory CategoryOfUvIndex(double index);

// "Low", "Moderate", "High", "Very high", "Extreme".
std::string_view UvCategoryName(UvCategory category);

// The minimal erythemal doses (erythemally weighted J/m^2) of the Fitzpatrick skin
// types I-VI: 200, 250, 300, 450, 600 and 1000, as tabulated by B. L. Diffey,
// "Solar ultraviolet radiation effects on biological systems", Physics in Medicine
// and Biology 36 (1991) 299-328, for the types of T. B. Fitzpatrick, Archives of
// Dermatology 124 (1988) 869-871.
inline constexpr std::array<double, 6> kSkinTypeMedJPerM2 = {200, 250, 300, 450, 600, 1000};

// One standard erythemal dose (SED), J/m^2 (CIE S 007/E-1998).
inline constexpr double kStandardErythemalDoseJPerM2 = 100;

// The minutes of a day: the day's index is taken at each of them, and a burn time
// longer than this isn't reached in the day.
inline constexpr int kMinutesPerDay = 24 * 60;

// The cosine of the sun's zenith angle (the sine of its geometric elevation) at a
// local standard time 0..24 hours after 0:00 of the date: ComputeSolarPosition's
// sun, with its right ascension and declination interpolated between whole hours
// (within 1e-6 of the sine of SunElevationAt).
double SunCosineAt(const Observer& observer, const CalendarDay& date, double localHours);

// SunCosineAt at every whole minute 0:00..24:00, as the day's summary takes them: the
// same values (within 1e-12), the hour angle's cosine carried by a rotation from
// minute to minute, so that a day costs two sines and cosines an hour.
std::array<double, kMinutesPerDay + 1> SunCosinesOfDay(const Observer& observer,
                                                       const CalendarDay& date);

// The day's UV index summary.
struct UvDay {
  double ozoneDu = 0;         // the ozone column used
  UvAtmosphere atmosphere;    // everything the index was computed for
  double earthSunFactor = 1;  // (1 AU / r)^2 of the date (EarthSunFactorOfDate)
  double peakIndex = 0;       // the largest index of the day's minutes
  double peakLocalHours = 0;  // its minute, hours after 0:00 local standard time
  bool sunUp = false;         // the index is above 0 at some minute of the day
  // The first and the last minute with an index of kProtectionIndex or more, when
  // there is one (protectionNeeded).
  bool protectionNeeded = false;
  double protectionFromHours = 0;
  double protectionToHours = 0;
  UvCategory category = UvCategory::Low;  // of the peak
  double doseJPerM2 = 0;                  // erythemal dose of the day, J/m^2
  double doseSed = 0;                     // the same in SED
  // Minutes at the peak's index until the minimal erythemal dose of skin type
  // I..VI; meaningful only when sunUp.
  std::array<double, 6> burnMinutes{};
  // The sun protection factor the day was computed with (0: none), and the minutes
  // until the minimal erythemal dose under it: burnMinutes times the factor, as the
  // factor is defined (the ratio of the doses that redden protected and unprotected
  // skin, ISO 24444, for the sunscreen applied at 2 mg/cm^2).
  double spf = 0;
  std::array<double, 6> burnMinutesWithSpf{};
};

// The sun protection factors a user may give.
inline constexpr double kMinSpf = 1;
inline constexpr double kMaxSpf = 100;

// The UV index summary of one observer's date.
//
// Given:
//   observer  longitude and latitude (degrees), zone (hours)
//   date      calendar date
//   atmosphere  total ozone column (OzoneColumnDu), altitude, albedo, aerosol
//   spf       a sun protection factor for burnMinutesWithSpf, or 0 for none
// Returned:
//   UvDay     from the index at the 1441 whole minutes 0:00..24:00 of local standard
//             time: the peak at the first minute of the largest index, the
//             protection hours, and the dose by the trapezoidal rule over the minutes
//             (index x kUvIndexIrradiance W/m^2 x 60 s per minute)
UvDay ComputeUvDay(const Observer& observer, const CalendarDay& date,
                   const UvAtmosphere& atmosphere, double spf = 0);

// The same summary from the cosines of the sun's zenith angle at the day's whole
// minutes 0:00..24:00 of local standard time (SunCosinesOfDay, SpaSunCosinesOfDay).
UvDay ComputeUvDayFromCosines(const std::array<double, kMinutesPerDay + 1>& cosines,
                              const CalendarDay& date, const UvAtmosphere& atmosphere,
                              double spf = 0);

// The cosines of the reference algorithm's apparent (topocentric, refracted) zenith
// angle at every whole minute 0:00..24:00 of local standard time, from the
// geocentric sun interpolated over the day (SpaSunInterpolator).
std::array<double, kMinutesPerDay + 1> SpaSunCosinesOfDay(const Observer& observer,
                                                          const CalendarDay& date,
                                                          const SunModel& model);

}  // namespace azelo
