#include "solar/solar_position.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "solar/time_conversions.hpp"

namespace azelo {
namespace {

// Reference values are given to 0.01 deg.
constexpr double kTolDeg = 0.005;

struct PositionCase {
  const char* label;
  double universalClock;
  double month, day;
  double longitudeDeg, latitudeDeg;
  double azimuthDeg, elevationDeg;
};

const PositionCase kPositionCases[] = {
    {"default observer, June 21 local noon", 1900, 6, 21, -106.78, 32.32, 167.08, 80.91},
    {"default observer, June 21 local 06:00", 1300, 6, 21, -106.78, 32.32, 68.84, 10.54},
    {"default observer, December 21 local noon", 1900, 12, 21, -106.78, 32.32, 178.57, 34.23},
    {"default observer, March 21 local 17:30 (next UT day)", 2430, 3, 21, -106.78, 32.32, 264.34,
     9.54},
    {"southern observer, noon sun in the north", 200, 6, 21, 151.21, -33.87, 359.10, 32.69},
    {"equator and prime meridian", 1200, 3, 21, 0, 0, 85.05, 88.16},
    {"north pole", 1200, 6, 21, 0, 90, 179.59, 23.44},
    {"below the horizon", 0, 1, 1, 0, 51.5, 358.47, -61.55},
};

TEST(ComputeSolarPosition, MatchesReferencePositions) {
  for (const auto& c : kPositionCases) {
    SCOPED_TRACE(c.label);
    const J2000Instant instant = ToJ2000Days(c.universalClock, c.month, c.day, CalculationYear);
    const SolarPosition p =
        ComputeSolarPosition(instant.n, instant.u, c.longitudeDeg, c.latitudeDeg);
    EXPECT_NEAR(p.Azimuth, c.azimuthDeg, kTolDeg);
    EXPECT_NEAR(p.Elevation, c.elevationDeg, kTolDeg);
  }
}

TEST(ComputeSolarPosition, IntermediateStepsOfTheDefaultObserverAtNoon) {
  const J2000Instant instant = ToJ2000Days(1900, 6, 21, CalculationYear);
  EXPECT_NEAR(instant.n, -1654.708333, 1e-6);
  EXPECT_NEAR(instant.u, 19, 1e-7);

  const SunCoordinatesResult sun = SunCoordinates(instant.n);
  EXPECT_NEAR(sun.meanLongitudeDeg, 89.50, kTolDeg);
  EXPECT_NEAR(sun.meanAnomalyDeg, 166.65, kTolDeg);
  EXPECT_NEAR(sun.eclipticLongitudeDeg, 89.93, kTolDeg);
  EXPECT_NEAR(sun.rightAscensionDeg, 89.93, kTolDeg);
  EXPECT_NEAR(sun.declinationDeg, 23.44, kTolDeg);

  const double siderealDeg = LocalSiderealAngle(instant.n, instant.u, -106.78);
  EXPECT_NEAR(siderealDeg, 87.72, kTolDeg);
  EXPECT_NEAR(siderealDeg - sun.rightAscensionDeg, -2.21, kTolDeg);
}

TEST(SunCoordinates, AnglesStayInOneTurn) {
  // Far from J2000 the raw linear terms run through many turns and go negative.
  for (double n : {-1826.5, -40000.0, 0.0, 55555.5}) {
    SCOPED_TRACE(testing::Message() << "n " << n);
    const SunCoordinatesResult sun = SunCoordinates(n);
    for (double a : {sun.meanLongitudeDeg, sun.meanAnomalyDeg, sun.eclipticLongitudeDeg,
                     sun.rightAscensionDeg}) {
      EXPECT_GE(a, 0);
      EXPECT_LT(a, 360);
    }
    EXPECT_LE(std::fabs(sun.declinationDeg), 23.45);
  }
}

TEST(EclipticToEquatorial, EquinoxesAndSolsticesOfTheEcliptic) {
  struct Case {
    double lambdaDeg, betaDeg;
    double alphaDeg, deltaDeg;
  };
  const Case kCases[] = {
      {0, 0, 0, 0},          {90, 0, 90, 23.44},  {180, 0, 180, 0},
      {270, 0, 270, -23.44}, {0, 90, 270, 66.56},  // ecliptic pole
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "lambda " << c.lambdaDeg << " beta " << c.betaDeg);
    const EquatorialCoordinates eq = EclipticToEquatorial(c.lambdaDeg, c.betaDeg);
    EXPECT_NEAR(eq.rightAscensionDeg, c.alphaDeg, kTolDeg);
    EXPECT_NEAR(eq.declinationDeg, c.deltaDeg, kTolDeg);
  }
}

TEST(VectorAngle, CoversEveryQuadrantAndTheAxes) {
  struct Case {
    double x, y, expected;
  };
  const Case kCases[] = {
      {0, 0, kPi / 2},       {1, 0, 0},
      {-1, 0, kPi},          {1, -1, 7 * kPi / 4},
      {0, 2, kPi / 2},       {0, -2, 3 * kPi / 2},
      {1, 1, kPi / 4},       {-1, 1, 3 * kPi / 4},
      {-1, -1, 5 * kPi / 4},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_NEAR(VectorAngle(c.x, c.y), c.expected, 1e-12);
  }
}

TEST(AzimuthFromSouthAngle, TurnsSouthBasedAnglesToNorthBased) {
  struct Case {
    double southAngleDeg, azimuthDeg;
  };
  const Case kCases[] = {{0, 180}, {90, 270}, {180, 360}, {270, 90}, {180.5, 0.5}, {359.5, 179.5}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "A " << c.southAngleDeg);
    EXPECT_EQ(AzimuthFromSouthAngle(c.southAngleDeg), c.azimuthDeg);
  }
}

