#include "graphs/graph_series.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "worksheet/table_columns.hpp"

namespace azelo {

namespace {

// How the graphs draw a column of the table.
struct GraphQuantity {
  std::string_view key;
  std::string_view name;  // the value axis's title, before the unit
  bool fromZero;          // negative values draw as 0; the axis starts at 0
  AxisSteps steps;
};

constexpr GraphQuantity kGraphQuantities[] = {
    {"elevation_deg", "Elevation", true, AxisSteps::Degrees},
    {"azimuth_deg", "Azimuth", false, AxisSteps::Degrees},
    {"visible_W_per_m2_sr", "Vis. Int.", true, AxisSteps::Decimal},
    {"uva_W_per_m2_sr", "UV-A Int.", true, AxisSteps::Decimal},
    {"uvb_W_per_m2_sr", "UV-B Int.", true, AxisSteps::Decimal},
    {"uv_index", "UV Index", true, AxisSteps::Decimal},
};

constexpr std::string_view kAzimuthKey = "azimuth_deg";

GraphQuantity QuantityOf(std::string_view key) {
  for (const GraphQuantity& q : kGraphQuantities) {
    if (q.key == key) return q;
  }
  return {key, key, false, AxisSteps::Decimal};
}

const TableColumn* ColumnOf(std::string_view key) {
  for (const TableColumn& c : kTableColumns) {
    if (c.key == key) return &c;
  }
  return nullptr;
}

// The unit as the axis title writes it.
std::string_view UnitText(std::string_view unit) {
  if (unit == "deg") return "\u00B0";
  if (unit == "W/(m^2 sr)") return "W/(m\u00B2 sr)";
  return unit;
}

// Hours of a clock value (100 x hours + minutes).
double HoursOfClock(double clock) {
  const double hours = std::trunc(clock / 100);
  return hours + (clock - 100 * hours) / 60;
}

// Makes one Run's azimuth curve continuous and stands it where the sun is not
// (BuildGraphSeries).
void UnwrapAzimuths(std::vector<GraphPoint>& curve, const std::vector<TableRow>& rows) {
  if (curve.empty()) return;
  for (std::size_t k = 1; k < curve.size(); ++k) {
    double& v = curve[k].value;
    const double before = curve[k - 1].value;
    v += 360 * std::round((before - v) / 360);
  }
  std::size_t highest = 0;
  for (std::size_t k = 1; k < rows.size(); ++k) {
    if (rows[k].sun.Elevation > rows[highest].sun.Elevation) highest = k;
  }
  const double azimuth = rows[highest].sun.Azimuth;
  const double centre = std::cos(azimuth * 3.14159265358979323846 / 180) < 0 ? 180 : 0;
  const double shift = 360 * std::round((centre - curve[highest].value) / 360);
  for (GraphPoint& p : curve) p.value += shift;
}

}  // namespace

std::size_t GraphSeries::PointCount() const {
  std::size_t n = 0;
  for (const auto& curve : curves) n += curve.size();
  return n;
}

std::string GraphValueTitle(std::string_view key) {
  const GraphQuantity q = QuantityOf(key);
  std::string title(q.name);
  const TableColumn* column = ColumnOf(key);
  const std::string_view unit = column ? UnitText(column->unit) : std::string_view();
  if (!unit.empty()) {
    title += " (";
    title += unit;
    title += ")";
  }
  return title;
}

GraphSeries BuildGraphSeries(std::span<const RunResult> runs, std::string_view key) {
  const TableColumn* column = ColumnOf(key);
  assert(column);
  const GraphQuantity q = QuantityOf(key);
  GraphSeries series;
  series.key = key;
  series.valueTitle = GraphValueTitle(key);
  series.azimuthLabels = key == kAzimuthKey;
  double firstHour = std::numeric_limits<double>::infinity(), lastHour = -firstHour;
  double low = q.fromZero ? 0 : std::numeric_limits<double>::infinity(), high = -low;
  for (const RunResult& run : runs) {
    std::vector<GraphPoint>& curve = series.curves.emplace_back();
    curve.reserve(run.rows.size());
    for (const TableRow& row : run.rows) {
      double value = column ? column->value(row) : 0;
      if (q.fromZero) value = std::max(0.0, value);
      curve.push_back({HoursOfClock(row.localClock), value});
    }
    if (series.azimuthLabels) UnwrapAzimuths(curve, run.rows);
    for (const GraphPoint& p : curve) {
      firstHour = std::min(firstHour, p.hours);
      lastHour = std::max(lastHour, p.hours);
      low = std::min(low, p.value);
      high = std::max(high, p.value);
    }
  }
  if (series.PointCount() == 0) {
    firstHour = 0;
    lastHour = 24;
    low = 0;
    high = 0;
  }
  series.time = FitAxis(firstHour, lastHour, AxisSteps::Hours);
  series.values = FitAxis(low, high, q.steps);
  return series;
}

}  // namespace azelo
