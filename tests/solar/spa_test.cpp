#include "solar/spa.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace azelo {
namespace {

// The worked example of the algorithm's report (Reda and Andreas, NREL/TP-560-34302,
// rev. 2008, table A5.1): 2003-10-17 12:30:30 local time at -7 h, 39.742476 N,
// 105.1786 W, 1830.14 m, 820 mbar, 11 deg C, Delta T 67 s.
constexpr double kExampleJulianDay = 2452929.5 + (19 * 3600 + 30 * 60 + 30) / 86400.0;
constexpr double kExampleDeltaT = 67;
const SpaSite kExampleSite{39.742476, -105.1786, 1830.14, 820, 11};

double AngleDifference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

struct PrintedValue {
  const char* name;
  double value;
  double printed;
  double halfUnit;  // half a unit of the report's last printed decimal
};

TEST(Spa, ReportExampleToItsPrintedDecimals) {
  const SpaGeocentricSun sun = ComputeSpaGeocentricSun(kExampleJulianDay + kExampleDeltaT / 86400);
  const SpaPosition p = ComputeSpaPosition(kExampleJulianDay, kExampleDeltaT, kExampleSite);
  const PrintedValue values[] = {
      {"L", sun.heliocentricLongitudeDeg, 24.0182616917, 5e-11},
      {"B", sun.heliocentricLatitudeDeg, -0.0001011219, 5e-11},
      {"R", sun.radiusAu, 0.9965422974, 5e-11},
      {"Theta", sun.geocentricLongitudeDeg, 204.0182616917, 5e-11},
      {"beta", sun.geocentricLatitudeDeg, 0.0001011219, 5e-11},
      {"Delta psi", sun.nutationLongitudeDeg, -0.00399840, 5e-9},
      {"Delta epsilon", sun.nutationObliquityDeg, 0.00166657, 5e-9},
      {"epsilon", sun.trueObliquityDeg, 23.440465, 5e-7},
      {"lambda", sun.apparentLongitudeDeg, 204.0085519281, 5e-11},
      {"alpha", sun.rightAscensionDeg, 202.22741, 5e-6},
      {"delta", sun.declinationDeg, -9.31434, 5e-6},
      {"H", p.hourAngleDeg, 11.105902, 5e-7},
      {"alpha'", p.topocentricRightAscensionDeg, 202.22704, 5e-6},
      {"delta'", p.topocentricDeclinationDeg, -9.316179, 5e-7},
      // The report prints H' = 11.10629, though its own H and Delta alpha = alpha' -
      // alpha give 11.10627: this one value is held looser.
      {"H'", p.topocentricHourAngleDeg, 11.10629, 3e-5},
      {"e0", p.geometricElevationDeg, 39.872046, 5e-7},
      {"Delta e", p.refractionDeg, 0.016332, 5e-7},
      {"zenith", p.zenithDeg, 50.11162, 5e-6},
      {"azimuth", p.azimuthDeg, 194.34024, 5e-6},
  };
  for (const auto& v : values) EXPECT_NEAR(v.value, v.printed, v.halfUnit) << v.name;
}

std::string Clock(double localHours) {
  const long long s = std::llround(localHours * 3600);
  char text[64];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  return text;
}

TEST(Spa, ReportExampleSunTimes) {
  // The report lists sunrise 06:12:43 and transit 11:46:04.97 for the day, and a
  // sunset of 17:20:19: its method takes every event within the universal day of
  // 0:00 UT, which west of Greenwich puts the sunset on the evening before (UT
  // 00:20 of October 17). The day's own sunset follows the next evening, 17:18:52
  // (PyEphem, centre at -0.8333 deg: 17:18:51).
  constexpr double kOctober17 = 2452929.5;
  const SpaSunDay day =
      ComputeSpaSunDay(kOctober17, -7, kExampleDeltaT, kExampleSite, kSpaRiseSetElevationDeg);
  ASSERT_EQ(day.crossing.state, SpaEventState::Occurs);
  EXPECT_EQ(Clock(day.crossing.riseLocalHours), "06:12:43");
  EXPECT_NEAR(day.transitLocalHours * 3600, (11 * 60 + 46) * 60 + 4.97, 0.5);
  EXPECT_EQ(Clock(day.crossing.setLocalHours), "17:18:52");
  const SpaSunDay before =
      ComputeSpaSunDay(kOctober17 - 1, -7, kExampleDeltaT, kExampleSite, kSpaRiseSetElevationDeg);
  EXPECT_EQ(Clock(before.crossing.setLocalHours), "17:20:19");
}

TEST(Spa, PolarDayAndNightAreNamed) {
  const SpaSite north{78.2, 15.6, 0, 1013.25, 0};  // Longyearbyen
  constexpr double kJune21 = 2459386.5;            // 2021-06-21
  constexpr double kDecember21 = 2459569.5;        // 2021-12-21
  EXPECT_EQ(ComputeSpaSunDay(kJune21, 1, 69, north, kSpaRiseSetElevationDeg).crossing.state,
            SpaEventState::AboveAllDay);
  EXPECT_EQ(ComputeSpaSunDay(kDecember21, 1, 69, north, kSpaRiseSetElevationDeg).crossing.state,
            SpaEventState::BelowAllDay);
  const SpaSunDay winter = ComputeSpaSunDay(kDecember21, 1, 69, north, -6);
  EXPECT_EQ(winter.crossing.state, SpaEventState::BelowAllDay);
  // The sun stays below -6 deg (its noon elevation is -11.6 deg); the transit is
  // still given, near local noon.
  EXPECT_NEAR(winter.transitLocalHours, 12 + 1 - 15.6 / 15, 0.25);
}

// The independent source: tests/solar/data/spa_erfa_reference.csv, 3000 random
// instants of 1901-2099 at random places and heights, computed once with the IAU's
// SOFA routines (Debian's python3-erfa: epv00 for the Earth, aberration, IAU
// 2006/2000A precession-nutation, the WGS84 ellipsoid) by make_spa_reference.py
// beside it. Each row carries the Delta T it was computed with, and the same
// Delta T is given here, so both sides share one time scale.
struct ReferenceRow {
  long long unixSeconds;
  double deltaT, latitude, longitude, height, elevation, azimuth;
};

std::vector<ReferenceRow> ReadReference() {
  std::ifstream in(std::string(AZELO_SOURCE_DIR) + "/tests/solar/data/spa_erfa_reference.csv");
  std::vector<ReferenceRow> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream fields(line);
    ReferenceRow r{};
    fields >> r.unixSeconds >> r.deltaT >> r.latitude >> r.longitude >> r.height >> r.elevation >>
        r.azimuth;
    if (fields) rows.push_back(r);
  }
  return rows;
}

