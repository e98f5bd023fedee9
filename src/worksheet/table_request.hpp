#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "radiance/radiance_tables.hpp"
#include "settings/settings.hpp"
#include "solar/calendar.hpp"
#include "solar/observer.hpp"
#include "solar/solar_position_block.hpp"
#include "solar/spa.hpp"
#include "solar/sun_model.hpp"
#include "solar/uv_model.hpp"
#include "solar/zone_rule.hpp"
#include "worksheet/table_row.hpp"
#include "worksheet/table_rows.hpp"

// The position table as one value: what to compute (TableRequest) and the rows it
// gives, day by day (TableDayRows). The window's Run, Save As, Copy, Export CSV, the
// graphs and every command of the command line take their rows from here.
namespace azelo {

// The hours of a table: local time, whole hours, and the minutes between rows.
struct TableHours {
  int startHour = 6;
  int stopHour = 20;
  int incrementMinutes = 60;
};

// What a table is asked for, as a small value: the window's Run (RunTableInputs)
// and every command of the command line fill one and MakeTableRequest turns it into
// the request, so that there is one mapping onto TableRequest.
struct TableInputs {
  // The place, after the position guards; its zoneHours is not read: the rows
  // follow the zone rule.
  Observer observer;
  // The hemisphere letters the observer was given with ("E"/"W", "N"/"S"), which
  // the worksheet's parameter field shows.
  std::string longitudeHemisphere = "E", latitudeHemisphere = "N";
  const ZoneRule* zone = nullptr;  // never null in a checked request
  CalendarDay firstDate;
  int days = 1;
  TableHours hours;
  int atmosphereModel = 0;  // 0: no radiance, every value 0
  // Total ozone column of the UV index, Dobson units (OzoneColumnDu: the
  // atmosphere's, or the user's); 0 gives no UV index (0).
  double ozoneDu = 0;
  // The formula of the sun's position (the window's by default) and the site's
  // height, air and Delta T for the reference algorithm.
  SunModel sunModel;
  // The place's ground and air for the UV index: altitude, albedo, aerosol.
  UvConditions uvConditions;
};

// Everything a table needs, checked: numbers and rules, no box texts.
struct TableRequest {
  Observer observer;  // after the position guards
  std::string longitudeHemisphere = "E", latitudeHemisphere = "N";
  const ZoneRule* zone = nullptr;  // never null in a checked request
  CalendarDay firstDate;
  int days = 1;
  TableHours hours;
  int atmosphereModel = 0;                   // 0: no radiance, every value 0
  const RadianceTables* radiance = nullptr;  // the model's block; unused for model 0
  std::string dataFile;                      // the data file read; empty for none
  double ozoneDu = 0;                        // as TableInputs::ozoneDu
  SunModel sunModel;                         // as TableInputs::sunModel
  UvConditions uvConditions;                 // as TableInputs::uvConditions
  // Today's formula computes the suns of a day at once (ComputeAlmanacSuns) when
  // true; false keeps to the scalar formula row by row (the same texts, slower).
  bool almanacBlocks = true;
};

// The request of inputs, with radiance the block of the inputs' model (its
// radianceBlock in the data file dataFile; empty when none was read), which the
// caller keeps alive.
TableRequest MakeTableRequest(const TableInputs& inputs, const RadianceTables& radiance,
                              std::string dataFile = {});

// The rows of one day of a request.
//
// A fixed zone forms each row exactly as the window's Run does: local clock
// values from the start hour in steps, universal time by RunGlobalClock. A named
// zone's rows are instants: from the instant of local startHour to that of local
// stopHour on the day, every incrementMinutes of real time (as many rows as the
// window's count rule gives for the real time between them), each labelled with
// the offset in force at its instant; so a clock change repeats no instant and
// leaves none out.
//
// With today's formula the day's suns are computed at once (ComputeAlmanacSuns:
// four rows at a time where the processor has AVX2); a row from the vector path
// that is uncertain, or whose texts lie near a change (RowNearTextChange), is
// recomputed with the scalar formula, so that every written digit is the scalar
// formula's.
//
// With the reference algorithm (sunModel.algorithm Spa) each row's sun is the
// topocentric, refracted position at the row's instant, from the geocentric sun
// interpolated between nodes of the day (SpaSunInterpolator, within 1e-9 deg of
// the full algorithm); the radiance and the UV index follow its elevation.
class TableDayRows {
 public:
  // after: rows at or before this instant are left out (the instants a previous
  // day printed already), for the streams that list instants once.
  TableDayRows(const TableRequest& request, const CalendarDay& date,
               std::optional<long long> after = std::nullopt);
  int count() const { return rows_; }
  const CalendarDay& date() const { return date_; }
  // Row i, 1-based.
  TableRow row(int i) const;
  // True when today's formula gave the day's suns at once through the vector path.
  bool vectorSuns() const { return !almanacSuns_.empty(); }
  // The instant of the last row (of the day's first row before it when count() is
  // 0); a day with no rows passes its `after` on.
  long long lastInstant() const;

