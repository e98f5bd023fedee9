#include "graphs/sun_path.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace azelo {
namespace {

// The window's default observer: 32 deg 19 min N, 106 deg 47 min W, zone -7.
constexpr Observer kDefaultObserver{-106.78, 32.32, -7};

// The default observer on 21 June 1995 against Debian's python3-ephem 4.1.4
// (pressure 0, horizon 0, use_center=True): rise 05:05:06 at 61.925 deg, set
// 19:12:33 at 298.076 deg; at 9:00 az 89.758 el 47.683, at 12:00 az 167.078 el
// 80.906, at 15:00 az 267.806 el 51.414.
TEST(SunPathDay, AnOrdinaryDayRunsFromSunriseToSunsetWithItsHours) {
  const SunPathDay day = ComputeSunPathDay(kDefaultObserver, CalendarDay{6, 21});
  ASSERT_EQ(day.kind, SunPathKind::Crosses);
  ASSERT_TRUE(day.sunrise && day.sunset);
  EXPECT_NEAR(day.sunrise->localHours, 5 + 5.1 / 60, 1.0 / 60);
  EXPECT_NEAR(day.sunrise->azimuthDeg, 61.925, 0.1);
  EXPECT_NEAR(day.sunset->localHours, 19 + 12.6 / 60, 1.0 / 60);
  EXPECT_NEAR(day.sunset->azimuthDeg, 298.076, 0.1);
  EXPECT_EQ(day.sunrise->elevationDeg, 0);

  // From the sunrise to the sunset, in order, at most one step apart, above the horizon.
  ASSERT_GT(day.track.size(), 200u);
  EXPECT_EQ(day.track.front().localHours, day.sunrise->localHours);
  EXPECT_EQ(day.track.back().localHours, day.sunset->localHours);
  for (std::size_t k = 1; k < day.track.size(); ++k) {
    const double step = day.track[k].localHours - day.track[k - 1].localHours;
    EXPECT_GT(step, 0);
    EXPECT_LE(step, kSunPathStepMinutes / 60 + 1e-9);
    EXPECT_GE(day.track[k].elevationDeg, -1e-6);
  }

  // Every whole hour from 6 to 19.
  ASSERT_EQ(day.hourMarks.size(), 14u);
  for (std::size_t k = 0; k < day.hourMarks.size(); ++k) {
    EXPECT_EQ(day.hourMarks[k].localHours, 6.0 + k);
  }
  struct Mark {
    double hour, azimuth, elevation;
  };
  for (const Mark m :
       {Mark{9, 89.758, 47.683}, Mark{12, 167.078, 80.906}, Mark{15, 267.806, 51.414}}) {
    SCOPED_TRACE(m.hour);
    const SkyPoint& p = day.hourMarks[static_cast<std::size_t>(m.hour - 6)];
    EXPECT_NEAR(p.azimuthDeg, m.azimuth, 0.1);
    EXPECT_NEAR(p.elevationDeg, m.elevation, 0.05);
  }
}

// South of the equator, east and west zones, and the midnight sun, in 1995 against
// Debian's python3-ephem 4.1.4 (pressure 0, horizon 0, use_center=True; azimuth
// from north through east): the hour marks, and sunrise and sunset with their
// azimuths where the sun crosses the horizon.
TEST(SunPathDay, HourMarksAndHorizonCrossingsInBothHemispheres) {
  struct Mark {
    double hour, azimuth, elevation;
  };
  struct Crossing {
    double rise, riseAzimuth, set, setAzimuth;
  };
  struct Case {
    const char* name;
    Observer observer;
    CalendarDay date;
    std::optional<Crossing> crossing;
    std::vector<Mark> marks;
  };
  const Case kCases[] = {
      {"Sydney",
       {151.21, -33.87, 10},
       {12, 22},
       Crossing{4.759, 118.619, 19.019, 241.38},
       {{7, 101.786, 26.131}, {12, 351.616, 79.465}, {17, 256.635, 23.433}}},
      {"Santiago",
       {-70.67, -33.45, -4},
       {3, 21},
       Crossing{6.8402, 89.829, 18.8162, 270.408},
       {{8, 80.006, 14.434}, {13, 355.477, 56.223}, {18, 277.225, 10.196}}},
      {"Tromso",
       {18.96, 69.65, 1},
       {6, 21},
       std::nullopt,
       {{0, 3.287, 3.118}, {6, 84.707, 23.123}, {12, 184.511, 43.737}, {18, 281.805, 20.683}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const SunPathDay day = ComputeSunPathDay(c.observer, c.date);
    if (c.crossing) {
      ASSERT_TRUE(day.sunrise && day.sunset);
      EXPECT_NEAR(day.sunrise->localHours, c.crossing->rise, 1.0 / 60);
      EXPECT_NEAR(day.sunrise->azimuthDeg, c.crossing->riseAzimuth, 0.1);
      EXPECT_NEAR(day.sunset->localHours, c.crossing->set, 1.0 / 60);
      EXPECT_NEAR(day.sunset->azimuthDeg, c.crossing->setAzimuth, 0.1);
    } else {
      EXPECT_EQ(day.kind, SunPathKind::AboveAllDay);
    }
    for (const Mark& m : c.marks) {
      SCOPED_TRACE(m.hour);
      const auto mark = std::find_if(day.hourMarks.begin(), day.hourMarks.end(),
                                     [&m](const SkyPoint& p) { return p.localHours == m.hour; });
      ASSERT_NE(mark, day.hourMarks.end());
      EXPECT_NEAR(std::remainder(mark->azimuthDeg - m.azimuth, 360), 0, 0.1);
      EXPECT_NEAR(mark->elevationDeg, m.elevation, 0.05);
    }
  }
}

TEST(SunPathDay, PolarDayIsALoopAndPolarNightHasNoTrack) {
  const Observer tromso{18.96, 69.65, 1};
  const SunPathDay summer = ComputeSunPathDay(tromso, CalendarDay{6, 21});
  EXPECT_EQ(summer.kind, SunPathKind::AboveAllDay);
  EXPECT_FALSE(summer.sunrise || summer.sunset);
  ASSERT_GT(summer.track.size(), 300u);
  // Around the whole sky in 24 hours: it ends where it began, low in the north.
  EXPECT_NEAR(summer.track.back().localHours - summer.track.front().localHours, 24, 0.01);
  EXPECT_NEAR(summer.track.front().elevationDeg, summer.track.back().elevationDeg, 0.05);
  EXPECT_NEAR(std::remainder(summer.track.front().azimuthDeg, 360), 0, 0.5);
  for (const SkyPoint& p : summer.track) EXPECT_GT(p.elevationDeg, 0);
  EXPECT_EQ(summer.hourMarks.size(), 24u);

  const SunPathDay winter = ComputeSunPathDay(tromso, CalendarDay{12, 21});
  EXPECT_EQ(winter.kind, SunPathKind::BelowAllDay);
  EXPECT_TRUE(winter.track.empty());
  EXPECT_TRUE(winter.hourMarks.empty());

  // The first day after the midnight sun: up at the solar day's start, one sunset.
  const SunPathDay lastLoop = ComputeSunPathDay(Observer{13.491, 74.3946, 1}, {8, 10, 1904});
  EXPECT_EQ(lastLoop.kind, SunPathKind::Crosses);
  EXPECT_FALSE(lastLoop.sunrise);
  ASSERT_TRUE(lastLoop.sunset);
  EXPECT_NEAR(lastLoop.sunset->localHours, 23 + 43.3 / 60, 1.5 / 60);  // ephem 23:43:16
}

TEST(SunPath, TheDayAgainstTheSolsticesAndTheEquinox) {
  Settings s;  // the default observer, on 1 September
  s.Month = 9;
  s.Day = 1;
  s.AtmosphereName = " MLSum.";
  const SunPath path = ComputeSunPath(s);
  EXPECT_EQ(path.title, "For  1 Sep @    32.32 N,  106.78 W");
  ASSERT_EQ(path.day.kind, SunPathKind::Crosses);
  EXPECT_EQ(path.references[0].label, "June solstice");
  EXPECT_EQ(path.references[1].label, "December solstice");
  EXPECT_EQ(path.references[2].label, "March equinox");
  const auto highest = [](const SunPathDay& day) {
    double top = -90;
    for (const SkyPoint& p : day.track) top = std::max(top, p.elevationDeg);
    return top;
  };
  // Noon heights: 90 - latitude + declination (23.44, -23.44, 0 and 8.2 deg).
  EXPECT_NEAR(highest(path.references[0].day), 90 - 32.32 + 23.44, 0.05);
  EXPECT_NEAR(highest(path.references[1].day), 90 - 32.32 - 23.44, 0.05);
  EXPECT_NEAR(highest(path.references[2].day), 90 - 32.32 + 0.2, 0.3);
  EXPECT_NEAR(highest(path.day), 90 - 32.32 + 8.2, 0.3);
  // The equinox sun rises almost due east.
  ASSERT_TRUE(path.references[2].day.sunrise);
  EXPECT_NEAR(path.references[2].day.sunrise->azimuthDeg, 90, 0.5);
}

}  // namespace
}  // namespace azelo
