#include "solar/time_conversions.hpp"

#include <gtest/gtest.h>

namespace azelo {
namespace {

TEST(DayNumber, MatchesKnownDates) {
  struct Case {
    std::int16_t year, month, day;
    std::int32_t expected;
  };
  const Case kCases[] = {
      {2000, 1, 1, 2451546},
      {1995, 6, 21, 2449891},
      {1995, 1, 1, 2449720},
      {1995, 12, 31, 2450084},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_EQ(DayNumber(c.year, c.month, c.day), c.expected);
  }
}

TEST(DayNumber, MonthBoundariesAreOneDayApart) {
  EXPECT_EQ(DayNumber(1995, 3, 1) - DayNumber(1995, 2, 28), 1);
  EXPECT_EQ(DayNumber(1995, 1, 1) - DayNumber(1994, 12, 31), 1);
  EXPECT_EQ(DayNumber(2000, 3, 1) - DayNumber(2000, 2, 28), 2);  // leap day
}

TEST(ToJ2000Days, SplitsClockValuesIntoDayCountAndHour) {
  struct Case {
    double clock;
    double month, day;
    double n, u;
  };
  const Case kCases[] = {
      {1200, 6, 21, -1655.0, 12.0},
      {0, 6, 21, -1655.5, 0.0},
      {1330, 6, 21, -1654.9375, 13.5},
      {2730, 6, 21, -1654.3541667, 3.5},         // 03:30 of the next day
      {-370, 6, 21, -1655.6458333, 20.5},        // 20:30 of the previous day
      {-990, 6, 21, -1655.9097222, 14.1666667},  // 14:10 of the previous day
      {2430, 3, 21, -1746.4791667, 0.5},         // 00:30 of March 22
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "clock " << c.clock);
    const J2000Instant instant = ToJ2000Days(c.clock, c.month, c.day, CalculationYear);
    EXPECT_NEAR(instant.n, c.n, 1e-7);
    EXPECT_NEAR(instant.u, c.u, 1e-7);
  }
}

// The hours form of the same instants: the day start and any real hours after it
// give the n and u of the clock values above.
TEST(J2000InstantAfter, AgreesWithTheClockForm) {
  struct Case {
    double clock, hours;
    int month, day;
  };
  const Case kCases[] = {
      {1200, 12, 6, 21},   {0, 0, 6, 21},       {1330, 13.5, 6, 21},
      {2730, 27.5, 6, 21}, {-370, -3.5, 6, 21}, {-990, -9 - 50.0 / 60, 6, 21},
      {2430, 24.5, 3, 21},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "clock " << c.clock);
    const J2000Instant byClock = ToJ2000Days(c.clock, c.month, c.day, CalculationYear);
    const J2000Instant byHours =
        J2000InstantAfter(J2000DayStart(CalculationYear, c.month, c.day), c.hours);
    EXPECT_NEAR(byHours.n, byClock.n, 1e-7);  // the clock form rounds at day numbers of 2.4e6
    EXPECT_NEAR(byHours.u, byClock.u, 1e-7);
  }
  EXPECT_EQ(J2000DayStart(2000, 1, 1), -0.5);
}

TEST(ClockFromMinutes, KeepsMinutesWithinAnHour) {
  struct Case {
    double total, clock;
  };
  const Case kCases[] = {
      {0, 0},       {390, 630},   {1590, 2630},
      {1440, 2400}, {-32, -72},  // 23:28 of the previous day
      {-210, -370}, {-590, -990}, {-60, -100},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "total " << c.total);
    EXPECT_EQ(ClockFromMinutes(c.total), c.clock);
  }
}

TEST(TruncMod, KeepsTheSignOfTheDividend) {
  struct Case {
    double a, b, expected;
  };
  const Case kCases[] = {
      {2730, 2400, 330}, {-5, 360, -5}, {725.5, 360, 5.5}, {-725.5, 360, -5.5}, {360, 360, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.a << " mod " << c.b);
    EXPECT_DOUBLE_EQ(TruncMod(c.a, c.b), c.expected);
  }
}

TEST(Sign, CountsZeroAsPositive) {
  EXPECT_EQ(Sign(0), 1.0);
  EXPECT_EQ(Sign(-0.001), -1.0);
  EXPECT_EQ(Sign(42), 1.0);
}

}  // namespace
}  // namespace azelo
