#include "solar/sunrise_search.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace azelo {
namespace {

// The window's default observer: 32 deg 19 min N, 106 deg 47 min W, zone -7.
constexpr Observer kDefaultObserver{-106.78, 32.32, -7};
constexpr CalendarDay kJune21{6, 21};

TEST(SunriseSearch, FindsReferenceCrossings) {
  struct Case {
    const char* label;
    double latitudeDeg, longitudeDeg, zone;
    std::int16_t month, day;
    double riseClock, riseAzimuthDeg, setClock, setAzimuthDeg;
  };
  const Case kCases[] = {
      {"default observer, March", 32.32, -106.78, -7, 3, 21, 616, 90.06, 1816, 270.55},
      {"default observer, June", 32.32, -106.78, -7, 6, 21, 506, 62.04, 1914, 298.27},
      {"default observer, December", 32.32, -106.78, -7, 12, 21, 710, 118.25, 1704, 242.24},
      // Sunrise before 0:00 universal time: negative probe times borrow an hour.
      {"eastern zone, June", -33.87, 151.21, 10, 6, 21, 706, 61.15, 1650, 298.50},
      {"eastern zone, December", -33.87, 151.21, 10, 12, 21, 446, 118.48, 1902, 241.19},
      {"subarctic, June", 64.13, -21.90, 0, 6, 21, 320, 25.25, 2344, 335.98},
      {"subarctic, December", 64.13, -21.90, 0, 12, 21, 1144, 156.85, 1520, 206.06},
      {"equator, June", -0.18, -78.47, -5, 6, 21, 616, 66.56, 1816, 293.44},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    const Observer observer{c.longitudeDeg, c.latitudeDeg, c.zone};
    const CalendarDay day{c.month, c.day};
    const HorizonCrossing rise = SunriseSearch(observer, day);
    const HorizonCrossing set = SunsetSearch(observer, day);
    EXPECT_FALSE(rise.NoCrossing);
    EXPECT_FALSE(set.NoCrossing);
    EXPECT_EQ(rise.CrossingClock, c.riseClock);
    EXPECT_EQ(set.CrossingClock, c.setClock);
    EXPECT_NEAR(rise.Azimuth, c.riseAzimuthDeg, 0.005);
    EXPECT_NEAR(set.Azimuth, c.setAzimuthDeg, 0.005);
  }
}

TEST(SunriseSearch, ProbesOfTheDefaultObserverInJune) {
  std::vector<double> probes;
  const HorizonCrossing rise = SunriseSearch(kDefaultObserver, kJune21, &probes);
  const std::vector<double> expected = {
      420, 452, 484, 516, 548, 580, 612, 644, 676, 708, 740,  // 32-minute walk
      692,                                                    // back up, step 16
      668, 676, 684, 692, 700, 708, 716, 724, 732,            // step 8
      720,                                                    // step 4
      714, 716, 718, 720, 722, 724, 726,                      // step 2, then found
  };
  EXPECT_EQ(probes, expected);
  EXPECT_EQ(rise.CrossingClock, 506);
  EXPECT_NEAR(rise.Azimuth, 62.04, 0.005);
}

TEST(SunriseSearch, MidnightSunAndPolarNightHaveNoCrossing) {
  struct Case {
    const char* label;
    std::int16_t month;
  };
  const Case kCases[] = {{"midnight sun", 6}, {"polar night", 12}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    const Observer tromso{18.96, 69.65, 1};
    const CalendarDay day{c.month, 21};
    std::vector<double> riseProbes, setProbes;
    EXPECT_TRUE(SunriseSearch(tromso, day, &riseProbes).NoCrossing);
    EXPECT_TRUE(SunsetSearch(tromso, day, &setProbes).NoCrossing);
    // Counted out after 50 probes, from local 0:00 and 12:00.
    ASSERT_EQ(riseProbes.size(), 50u);
    ASSERT_EQ(setProbes.size(), 50u);
    EXPECT_EQ(riseProbes.front(), -60);
    EXPECT_EQ(setProbes.front(), 660);
  }
}

// Days on which a walk starts on the wrong side of the horizon. The reference
// crossings are Debian's python3-ephem 4.1.4 (Observer with pressure 0 and horizon
// 0, next_rising / next_setting with use_center=True), in local standard time.
TEST(SunriseAndSunset, HighLatitudeDaysReportTheGeometricHorizonCrossings) {
  struct Case {
    const char* label;
    Observer observer;
    CalendarDay day;
    bool riseFound;
    double riseClock, riseAzimuthDeg;  // ours
    double riseEphemMinutes;           // ephem, minutes after 0:00
    double setClock, setAzimuthDeg;
    double setEphemMinutes;
  };
  const Case kCases[] = {
      // The sun is below the horizon at local 12:00 and up from 12:09 to 13:24: the
      // sunset walk took its first probe for the sunset ("1200", before "1216").
      // ephem: rise 12:09:13 at 171.33 deg, set 13:23:58 at 188.58 deg.
      {"below at noon",
       {-178.9484, 67.2306, -11},
       {12, 6, 1951},
       true,
       1209,
       171.3,
       12 * 60 + 9.2,
       1325,
       188.8,
       13 * 60 + 24.0},
      // The sun is up at local 0:00 and does not set before 23:43: no sunrise on
      // this day (the sunrise walk gave "0"). ephem: the sun's lowest point, at
      // 00:12, is 0.18 deg up, and it sets at 23:43:16 at 353.27 deg.
      {"up at midnight",
       {13.491, 74.3946, 1},
       {8, 10, 1904},
       false,
       0,
       0,
       0,
       2343,
       353.2,
       23 * 60 + 43.3},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    const SunriseResults r = SunriseAndSunset(c.observer, c.day);
    EXPECT_EQ(r.sunrise.NoCrossing, !c.riseFound);
    EXPECT_EQ(r.sunrise.CrossingClock, c.riseClock);
    EXPECT_NEAR(r.sunrise.Azimuth, c.riseAzimuthDeg, 0.1);
    ASSERT_FALSE(r.sunset.NoCrossing);
    EXPECT_EQ(r.sunset.CrossingClock, c.setClock);
    EXPECT_NEAR(r.sunset.Azimuth, c.setAzimuthDeg, 0.1);
    const auto minutes = [](double clock) {
      return 60 * std::floor(clock / 100) + (clock - 100 * std::floor(clock / 100));
    };
    // Within 1.5 minutes of ephem, as the sun meets the horizon at a grazing angle.
    EXPECT_NEAR(minutes(r.sunset.CrossingClock), c.setEphemMinutes, 1.5);
    if (c.riseFound) {
      EXPECT_NEAR(minutes(r.sunrise.CrossingClock), c.riseEphemMinutes, 1.5);
      EXPECT_LT(r.sunrise.CrossingClock, r.sunset.CrossingClock);
    }
  }
}

// Where both walks start on the side they assume, their answers stand exactly: a
// sample of places from 60 S to 60 N, zones by their meridians, over a year.
TEST(SunriseAndSunset, OrdinaryDaysKeepTheWalksAnswers) {
  for (int latitude = -60; latitude <= 60; latitude += 15) {
    for (int longitude = -165; longitude <= 180; longitude += 55) {
      const Observer observer{longitude + 0.37, latitude + 0.21, std::round(longitude / 15.0)};
      for (int month = 1; month <= 12; ++month) {
        for (const CalendarDay day : {CalendarDay{month, 1}, CalendarDay{month, 17, 2026}}) {
          SCOPED_TRACE(testing::Message() << latitude << " " << longitude << " " << month);
          const SunriseResults r = SunriseAndSunset(observer, day);
          const HorizonCrossing rise = SunriseSearch(observer, day);
          const HorizonCrossing set = SunsetSearch(observer, day);
          EXPECT_EQ(r.sunrise.CrossingClock, rise.CrossingClock);
          EXPECT_EQ(r.sunrise.Azimuth, rise.Azimuth);
          EXPECT_EQ(r.sunrise.NoCrossing, rise.NoCrossing);
          EXPECT_EQ(r.sunset.CrossingClock, set.CrossingClock);
          EXPECT_EQ(r.sunset.Azimuth, set.Azimuth);
          EXPECT_EQ(r.sunset.NoCrossing, set.NoCrossing);
        }
      }
    }
  }
}

// Polar day and night: the walks find nothing, and neither does the fallback.
TEST(SunriseAndSunset, MidnightSunAndPolarNightStayWithoutCrossing) {
  const Observer tromso{18.96, 69.65, 1};
  for (const int month : {6, 12}) {
    const SunriseResults r = SunriseAndSunset(tromso, CalendarDay{month, 21});
    EXPECT_TRUE(r.sunrise.NoCrossing) << month;
    EXPECT_TRUE(r.sunset.NoCrossing) << month;
  }
}

TEST(LocalCrossingClock, BorrowsAnHourForNegativeTimesWithMinutes) {
  struct Case {
    double hours, minutes, zone, expected;
  };
  const Case kCases[] = {
      {12, 6, -7, 506},
      {-5, -8, 10, 452},
      {-5, 0, 10, 500},
      {0, -30, 10, 930},
      {0, -30, 0, -70},  // local 23:30 of the day before
      {17, 44, 2, 1944},
      {24, 10, 0, 2410},
      // Fractional zones shift the minutes too, and the clock keeps minutes 0..59.
      {0, 30, 5.5, 600},
      {0, 50, 5.75, 635},
      {-1, -20, 5.5, 410},
      {0, -30, -3.5, -400},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.hours << " h " << c.minutes << " min, zone " << c.zone);
    EXPECT_EQ(LocalCrossingClock(c.hours, c.minutes, c.zone), c.expected);
  }
}

}  // namespace
}  // namespace azelo
