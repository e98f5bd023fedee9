// The zone rule with a fixed and a named zone. Expected offsets and instants are
// Python's zoneinfo on the same system zone data (fold=0 for a repeated or skipped
// local time).
#include "zoneinfo/system_zone.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "solar/calendar.hpp"
#include "solar/zone_rule.hpp"
#include "support/temp_folder.hpp"
#include "support/tzif_file.hpp"

namespace azelo {
namespace {

long long Local(int y, int m, int d, int hh, int mm, int ss = 0) {
  return DaysSinceEpoch({m, d, y}) * 86400 + hh * 3600LL + mm * 60LL + ss;
}

TEST(ZoneRule, FixedZoneIsOneOffsetForEver) {
  const auto zone = MakeFixedZone(5.75);
  EXPECT_EQ(zone->offsetAt(0), 20700);
  EXPECT_FALSE(zone->nextChange(0).has_value());
  EXPECT_EQ(zone->fixedHours(), 5.75);
  EXPECT_EQ(zone->description(), "UTC+05:45");
  EXPECT_EQ(MakeFixedZone(-9.5)->description(), "UTC-09:30");
  EXPECT_EQ(UtcOfLocal(*zone, Local(2026, 6, 21, 6, 0)), Local(2026, 6, 21, 0, 15));
}

TEST(ZoneRule, NamedZoneLocalTimesAndOffsets) {
  struct Case {
    const char* zone;
    long long local;
    long long utc;     // UtcOfLocal
    long long offset;  // offsetAt(utc)
  };
  const Case kCases[] = {
      // Berlin: 02:30 is skipped on 2026-03-29 (moves to 03:30 CEST), 02:30 is
      // shown twice on 2026-10-25 (the earlier, CEST).
      {"Europe/Berlin", Local(2026, 3, 29, 2, 30), Local(2026, 3, 29, 1, 30), 7200},
      {"Europe/Berlin", Local(2026, 10, 25, 2, 30), Local(2026, 10, 25, 0, 30), 7200},
      {"Europe/Berlin", Local(2026, 1, 15, 12, 0), Local(2026, 1, 15, 11, 0), 3600},
      // Beyond the listed changes the file's rule holds.
      {"Europe/Berlin", Local(2090, 7, 1, 12, 0), Local(2090, 7, 1, 10, 0), 7200},
      // Chatham: +12:45 and +13:45, changes at 02:45 and 03:45 local.
      {"Pacific/Chatham", Local(2026, 9, 27, 3, 0), Local(2026, 9, 26, 14, 15), 49500},
      {"Pacific/Kiritimati", Local(2026, 6, 21, 6, 0), Local(2026, 6, 20, 16, 0), 50400},
      // Amsterdam summer time 1925: +01:19:32.
      {"Europe/Amsterdam", Local(1925, 6, 21, 6, 0), Local(1925, 6, 21, 4, 40, 28), 4772},
      // A link name of the database.
      {"US/Eastern", Local(2026, 11, 1, 1, 30), Local(2026, 11, 1, 5, 30), -14400},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.zone);
    const auto zone = MakeNamedZone(c.zone);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(UtcOfLocal(*zone, c.local), c.utc);
    EXPECT_EQ(zone->offsetAt(c.utc), c.offset);
    EXPECT_FALSE(zone->fixedHours().has_value());
    EXPECT_EQ(zone->description(), c.zone);
  }
  const auto berlin = MakeNamedZone("Europe/Berlin");
  EXPECT_EQ(berlin->standardHours({7, 1, 2026}), 1.0);
  EXPECT_EQ(berlin->nextChange(Local(2026, 3, 1, 0, 0)), Local(2026, 3, 29, 1, 0));
}

// Every zone file of the system's database, links included (posix/ and right/ hold
// the same zones again), is read and gives offsets within the database's bounds.
TEST(ZoneRule, EveryZoneOfTheDatabaseIsKnown) {
  namespace fs = std::filesystem;
  const fs::path root = ZoneDatabaseFolder();
  std::size_t zones = 0;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const std::string name = fs::relative(it->path(), root).string();
    if (it->is_directory() && (name == "posix" || name == "right")) {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file()) continue;
    std::ifstream in(it->path(), std::ios::binary);
    char magic[4] = {};
    if (!in.read(magic, 4) || std::string_view(magic, 4) != "TZif") continue;
    SCOPED_TRACE(name);
    const auto zone = MakeNamedZone(name);
    ASSERT_NE(zone, nullptr);
    for (const long long at : {-2000000000LL, 0LL, 1800000000LL, 4000000000LL}) {
      EXPECT_LE(std::llabs(zone->offsetAt(at)), 16 * 3600);
    }
    ++zones;
  }
  EXPECT_GT(zones, 300u);  // the database's zones and links, not an empty folder
}

