#pragma once

#include <string>

#include "solar/observer.hpp"

// Civil dates of the proleptic Gregorian calendar: day counts, adding days, leap
// years and the ISO 8601 date text. Built on <chrono>'s calendar types.
namespace azelo {

inline constexpr long long kSecondsPerDay = 86400;

// a / b rounded toward minus infinity (b > 0): the day of a time before 1970 is
// the one it falls in.
constexpr long long FloorDiv(long long a, long long b) {
  const long long q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days since 1970-01-01 (negative before it).
long long DaysSinceEpoch(const CalendarDay& date);

// The date of a day count since 1970-01-01.
CalendarDay DateOfDays(long long daysSinceEpoch);

// The date `days` days after (before, when negative) date.
CalendarDay AddDays(const CalendarDay& date, long long days);

bool IsLeapYear(int year);

// "2026-06-21"; years 0..9999.
std::string IsoDate(const CalendarDay& date);

// Appends "2026-06-21".
void AppendIsoDate(std::string& out, const CalendarDay& date);

}  // namespace azelo
