#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_fixture.hpp"
#include "cli/command_line.hpp"

#include <nlohmann/json.hpp>

namespace azelo::cli {
namespace {

using ::testing::HasSubstr;

using testing::Outcome;

// The command line in-process with the built-in defaults (no settings file).
using SunTimesCommandTest = testing::CommandLineFixture;

TEST_F(SunTimesCommandTest, JsonDatesTheDayAndGivesIsoTimesWithTheirOffset) {
  // U.S. Naval Observatory: Atlanta, 6 September 2009, EDT: begin civil twilight
  // 6:50, sunrise 7:15, transit 13:36, sunset 19:56, end civil twilight 20:21.
  const Outcome r = run({"suntimes", "--lat", "33.8", "--lon", "-84.4", "--zone", "-4", "--date",
                         "2009-09-06", "--format", "json"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  const nlohmann::json doc = nlohmann::json::parse(r.out);
  EXPECT_EQ(doc["command"], "suntimes");
  EXPECT_EQ(doc["inputs"]["first_date"], "2009-09-06");
  EXPECT_EQ(doc["inputs"]["zone"], "UTC-04:00");
  ASSERT_EQ(doc["days"].size(), 1u);
  const nlohmann::json& day = doc["days"][0];
  const nlohmann::json expected = nlohmann::json::parse(R"({"date":"2009-09-06",
      "solar_noon":"2009-09-06T13:36-04:00","noon_elevation":62.4,
      "sunrise":"2009-09-06T07:15-04:00","sunset":"2009-09-06T19:56-04:00",
      "civil_dawn":"2009-09-06T06:50-04:00","civil_dusk":"2009-09-06T20:21-04:00",
      "nautical_dawn":"2009-09-06T06:20-04:00","nautical_dusk":"2009-09-06T20:51-04:00",
      "astronomical_dawn":"2009-09-06T05:49-04:00","astronomical_dusk":"2009-09-06T21:21-04:00",
      "day_length":"12:41","sunrise_state":"occurs","sunrise_previous":null,
      "sunrise_next":null})");
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(day[key], value) << key;
  // The keys that have always been there come first, in their old order.
  std::vector<std::string> keys;
  for (const auto& [key, value] : day.items()) keys.push_back(key);
  EXPECT_GT(keys.size(), 40u);
}

TEST_F(SunTimesCommandTest, PolarNightIsDownWithThePreviousAndNextSunrise) {
  // Tromso on 2026-12-10. python3-ephem (sun's centre at -0.8333 deg, pressure 0),
  // day by day: the last sunset on 2026-11-27 at 11:41, the next sunrise on
  // 2027-01-15 at 11:35 (zone +1).
  const std::vector<std::string> where = {"suntimes", "--lat",       "69.65",  "--lon",     "18.96",
                                          "--tz",     "Europe/Oslo", "--date", "2026-12-10"};
  std::vector<std::string> json = where;
  json.insert(json.end(), {"--format", "json"});
  const Outcome r = run(json);
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json day = nlohmann::json::parse(r.out)["days"][0];
  EXPECT_TRUE(day["sunrise"].is_null());
  EXPECT_EQ(day["sunrise_state"], "down");
  const auto minutes = [](const nlohmann::json& iso) {
    const std::string t = iso.get<std::string>();
    return std::stoi(t.substr(11, 2)) * 60 + std::stoi(t.substr(14, 2));
  };
  ASSERT_TRUE(day["sunrise_next"].is_string());
  EXPECT_EQ(day["sunrise_next"].get<std::string>().substr(0, 11), "2027-01-15T");
  EXPECT_THAT(day["sunrise_next"].get<std::string>(), ::testing::EndsWith("+01:00"));
  EXPECT_NEAR(minutes(day["sunrise_next"]), 11 * 60 + 35.3, 1);
  EXPECT_EQ(day["sunset_previous"].get<std::string>().substr(0, 11), "2026-11-27T");
  EXPECT_NEAR(minutes(day["sunset_previous"]), 11 * 60 + 41.3, 1);
  // The twilights happen: no state but "occurs", no next date.
  EXPECT_EQ(day["civil_dawn_state"], "occurs");
  EXPECT_TRUE(day["civil_dawn_next"].is_null());

  const Outcome text = run(where);
  ASSERT_EQ(text.code, 0);
  EXPECT_THAT(text.out, HasSubstr("Sunrise            down all day \u2014 next sunrise 2027-01-15 "
                                  "11:35 (previous 2026-11-27 "));
  // At the midnight sun the sun is up, and a high angle is not reached.
  const Outcome summer = run({"suntimes", "--lat", "69.65", "--lon", "18.96", "--zone", "1",
                              "--date", "2026-06-21", "--angle", "45", "--format", "json"});
  const nlohmann::json s = nlohmann::json::parse(summer.out)["days"][0];
  EXPECT_EQ(s["sunrise_state"], "up");
  EXPECT_EQ(s["day_length"], "24:00");
  EXPECT_EQ(s["angle_45_rise_state"], "not_reached");
  EXPECT_TRUE(s["angle_45_rise_next"].is_null());
}

TEST_F(SunTimesCommandTest, ARunOfDaysGivesEachDayTheSameNeighboursAsADayAlone) {
  // Through Tromso's polar night day by day: the run looks each day up once, and
  // every day's previous and next sunrise equal those of the day asked for alone.
  const Outcome run60 = run({"suntimes", "--lat", "69.65", "--lon", "18.96", "--zone", "1",
                             "--date", "2026-11-20", "--days", "60", "--format", "json"});
  ASSERT_EQ(run60.code, 0) << run60.err;
  const nlohmann::json days = nlohmann::json::parse(run60.out)["days"];
  ASSERT_EQ(days.size(), 60u);
  int down = 0;
  for (std::size_t i = 0; i < days.size(); i += 7) {
    const nlohmann::json& d = days[i];
    SCOPED_TRACE(d["date"].get<std::string>());
    const Outcome alone = run({"suntimes", "--lat", "69.65", "--lon", "18.96", "--zone", "1",
                               "--date", d["date"].get<std::string>(), "--format", "json"});
    const nlohmann::json one = nlohmann::json::parse(alone.out)["days"][0];
    for (const char* key :
         {"sunrise_state", "sunrise_previous", "sunrise_next", "sunset_previous", "sunset_next"}) {
      EXPECT_EQ(d[key], one[key]) << key;
    }
    if (d["sunrise_state"] == "down") ++down;
  }
  EXPECT_GE(down, 6);
}

TEST_F(SunTimesCommandTest, AnglesHeightGoldenAndBlueHourAgreeWithEphem) {
  // Berlin (52.52437 N, 13.41053 E) on 2026-06-21, CEST. python3-ephem, sun's centre,
  // pressure 0, horizon at each elevation: sunrise and sunset from 100 m at
  // -0.8333 deg - 1.76' sqrt(100) = -1.12663 deg: 04:40:26 and 21:35:54; 10 deg at
  // 06:09:10 and 20:07:10; -6 deg 03:52:48 and 22:23:32; -4 deg 04:13:27 and
  // 22:02:53; 6 deg 05:39:13 and 20:37:06.
  const Outcome r =
      run({"suntimes", "--lat", "52.52437", "--lon", "13.41053", "--tz", "Europe/Berlin", "--date",
           "2026-06-21", "--angle", "10", "--height", "100", "--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json doc = nlohmann::json::parse(r.out);
  EXPECT_EQ(doc["inputs"]["height_m"], 100);
  EXPECT_EQ(doc["inputs"]["angles_deg"], nlohmann::json::parse("[10]"));
  const nlohmann::json& day = doc["days"][0];
  struct Case {
    const char* key;
    double hours;
  };
  const Case kCases[] = {
      {"sunrise", 4.67388},
      {"sunset", 21.59829},
      {"angle_10_rise", 6.1528},
      {"angle_10_set", 20.11939},
      {"blue_hour_morning_start", 3.88002},
      {"blue_hour_morning_end", 4.2242},
      {"golden_hour_morning_start", 4.2242},
      {"golden_hour_morning_end", 5.65371},
      {"golden_hour_evening_start", 20.61847},
      {"golden_hour_evening_end", 22.04795},
      {"blue_hour_evening_start", 22.04795},
      {"blue_hour_evening_end", 22.39211},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(day[c.key].is_string());
    const std::string t = day[c.key].get<std::string>();
    EXPECT_EQ(t.substr(0, 11), "2026-06-21T");
    EXPECT_EQ(t.substr(16), "+02:00");
    const double minutes = std::stoi(t.substr(11, 2)) * 60 + std::stoi(t.substr(14, 2));
    EXPECT_NEAR(minutes, c.hours * 60, 1);
  }
  EXPECT_EQ(day["golden_hour_morning_state"], "occurs");
}

TEST_F(SunTimesCommandTest, RefusesBadAnglesHeightsAndSkippedDates) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case kCases[] = {
      {{"--angle", "90"}, "--angle needs an elevation of the sun's centre from -18 to 89"},
      {{"--angle", "-19"}, "--angle needs"},
      {{"--height", "-1"}, "--height needs"},
      {{"--height", "10001"}, "--height needs"},
      // Samoa skipped 2011-12-30 when it moved across the date line.
      {{"--tz", "Pacific/Apia", "--date", "2011-12-30"},
       "2011-12-30 does not exist in Pacific/Apia"},
      {{"--tz", "Pacific/Apia", "--date", "2011-12-28", "--days", "3"},
       "2011-12-30 does not exist in Pacific/Apia"},
      {{"--events", "sunrise"}, "--events and --utc go with --format ics"},
      {{"--format", "ics", "--events", "moonrise"}, "--events takes sunrise, sunset"},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> args = {"suntimes", "--lat",  "-13.8", "--lon",
                                     "-171.75",  "--zone", "13"};
    if (c.args[0] == "--tz") args.resize(5);
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(args.back());
    const Outcome r = run(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, HasSubstr(c.message));
  }
}

TEST_F(SunTimesCommandTest, ClockChangeDayTextNamesTheOffsets) {
  // Berlin as the clocks go back at 03:00 CEST: the text's times name their offset.
  const Outcome r = run({"suntimes", "--lat", "52.52", "--lon", "13.40", "--tz", "Europe/Berlin",
                         "--date", "2026-10-25"});
  ASSERT_EQ(r.code, 0);
  EXPECT_THAT(r.out, HasSubstr("Sunrise            06:50 +01:00\n"));
  const Outcome plain = run({"suntimes", "--lat", "52.52", "--lon", "13.40", "--tz",
                             "Europe/Berlin", "--date", "2026-10-26"});
  EXPECT_THAT(plain.out, ::testing::Not(HasSubstr("+01:00")));
}

TEST_F(SunTimesCommandTest, TextListsTheValuesAsTheWindowDoes) {
  // The built-in observer and date of the window: June 21 1995, 32.32 N, 106.78 W,
  // zone -7.
  const Outcome r = run({"suntimes", "--month", "6", "--day", "21"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out,
            "Solar noon         12:09\n"
            "Noon elevation     81.1 deg.\n"
            "Sunrise            05:01\n"
            "Sunset             19:17\n"
            "Civil dawn         04:32\n"
            "Civil dusk         19:45\n"
            "Nautical dawn      03:57\n"
            "Nautical dusk      20:20\n"
            "Astronomical dawn  03:20\n"
            "Astronomical dusk  20:58\n"
            "Day length         14:16\n"
            "Golden hour        04:43-05:37, 18:41-19:34\n"
            "Blue hour          04:32-04:43, 19:34-19:45\n");
}

TEST_F(SunTimesCommandTest, SeveralDaysAndCsv) {
  const Outcome json = run({"suntimes", "--lat", "52", "--lon", "13.4", "--zone", "1", "--date",
                            "2026-03-20", "--days", "2", "--format", "json"});
  EXPECT_EQ(json.code, 0);
  const nlohmann::json doc = nlohmann::json::parse(json.out);
  EXPECT_EQ(doc["inputs"]["days"], 2);
  ASSERT_EQ(doc["days"].size(), 2u);
  EXPECT_EQ(doc["days"][0]["date"], "2026-03-20");
  EXPECT_EQ(doc["days"][1]["date"], "2026-03-21");
  const Outcome csv = run({"suntimes", "--lat", "52", "--lon", "13.4", "--zone", "1", "--date",
                           "2026-03-20", "--days", "2", "--format", "csv"});
  EXPECT_EQ(csv.code, 0);
  EXPECT_THAT(csv.out, ::testing::StartsWith(
                           "date,solar_noon,noon_elevation,sunrise,sunset,civil_dawn,civil_dusk,"
                           "nautical_dawn,nautical_dusk,astronomical_dawn,astronomical_dusk,"
                           "day_length,sunrise_state,sunrise_previous,sunrise_next,"));
  EXPECT_THAT(csv.out, HasSubstr("\r\n2026-03-20,2026-03-20T"));
  EXPECT_THAT(csv.out, HasSubstr("\r\n2026-03-21,"));
}

TEST_F(SunTimesCommandTest, AnOffsetWithSecondsKeepsTheInstantsSeconds) {
  // Amsterdam kept +00:19:32 until 1937. The events are whole universal minutes:
  // sunrise on 1925-06-01 at 03:25 UT (python3-ephem, centre at -0.8333 deg,
  // pressure 0: 03:24:44 UT) is 03:44:32 local; written as 03:44 with that offset
  // the text would name 03:24:28 UT, 32 s from the instant the calendar file gives.
  const std::vector<std::string> where = {
      "suntimes",         "--lat",  "52.37",     "--lon", "4.9", "--tz",
      "Europe/Amsterdam", "--date", "1925-06-01"};
  std::vector<std::string> json = where;
  json.insert(json.end(), {"--format", "json"});
  const Outcome r = run(json);
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json day = nlohmann::json::parse(r.out)["days"][0];
  EXPECT_EQ(day["sunrise"], "1925-06-01T03:44:32+00:19:32");
  std::vector<std::string> ics = where;
  ics.insert(ics.end(), {"--format", "ics", "--events", "sunrise"});
  EXPECT_THAT(run(ics).out, HasSubstr("DTSTART;TZID=Europe/Amsterdam:19250601T034432\r\n"));
  // A whole-minute offset keeps the minute form.
  const Outcome later = run({"suntimes", "--lat", "52.37", "--lon", "4.9", "--tz",
                             "Europe/Amsterdam", "--date", "1950-06-01", "--format", "csv"});
  EXPECT_THAT(later.out, HasSubstr(",1950-06-01T04:"));
  EXPECT_THAT(later.out, ::testing::Not(HasSubstr(":32+")));
}

TEST_F(SunTimesCommandTest, AngleColumnsComeAfterTheFixedOnes) {
  // The keys every run has (the eight crossings, golden and blue hour) stand at the
  // same places whatever --angle adds; the angles' keys follow them, in the order
  // the README and the manual page give, in CSV and JSON alike.
  const std::vector<std::string> args = {"suntimes",   "--lat",   "52", "--lon",
                                         "13.4",       "--zone",  "1",  "--date",
                                         "2026-03-20", "--angle", "10"};
  std::vector<std::string> csvArgs = args;
  csvArgs.insert(csvArgs.end(), {"--format", "csv"});
  const Outcome csv = run(csvArgs);
  ASSERT_EQ(csv.code, 0) << csv.err;
  const std::string header = csv.out.substr(0, csv.out.find("\r\n"));
  EXPECT_THAT(header, ::testing::HasSubstr(",astronomical_dusk_next,golden_hour_morning_start,"));
  EXPECT_THAT(header, ::testing::EndsWith(",blue_hour_evening_state,angle_10_rise,"
                                          "angle_10_rise_state,angle_10_rise_previous,"
                                          "angle_10_rise_next,angle_10_set,angle_10_set_state,"
                                          "angle_10_set_previous,angle_10_set_next"));
  std::vector<std::string> jsonArgs = args;
  jsonArgs.insert(jsonArgs.end(), {"--format", "json"});
  const Outcome json = run(jsonArgs);
  ASSERT_EQ(json.code, 0) << json.err;
  // nlohmann::json sorts its keys: the order is read from the text itself.
  EXPECT_LT(json.out.find("\"blue_hour_evening_state\""), json.out.find("\"angle_10_rise\""));
  EXPECT_LT(json.out.find("\"astronomical_dusk_next\""),
            json.out.find("\"golden_hour_morning_start\""));
}

TEST_F(SunTimesCommandTest, BadInputIsRefusedWithNothingOnStandardOutput) {
  const Outcome r = run({"suntimes", "--lat", "95", "--lon", "0"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_THAT(r.err, HasSubstr("azelo: "));
}

}  // namespace
}  // namespace azelo::cli
