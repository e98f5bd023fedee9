#include "settings/uv_report.hpp"

#include "common/number_text.hpp"
#include "settings/date_zone.hpp"
#include "settings/sun_observer.hpp"
#include "settings/sun_times_report.hpp"
#include "settings/uv_conditions.hpp"
#include "solar/sun_times_text.hpp"
#include "solar/uv_index.hpp"

namespace azelo {

UvDayTexts FormatUvDay(const UvDay& day) {
  UvDayTexts t;
  t.peakIndex = FixedText(day.peakIndex, 0, 1);
  t.peakTime = day.sunUp ? SunClockText(day.peakLocalHours) : std::string(kUvNoneText);
  t.category = std::string(UvCategoryName(day.category));
  t.protectionFrom =
      day.protectionNeeded ? SunClockText(day.protectionFromHours) : std::string(kUvNoneText);
  t.protectionTo =
      day.protectionNeeded ? SunClockText(day.protectionToHours) : std::string(kUvNoneText);
  t.doseJPerM2 = FixedText(day.doseJPerM2, 0, 0);
  t.doseSed = FixedText(day.doseSed, 0, 1);
  // A skin that would need more than a whole day at the peak's index doesn't burn that
  // day: "none", not a count of millions of minutes with the sun grazing the horizon.
  for (std::size_t i = 0; i < t.burnMinutes.size(); ++i) {
    const bool burns = day.sunUp && day.burnMinutes[i] <= kMinutesPerDay;
    t.burnMinutes[i] = burns ? FixedText(day.burnMinutes[i], 0, 0) : std::string(kUvNoneText);
    if (day.spf > 0) {
      const bool burnsWithSpf = day.sunUp && day.burnMinutesWithSpf[i] <= kMinutesPerDay;
      t.burnMinutesWithSpf[i] =
          burnsWithSpf ? FixedText(day.burnMinutesWithSpf[i], 0, 0) : std::string(kUvNoneText);
    }
  }
  return t;
}

UvReport PrepareUvReport(const Settings& settings) {
  const std::unique_ptr<ZoneRule> zone = SettingsZone(settings);
  const Observer observer = DaySunObserver(settings, *zone);
  const CalendarDay date = SettingsDate(settings);
  const int model = settings.AtmosphereModel;
  const double ozone = OzoneColumnDu(model);
  UvReport report;
  report.dateLine = SettingsDateLine(settings, *zone);
  report.atmosphereLine = std::string(AtmosphereModelOf(model).longName);
  report.atmosphereLine.append(", ozone ").append(FixedText(ozone, 0, 0)).append(" DU");
  const UvConditions conditions = UvConditionsOf(settings);
  report.conditionsLine = UvConditionsLine(conditions);
  report.texts = FormatUvDay(ComputeUvDay(observer, date, MakeUvAtmosphere(ozone, conditions)));
  return report;
}

std::string UvConditionsLine(const UvConditions& c) {
  std::string line = "altitude " + UvAltitudeText(c.altitudeM) + " m, ";
  const std::string_view surface = UvSurfaceName(c.albedo);
  if (!surface.empty()) line.append(surface).append(" (");
  line.append("albedo ").append(UvDecimalText(c.albedo));
  if (!surface.empty()) line.append(")");
  line.append(", aerosol ").append(UvDecimalText(c.aerosolTau));
  return line;
}

}  // namespace azelo
