#include "settings/sun_observer.hpp"

#include "solar/time_zone.hpp"

namespace azelo {

double SearchTimeZone(const PositionSettings& settings) {
  return settings.TimeZone <= kTimeZoneNotSet ? EstimateTimeZone(settings.Longitude)
                                              : settings.TimeZone;
}

Observer SunObserver(const PositionSettings& settings) {
  return {settings.Longitude, settings.Latitude, SearchTimeZone(settings)};
}

CalendarDay SettingsDate(const Settings& settings) {
  return {settings.Month, settings.Day, settings.Year};
}

}  // namespace azelo
