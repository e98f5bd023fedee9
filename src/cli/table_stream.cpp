#include "cli/table_stream.hpp"

#include "cli/cli_support.hpp"
#include "common/number_text.hpp"
#include "output/save_worksheet.hpp"
#include "output/table_json.hpp"
#include "solar/time_conversions.hpp"

namespace azelo::cli {

TableDayRows::TableDayRows(const TableRequest& request, const CalendarDay& date)
    : request_(request),
      date_(date),
      day_{request.longitudeDeg, request.latitudeDeg, date, request.atmosphereModel,
           &request.radiance},
      rows_(TableRowCount(request.hours.startHour, request.hours.stopHour,
                          request.hours.incrementMinutes)) {
  const std::optional<double> fixed = request.zone->fixedHours();
  windowClock_ = fixed.has_value();
  if (fixed) zoneHours_ = *fixed;
}

TableRow TableDayRows::row(int i, RowTime& time) const {
  const TableHours& h = request_.hours;
  long long minutes = RowLocalMinutes(h.startHour, h.incrementMinutes, i);
  time.date = date_;
  time.offsetMinutes = request_.zone->resolve(date_, minutes);
  time.localMinutes = minutes;
  const double localClock = LocalClockOfMinutes(minutes);
  const double globalClock =
      windowClock_ ? RunGlobalClock(localClock, zoneHours_)
                   : ClockFromMinutes(static_cast<double>(minutes - time.offsetMinutes));
  return ComputeTableRow(day_, localClock, globalClock);
}

namespace {

void AppendNumber(std::string& out, double x, int decimals) {
  AppendFixedText(out, x, 0, decimals);
}

void AppendJsonInputs(std::string& out, const TableRequest& r) {
  out += "{\"command\":\"table\",\"inputs\":{\"latitude_deg\":";
  AppendNumber(out, r.latitudeDeg, 6);
  out += ",\"longitude_deg\":";
  AppendNumber(out, r.longitudeDeg, 6);
  out += ",\"zone\":";
  AppendJsonString(out, r.zone->description());
  out += ",\"first_date\":";
  AppendJsonString(out, IsoDate(r.firstDate));
  out += ",\"days\":" + std::to_string(r.days);
  out += ",\"start_hour\":" + std::to_string(r.hours.startHour);
  out += ",\"stop_hour\":" + std::to_string(r.hours.stopHour);
  out += ",\"step_minutes\":" + std::to_string(r.hours.incrementMinutes);
  out += ",\"atmosphere\":" + std::to_string(r.atmosphereModel);
  out += ",\"atmosphere_name\":";
  AppendJsonString(out, kAtmosphereOptionNames[r.atmosphereModel]);
  out += ",\"data_file\":";
  if (r.dataFile.empty()) {
    out += "null";
  } else {
    AppendJsonString(out, r.dataFile);
  }
  if (!r.placeName.empty()) {
    out += ",\"place\":";
    AppendJsonString(out, r.placeName);
  }
  out += "},\"rows\":[";
}

}  // namespace

bool WriteTable(const TableRequest& request, OutputFormat format, std::ostream& out) {
  BufferedOutput buffered(out);
  std::string& text = buffered.text();
  if (format == OutputFormat::Csv) text += TableCsvHeader();
  if (format == OutputFormat::Json) AppendJsonInputs(text, request);

  bool firstJsonRow = true;
  TableCsvWriter csv;
  for (int d = 0; d < request.days; ++d) {
    const TableDayRows rows(request, AddDays(request.firstDate, d));
    RowTime time;
    if (format == OutputFormat::Text) {
      const CalendarDay& date = rows.date();
      const ParameterTexts parameters = ObserverParameterTexts(
          date.day, date.month, request.latitudeDeg, request.latitudeHemisphere,
          request.longitudeDeg, request.longitudeHemisphere, request.atmosphereModel);
      LayOutTable(
          rows.count(), parameters,
          [&](int i, std::string& fields) { AppendRowFields(fields, rows.row(i, time)); },
          [&](const WorksheetFields& fields, bool) {
            AppendSavedLine(text, fields);
            buffered.maybeFlush();
            return true;
          });
    } else {
      for (int i = 1; i <= rows.count(); ++i) {
        const TableRow row = rows.row(i, time);
        if (format == OutputFormat::Csv) {
          csv.appendRow(text, time, row);
        } else {
          text += firstJsonRow ? "\n" : ",\n";
          firstJsonRow = false;
          AppendTableJsonRow(text, time, row);
        }
        buffered.maybeFlush();
      }
    }
  }
  if (format == OutputFormat::Json) text += "\n]}\n";
  buffered.flush();
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace azelo::cli
