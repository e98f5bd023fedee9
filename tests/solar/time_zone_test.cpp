#include "solar/time_zone.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace azelo {
namespace {

TEST(EstimateTimeZone, TruncatesAndAddsAnHourEastOfGreenwich) {
  struct Case {
    double longitudeDeg, zone;
  };
  const Case kCases[] = {
      {-106.78, -7}, {2.35, 1}, {15, 2}, {180, 12}, {-180, -12}, {0, 0}, {-14.9, 0}, {179.9, 12},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "longitude " << c.longitudeDeg);
    const double zone = EstimateTimeZone(c.longitudeDeg);
    EXPECT_EQ(zone, c.zone);
    EXPECT_FALSE(std::signbit(zone) && zone == 0) << "negative zero";
  }
}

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

}  // namespace
}  // namespace azelo