TEST(HorizonCoordinates, AzimuthFollowsTheHourAngle) {
  // Equator, sun on the celestial equator: due East before noon, due West after.
  struct Case {
    double hourAngleDeg, azimuthDeg, elevationDeg;
  };
  const Case kCases[] = {{-45, 90, 45}, {45, 270, 45}, {-179, 90, -89}, {315, 90, 45}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "H " << c.hourAngleDeg);
    const SolarPosition p = HorizonCoordinates(0, c.hourAngleDeg, 0);
    EXPECT_NEAR(p.Azimuth, c.azimuthDeg, kTolDeg);
    EXPECT_NEAR(p.Elevation, c.elevationDeg, kTolDeg);
  }
}

TEST(HorizonCoordinates, SunInTheZenithDoesNotEndTheProgram) {
  // At these latitudes sin^2 + cos^2 rounds to just above 1.
  for (double latitudeDeg : {9.75, 20.42, -14.29}) {
    SCOPED_TRACE(testing::Message() << "latitude " << latitudeDeg);
    const double k = kDegreesToRadians;
    const double s = std::sin(latitudeDeg * k) * std::sin(latitudeDeg * k) +
                     std::cos(latitudeDeg * k) * std::cos(latitudeDeg * k) * std::cos(0.0);
    ASSERT_GT(s, 1.0);
    const SolarPosition p = HorizonCoordinates(latitudeDeg, 0, latitudeDeg);
    EXPECT_NEAR(p.Elevation, 90, kTolDeg);
  }
}

TEST(ArcSine, MatchesTheArcSineAndTakesRoundingExcessAsOne) {
  struct Case {
    double x, expected;
  };
  const Case kCases[] = {
      {0, 0},         {0.5, std::asin(0.5)}, {-0.3978, std::asin(-0.3978)}, {1, kPi / 2},
      {-1, -kPi / 2}, {1 + 4e-16, kPi / 2},  {-1 - 4e-16, -kPi / 2},        {1 + 1e-13, kPi / 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x);
    EXPECT_NEAR(ArcSine(c.x), c.expected, 1e-12);
  }
}

// Sends standard output to standard error so the death test can see it.
double ArcSineWithStdoutOnStderr(double x) {
  std::fflush(stdout);
  dup2(STDERR_FILENO, STDOUT_FILENO);
  return ArcSine(x);
}

TEST(ArcSineDeathTest, ArgumentOutsideTheRangeEndsTheProgramWithItsMessage) {
  const std::string expected = std::string(kArcSineRangeMessage) + "\n";
  EXPECT_EQ(expected, "Fatal Error in function ASIN: Argument out of -1 to +1 range!\n");
  for (double x : {1.0001, -1.5, 1 + 1e-9}) {
    SCOPED_TRACE(testing::Message() << "x " << x);
    EXPECT_EXIT(ArcSineWithStdoutOnStderr(x), ::testing::ExitedWithCode(1),
                ::testing::HasSubstr(expected));
  }
}

}  // namespace
}  // namespace azelo