TEST(ZoneRule, OnlyZoneFilesOfTheDatabaseAreRead) {
  for (const char* name : {"", "/etc/localtime", "../zoneinfo/UTC", "Europe/../UTC", "zone.tab",
                           "Europe/Berlin\n", "No/Such_Zone"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(MakeNamedZone(name), nullptr);
  }
  // A damaged file (cut short) is no zone either.
  testing::TempFolder folder;
  std::ifstream in(ZoneDatabaseFolder() + "/Europe/Berlin", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 100u);
  std::ofstream(folder / "Cut", std::ios::binary) << bytes.substr(0, 60);
  ::setenv("TZDIR", folder.path().c_str(), 1);
  EXPECT_EQ(MakeNamedZone("Cut"), nullptr);
  ::unsetenv("TZDIR");
}

// A zone file whose offsets or rule no place has is damaged: it names no zone, and
// the reason names the file. The database's own bounds: offsets within -12 and +14
// hours (26 hours allowed), rule times up to 167 hours (RFC 8536; Gaza uses 50).
TEST(ZoneRule, AZoneFileWithAbsurdOffsetsIsDamaged) {
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<long long> offset;  // the zone's offset at 2026-01-15; none: damaged
  };
  const Case kCases[] = {
      {"Standard", testing::TzifFile({3600}, "\nZZZ-1\n"), 3600},
      {"NoRule", testing::TzifFile({-7200}, "\n\n"), -7200},
      {"Gaza", testing::TzifFile({7200}, "\nEET-2EEST,M3.4.4/50,M10.4.4/50\n"), 7200},
      {"Far", testing::TzifFile({0}, "\n<+26>-26\n"), 26 * 3600},
      {"HugeStandard", testing::TzifFile({3600}, "\nZZZ-999999\n"), std::nullopt},
      {"HugeWest", testing::TzifFile({3600}, "\nZZZ999999:59\n"), std::nullopt},
      {"JustTooFar", testing::TzifFile({0}, "\n<+27>-27\n"), std::nullopt},
      {"HugeDaylight", testing::TzifFile({3600}, "\nZZZ-1YYY-999999,M3.5.0,M10.5.0/3\n"),
       std::nullopt},
      {"HugeRuleTime", testing::TzifFile({3600}, "\nZZZ-1YYY,M3.5.0/999999,M10.5.0/3\n"),
       std::nullopt},
      {"HugeRuleEnd", testing::TzifFile({3600}, "\nZZZ-1YYY,M3.5.0,M10.5.0/-168\n"), std::nullopt},
      {"HugeType", testing::TzifFile({27 * 3600}, "\nZZZ-1\n"), std::nullopt},
      {"NoRuleText", testing::TzifFile({3600}, "\nnot a rule\n"), std::nullopt},
      {"NoFooter", testing::TzifFile({3600}, ""), std::nullopt},
  };
  testing::TempFolder folder;
  for (const Case& c : kCases) {
    std::ofstream(folder / c.name, std::ios::binary) << c.bytes;
  }
  std::ofstream(folder / "zone.tab", std::ios::binary) << "# not a zone\n";
  ::setenv("TZDIR", folder.path().c_str(), 1);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string damage = "stale";
    const auto zone = MakeNamedZone(c.name, &damage);
    if (c.offset) {
      ASSERT_NE(zone, nullptr) << damage;
      EXPECT_EQ(damage, "");
      EXPECT_EQ(zone->offsetAt(Local(2026, 1, 15, 12, 0)), *c.offset);
    } else {
      EXPECT_EQ(zone, nullptr);
      EXPECT_EQ(damage, "the zone file '" + (folder / c.name) + "' is damaged");
    }
  }
  // A missing zone or a file that is no zone file is no damage.
  for (const char* name : {"No/Such_Zone", "zone.tab"}) {
    std::string damage = "stale";
    EXPECT_EQ(MakeNamedZone(name, &damage), nullptr);
    EXPECT_EQ(damage, "");
  }
  ::unsetenv("TZDIR");
}

}  // namespace
}  // namespace azelo