 private:
  long long instantOf(int i) const;
  // The clock values and the instant of row k (counting the rows left out).
  void clocksOf(int k, double& localClock, double& globalClock, long long& instant) const;
  // RowNearTextChange's least margins of the request's columns, and which of them
  // are 0 whatever the sun; false when the rows go one by one instead.
  bool FindLeastMargins();
  // Whether an exact 0 of column c is 0 for every sun near the row's.
  bool zeroIsExact(std::size_t c, const TableRow& row) const;
  // The reference algorithm's sun at an instant: azimuth, apparent elevation,
  // geocentric declination and equation of time.
  TableSun spaSunAt(long long instant) const;

  const TableRequest& request_;
  CalendarDay date_;
  TableDay day_;
  long long dayStart_ = 0;  // 0:00 of the date, seconds since 1970 as if universal
  bool fixed_ = true;
  double zoneHours_ = 0;
  long long firstInstant_ = 0;  // named zones: the instant of local startHour
  int skipped_ = 0;             // rows left out at the start (after)
  // The index over the sun's elevation for the request's atmosphere (none without
  // an ozone column), and the Earth-Sun factor of the date.
  std::shared_ptr<const UvIndexTable> uvTable_;
  double uvFactor_ = 1;
  int rows_ = 0;
  std::optional<long long> after_;
  // The reference algorithm's state: none for the window's formula.
  std::optional<SpaObserverFrame> spaFrame_;
  double deltaTSeconds_ = 0;
  mutable SpaSunInterpolator spaSun_;
  // Today's formula: the suns of rows 1..rows_ from ComputeAlmanacSuns (empty when
  // the rows take the scalar formula one by one), and the columns whose value is
  // 0 for every sun of this request (no radiance, no UV index).
  std::vector<AlmanacSun> almanacSuns_;
  std::array<bool, kTableColumns.size()> alwaysZero_{};
  std::array<double, kTableColumns.size()> leastMargins_{};
};

// Every row of the request in order, day by day. With instantsOnce, an instant a
// day printed already (the 24:00 row of one day is 0:00 of the next) is not given
// again. f(row) returns false to stop; the result is false when it did.
template <class F>
bool ForEachTableRow(const TableRequest& request, bool instantsOnce, F&& f) {
  std::optional<long long> after;
  for (int d = 0; d < request.days; ++d) {
    const TableDayRows rows(request, AddDays(request.firstDate, d), after);
    for (int i = 1; i <= rows.count(); ++i) {
      if (!f(rows.row(i))) return false;
    }
    if (instantsOnce) after = rows.lastInstant();
  }
  return true;
}

// The inputs of the window's Run for settings after its position guards: the
// settings' observer (SunObserver), date and hours, atmosphere and its ozone
// column, in the fixed zone of settings.TimeZone (zone, which the caller keeps
// alive).
TableInputs RunTableInputs(const Settings& settings, const ZoneRule& zone);

// MakeTableRequest(RunTableInputs(settings, zone), radiance).
TableRequest RunTableRequest(const Settings& settings, const RadianceTables& radiance,
                             const ZoneRule& zone);

// Field-8 texts of one day's worksheet; a named zone is named in the fifth row of
// each block (ZoneParameterText).
ParameterTexts DayParameterTexts(const TableRequest& request, const CalendarDay& date);

// The parameter field naming a zone of the database: " Berlin" for Europe/Berlin,
// " New Yo" for America/New_York, " UTC" for UTC (7 characters).
std::string ZoneParameterText(std::string_view zoneName);

}  // namespace azelo
