#include "worksheet/table_request.hpp"

#include <cmath>
#include <utility>

#include "settings/sun_observer.hpp"
#include "settings/uv_conditions.hpp"
#include "solar/time_conversions.hpp"
#include "solar/uv_index.hpp"

namespace azelo {

namespace {

// Seconds from 0:00 universal time of the date to a universal clock value, read as
// ToJ2000Days reads it: whole hours, then minutes.
long long SecondsOfClock(double globalClock) {
  const double hours = std::floor(globalClock / 100);
  const double minutes = globalClock - 100 * hours;
  return std::llround((hours * 60 + minutes) * 60);
}

}  // namespace

TableDayRows::TableDayRows(const TableRequest& request, const CalendarDay& date,
                           std::optional<long long> after)
    : request_(request),
      date_(date),
      day_{request.observer, date, request.atmosphereModel, request.radiance},
      dayStart_(DaysSinceEpoch(date) * kSecondsPerDay),
      after_(after) {
  const TableHours& h = request.hours;
  if (request.ozoneDu > 0) {
    uvTable_ = UvIndexTableFor(MakeUvAtmosphere(request.ozoneDu, request.uvConditions));
    uvFactor_ = EarthSunFactorOfDate(date);
  }
  const std::optional<double> fixed = request.zone->fixedHours();
  fixed_ = fixed.has_value();
  int rows = 0;
  if (fixed_) {
    zoneHours_ = *fixed;
    rows = TableRowCount(h.startHour, h.stopHour, h.incrementMinutes);
  } else {
    firstInstant_ = UtcOfLocal(*request.zone, dayStart_ + h.startHour * 3600LL);
    const long long last = UtcOfLocal(*request.zone, dayStart_ + h.stopHour * 3600LL);
    rows =
        TableRowCountOfMinutes(static_cast<double>(last - firstInstant_) / 60, h.incrementMinutes);
  }
  if (after_ && h.incrementMinutes > 0) {
    while (skipped_ < rows && instantOf(skipped_ + 1) <= *after_) ++skipped_;
  }
  rows_ = rows - skipped_;
  if (request.sunModel.algorithm == SunAlgorithm::Spa) {
    spaFrame_.emplace(
        SpaSiteOf(request.sunModel, request.observer.latitudeDeg, request.observer.longitudeDeg));
    deltaTSeconds_ = DeltaTOnDate(request.sunModel, date);
  } else if (request.almanacBlocks && AlmanacSunsVectorised() && rows_ > 0 && FindLeastMargins()) {
    std::vector<double> n(static_cast<std::size_t>(rows_)), u(n.size());
    for (int i = 1; i <= rows_; ++i) {
      double localClock = 0, globalClock = 0;
      long long instant = 0;
      clocksOf(i + skipped_, localClock, globalClock, instant);
      const J2000Instant j = ToJ2000Days(globalClock, date.month, date.day, date.year);
      n[static_cast<std::size_t>(i - 1)] = j.n;
      u[static_cast<std::size_t>(i - 1)] = j.u;
    }
    almanacSuns_.resize(n.size());
    ComputeAlmanacSuns(n.data(), u.data(), n.size(), day_.observer.longitudeDeg,
                       day_.observer.latitudeDeg, almanacSuns_.data());
  }
}

namespace {

// The most the UV index of a table moves per degree of elevation: it is linear
// between nodes every 1/20 degree.
double UvSlope(const UvIndexTable& table) {
  constexpr double steps = UvIndexTable::kElevationStepsPerDeg;
  double largest = 0;
  double previous = table.atElevation(0);
  for (int i = 1; i <= 90 * static_cast<int>(steps); ++i) {
    const double next = table.atElevation(i / steps);
    const double slope = std::fabs(next - previous) * steps;
    largest = slope > largest || slope != slope ? slope : largest;
    previous = next;
  }
  return largest;
}

// Per degree of the sun, in the columns' units: the azimuth, the elevation and the
// declination move by 1, the equation of time by 4 minutes, the air mass by less
// than 15 (at the horizon); columns of the radiance and the UV index take their
// tables' slopes.
constexpr double kSunColumnSlope = 1e3;
// RowNearTextChange's least margin: this many times the slope times the bound.
constexpr double kSlopeSafety = 10;

}  // namespace

bool TableDayRows::FindLeastMargins() {
  // Each column's slope as what it reads: one radiance band, the UV index, or the
  // sun. Probing rows with one of them set tells which.
  const bool noRadiance = day_.atmosphereModel == 0 || !day_.radiance;
  double uvSlope = 0;
  if (uvTable_) {
    thread_local std::weak_ptr<const UvIndexTable> lastTable;
    thread_local double lastSlope = 0;
    if (lastTable.lock() != uvTable_) {
      lastSlope = UvSlope(*uvTable_);
      lastTable = uvTable_;
    }
    uvSlope = lastSlope * uvFactor_;
  }
  TableRow uvOnly;
  uvOnly.uvIndex = 1;
  for (std::size_t c = 0; c < kTableColumns.size(); ++c) {
    const TableColumn& column = kTableColumns[c];
    double slope = kSunColumnSlope;
    bool readsSunValues = true;
    for (int band = 0; band < kBandCount; ++band) {
      TableRow bandOnly;
      double* values[] = {&bandOnly.radiance.VisibleRadiance, &bandOnly.radiance.UvaRadiance,
                          &bandOnly.radiance.UvbRadiance};
      *values[band] = 1;
      const double factor = std::fabs(column.value(bandOnly));
      if (factor > 0) {  // NaN: the air mass of a probe without sun
        readsSunValues = false;
        slope = noRadiance ? 0 : factor * RadianceSlope(*day_.radiance, band);
        alwaysZero_[c] = noRadiance;
      }
    }
    const double uvFactor = std::fabs(column.value(uvOnly));
    if (uvFactor > 0) {
      if (!readsSunValues) return false;  // a column of both: not foreseen
      slope = uvFactor * uvSlope;
      alwaysZero_[c] = !uvTable_;
    }
    leastMargins_[c] = kSlopeSafety * slope * kAlmanacBlockBound;
    if (!(leastMargins_[c] < 1)) return false;  // a NaN or wild table: row by row
  }
  return true;
}

void TableDayRows::clocksOf(int k, double& localClock, double& globalClock,
                            long long& instant) const {
  const TableHours& h = request_.hours;
  if (fixed_) {
    localClock = LocalClockOfMinutes(RowLocalMinutes(h.startHour, h.incrementMinutes, k));
    globalClock = RunGlobalClock(localClock, zoneHours_);
    instant = dayStart_ + SecondsOfClock(globalClock);
  } else {
    instant = instantOf(k);
    const long long offset = request_.zone->offsetAt(instant);
    localClock = LocalClockOfMinutes(FloorDiv(instant + offset - dayStart_, 60));
    globalClock = ClockFromMinutes(static_cast<double>(instant - dayStart_) / 60);
  }
}

bool TableDayRows::zeroIsExact(std::size_t c, const TableRow& row) const {
  // Below the horizon the radiance, the UV index and the air mass are 0 (NaN) for
  // every sun there; the vector rows keep their elevation at least
  // kAlmanacBlockNearZero from the horizon.
  return alwaysZero_[c] || row.sun.Elevation < 0;
}

long long TableDayRows::instantOf(int i) const {
  const TableHours& h = request_.hours;
  if (!fixed_) return firstInstant_ + (i - 1) * 60LL * h.incrementMinutes;
  const double localClock =
      LocalClockOfMinutes(RowLocalMinutes(h.startHour, h.incrementMinutes, i));
  return dayStart_ + SecondsOfClock(RunGlobalClock(localClock, zoneHours_));
}

TableRow TableDayRows::row(int i) const {
  const int k = i + skipped_;
  double localClock = 0, globalClock = 0;
  long long instant = 0;
  clocksOf(k, localClock, globalClock, instant);
  const auto finish = [&](TableRow row) {
    row.utcSeconds = instant;
    row.offsetSeconds = request_.zone->offsetAt(instant);
    row.date = date_;
    if (uvTable_) row.uvIndex = uvTable_->atElevation(row.sun.Elevation) * uvFactor_;
    return row;
  };
  if (spaFrame_) {
    return finish(ComputeTableRowWithSun(day_, localClock, globalClock, spaSunAt(instant)));
  }
  if (!almanacSuns_.empty()) {
    const AlmanacSun& s = almanacSuns_[static_cast<std::size_t>(i - 1)];
    if (!s.uncertain) {
      TableSun sun;
      sun.position = {s.azimuthDeg, s.elevationDeg};
      sun.geometricElevationDeg = s.elevationDeg;
      sun.declinationDeg = s.declinationDeg;
      sun.equationOfTimeMin = s.equationOfTimeMin;
      TableRow row = finish(ComputeTableRowWithSun(day_, localClock, globalClock, sun));
      if (s.exact || !RowNearTextChange(
                         row, [&](std::size_t c) { return zeroIsExact(c, row); },
                         [&](std::size_t c) { return leastMargins_[c]; })) {
        return row;
      }
    }
  }
  return finish(ComputeTableRow(day_, localClock, globalClock));
}

TableSun TableDayRows::spaSunAt(long long instant) const {
  const double julianDay = JulianDayOfUnixSeconds(static_cast<double>(instant));
  const SpaGeocentricSun geocentric = spaSun_.at(julianDay + deltaTSeconds_ / 86400);
  const SpaPosition p = spaFrame_->position(geocentric, julianDay);
  TableSun sun;
  sun.position = {p.azimuthDeg, p.elevationDeg};
  sun.geometricElevationDeg = p.geometricElevationDeg;
  sun.declinationDeg = geocentric.declinationDeg;
  sun.equationOfTimeMin = p.equationOfTimeMin;
  return sun;
}

long long TableDayRows::lastInstant() const {
  if (rows_ > 0) return instantOf(skipped_ + rows_);
  return after_ ? *after_ : instantOf(1);
}

TableRequest MakeTableRequest(const TableInputs& in, const RadianceTables& radiance,
                              std::string dataFile) {
  TableRequest r;
  r.observer = in.observer;
  r.longitudeHemisphere = in.longitudeHemisphere;
  r.latitudeHemisphere = in.latitudeHemisphere;
  r.zone = in.zone;
  r.firstDate = in.firstDate;
  r.days = in.days;
  r.hours = in.hours;
  r.atmosphereModel = in.atmosphereModel;
  r.radiance = &radiance;
  r.dataFile = std::move(dataFile);
  r.ozoneDu = in.ozoneDu;
  r.sunModel = in.sunModel;
  r.uvConditions = in.uvConditions;
  return r;
}

TableInputs RunTableInputs(const Settings& s, const ZoneRule& zone) {
  TableInputs in;
  in.observer = SunObserver(s);
  in.longitudeHemisphere = s.LongitudeHemisphere;
  in.latitudeHemisphere = s.LatitudeHemisphere;
  in.zone = &zone;
  in.firstDate = SettingsDate(s);
  in.hours = {s.StartHour, s.StopHour, s.Increment};
  in.atmosphereModel = s.AtmosphereModel;
  in.ozoneDu = OzoneColumnDu(s.AtmosphereModel);
  in.uvConditions = UvConditionsOf(s);
  return in;
}

TableRequest RunTableRequest(const Settings& s, const RadianceTables& radiance,
                             const ZoneRule& zone) {
  return MakeTableRequest(RunTableInputs(s, zone), radiance);
}

std::string ZoneParameterText(std::string_view zoneName) {
  // The last part of the name is the place the zone is named after ("Berlin" of
  // Europe/Berlin, "New York" of America/New_York): a blank, then that part with
  // blanks for underscores, cut to the field.
  const std::size_t slash = zoneName.rfind('/');
  std::string text = " ";
  text += slash == std::string_view::npos ? zoneName : zoneName.substr(slash + 1);
  for (char& c : text) {
    if (c == '_') c = ' ';
  }
  text.resize(kFieldWidth, ' ');
  return text;
}

ParameterTexts DayParameterTexts(const TableRequest& r, const CalendarDay& date) {
  ParameterTexts texts =
      ObserverParameterTexts(date.day, date.month, r.observer.latitudeDeg, r.latitudeHemisphere,
                             r.observer.longitudeDeg, r.longitudeHemisphere, r.atmosphereModel);
  if (!r.zone->fixedHours()) texts[4] = ZoneParameterText(r.zone->description());
  return texts;
}

}  // namespace azelo
