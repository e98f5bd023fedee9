#include "settings/settings_file.hpp"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "common/number_text.hpp"
#include "settings/profile.hpp"
#include "settings/uv_conditions.hpp"
#include "zoneinfo/system_zone.hpp"

namespace azelo {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSection = "azelo";
constexpr std::string_view kMissing = "?";
// The profile buffer of every value: at most 4 characters are seen.
constexpr std::size_t kValueBuffer = 5;
// The Date and Zone keys: a zone name is longer than 4 characters.
constexpr std::size_t kDateZoneValueBuffer = 256;

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
  return ".";
}

struct KeyValue {
  std::string text;
  std::size_t length;
};

KeyValue ReadKey(const Profile& profile, std::string_view key) {
  KeyValue value;
  value.length = profile.getString(kSection, key, kMissing, value.text, kValueBuffer);
  return value;
}

void ShowBadData(Prompter& mainWindow) {
  mainWindow.ask({"Bad or missing data in AZELO.INI - all data ignored!",
                  "* AZELO.INI PROBLEM ENCOUNTERED ! *", Buttons::Ok, Icon::Exclamation});
}

// Empty, or the missing-key default, or longer than maxLength.
bool IsBadValue(const KeyValue& value, std::size_t maxLength) {
  return value.length == 0 || value.text.front() == '?' || value.length > maxLength;
}

// The UV index's keys, each on its own: a file from before them, or with one
// unreadable, keeps that value's default and loses nothing else.
void ReadUvKeys(const Profile& profile, Settings& settings) {
  UvConditions c = UvConditionsOf(settings);
  const KeyValue altitude = ReadKey(profile, "uvalt");
  if (const auto v = ParseUvAltitude(altitude.text); v && !IsBadValue(altitude, 4))
    c.altitudeM = *v;
  const KeyValue albedo = ReadKey(profile, "uvalb");
  if (const auto v = ParseUvAlbedo(albedo.text); v && !IsBadValue(albedo, 4)) c.albedo = *v;
  const KeyValue aerosol = ReadKey(profile, "uvaer");
  if (const auto v = ParseUvAerosol(aerosol.text); v && !IsBadValue(aerosol, 4)) c.aerosolTau = *v;
  StoreUvConditions(settings, c);
}

}  // namespace

std::string DefaultSettingsFilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string base =
      (config && *config == '/') ? std::string(config) : HomeFolder() + "/.config";
  return base + "/azelo/AZELO.INI";
}

bool ReadSettingsFile(const std::string& path, Settings& settings, Prompter& mainWindow) {
  // The file is read once for all keys, so that one start sees one save.
  const Profile profile = Profile::Load(path);
  switch (profile.status()) {
    case FileStatus::Ok:
      break;
    case FileStatus::Missing:
      return false;
    case FileStatus::NotRegular:
    case FileStatus::TooLarge:
    case FileStatus::ReadError:
      // A FIFO, a device, a folder, an oversized or unreadable file: there is a
      // settings file, but no usable data in it.
      ShowBadData(mainWindow);
      return false;
  }

  const KeyValue longdeg = ReadKey(profile, "Longdeg");
  if (longdeg.length > 0 && longdeg.text.front() == '?') {
    // No position saved yet; the UV Index dialog's values may be.
    ReadUvKeys(profile, settings);
    return false;
  }

  bool good = longdeg.length > 0 && longdeg.length <= 3;

  const KeyValue longmin = ReadKey(profile, "Longmin");
  if (IsBadValue(longmin, 2)) good = false;
  const KeyValue latdeg = ReadKey(profile, "Latdeg");
  if (IsBadValue(latdeg, 2)) good = false;
  const KeyValue latmin = ReadKey(profile, "Latmin");
  if (IsBadValue(latmin, 3)) good = false;
  const KeyValue atmodel = ReadKey(profile, "atmodel");
  // The model picks a label and a menu item, so only 1..5 is usable.
  const Int16Text model = TextToInt16(atmodel.text);
  if (IsBadValue(atmodel, 3) || model.value < 1 || model.value > kAtmosphereModelCount) {
    good = false;
  }
  const KeyValue longew = ReadKey(profile, "Longew");
  if (IsBadValue(longew, kValueBuffer)) good = false;
  const KeyValue latns = ReadKey(profile, "Latns");
  if (IsBadValue(latns, kValueBuffer)) good = false;

  KeyValue timzon = ReadKey(profile, "timzon");
  if (timzon.length == 0 || timzon.text.front() == '?') timzon.text = "-25";

  if (!good) {
    ShowBadData(mainWindow);
    return false;
  }

  settings.LongitudeDegreesText = longdeg.text;
  settings.LongitudeMinutesText = longmin.text;
  settings.LongitudeSecondsText = "00";
  settings.LongitudeHemisphere = longew.text.substr(0, 1);
  settings.LatitudeDegreesText = latdeg.text;
  settings.LatitudeMinutesText = latmin.text;
  settings.LatitudeSecondsText = "00";
  settings.LatitudeHemisphere = latns.text.substr(0, 1);
  settings.TimeZoneText = timzon.text;
  settings.AtmosphereText = atmodel.text;
  ReadUvKeys(profile, settings);
  return true;
}

