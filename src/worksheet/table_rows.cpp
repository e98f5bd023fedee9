#include "worksheet/table_rows.hpp"

#include <cmath>

#include "common/number_text.hpp"
#include "settings/settings.hpp"
#include "solar/air_mass.hpp"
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
  const SunCoordinatesResult coordinates = SunCoordinates(instant.n);
  TableSun sun;
  sun.position = ComputeSolarPosition(coordinates, instant.n, instant.u, day.observer.longitudeDeg,
                                      day.observer.latitudeDeg);
  sun.geometricElevationDeg = sun.position.Elevation;
  sun.declinationDeg = coordinates.declinationDeg;
  // The mean sun's right ascension is the mean longitude: 4 minutes of time a degree.
  const double leadDeg = coordinates.meanLongitudeDeg - coordinates.rightAscensionDeg;
  sun.equationOfTimeMin = 4 * (leadDeg - 360 * std::round(leadDeg / 360));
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
