#include "settings/place_position.hpp"

#include <gtest/gtest.h>

namespace azelo {
namespace {

// Degrees and minutes rounded to the nearest minute (a minute that rounds to 60
// carries into the degrees), the hemisphere from the sign, and the zone's hours.
TEST(ObserverBoxesForPosition, RoundsToTheMinuteWithLettersAndZone) {
  struct Case {
    double latitude, longitude, zone;
    ObserverBoxes boxes;  // lat deg, min, letter, lon deg, min, letter, zone
  };
  const Case kCases[] = {
      {69.6489, 18.9551, 1, {"69", "39", "N", "18", "57", "E", "1"}},         // Tromsø
      {-23.5475, -46.6361, -3, {"23", "33", "S", "46", "38", "W", "-3"}},     // São Paulo
      {27.7017, 85.3206, 5.75, {"27", "42", "N", "85", "19", "E", "5.75"}},   // Kathmandu
      {47.5615, -52.7126, -3.5, {"47", "34", "N", "52", "43", "W", "-3.5"}},  // St. John's
      {28.6139, 77.2090, 5.5, {"28", "37", "N", "77", "13", "E", "5.5"}},
      {10.9999, -0.00001, 0, {"11", "00", "N", "0", "00", "W", "0"}},  // 59.994' carries
      {0, 180, 12, {"0", "00", "N", "180", "00", "E", "12"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.boxes.latitudeDegrees + " " + c.boxes.longitudeDegrees);
    const ObserverBoxes b = ObserverBoxesForPosition(c.latitude, c.longitude, c.zone);
    EXPECT_EQ(b.latitudeDegrees, c.boxes.latitudeDegrees);
    EXPECT_EQ(b.latitudeMinutes, c.boxes.latitudeMinutes);
    EXPECT_EQ(b.latitudeHemisphere, c.boxes.latitudeHemisphere);
    EXPECT_EQ(b.longitudeDegrees, c.boxes.longitudeDegrees);
    EXPECT_EQ(b.longitudeMinutes, c.boxes.longitudeMinutes);
    EXPECT_EQ(b.longitudeHemisphere, c.boxes.longitudeHemisphere);
    EXPECT_EQ(b.timeZone, c.boxes.timeZone);
  }
}

}  // namespace
}  // namespace azelo