bool WriteSettingsFile(const std::string& path, const Settings& settings, std::string* error) {
  const std::array<ProfileEntry, 8> entries = {{
      {"longdeg", settings.LongitudeDegreesText},
      {"longmin", settings.LongitudeMinutesText},
      {"latdeg", settings.LatitudeDegreesText},
      {"latmin", settings.LatitudeMinutesText},
      {"atmodel", settings.AtmosphereText},
      {"longew", settings.LongitudeHemisphere},
      {"latns", settings.LatitudeHemisphere},
      {"timzon", settings.TimeZoneText},
  }};
  return WriteProfileStrings(kSection, entries, path, error);
}

bool WriteAtmosphereFile(const std::string& path, const AtmosphereSettings& atmosphere,
                         std::string* error) {
  const std::array<ProfileEntry, 1> entries = {{{"atmodel", atmosphere.AtmosphereText}}};
  return WriteProfileStrings(kSection, entries, path, error);
}

std::optional<int> ReadAtmosphereOnlyFile(const std::string& path) {
  const Profile profile = Profile::Load(path);
  if (profile.status() != FileStatus::Ok) return std::nullopt;
  // A longdeg key, good or bad, is ReadSettingsFile's to read.
  const KeyValue longdeg = ReadKey(profile, "Longdeg");
  if (longdeg.length == 0 || longdeg.text.front() != '?') return std::nullopt;
  const KeyValue atmodel = ReadKey(profile, "atmodel");
  const Int16Text model = TextToInt16(atmodel.text);
  if (IsBadValue(atmodel, 3) || model.outOfRange || model.value < 1 ||
      model.value > kAtmosphereModelCount) {
    return std::nullopt;
  }
  return model.value;
}

bool WriteUvSettingsFile(const std::string& path, const Settings& settings, std::string* error) {
  const std::array<ProfileEntry, 3> entries = {{
      {"uvalt", settings.UvAltitudeText},
      {"uvalb", settings.UvAlbedoText},
      {"uvaer", settings.UvAerosolText},
  }};
  return WriteProfileStrings(kSection, entries, path, error);
}

void ReadDateZoneFile(const std::string& path, DateZoneSettings& settings, Prompter& mainWindow) {
  const Profile profile = Profile::Load(path);
  // A file that cannot be read is reported by ReadSettingsFile.
  if (profile.status() != FileStatus::Ok) return;
  const auto value = [&](std::string_view key) -> std::optional<std::string> {
    if (!profile.storedValue(kSection, key)) return std::nullopt;
    // Read without the blanks and tabs around the value, as every key is.
    std::string text;
    profile.getString(kSection, key, "", text, kDateZoneValueBuffer);
    return text;
  };
  bool good = true;
  if (const std::optional<std::string> year = value("year")) {
    const Int16Text number = TextToInt16(*year);
    if (year->empty()) {
      settings.Year = CalculationYear;
      settings.YearText.clear();
    } else if (!number.outOfRange && number.value >= kFirstSettingsYear &&
               number.value <= kLastSettingsYear) {
      settings.Year = number.value;
      settings.YearText = IntegerText(number.value, 0);
    } else {
      good = false;
    }
  }
  if (std::optional<std::string> zone = value("tzname")) {
    // A hand-edited name in another case reads as the database spells it.
    if (!zone->empty()) zone = ZoneNameSpelling(*zone).value_or(*zone);
    if (zone->empty() || MakeNamedZone(*zone)) {
      settings.ZoneName = *zone;
    } else {
      good = false;
    }
  }
  if (const std::optional<std::string> today = value("opentoday")) {
    if (*today == "1" || *today == "0" || today->empty()) {
      settings.OpenAtToday = *today == "1";
    } else {
      good = false;
    }
  }
  if (!good) {
    mainWindow.ask({"Bad date or zone data in AZELO.INI - ignored!",
                    "* AZELO.INI PROBLEM ENCOUNTERED ! *", Buttons::Ok, Icon::Exclamation});
  }
}

bool WriteDateZoneFile(const std::string& path, const DateZoneSettings& settings,
                       std::string* error) {
  const std::array<ProfileEntry, 3> entries = {{
      {"year", settings.YearText},
      {"tzname", settings.ZoneName},
      {"opentoday", settings.OpenAtToday ? "1" : "0"},
  }};
  return WriteProfileStrings(kSection, entries, path, error);
}

std::string ResolveDataFilePath(const std::string& installedDataDir) {
  constexpr const char* kDataFileName = "AZELO.DTA";
  std::error_code ec;
  const fs::file_status local = fs::status(kDataFileName, ec);
  if (fs::exists(local) && !fs::is_directory(local)) {
    const fs::path absolute = fs::absolute(kDataFileName, ec);
    if (!ec) return absolute.string();
  }
  return installedDataDir + "/" + kDataFileName;
}

}  // namespace azelo
