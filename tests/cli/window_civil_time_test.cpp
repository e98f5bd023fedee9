#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_fixture.hpp"
#include "settings/sun_times_report.hpp"
#include "settings/sunrise_report.hpp"
#include "settings/uv_report.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_folder.hpp"
#include "support/tzif_file.hpp"

// The window's Sunrise, Sun Times and UV Index in a year and a named zone of the
// Date and Zone dialog give the times of `azelo sunrise|suntimes|uv --tz ZONE
// --date DATE`: the zone's civil time, daylight saving time included.
namespace azelo {
namespace {

using cli::testing::CommandLineFixture;

// The value after the label on the command line text's line that starts with it,
// up to the first blank (a time without the offset the text adds on a day with two).
std::string ValueOf(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return "(no " + label + ")";
  const std::size_t end = text.find('\n', at);
  std::string value = text.substr(at + label.size(), end - at - label.size());
  value.erase(0, value.find_first_not_of(' '));
  return value.substr(0, value.find(' '));
}

// Berlin (52.52 N, 13.4 E): in July in summer time (+2), on 31 March, the day the
// clocks go forward at 2:00, with sunrise after the change; in January in winter
// time (+1).
struct Day {
  const char* iso;
  int year, month, day;
};
constexpr Day kDays[] = {
    {"2024-07-15", 2024, 7, 15}, {"2024-03-31", 2024, 3, 31}, {"2025-01-10", 2025, 1, 10}};

class WindowCivilTime : public CommandLineFixture {
 protected:
  // The window's settings of a place north and east in a named zone of standard
  // time +1, on a day.
  static Settings inZone(double latitude, double longitude, const char* zone, const Day& d) {
    Settings s;
    s.Latitude = latitude;
    s.Longitude = longitude;
    s.LatitudeHemisphere = "N";
    s.LongitudeHemisphere = "E";
    s.TimeZone = 1;
    s.Year = static_cast<std::int16_t>(d.year);
    s.Month = static_cast<std::int16_t>(d.month);
    s.Day = static_cast<std::int16_t>(d.day);
    s.ZoneName = zone;
    return s;
  }
  static Settings berlin(const Day& d) { return inZone(52.52, 13.4, "Europe/Berlin", d); }
  std::string command(const char* name, const Day& d, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {name,   "--lat",         "52.52",  "--lon", "13.4",
                                     "--tz", "Europe/Berlin", "--date", d.iso};
    args.insert(args.end(), more.begin(), more.end());
    const cli::testing::Outcome o = run(args);
    EXPECT_EQ(o.code, cli::kExitSuccess) << o.err;
    return o.out;
  }
};

TEST_F(WindowCivilTime, SunTimesAreTheCommandLinesCivilTimes) {
  for (const Day& d : kDays) {
    SCOPED_TRACE(d.iso);
    const SunTimesReport report = PrepareSunTimesReport(berlin(d));
    const std::string cli = command("suntimes", d);
    EXPECT_EQ(report.texts.solarNoon, ValueOf(cli, "Solar noon"));
    EXPECT_EQ(report.texts.sunrise, ValueOf(cli, "Sunrise"));
    EXPECT_EQ(report.texts.sunset, ValueOf(cli, "Sunset"));
    EXPECT_EQ(report.texts.civilDawn, ValueOf(cli, "Civil dawn"));
    EXPECT_EQ(report.texts.nauticalDusk, ValueOf(cli, "Nautical dusk"));
    EXPECT_EQ(report.texts.dayLength, ValueOf(cli, "Day length"));
  }
  EXPECT_EQ(PrepareSunTimesReport(berlin(kDays[0])).dateLine,
            "Jul 15 2024, civil time of Europe/Berlin (+02:00)");
  EXPECT_EQ(PrepareSunTimesReport(berlin(kDays[2])).dateLine,
            "Jan 10 2025, civil time of Europe/Berlin (+01:00)");
}

TEST_F(WindowCivilTime, SunriseIsTheCommandLinesCivilTime) {
  for (const Day& d : kDays) {
    SCOPED_TRACE(d.iso);
    Settings s = berlin(d);
    SunriseResults results;
    testing::ScriptedPrompter window;
    const std::optional<SunriseTexts> texts = PrepareSunriseDialog(s, results, window);
    ASSERT_TRUE(texts);
    const std::string cli = command("sunrise", d);
    EXPECT_EQ(cli, "Sunrise at " + texts->sunriseTime + " @ Azimuth: " + texts->sunriseAzimuth +
                       " deg.\nSunset  at " + texts->sunsetTime +
                       " @ Azimuth: " + texts->sunsetAzimuth + " deg.\n");
  }
}

TEST_F(WindowCivilTime, UvIndexTimesAreTheCommandLinesCivilTimes) {
  for (const Day& d : kDays) {
    SCOPED_TRACE(d.iso);
    const UvReport report = PrepareUvReport(berlin(d));
    const std::string cli = command("uv", d, {"--atmosphere", "2"});
    EXPECT_EQ(report.texts.peakIndex, ValueOf(cli, "UV index max "));
    EXPECT_EQ(report.texts.peakTime, ValueOf(cli, "UV index max time"));
    EXPECT_EQ(report.texts.protectionFrom, ValueOf(cli, "Protection from"));
  }
}

// A clock change of twenty minutes (a crafted zone: summer time of +1:20 ends at
// 14:00 on the last Sunday of October): the sunset after it, 16:20 in the day's
// offset at noon, reads 16:00 in the window and on the command line alike, a whole
// clock value and not "1560".
TEST_F(WindowCivilTime, ACrossingAfterAnOddClockChangeReadsAWholeClock) {
  std::filesystem::create_directories(folder_.path() / "zones");
  testing::WriteBytes(folder_ / "zones/Twenty",
                      testing::TzifFile({3600}, "\nZZZ-1YYY-1:20,M3.5.0/0,M10.5.0/14\n"));
  ::setenv("TZDIR", (folder_ / "zones").c_str(), 1);
  const cli::testing::Outcome o =
      run({"sunrise", "--lat", "50", "--lon", "26.5", "--tz", "Twenty", "--date", "2026-10-25"});
  Settings s = inZone(50, 26.5, "Twenty", {"2026-10-25", 2026, 10, 25});
  SunriseResults results;
  testing::ScriptedPrompter window;
  const std::optional<SunriseTexts> texts = PrepareSunriseDialog(s, results, window);
  ::unsetenv("TZDIR");
  EXPECT_EQ(o.code, cli::kExitSuccess) << o.err;
  EXPECT_EQ(o.out, "Sunrise at  618 @ Azimuth: 109 deg.\nSunset  at 1600 @ Azimuth: 251 deg.\n");
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->sunriseTime, " 618");
  EXPECT_EQ(texts->sunsetTime, "1600");
}

// In summer the window's civil times are an hour after the standard times it gives
// without a zone: the clock's 15:00 is the standard 14:00.
TEST_F(WindowCivilTime, SummerTimeIsAnHourAfterStandardTime) {
  Settings civil = berlin(kDays[0]);
  Settings standard = civil;
  standard.ZoneName.clear();
  const SunTimesReport inCivil = PrepareSunTimesReport(civil);
  const SunTimesReport inStandard = PrepareSunTimesReport(standard);
  EXPECT_EQ(inCivil.texts.solarNoon, "13:12");
  EXPECT_EQ(inStandard.texts.solarNoon, "12:12");
  EXPECT_EQ(inStandard.dateLine, "Jul 15 2024, local standard time (zone +1)");
}

}  // namespace
}  // namespace azelo