TEST(Spa, WithinThreeTenThousandthsOfADegreeOfSofa) {
  const std::vector<ReferenceRow> rows = ReadReference();
  ASSERT_EQ(rows.size(), 3000u);
  double worstElevation = 0, worstAzimuth = 0;
  for (const auto& r : rows) {
    const SpaSite site{r.latitude, r.longitude, r.height, kStandardPressureHpa,
                       kStandardTemperatureC};
    const double jd = kUnixEpochJulianDay + static_cast<double>(r.unixSeconds) / 86400;
    const SpaPosition p = ComputeSpaPosition(jd, r.deltaT, site);
    const double elevationError = std::fabs(p.geometricElevationDeg - r.elevation);
    // The azimuth error as an angle on the sky (it grows without bound toward the
    // zenith, where the direction is not).
    const double azimuthError =
        std::fabs(AngleDifference(p.azimuthDeg, r.azimuth)) * std::cos(r.elevation * M_PI / 180);
    worstElevation = std::max(worstElevation, elevationError);
    worstAzimuth = std::max(worstAzimuth, azimuthError);
    ASSERT_LT(elevationError, 0.0003)
        << r.unixSeconds << " at " << r.latitude << ", " << r.longitude;
    ASSERT_LT(azimuthError, 0.0003) << r.unixSeconds << " at " << r.latitude << ", " << r.longitude;
  }
  RecordProperty("worst_elevation_error_deg", std::to_string(worstElevation));
  RecordProperty("worst_azimuth_error_deg", std::to_string(worstAzimuth));
  std::printf("worst elevation %.7f deg, azimuth (on the sky) %.7f deg\n", worstElevation,
              worstAzimuth);
}

