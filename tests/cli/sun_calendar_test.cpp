// azelo suntimes --format ics: the calendar file read back by a real reader,
// Debian's python3-icalendar, run as /usr/bin/python3 (found by CMake; the tests
// that need it skip without it).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_fixture.hpp"
#include "cli/command_line.hpp"
#include "output/icalendar.hpp"

namespace azelo::cli {
namespace {

using ::testing::HasSubstr;
using testing::Outcome;

using SunCalendarTest = testing::CommandLineFixture;

// Reads the file with icalendar and prints, one per line: the number of events,
// then for each event its UID, SUMMARY, DTSTART as UTC ISO time and its duration
// in minutes (0 without one); the TZID of DTSTART, if any, on the first line.
constexpr const char* kReader = R"(
import sys, datetime, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
assert cal['VERSION'] == '2.0', cal['VERSION']
assert cal.get('PRODID')
events = cal.walk('VEVENT')
tzids = {str(e['DTSTART'].params.get('TZID', '')) for e in events}
print(len(events), ','.join(sorted(tzids)))
for e in events:
    start = e.decoded('DTSTART')
    assert start.tzinfo is not None
    d = e.decoded('DURATION') if 'DURATION' in e else datetime.timedelta(0)
    assert e.get('DTSTAMP')
    print(str(e['UID']), str(e['SUMMARY']),
          start.astimezone(datetime.timezone.utc).strftime('%Y-%m-%dT%H:%MZ'),
          int(d.total_seconds() // 60))
)";

struct Reading {
  int events = 0;
  std::string tzids;
  std::vector<std::string> lines;  // "UID SUMMARY START MINUTES"
};

class SunCalendarReader : public SunCalendarTest {
 protected:
  void SetUp() override {
#ifndef AZELO_DEBIAN_PYTHON
    GTEST_SKIP() << "Debian's /usr/bin/python3 is not installed";
#endif
  }

  Reading read(const std::string& ics) {
    Reading reading;
#ifdef AZELO_DEBIAN_PYTHON
    const std::string file = folder_ / "sun.ics";
    const std::string script = folder_ / "read.py";
    std::ofstream(file, std::ios::binary) << ics;
    std::ofstream(script) << kReader;
    const std::string command =
        std::string(AZELO_DEBIAN_PYTHON) + " '" + script + "' '" + file + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int status = ::pclose(pipe);
    EXPECT_EQ(status, 0) << out;
    std::istringstream lines(out);
    std::string first;
    std::getline(lines, first);
    std::istringstream head(first);
    head >> reading.events >> reading.tzids;
    for (std::string line; std::getline(lines, line);) reading.lines.push_back(line);
#else
    (void)ics;
#endif
    return reading;
  }
};

TEST_F(SunCalendarReader, ThirtyDaysOfSunrisesInTheZoneWithItsTimeZone) {
  const std::vector<std::string> args = {
      "suntimes", "--lat",         "52.52",  "--lon",      "13.40",
      "--tz",     "Europe/Berlin", "--date", "2026-10-10", "--days",
      "30",       "--format",      "ics",    "--events",   "sunrise,golden_hour"};
  const Outcome first = run(args);
  ASSERT_EQ(first.code, 0) << first.err;
  const Reading r = read(first.out);
  // 30 sunrises and 60 golden hours, across the change back to CET on 25 October.
  EXPECT_EQ(r.events, 90);
  EXPECT_EQ(r.tzids, "Europe/Berlin");
  int sunrises = 0;
  for (const std::string& line : r.lines) {
    if (line.find(" Sunrise ") != std::string::npos) ++sunrises;
  }
  EXPECT_EQ(sunrises, 30);
  // 2026-10-25 sunrise 06:50 CET is 05:50 UTC; the day before 07:48 CEST, 05:48 UTC.
  EXPECT_THAT(r.lines, ::testing::Contains(HasSubstr(" Sunrise 2026-10-25T05:50Z 0")));
  EXPECT_THAT(r.lines, ::testing::Contains(HasSubstr(" Sunrise 2026-10-24T05:4")));
  // The golden hours have a duration.
  EXPECT_THAT(r.lines, ::testing::Contains(::testing::MatchesRegex(".*Golden hour \\(evening\\) "
                                                                   "2026-10-25T.* [5-9][0-9]")));

  // A second run at another time: the same UIDs (only DTSTAMP changes).
  now = *now + 86400 * 3;
  const Outcome second = run(args);
  EXPECT_NE(first.out, second.out);
  EXPECT_EQ(read(second.out).lines, r.lines);
}

TEST_F(SunCalendarReader, UtcTimesAndTheDefaultEvents) {
  const Outcome o = run({"suntimes", "--lat", "69.65", "--lon", "18.96", "--tz", "Europe/Oslo",
                         "--date", "2026-12-08", "--days", "3", "--format", "ICS", "--utc"});
  ASSERT_EQ(o.code, 0) << o.err;
  EXPECT_THAT(o.out, ::testing::Not(HasSubstr("VTIMEZONE")));
  const Reading r = read(o.out);
  // The polar night: no sunrise, no sunset, but golden and blue hour each day.
  EXPECT_EQ(r.events, 12);
  EXPECT_EQ(r.tzids, "");
}

TEST_F(SunCalendarTest, LinesAreFoldedAt75OctetsAndEndInCrLf) {
  // A long place name in LOCATION and X-WR-CALNAME: folded, never inside a
  // character; every line ends in CRLF.
  const Outcome o = run({"suntimes", "--lat", "69.65", "--lon", "18.96", "--zone", "1", "--date",
                         "2026-06-21", "--format", "ics", "--events", "solar_noon"});
  ASSERT_EQ(o.code, 0) << o.err;
  EXPECT_THAT(o.out, ::testing::StartsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:"));
  EXPECT_THAT(o.out, ::testing::EndsWith("END:VCALENDAR\r\n"));
  // A fixed zone: the times are in UTC.
  EXPECT_THAT(o.out, HasSubstr("\r\nDTSTART:20260621T"));
  EXPECT_THAT(o.out, HasSubstr("Z\r\n"));
  std::size_t from = 0;
  while (from < o.out.size()) {
    const std::size_t end = o.out.find("\r\n", from);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LE(end - from, 75u);
    from = end + 2;
  }
}

TEST(IcsLine, FoldsAt75OctetsOutsideUtf8Characters) {
  // 70 ASCII octets, then "ø" (two octets) ten times: the first break may not fall
  // between the two octets of a letter.
  const std::string line = "LOCATION:" + std::string(61, 'x') + [] {
    std::string s;
    for (int i = 0; i < 10; ++i) s += "\xc3\xb8";
    return s;
  }();
  std::string out;
  AppendIcsLine(out, line);
  std::string unfolded;
  std::size_t from = 0;
  while (from < out.size()) {
    const std::size_t end = out.find("\r\n", from);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LE(end - from, 75u);
    const std::string piece = out.substr(from, end - from);
    ASSERT_FALSE(piece.empty());
    // No piece starts with a continuation octet.
    const std::size_t body = from == 0 ? 0 : 1;
    EXPECT_NE(static_cast<unsigned char>(piece[body]) & 0xC0, 0x80);
    unfolded += from == 0 ? piece : piece.substr(1);
    from = end + 2;
  }
  EXPECT_EQ(unfolded, line);
  EXPECT_EQ(IcsText("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
  EXPECT_EQ(IcsDuration(72 * 60), "PT1H12M");
  EXPECT_EQ(IcsDuration(60 * 60), "PT1H");
  EXPECT_EQ(IcsDuration(5 * 60), "PT5M");
}

}  // namespace
}  // namespace azelo::cli
