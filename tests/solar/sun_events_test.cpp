#include "solar/sun_events.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "solar/calendar.hpp"
#include "solar/sun_times.hpp"

namespace azelo {
namespace {

Observer Place(double latitudeDeg, double longitudeDeg, double zoneHours) {
  return {longitudeDeg, latitudeDeg, zoneHours};
}

CalendarDay Date(int year, int month, int day) { return {month, day, year}; }

// No crossing in the reference table.
constexpr double kNone = -99;

// The reference: Debian's python3-ephem 4.1 (PyEphem, on the VSOP87 sun), computed
// once and kept here. For each date the observer has pressure 0 (no refraction)
// and ephem.Observer.horizon set to the elevation; with use_center=True,
// next_rising from the previous lower transit (previous_antitransit of the
// transit nearest local 12:00) and next_setting from the transit, each kept only
// when it comes before the transit or the next lower transit, that is on the
// date's solar day. Times are hours after local 0:00 of the date in the zone
// given (the offset in force at local noon on the clock-change days).
struct Crossing {
  double elevationDeg;
  double rise, set;
};
struct Day {
  const char* label;
  Observer observer;
  CalendarDay date;
  double noon;
  Crossing crossings[9];
};
const Day kEphemDays[] = {
    {"Singapore, equinox",
     Place(1.29, 103.85, 8),
     Date(2026, 3, 20),
     13.202,
     {{-18, 6.00373, 20.40063},
      {-6, 6.80376, 19.60055},
      {-4, 6.93709, 19.46721},
      {-0.8333, 7.14821, 19.25608},
      {0, 7.20377, 19.20052},
      {6, 7.60379, 18.80049},
      {10, 7.87046, 18.53381},
      {45, 10.20416, 16.20007},
      {80, 12.54257, 13.86164}}},
    {"Berlin, clocks go forward",
     Place(52.52, 13.405, 2),
     Date(2026, 3, 29),
     13.18542,
     {{-18, 4.80118, 21.5997},
      {-6, 6.22681, 20.16454},
      {-4, 6.45063, 19.93975},
      {-0.8333, 6.80115, 19.58787},
      {0, 6.89282, 19.49588},
      {6, 7.5499, 18.83682},
      {10, 7.98919, 18.39647},
      {45, kNone, kNone},
      {80, kNone, kNone}}},
    {"Berlin, clocks go back",
     Place(52.52, 13.405, 1),
     Date(2026, 10, 25),
     11.84105,
     {{-18, 4.91542, 18.74964},
      {-6, 6.23953, 17.42831},
      {-4, 6.46509, 17.20308},
      {-0.8333, 6.82818, 16.84046},
      {0, 6.92521, 16.74354},
      {6, 7.64952, 16.01995},
      {10, 8.16851, 15.50136},
      {45, kNone, kNone},
      {80, kNone, kNone}}},
    {"Sydney, midwinter",
     Place(-33.87, 151.21, 10),
     Date(2026, 6, 21),
     11.94809,
     {{-18, 5.50835, 18.38779},
      {-6, 6.53716, 17.35899},
      {-4, 6.71434, 17.18181},
      {-0.8333, 6.99933, 16.89682},
      {0, 7.07534, 16.82081},
      {6, 7.63785, 16.25829},
      {10, 8.03174, 15.86441},
      {45, kNone, kNone},
      {80, kNone, kNone}}},
    {"Ushuaia, midwinter",
     Place(-54.8, -68.3, -3),
     Date(2026, 6, 21),
     13.58431,
     {{-18, 7.69932, 19.46942},
      {-6, 9.22664, 17.94209},
      {-4, 9.508, 17.66073},
      {-0.8333, 9.98071, 17.18802},
      {0, 10.11215, 17.05657},
      {6, 11.20522, 15.9635},
      {10, 12.28783, 14.8809},
      {45, kNone, kNone},
      {80, kNone, kNone}}},
    {"Tromso, polar night",
     Place(69.65, 18.96, 1),
     Date(2026, 12, 10),
     11.61511,
     {{-18, 6.28466, 16.93819},
      {-6, 9.24564, 13.97846},
      {-4, 10.10132, 13.12294},
      {-0.8333, kNone, kNone},
      {0, kNone, kNone},
      {6, kNone, kNone},
      {10, kNone, kNone},
      {45, kNone, kNone},
      {80, kNone, kNone}}},
    {"Tromso, midnight sun",
     Place(69.65, 18.96, 2),
     Date(2026, 6, 21),
     12.7661,
     {{-18, kNone, kNone},
      {-6, kNone, kNone},
      {-4, kNone, kNone},
      {-0.8333, kNone, kNone},
      {0, kNone, kNone},
      {6, 2.94769, 22.58429},
      {10, 4.18868, 21.34338},
      {45, kNone, kNone},
      {80, kNone, kNone}}},
    {"Reykjavik, midsummer",
     Place(64.13, -21.90, 0),
     Date(2026, 6, 21),
     13.49051,
     {{-18, kNone, kNone},
      {-6, kNone, kNone},
      {-4, kNone, kNone},
      {-0.8333, 2.92433, 24.0561},
      {0, 3.26455, 23.716},
      {6, 4.87213, 22.10868},
      {10, 5.66294, 21.31792},
      {45, 11.53919, 15.44178},
      {80, kNone, kNone}}},
};

// Within a minute of the reference (the low-precision sun is good to about 0.01
// deg, a few seconds of time away from grazing crossings).
constexpr double kMinute = 1.0 / 60;

void ExpectEvent(const SunEvent& event, double expected, const char* which) {
  SCOPED_TRACE(which);
  if (expected == kNone) {
    EXPECT_FALSE(event.occurs()) << event.localHours;
  } else {
    ASSERT_TRUE(event.occurs());
    EXPECT_NEAR(event.localHours, expected, kMinute);
  }
}

TEST(SunEvents, CrossingsOfAnyElevationAgreeWithEphem) {
  for (const Day& d : kEphemDays) {
    SCOPED_TRACE(d.label);
    const SunDay day(d.observer, d.date);
    EXPECT_NEAR(day.noonHours(), d.noon, kMinute);
    for (const Crossing& c : d.crossings) {
      SCOPED_TRACE(c.elevationDeg);
      const DawnDusk x = day.crossings(c.elevationDeg);
      ExpectEvent(x.dawn, c.rise, "rise");
      ExpectEvent(x.dusk, c.set, "set");
    }
  }
}

TEST(SunEvents, SaysWhichWayACrossingDoesNotHappen) {
  const SunDay night(Place(69.65, 18.96, 1), Date(2026, 12, 10));
  EXPECT_EQ(night.crossings(0).dawn.state, SunEventState::BelowAllDay);
  EXPECT_EQ(night.crossings(0).dusk.state, SunEventState::BelowAllDay);
  const SunDay summer(Place(69.65, 18.96, 2), Date(2026, 6, 21));
  EXPECT_EQ(summer.crossings(0).dawn.state, SunEventState::AboveAllDay);
  EXPECT_EQ(summer.crossings(0).dusk.state, SunEventState::AboveAllDay);
  EXPECT_EQ(summer.crossings(45).dawn.state, SunEventState::BelowAllDay);
}

TEST(SunEvents, InterpolatedSunFollowsTheProgramsSunPosition) {
  // The day's parabola against ComputeSolarPosition at every quarter hour of the
  // solar day, at the equator, mid and high latitudes, east and west of the zone's
  // meridian and across the March equinox (right ascension through 360 deg).
  const Observer places[] = {
      Place(0, 0, 0),         Place(52.52, 13.405, 1), Place(-33.87, 151.21, 10),
      Place(69.65, 18.96, 1), Place(40, -120, -5),     Place(89.5, 0, 0)};
  const CalendarDay dates[] = {Date(2026, 3, 20),  Date(2026, 3, 21), Date(2026, 6, 21),
                               Date(2026, 12, 21), Date(1995, 9, 23), Date(2099, 1, 1)};
  for (const Observer& o : places) {
    for (const CalendarDay& date : dates) {
      const SunDay day(o, date);
      for (double t = day.startHours(); t <= day.endHours(); t += 0.25) {
        const double mine = day.elevationDeg(t);
        const double exact = SunElevationAt(o, date, t);
        constexpr double kRad = 3.14159265358979323846 / 180;
        // ComputeSolarPosition's own hour angle jumps by 360 deg where the right
        // ascension passes 0, and its rounded radian factor turns that into 2e-7
        // rad: the bound allows for it.
        ASSERT_NEAR(std::sin(mine * kRad), std::sin(exact * kRad), 3e-7)
            << o.latitudeDeg << " " << date.month << "-" << date.day << " " << t;
        if (std::fabs(exact) < 30) {
          ASSERT_NEAR(mine, exact, 2e-5);
        }
      }
    }
  }
}

TEST(SunEvents, CrossingsSitOnTheirElevationNearThePoles) {
  // Where the sun grazes an elevation the root finder takes over; the result
  // still lies on the elevation, on its side of noon.
  const Observer places[] = {Place(89.9, 0, 0), Place(-89.99, 45, 3), Place(67, 25, 2)};
  for (const Observer& o : places) {
    for (int dayOfYear = 0; dayOfYear < 365; dayOfYear += 3) {
      const CalendarDay date = AddDays(Date(2026, 1, 1), dayOfYear);
      const SunDay day(o, date);
      for (double elevation : {-18.0, -6.0, -0.8333, 0.0, 6.0, 20.0}) {
        const DawnDusk x = day.crossings(elevation);
        if (x.dawn.occurs()) {
          EXPECT_NEAR(day.elevationDeg(x.dawn.localHours), elevation, 1e-4);
          EXPECT_LE(x.dawn.localHours, day.noonHours());
        }
        if (x.dusk.occurs()) {
          EXPECT_NEAR(day.elevationDeg(x.dusk.localHours), elevation, 1e-4);
          EXPECT_GE(x.dusk.localHours, day.noonHours());
        }
      }
    }
  }
}

TEST(SunEvents, GoldenAndBlueHourAreTheBandsBetweenTheirElevations) {
  // From the table above: Berlin as the clocks go back.
  const SunTimes t = ComputeSunTimes(Place(52.52, 13.405, 1), Date(2026, 10, 25));
  ASSERT_TRUE(t.blueMorning.occurs());
  EXPECT_NEAR(t.blueMorning.startHours, 6.23953, kMinute);
  EXPECT_NEAR(t.blueMorning.endHours, 6.46509, kMinute);
  ASSERT_TRUE(t.goldenMorning.occurs());
  EXPECT_NEAR(t.goldenMorning.startHours, 6.46509, kMinute);
  EXPECT_NEAR(t.goldenMorning.endHours, 7.64952, kMinute);
  ASSERT_TRUE(t.goldenEvening.occurs());
  EXPECT_NEAR(t.goldenEvening.startHours, 16.01995, kMinute);
  EXPECT_NEAR(t.goldenEvening.endHours, 17.20308, kMinute);
  ASSERT_TRUE(t.blueEvening.occurs());
  EXPECT_NEAR(t.blueEvening.startHours, 17.20308, kMinute);
  EXPECT_NEAR(t.blueEvening.endHours, 17.42831, kMinute);
}

TEST(SunEvents, GoldenHourAgreesWithAPeersPublishedValues) {
  // astral (Simon Kennedy), tests/sun/test_golden_hour.py, test_morning: New Delhi
  // (28.6 N, 77.2 E) on 2015-12-01, golden hour 01:10:10 to 02:00:43 UTC, held
  // there within 60 s.
  const SunTimes t = ComputeSunTimes(Place(28.6, 77.2, 0), Date(2015, 12, 1));
  ASSERT_TRUE(t.goldenMorning.occurs());
  EXPECT_NEAR(t.goldenMorning.startHours * 3600, 1 * 3600 + 10 * 60 + 10, 60);
  EXPECT_NEAR(t.goldenMorning.endHours * 3600, 2 * 3600 + 0 * 60 + 43, 60);
}

TEST(SunEvents, BandsThatTheSunDoesNotLeaveOrNeverReaches) {
  // Tromso's polar night: the sun climbs to about -3.6 deg, into golden hour's
  // band but not through it, so the morning's golden light lasts until noon; the
  // blue hour happens. At the midnight sun it stays above both bands.
  const SunTimes night = ComputeSunTimes(Place(69.65, 18.96, 1), Date(2026, 12, 10));
  ASSERT_TRUE(night.goldenMorning.occurs());
  EXPECT_NEAR(night.goldenMorning.startHours, 10.10132, kMinute);
  EXPECT_DOUBLE_EQ(night.goldenMorning.endHours, night.solarNoonHours);
  EXPECT_DOUBLE_EQ(night.goldenEvening.startHours, night.solarNoonHours);
  EXPECT_NEAR(night.goldenEvening.endHours, 13.12294, kMinute);
  EXPECT_TRUE(night.blueMorning.occurs());
  const SunTimes summer = ComputeSunTimes(Place(69.65, 18.96, 2), Date(2026, 6, 21));
  EXPECT_EQ(summer.blueMorning.state, SunEventState::AboveAllDay);
  // It dips to about 3.3 deg: golden light from the lower transit to the 6 deg rise.
  ASSERT_TRUE(summer.goldenMorning.occurs());
  EXPECT_NEAR(summer.goldenMorning.endHours, 2.94769, kMinute);
  const SunTimes pole = ComputeSunTimes(Place(-90, 0, 0), Date(2026, 6, 21));
  EXPECT_EQ(pole.goldenMorning.state, SunEventState::BelowAllDay);
}

TEST(SunEvents, ObserverHeightLowersTheHorizonOfSunriseAndSunset) {
  // The dip 1.76' sqrt(h): 17.6' at 100 m, 55.7' at 1000 m.
  EXPECT_NEAR(HorizonDipDeg(100) * 60, 17.6, 1e-9);
  EXPECT_NEAR(HorizonDipDeg(1000) * 60, 55.657, 1e-3);
  EXPECT_EQ(HorizonDipDeg(0), 0);
  // ephem as above with the horizon at -0.8333 deg minus that dip.
  struct Case {
    const char* label;
    Observer observer;
    CalendarDay date;
    double heightM;
    double rise, set;
  };
  const Case kCases[] = {
      {"Berlin 100 m", Place(52.52, 13.405, 2), Date(2026, 6, 21), 100, 4.67469, 21.59821},
      {"Berlin 1000 m", Place(52.52, 13.405, 2), Date(2026, 6, 21), 1000, 4.57907, 21.69382},
      {"Quito 100 m", Place(-0.18, -78.47, -5), Date(2026, 3, 20), 100, 6.28047, 18.42785},
      {"Quito 1000 m", Place(-0.18, -78.47, -5), Date(2026, 3, 20), 1000, 6.23819, 18.47013},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    const SunTimes raised = ComputeSunTimes(c.observer, c.date, c.heightM);
    const SunTimes ground = ComputeSunTimes(c.observer, c.date);
    ASSERT_TRUE(raised.sun.dawn.occurs());
    EXPECT_NEAR(raised.sun.dawn.localHours, c.rise, kMinute);
    EXPECT_NEAR(raised.sun.dusk.localHours, c.set, kMinute);
    EXPECT_LT(raised.sun.dawn.localHours, ground.sun.dawn.localHours);
    EXPECT_GT(raised.dayLengthHours, ground.dayLengthHours);
    // The twilights and bands keep their elevations.
    EXPECT_EQ(raised.civil.dawn.localHours, ground.civil.dawn.localHours);
    EXPECT_EQ(raised.goldenMorning.endHours, ground.goldenMorning.endHours);
  }
}

TEST(SunEvents, FindsTheNearestDayOnWhichACrossingHappens) {
  // ephem as above, day by day from the date: the first day whose solar day holds
  // the crossing, in zone +1.
  struct Case {
    const char* label;
    CalendarDay from;
    double elevationDeg;
    SunEdge edge;
    int direction;
    CalendarDay date;
    double localHours;
    double toleranceHours = kMinute;
  };
  const Observer tromso = Place(69.65, 18.96, 1);
  const Case kCases[] = {
      {"sunrise after the polar night", Date(2026, 12, 10), -0.8333, SunEdge::Dawn, 1,
       Date(2027, 1, 15), 11.58821},
      {"sunset before it", Date(2026, 12, 10), -0.8333, SunEdge::Dusk, -1, Date(2026, 11, 27),
       11.68915},
      // The first sunset grazes the horizon: 0.01 deg is more than a minute there.
      {"sunset after the midnight sun", Date(2026, 6, 21), -0.8333, SunEdge::Dusk, 1,
       Date(2026, 7, 25), 23.62005, 2 * kMinute},
      {"10 deg after the polar night", Date(2026, 12, 10), 10, SunEdge::Dawn, 1, Date(2027, 2, 22),
       11.49378},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    const std::optional<DatedSunEvent> found =
        FindNearestCrossing(tromso, c.from, c.elevationDeg, c.edge, c.direction);
    ASSERT_TRUE(found);
    EXPECT_EQ(IsoDate(found->date), IsoDate(c.date));
    EXPECT_NEAR(found->localHours, c.localHours, c.toleranceHours);
  }
  // The south pole's sun never reaches 45 deg.
  EXPECT_FALSE(FindNearestCrossing(Place(-90, 0, 0), Date(2026, 6, 21), 45, SunEdge::Dawn, 1));
}

}  // namespace
}  // namespace azelo
