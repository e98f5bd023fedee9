#include "solar/time_conversions.hpp"

#include <cmath>

namespace azelo {

std::int32_t DayNumber(std::int16_t year, std::int16_t month, std::int16_t day) {
  // March is month 0 of the shifted year, so February's leap day falls last.
  std::int32_t shiftedMonth = month;
  std::int32_t shiftedYear = year;
  if (month > 2) {
    shiftedMonth -= 3;
  } else {
    shiftedMonth += 9;
    shiftedYear -= 1;
  }
  const std::int32_t century = shiftedYear / 100;
  const std::int32_t yearOfCentury = shiftedYear - 100 * century;
  return (146097 * century) / 4 + (1461 * yearOfCentury) / 4 + (153 * shiftedMonth + 2) / 5 + day +
         1721120;
}

J2000Instant ToJ2000Days(double clock, double month, double day, double year) {
  const std::int32_t dayNumber =
      DayNumber(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                static_cast<std::int16_t>(day));
  const double hours = std::floor(clock / 100);
  const double minutes = clock - 100 * hours;
  const double instant = dayNumber + hours / 24 + minutes / 1440;
  const double n = instant - DayNumber(2000, 1, 1) - 0.5;
  const double u = (instant - std::floor(instant)) * 24;
  return {n, u};
}

double J2000DayStart(int year, int month, int day) {
  return static_cast<double>(DayNumber(static_cast<std::int16_t>(year),
                                       static_cast<std::int16_t>(month),
                                       static_cast<std::int16_t>(day)) -
                             DayNumber(2000, 1, 1)) -
         0.5;
}

J2000Instant J2000InstantAfter(double dayStart, double universalHours) {
  const double days = universalHours / 24;
  return {dayStart + days, (days - std::floor(days)) * 24};
}

double ClockFromMinutes(double total) {
  const double hours = std::floor(total / 60);
  const double minutes = total - 60 * hours;
  return 100 * hours + minutes;
}

double Sign(double x) { return x >= 0 ? 1.0 : -1.0; }

}  // namespace azelo
