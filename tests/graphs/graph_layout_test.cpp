#include "graphs/graph_layout.hpp"

#include <gtest/gtest.h>

#include "state/app_state.hpp"

namespace azelo {
namespace {

TEST(GraphLayout, TitleNamesDatePositionAndAtmosphere) {
  struct Case {
    std::int16_t day, month;
    double latitude, longitude;
    const char *latHemisphere, *lonHemisphere, *atmosphere;
    const char* expected;
  };
  const Case kCases[] = {
      {21, 6, 32.32, -106.78, "N", "W", " MLSum.", "For 21 Jun @    32.32 N,  106.78 W MLSum."},
      {5, 12, -45.5, 0, "S", "E", ", ML Summer", "For  5 Dec @    45.50 S,    0.00 E, ML Summer"},
      {1, 1, 0.004, 170.256, "N", "E", "", "For  1 Jan @     0.00 N,  170.26 E"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.expected);
    Settings s;
    s.Day = c.day;
    s.Month = c.month;
    s.Latitude = c.latitude;
    s.Longitude = c.longitude;
    s.LatitudeHemisphere = c.latHemisphere;
    s.LongitudeHemisphere = c.lonHemisphere;
    s.AtmosphereName = c.atmosphere;
    EXPECT_EQ(GraphTitle(s), c.expected);
  }
}

// A Run's title names the Run's date, place and atmosphere, whatever the settings
// say after it.
TEST(GraphLayout, TitleOfARunNamesTheRunsDatePlaceAndAtmosphere) {
  Settings s;
  s.Day = 20;
  s.Month = 3;
  s.Latitude = 69.65;
  s.Longitude = 18.95;
  s.LongitudeHemisphere = "E";
  s.TimeZone = 1;
  s.AtmosphereName = " SAWin.";
  const RunResult run = StartRunResult(s, RadianceTables{});
  s.Day = 1;
  s.Month = 1;
  s.Latitude = -10;
  s.AtmosphereName = " Trop.";
  EXPECT_EQ(GraphTitle(run), "For 20 Mar @    69.65 N,   18.95 E SAWin.");

  // A year set in the Date and Zone dialog follows the month.
  s = Settings{};
  s.Year = 2024;
  s.Month = 2;
  s.Day = 29;
  s.AtmosphereName = " MLSum.";
  EXPECT_EQ(GraphTitle(StartRunResult(s, RadianceTables{})),
            "For 29 Feb 2024 @    32.32 N,  106.78 W MLSum.");
}

TEST(GraphLayout, ChartPlacementOnThePage) {
  struct Case {
    const char* name;
    double chartWidth, chartHeight, pageWidthMm, pageHeightMm;
    double scaleX, scaleY, offsetX, offsetY;
    PagePlacement expected;
  };
  const Case kCases[] = {
      // 90 % of the width, centred.
      {"tall page, width limits", 300, 400, 200, 280, 1, 1, 0, 0, {10, 20, 190, 260}},
      {"wide chart", 400, 300, 200, 280, 1, 1, 0, 0, {10, 72.5, 190, 207.5}},
      // 90 % of the height, centred.
      {"narrow chart, height limits", 100, 400, 200, 280, 1, 1, 0, 0, {68.5, 14, 131.5, 266}},
      {"half the width keeps the left edge", 300, 400, 200, 280, 0.5, 1, 0, 0, {10, 20, 100, 260}},
      {"x offset moves right", 300, 400, 200, 280, 1, 1, 75, 0, {85, 20, 265, 260}},
      {"y offset moves up, factor 2 stretches the top",
       300,
       400,
       200,
       280,
       1,
       2,
       0,
       10,
       {10, 30, 190, 510}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Settings s;
    s.PrintScaleX = c.scaleX;
    s.PrintScaleY = c.scaleY;
    s.PrintOffsetX = c.offsetX;
    s.PrintOffsetY = c.offsetY;
    const PagePlacement p =
        PlaceChartOnPage(c.chartWidth, c.chartHeight, c.pageWidthMm, c.pageHeightMm, s);
    EXPECT_NEAR(p.left, c.expected.left, 1e-9);
    EXPECT_NEAR(p.bottom, c.expected.bottom, 1e-9);
    EXPECT_NEAR(p.right, c.expected.right, 1e-9);
    EXPECT_NEAR(p.top, c.expected.top, 1e-9);
  }
}

}  // namespace
}  // namespace azelo
