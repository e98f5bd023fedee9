#pragma once

#include <cmath>
#include <cstdint>

// Clock values, day numbers and the instant of a date and universal clock time as
// days since J2000.0. Pure arithmetic: no state, no checks, no failure.
//
// A clock value holds a time as 100 x hours + minutes (1330 is 13:30), minutes
// 0..59. Universal clock values may leave one day: 2400 and more is the next day
// (2730 is 03:30 of the next day); a negative value combines negative hours with
// non-negative minutes (-370 is -4 h + 30 min, 20:30 of the previous day).
namespace azelo {

// The year of every date: the settings hold only a month and a day.
inline constexpr int CalculationYear = 1995;

// Day number of a Gregorian calendar date.
//
// Given:
//   year, month, day  calendar date (month 1..12)
// Returned:
//   day number, one more than the Julian Day Number of the date
//   (2000 January 1 gives 2451546)
// Notes:
//   Only differences of day numbers are meaningful here. Inputs are not checked;
//   every term stays non-negative for years from 1 on.
// Reference:
//   Tantzen, R. G., Algorithm 199: Conversions between calendar date and Julian
//   day number, Comm. ACM 6 (1963) 444, with additive constant 1721120.
std::int32_t DayNumber(std::int16_t year, std::int16_t month, std::int16_t day);

// An instant as the sun position formulas take it.
struct J2000Instant {
  double n;  // days (with fraction) since 2000 January 1, 12:00 universal time
  double u;  // universal hour of day, [0, 24)
};

// Instant of a universal clock value on a calendar date.
//
// Given:
//   clock             universal clock value, 100 x hours + minutes; may be
//                     negative (previous day) or 2400 and more (next day)
//   month, day, year  calendar date, whole numbers held as reals (truncated)
// Returned:
//   J2000Instant      n: days since J2000.0; u: universal hour of day [0, 24)
// Notes:
//   The day change of a clock value outside one day is carried by n, while u is
//   the hour within the day actually reached (-370 gives u = 20.5).
J2000Instant ToJ2000Days(double clock, double month, double day, double year);

// Days since J2000.0 at 0:00 universal time of a calendar date, as ToJ2000Days
// forms them (DayNumber of the date - DayNumber(2000, 1, 1) - 0.5).
double J2000DayStart(int year, int month, int day);

// The instant a real number of universal hours after 0:00 universal time of a date,
// given that date's J2000DayStart: n and u as ToJ2000Days gives them for the same
// instant, formed without a clock value so that any real time works (negative, or
// beyond one day: the day change is carried by n, u stays in [0, 24)).
J2000Instant J2000InstantAfter(double dayStart, double universalHours);

// Clock value of a minute total.
//
// Given:
//   total  minutes since 0:00 of the date, a whole number, may be negative or
//          beyond one day
// Returned:
//   clock value 100 x Floor(total / 60) + the remaining minutes 0..59
//   (390 gives 630, -210 gives -370)
double ClockFromMinutes(double total);

// Truncating remainder a - Int(a / b) x b, Int toward zero.
//
// Given:
//   a, b  reals, b not zero (not checked)
// Returned:
//   remainder with the sign of a (TruncMod(-5, 360) = -5); callers wanting
//   [0, b) add b to a negative result themselves
inline double TruncMod(double a, double b) { return a - std::trunc(a / b) * b; }

// +1.0 when x >= 0 (zero included), otherwise -1.0.
double Sign(double x);

}  // namespace azelo
