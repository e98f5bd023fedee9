#include "solar/sun_times.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "solar/solar_position.hpp"
#include "solar/sun_times_text.hpp"
#include "solar/time_conversions.hpp"

namespace azelo {
namespace {

// Latitude first, as places are usually written.
Observer Place(double latitudeDeg, double longitudeDeg, double zoneHours) {
  return {longitudeDeg, latitudeDeg, zoneHours};
}

CalendarDay Date(int year, int month, int day) { return {month, day, year}; }

enum class Event {
  SolarNoon,
  Sunrise,
  Sunset,
  CivilDawn,
  CivilDusk,
};

SunEvent Pick(const SunTimes& t, Event e) {
  switch (e) {
    case Event::SolarNoon:
      return {SunEventState::Occurs, t.solarNoonHours};
    case Event::Sunrise:
      return t.sun.dawn;
    case Event::Sunset:
      return t.sun.dusk;
    case Event::CivilDawn:
      return t.civil.dawn;
    case Event::CivilDusk:
      return t.civil.dusk;
  }
  return {};
}

// Published times, to the minute, that the computed ones must meet within one
// minute (the published value itself is rounded, so the true time lies within
// half a minute of it).
//
// Sources:
// [USNO] U.S. Naval Observatory, Astronomical Applications Department, "Complete
//   Sun and Moon Data for One Day", Atlanta, Georgia (33.8 N, 84.4 W), Sunday
//   6 September 2009, Eastern Daylight Time (UT - 4 h); as quoted in the PyEphem
//   documentation, "Rising and setting" (rhodesmill.org/pyephem/rise-set.html).
// [AA] L. Strous, Astronomy Answers, "The Position of the Sun: Tables", Table 1
//   "Time of Sunrise for Days and Latitudes", year 2002, row 01-01, for the
//   Greenwich meridian in universal time (aa.quae.nl/en/antwoorden/
//   zonpositie-tabel.html).
TEST(SunTimes, AgreesWithPublishedAlmanacTimesWithinOneMinute) {
  struct Case {
    const char* label;
    Observer observer;
    CalendarDay date;
    Event event;
    int hours, minutes;
  };
  const Observer atlanta = Place(33.8, -84.4, -4);
  const CalendarDay atlantaDay = Date(2009, 9, 6);
  const CalendarDay newYear2002 = Date(2002, 1, 1);
  const Case kCases[] = {
      {"USNO Atlanta begin civil twilight", atlanta, atlantaDay, Event::CivilDawn, 6, 50},
      {"USNO Atlanta sunrise", atlanta, atlantaDay, Event::Sunrise, 7, 15},
      {"USNO Atlanta sun transit", atlanta, atlantaDay, Event::SolarNoon, 13, 36},
      {"USNO Atlanta sunset", atlanta, atlantaDay, Event::Sunset, 19, 56},
      {"USNO Atlanta end civil twilight", atlanta, atlantaDay, Event::CivilDusk, 20, 21},
      {"AA 64 S sunrise", Place(-64, 0, 0), newYear2002, Event::Sunrise, 1, 43},
      {"AA 40 S sunrise", Place(-40, 0, 0), newYear2002, Event::Sunrise, 4, 35},
      {"AA equator sunrise", Place(0, 0, 0), newYear2002, Event::Sunrise, 6, 0},
      {"AA 40 N sunrise", Place(40, 0, 0), newYear2002, Event::Sunrise, 7, 22},
      {"AA 50 N sunrise", Place(50, 0, 0), newYear2002, Event::Sunrise, 7, 59},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    const SunEvent event = Pick(ComputeSunTimes(c.observer, c.date), c.event);
    ASSERT_TRUE(event.occurs());
    EXPECT_NEAR(event.localHours * 60, c.hours * 60 + c.minutes, 1.0);
  }
}

// [AA] above lists no sunrise (0:00) from 66 S to 88 S on 1 January: the sun stays
// up. Tromso (69.65 N, 18.96 E, zone +1) has the midnight sun from about 20 May to
// 22 July and the polar night from about 27 November to 15 January (Norway Today,
// "Sun returns in Tromso", 2019; way-up-north.com, "Tromso - waiting for the sun",
// 2023).
TEST(SunTimes, TellsPolarDayFromPolarNight) {
  struct Case {
    const char* label;
    Observer observer;
    CalendarDay date;
    SunEventState expected;
    double dayLengthHours;
  };
  const Observer tromso = Place(69.65, 18.96, 1);
  const Case kCases[] = {
      {"70 S, southern summer", Place(-70, 0, 0), Date(2002, 1, 1), SunEventState::AboveAllDay, 24},
      {"Tromso, midsummer", tromso, Date(1995, 6, 21), SunEventState::AboveAllDay, 24},
      {"Tromso, midwinter", tromso, Date(1995, 12, 21), SunEventState::BelowAllDay, 0},
      {"north pole, June", Place(90, 0, 0), Date(1995, 6, 21), SunEventState::AboveAllDay, 24},
      {"south pole, June", Place(-90, 0, 0), Date(1995, 6, 21), SunEventState::BelowAllDay, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    const SunTimes t = ComputeSunTimes(c.observer, c.date);
    EXPECT_EQ(t.sun.dawn.state, c.expected);
    EXPECT_EQ(t.sun.dusk.state, c.expected);
    EXPECT_EQ(t.dayLengthHours, c.dayLengthHours);
    if (c.expected == SunEventState::AboveAllDay) {
      EXPECT_GT(t.noonElevationDeg, 0);
    } else {
      EXPECT_LT(t.noonElevationDeg, kStandardRiseElevationDeg);
    }
  }
}

TEST(SunTimes, TwilightsOfAPolarNightStillHappen) {
  // Tromso at midwinter: the sun stays below the horizon, but it climbs above -6
  // deg around noon, so each twilight begins and ends.
  const SunTimes t = ComputeSunTimes(Place(69.65, 18.96, 1), Date(1995, 12, 21));
  ASSERT_EQ(t.sun.dawn.state, SunEventState::BelowAllDay);
  for (const DawnDusk* d : {&t.civil, &t.nautical, &t.astronomical}) {
    ASSERT_TRUE(d->dawn.occurs());
    ASSERT_TRUE(d->dusk.occurs());
    EXPECT_LT(d->dawn.localHours, t.solarNoonHours);
    EXPECT_GT(d->dusk.localHours, t.solarNoonHours);
  }
  EXPECT_LT(t.astronomical.dawn.localHours, t.nautical.dawn.localHours);
  EXPECT_LT(t.nautical.dawn.localHours, t.civil.dawn.localHours);
}

TEST(SunTimes, EachCrossingLiesOnItsThreshold) {
  struct Case {
    const char* label;
    Observer observer;
    CalendarDay date;
  };
  const Case kCases[] = {
      {"default observer, June", Place(32.32, -106.78, -7), Date(1995, 6, 21)},
      {"default observer, December", Place(32.32, -106.78, -7), Date(1995, 12, 21)},
      {"Sydney, June", Place(-33.87, 151.21, 10), Date(1995, 6, 21)},
      {"Quito, March", Place(-0.18, -78.47, -5), Date(1995, 3, 21)},
      {"Reykjavik, December", Place(64.13, -21.90, 0), Date(1995, 12, 21)},
  };
  // One root-finder tolerance in time is at most 15 deg/h of elevation change.
  const double toleranceDeg = 15 * kSunTimeToleranceHours;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    const SunTimes t = ComputeSunTimes(c.observer, c.date);
    const std::pair<const DawnDusk*, double> kThresholds[] = {
        {&t.sun, kStandardRiseElevationDeg},
        {&t.civil, kCivilTwilightElevationDeg},
        {&t.nautical, kNauticalTwilightElevationDeg},
        {&t.astronomical, kAstronomicalTwilightElevationDeg},
    };
    double previousDawn = -48;
    double previousDusk = 48;
    for (const auto& [crossings, thresholdDeg] : kThresholds) {
      SCOPED_TRACE(thresholdDeg);
      ASSERT_TRUE(crossings->dawn.occurs());
      ASSERT_TRUE(crossings->dusk.occurs());
      EXPECT_NEAR(SunElevationAt(c.observer, c.date, crossings->dawn.localHours), thresholdDeg,
                  toleranceDeg);
      EXPECT_NEAR(SunElevationAt(c.observer, c.date, crossings->dusk.localHours), thresholdDeg,
                  toleranceDeg);
      // Deeper thresholds come earlier in the morning and later in the evening.
      EXPECT_GT(crossings->dawn.localHours, -48);
      EXPECT_LT(crossings->dawn.localHours, t.solarNoonHours);
      EXPECT_GT(crossings->dusk.localHours, t.solarNoonHours);
      if (previousDawn != -48) {
        EXPECT_LT(crossings->dawn.localHours, previousDawn);
        EXPECT_GT(crossings->dusk.localHours, previousDusk);
      }
      previousDawn = crossings->dawn.localHours;
      previousDusk = crossings->dusk.localHours;
    }
    EXPECT_DOUBLE_EQ(t.dayLengthHours, t.sun.dusk.localHours - t.sun.dawn.localHours);
  }
}

TEST(SunTimes, SolarNoonIsTheSunsTransit) {
  struct Case {
    const char* label;
    Observer observer;
    CalendarDay date;
    double azimuthDeg;  // due South north of the sun's declination, due North south of it
  };
  const Case kCases[] = {
      {"default observer", Place(32.32, -106.78, -7), Date(1995, 6, 21), 180},
      {"Sydney", Place(-33.87, 151.21, 10), Date(1995, 6, 21), 360},
      {"zone far from the longitude", Place(52, 20, -3), Date(1995, 2, 10), 180},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    const SunTimes t = ComputeSunTimes(c.observer, c.date);
    EXPECT_GE(t.solarNoonHours, 0);
    EXPECT_LT(t.solarNoonHours, 24);
    const double utHours = t.solarNoonHours - c.observer.zoneHours;
    const double days = std::floor(utHours / 24);
    // The same instant as the core forms it, through the clock-value route.
    const double minutesOfDay = (utHours - 24 * days) * 60;
    const double clock = 100 * std::floor(minutesOfDay / 60) + std::fmod(minutesOfDay, 60);
    const J2000Instant at = ToJ2000Days(clock, c.date.month, c.date.day + days, c.date.year);
    const SolarPosition p =
        ComputeSolarPosition(at.n, at.u, c.observer.longitudeDeg, c.observer.latitudeDeg);
    // 0.01 deg of azimuth at these elevations is well under a second of time.
    const double azimuthErrorDeg = std::remainder(p.Azimuth - c.azimuthDeg, 360.0);
    EXPECT_NEAR(azimuthErrorDeg, 0, 0.05);
    EXPECT_NEAR(p.Elevation, t.noonElevationDeg, 1e-6);
  }
}

TEST(SunTimes, EveningEventsPastMidnightKeepCounting) {
  // Reykjavik at midsummer (no daylight saving): the sun sets just after local
  // midnight and the night never gets darker than civil twilight.
  const SunTimes t = ComputeSunTimes(Place(64.13, -21.90, 0), Date(1995, 6, 21));
  ASSERT_TRUE(t.sun.dusk.occurs());
  EXPECT_GT(t.sun.dusk.localHours, 24);
  EXPECT_LT(t.sun.dusk.localHours, 24.5);
  EXPECT_EQ(t.civil.dawn.state, SunEventState::AboveAllDay);
  EXPECT_EQ(t.civil.dusk.state, SunEventState::AboveAllDay);
  EXPECT_GT(t.dayLengthHours, 21);
  EXPECT_LT(t.dayLengthHours, 21.5);
}

TEST(SunTimes, DayWithOnlyOneCrossingCountsToTheEndOfTheSolarDay) {
  // A few kilometres from the pole, near the equinox, the sun spirals up through
  // the horizon: it rises once and does not set before its next lowest point.
  const SunTimes t = ComputeSunTimes(Place(89.9, 0, 0), Date(1995, 3, 19));
  ASSERT_TRUE(t.sun.dawn.occurs());
  EXPECT_EQ(t.sun.dusk.state, SunEventState::AboveAllDay);
  EXPECT_GT(t.dayLengthHours, 0);
  EXPECT_LT(t.dayLengthHours, 24);
}

TEST(SunTimesText, ClockTextsRoundToTheMinute) {
  struct Case {
    double hours;
    const char* text;
  };
  const Case kCases[] = {
      {7.25, "07:15"},
      {13.5 + 29.4 / 3600, "13:30"},
      {13.5 + 30.0 / 3600, "13:31"},
      {23.9999, "24:00"},
      {24.05621, "24:03"},
      {0, "00:00"},
      {-0.5, "-00:30"},
      {-6.03766, "-06:02"},
      {9.0 + 59.6 / 60, "10:00"},
      {99.99, "99:59"},
      {100.0, "100:00"},
      {-100.5, "-100:30"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.hours);
    EXPECT_EQ(SunClockText(c.hours), c.text);
  }
  EXPECT_EQ(DurationText(24), "24:00");
  EXPECT_EQ(DurationText(0), "00:00");
  EXPECT_EQ(DurationText(12 + 41.4 / 60), "12:41");
}

TEST(SunTimesText, NamesTheWayAMissingCrossingGoes) {
  const SunTimes t = ComputeSunTimes(Place(69.65, 18.96, 1), Date(1995, 12, 21));
  const SunTimesTexts dialog = FormatSunTimes(t, kLongNoCrossingWords);
  EXPECT_EQ(dialog.sunrise, "down all day");
  EXPECT_EQ(dialog.sunset, "down all day");
  EXPECT_EQ(dialog.dayLength, "00:00");
  EXPECT_EQ(dialog.noonElevation, "-3.1");
  const SunTimesTexts summer = FormatSunTimes(
      ComputeSunTimes(Place(69.65, 18.96, 1), Date(1995, 6, 21)), kShortNoCrossingWords);
  EXPECT_EQ(summer.sunrise, "up");
  EXPECT_EQ(summer.astronomicalDusk, "up");
  EXPECT_EQ(summer.dayLength, "24:00");
}

TEST(SunTimesText, FormatsTheWholeDay) {
  const SunTimesTexts x = FormatSunTimes(ComputeSunTimes(Place(33.8, -84.4, -4), Date(2009, 9, 6)),
                                         kShortNoCrossingWords);
  EXPECT_EQ(x.solarNoon, "13:36");
  EXPECT_EQ(x.civilDawn, "06:50");
  EXPECT_EQ(x.sunrise, "07:15");
  EXPECT_EQ(x.sunset, "19:56");
  EXPECT_EQ(x.civilDusk, "20:21");
  EXPECT_EQ(x.dayLength, "12:41");
}

}  // namespace
}  // namespace azelo
