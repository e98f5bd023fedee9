#include "solar/calendar.hpp"

#include <chrono>

namespace azelo {

namespace {

namespace chr = std::chrono;

void AppendDigits(std::string& out, int value, int width) {
  char digits[8];
  for (int i = width - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out.append(digits, static_cast<std::size_t>(width));
}

}  // namespace

long long DaysSinceEpoch(const CalendarDay& date) {
  // sys_days of a day past the month's end counts on into the next month, as the
  // day-number formulas do.
  const chr::year_month_day first =
      chr::year{date.year} / chr::month{static_cast<unsigned>(date.month)} / chr::day{1};
  return chr::sys_days(first).time_since_epoch().count() + (date.day - 1);
}

CalendarDay DateOfDays(long long daysSinceEpoch) {
  const chr::year_month_day ymd{chr::sys_days(chr::days(daysSinceEpoch))};
  return {static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(ymd.year())};
}

CalendarDay AddDays(const CalendarDay& date, long long days) {
  return DateOfDays(DaysSinceEpoch(date) + days);
}

bool IsLeapYear(int year) { return chr::year{year}.is_leap(); }

std::string IsoDate(const CalendarDay& date) {
  std::string text;
  AppendIsoDate(text, date);
  return text;
}

void AppendIsoDate(std::string& out, const CalendarDay& date) {
  AppendDigits(out, date.year, 4);
  out += '-';
  AppendDigits(out, date.month, 2);
  out += '-';
  AppendDigits(out, date.day, 2);
}

}  // namespace azelo
