#include "settings/sun_observer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "solar/sunrise_search.hpp"

namespace azelo {
namespace {

TEST(SearchTimeZone, EstimatesOnlyWhenTheZoneIsNotSet) {
  struct Case {
    double timeZone, longitudeDeg, expected;
  };
  const Case kCases[] = {
      {-7, -106.78, -7},  {5, -106.78, 5},  // a set zone is used as entered
      {-25, -106.78, -7}, {-30, 2.35, 1},  {-24, 2.35, -24},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "zone " << c.timeZone);
    Settings s;
    s.TimeZone = c.timeZone;
    s.Longitude = c.longitudeDeg;
    EXPECT_EQ(SearchTimeZone(s), c.expected);
  }
}

TEST(SunObserver, AnUnsetZoneUsesTheEstimateFromTheLongitude) {
  Settings unset;
  unset.TimeZone = kTimeZoneNotSet;
  const Settings set;  // zone -7
  std::vector<double> unsetProbes, setProbes;
  const HorizonCrossing rise = SunriseSearch(SunObserver(unset), SettingsDate(unset), &unsetProbes);
  SunriseSearch(SunObserver(set), SettingsDate(set), &setProbes);
  EXPECT_EQ(unsetProbes, setProbes);
  EXPECT_EQ(rise.CrossingClock, 506);
  EXPECT_EQ(SunsetSearch(SunObserver(unset), SettingsDate(unset)).CrossingClock, 1914);
}

}  // namespace
}  // namespace azelo