TEST(Spa, RefractionOnlyWhileTheSunIsUp) {
  // Below the horizon (upper limb below -0.5667 deg) no refraction is applied.
  SpaSite site = kExampleSite;
  const double midnight = kExampleJulianDay + 0.5;
  const SpaPosition night = ComputeSpaPosition(midnight, kExampleDeltaT, site);
  ASSERT_LT(night.geometricElevationDeg, -1);
  EXPECT_EQ(night.refractionDeg, 0);
  EXPECT_EQ(night.elevationDeg, night.geometricElevationDeg);
  // More air bends more: refraction scales with pressure, falls with temperature.
  site.pressureHpa = 1010;
  site.temperatureC = 10;
  const double r1010 = ComputeSpaPosition(kExampleJulianDay, kExampleDeltaT, site).refractionDeg;
  site.pressureHpa = 505;
  EXPECT_NEAR(ComputeSpaPosition(kExampleJulianDay, kExampleDeltaT, site).refractionDeg, r1010 / 2,
              1e-12);
}

TEST(SpaSunInterpolator, AgreesWithTheFullAlgorithmOverAYear) {
  // Every 7 minutes through 2024 (a leap year, 75,000 rows) at three sites: the
  // interpolated geocentric sun against the full one at each row.
  const SpaSite sites[] = {
      kExampleSite, {-33.87, 151.21, 50, 1013.25, 15}, {69.65, 18.96, 0, 1000, 0}};
  for (const SpaSite& site : sites) {
    SpaSunInterpolator interpolator;
    const SpaObserverFrame frame(site);
    double worstZenith = 0, worstAzimuth = 0, worstEot = 0;
    for (double jd = 2460310.5; jd < 2460676.5; jd += 7.0 / 1440) {
      const double jde = jd + 69.2 / 86400;
      const SpaPosition full = frame.position(ComputeSpaGeocentricSun(jde), jd);
      const SpaPosition fast = frame.position(interpolator.at(jde), jd);
      worstZenith = std::max(worstZenith, std::fabs(full.zenithDeg - fast.zenithDeg));
      worstAzimuth =
          std::max(worstAzimuth, std::fabs(AngleDifference(full.azimuthDeg, fast.azimuthDeg)) *
                                     std::sin(full.zenithDeg * M_PI / 180));
      worstEot = std::max(worstEot, std::fabs(full.equationOfTimeMin - fast.equationOfTimeMin));
    }
    EXPECT_LT(worstZenith, 1e-8) << site.latitudeDeg;
    EXPECT_LT(worstAzimuth, 1e-8) << site.latitudeDeg;
    EXPECT_LT(worstEot, 1e-7) << site.latitudeDeg;
    std::printf("site %.2f: worst zenith %.3g deg, azimuth %.3g deg, equation of time %.3g min\n",
                site.latitudeDeg, worstZenith, worstAzimuth, worstEot);
  }
}

TEST(SpaSunInterpolator, DoesNotDependOnWhereItStarts) {
  SpaSunInterpolator fromMorning, fromEvening;
  fromEvening.at(kExampleJulianDay + 0.4);
  fromMorning.at(kExampleJulianDay - 0.3);
  const double jde = kExampleJulianDay + 0.1;
  EXPECT_EQ(fromMorning.at(jde).rightAscensionDeg, fromEvening.at(jde).rightAscensionDeg);
  EXPECT_EQ(fromMorning.at(jde).declinationDeg, fromEvening.at(jde).declinationDeg);
}

TEST(StandardPressureAtHeight, FollowsTheStandardAtmosphere) {
  EXPECT_DOUBLE_EQ(StandardPressureAtHeight(0), 1013.25);
  // ISO 2533 (ICAO standard atmosphere): 898.75 hPa at 1000 m, 540.20 hPa at 5000 m.
  EXPECT_NEAR(StandardPressureAtHeight(1000), 898.75, 0.01);
  EXPECT_NEAR(StandardPressureAtHeight(5000), 540.20, 0.01);
}

}  // namespace
}  // namespace azelo
