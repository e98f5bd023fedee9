#include "worksheet/table_rows.hpp"

#include <algorithm>
#include <cmath>

#include "common/number_text.hpp"
#include "settings/settings.hpp"
#include "solar/air_mass.hpp"
#include "solar/solar_position_block.hpp"
#include "solar/time_conversions.hpp"

namespace azelo {

namespace {

constexpr int kMinimumRows = 3;
// Row counts beyond this would hit any line limit anyway; bounding the count keeps
// its conversion to an integer defined for any increment.
constexpr double kMaximumRows = 32767;
constexpr double kClockDay = 2400;  // one day as a clock value

constexpr std::string_view kNoAtmosphereLabel = " No Atm";
constexpr std::string_view kBlankField = "       ";

// Nearest integer, halves to the even neighbour, whatever the rounding mode.
double RoundHalfEven(double x) {
  const double below = std::floor(x);
  const double fraction = x - below;
  if (fraction > 0.5) return below + 1;
  if (fraction < 0.5) return below;
  return std::fmod(below, 2) == 0 ? below : below + 1;
}

// Appends FixedText(x, 7, d) cut to the field width.
void AppendField(std::string& out, double x, int d) {
  const std::size_t start = out.size();
  AppendFixedText(out, x, static_cast<int>(kFieldWidth), d);
  out.resize(start + kFieldWidth);
}

std::string Cut(std::string text) {
  if (text.size() > kFieldWidth) text.resize(kFieldWidth);
  return text;
}

}  // namespace

TableRow ComputeTableRow(const TableDay& day, double localClock, double globalClock) {
  const J2000Instant instant =
      ToJ2000Days(globalClock, day.date.month, day.date.day, day.date.year);
  const AlmanacSun almanac =
      ComputeAlmanacSun(instant.n, instant.u, day.observer.longitudeDeg, day.observer.latitudeDeg);
  TableSun sun;
  sun.position = {almanac.azimuthDeg, almanac.elevationDeg};
  sun.geometricElevationDeg = almanac.elevationDeg;
  sun.declinationDeg = almanac.declinationDeg;
  sun.equationOfTimeMin = almanac.equationOfTimeMin;
  return ComputeTableRowWithSun(day, localClock, globalClock, sun);
}

TableRow ComputeTableRowWithSun(const TableDay& day, double localClock, double globalClock,
                                const TableSun& sun) {
  TableRow row;
  row.localClock = localClock;
  row.globalClock = globalClock;
  row.sun = sun.position;
  row.declinationDeg = sun.declinationDeg;
  row.equationOfTimeMin = sun.equationOfTimeMin;
  row.airMass = RelativeAirMass(sun.geometricElevationDeg);
  if (day.atmosphereModel != 0 && day.radiance) {
    row.radiance = EvaluateRadiance(90 - row.sun.Elevation, day.atmosphereModel, *day.radiance);
  }
  return row;
}

namespace detail {

namespace {
// 1e-4 of the last printed digit (RowNearTextChange).
constexpr double kDigitMargin = 1e-4;
// Beyond this many printed units the fraction of the scaled value is not trusted.
constexpr double kLargestScaled = 1e15;
}  // namespace

bool NearFixedTextChange(double value, int decimals, double leastMargin) {
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const double margin = std::max(kDigitMargin / scale, leastMargin);
  const double magnitude = std::fabs(value);
  if (!(magnitude >= margin)) return true;  // the sign, or rounding to zero
  const double scaled = magnitude * scale;
  if (!(scaled < kLargestScaled)) return true;
  const double fraction = scaled - std::floor(scaled);
  return !(std::fabs(fraction - 0.5) >= margin * scale);
}

bool NearSignificantTextChange(double value, double leastMargin) {
  const double magnitude = std::fabs(value);
  // The decimals change at 999.95, 99.995 ...: the same on both sides of the margin.
  const double margin = std::max(leastMargin, magnitude * 1e-9);
  const int decimals = SignificantDecimals(magnitude);
  if (SignificantDecimals(magnitude - margin) != decimals ||
      SignificantDecimals(magnitude + margin) != decimals) {
    return true;
  }
  return NearFixedTextChange(value, decimals, leastMargin);
}

}  // namespace detail

double RadianceSlope(const RadianceTables& tables, int band) {
  // Each quadratic through three nodes: its derivative is linear in the angle, so
  // the largest lies at an end of the three nodes' span.
  constexpr std::size_t nodes = ZenithNodes.size();
  double largest = 0;
  for (std::size_t lo = 0; lo + 3 <= nodes; ++lo) {
    for (const double z : {ZenithNodes[lo], ZenithNodes[lo + 2]}) {
      double slope = 0;
      for (std::size_t p = 0; p < 3; ++p) {
        // d/dz of the Lagrange weight of node p.
        double derivative = 0;
        for (std::size_t q = 0; q < 3; ++q) {
          if (q == p) continue;
          double term = 1 / (ZenithNodes[lo + p] - ZenithNodes[lo + q]);
          for (std::size_t r = 0; r < 3; ++r) {
            if (r == p || r == q) continue;
            term *= (z - ZenithNodes[lo + r]) / (ZenithNodes[lo + p] - ZenithNodes[lo + r]);
          }
          derivative += term;
        }
        slope += std::fabs(derivative * tables[lo + p][static_cast<std::size_t>(band)]);
      }
      // A NaN stays NaN (no margin can be trusted then).
      largest = slope > largest || slope != slope ? slope : largest;
    }
  }
  return largest;
}

int TableRowCount(int startHour, int stopHour, int incrementMinutes) {
  return TableRowCountOfMinutes((stopHour - startHour) * 60.0, incrementMinutes);
}

int TableRowCountOfMinutes(double spanMinutes, int incrementMinutes) {
  double rows = RoundHalfEven(spanMinutes / incrementMinutes + 1);
  if (!(rows >= kMinimumRows)) rows = kMinimumRows;  // also a 0/0 increment
  if (rows > kMaximumRows) rows = kMaximumRows;
  return static_cast<int>(rows);
}

double WrapClock(double clock) {
  const double wrapped = std::fmod(clock, kClockDay);
  if (wrapped < 0) return wrapped + kClockDay;
  // fmod keeps the sign of a whole day before midnight (-2400 gives -0), which
  // would show as "-0".
  return wrapped == 0 ? 0.0 : wrapped;
}

void AppendRowFields(std::string& out, const TableRow& row) {
  for (const TableColumn& c : kTableColumns) {
    if (c.inWorksheet()) AppendField(out, c.value(row), c.worksheetDecimals);
  }
}

ParameterTexts ObserverParameterTexts(int day, int month, double latitudeDeg,
                                      std::string_view latitudeHemisphere, double longitudeDeg,
                                      std::string_view longitudeHemisphere, int atmosphereModel) {
  const bool knownMonth = month >= 1 && month <= 12;
  const bool knownModel = atmosphereModel >= 1 && atmosphereModel <= kAtmosphereModelCount;
  return {Cut(FixedText(day, 3, 0) + " " +
              std::string(knownMonth ? MonthNames[static_cast<std::size_t>(month)] : "")),
          Cut(FixedText(std::abs(latitudeDeg), 5, 1) + " " + std::string(latitudeHemisphere)),
          Cut(FixedText(std::abs(longitudeDeg), 5, 1) + " " + std::string(longitudeHemisphere)),
          std::string(knownModel ? AtmosphereLabels[static_cast<std::size_t>(atmosphereModel)]
                                 : kNoAtmosphereLabel),
          std::string(kBlankField),
          std::string(kBlankField)};
}

double RunGlobalClock(double localClock, double timeZoneHours) {
  // Shifted in minutes: the same as localClock - 100 x zone for whole-hour zones,
  // and still a clock value (minutes 0..59) for zones such as 5.5.
  const double hours = std::floor(localClock / 100);
  const double minutes = localClock - 100 * hours;
  return ClockFromMinutes(60 * hours + minutes - 60 * timeZoneHours);
}

}  // namespace azelo
