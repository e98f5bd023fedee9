#include "graphs/graph_layout.hpp"

#include <cassert>
#include <cmath>

#include "common/number_text.hpp"

namespace azelo {

namespace {

// Share of the printable page a chart fills in its limiting direction.
constexpr double kPageFill = 0.9;

// Magnitude of a coordinate in degrees, right-aligned in 8 characters, 2 decimals.
std::string CoordinateText(double degrees) { return FixedText(std::abs(degrees), 8, 2); }

// "For 21 Jun @    32.32 N,  106.78 W" and the atmosphere name.
std::string TitleOf(int day, int month, double latitude, std::string_view latitudeHemisphere,
                    double longitude, std::string_view longitudeHemisphere,
                    std::string_view atmosphereName) {
  const std::string_view monthName =
      month >= 1 && month <= 12 ? MonthNames[static_cast<std::size_t>(month)] : "";
  std::string title = "For ";
  title += IntegerText(day, 2);
  title += " ";
  title += monthName;
  title += " @ ";
  title += CoordinateText(latitude);
  title += " ";
  title += latitudeHemisphere;
  title += ",";
  title += CoordinateText(longitude);
  title += " ";
  title += longitudeHemisphere;
  title += atmosphereName;
  return title;
}

}  // namespace

std::string GraphTitle(const Settings& s) {
  return TitleOf(s.Day, s.Month, s.Latitude, s.LatitudeHemisphere, s.Longitude,
                 s.LongitudeHemisphere, s.AtmosphereName);
}

std::string GraphTitle(const RunResult& run) {
  const TableRequest& r = run.request;
  std::string title =
      TitleOf(r.firstDate.day, r.firstDate.month, r.observer.latitudeDeg, r.latitudeHemisphere,
              r.observer.longitudeDeg, r.longitudeHemisphere, run.atmosphereName);
  // A Run in a year set in the Date and Zone dialog names it after the month.
  if (r.firstDate.year != CalculationYear) {
    title.insert(title.find(" @ "), " " + IntegerText(r.firstDate.year, 0));
  }
  return title;
}

PagePlacement PlaceChartOnPage(double chartWidth, double chartHeight, double pageWidthMm,
                               double pageHeightMm, const Settings& s) {
  assert(chartWidth > 0 && chartHeight > 0);
  double w = 0;
  double h = 0;
  if (pageWidthMm / chartWidth > pageHeightMm / chartHeight) {
    // The page is wider than the chart in proportion: the height limits.
    h = kPageFill * pageHeightMm;
    w = h * chartWidth / chartHeight;
  } else {
    w = kPageFill * pageWidthMm;
    h = w * chartHeight / chartWidth;
  }
  const double left = s.PrintOffsetX + (pageWidthMm - w) / 2;
  const double bottom = s.PrintOffsetY + (pageHeightMm - h) / 2;
  return {left, bottom, left + s.PrintScaleX * w, bottom + s.PrintScaleY * h};
}

}  // namespace azelo
