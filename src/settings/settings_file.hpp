#pragma once

#include <optional>
#include <string>

#include "common/prompter.hpp"
#include "settings/settings.hpp"

namespace azelo {

// The per-user settings file: $XDG_CONFIG_HOME/azelo/AZELO.INI, or
// $HOME/.config/azelo/AZELO.INI when XDG_CONFIG_HOME is unset, empty or not an
// absolute path (the XDG rule for an invalid value).
std::string DefaultSettingsFilePath();

// Reads the observer position, time zone and atmospheric model from section
// "azelo" of the settings file, read once, whole, for all keys. Each value is seen through a 5-byte
// buffer (at most 4 characters) and checked for length only, except that the model must be 1..5.
// Returns false without a message when the file, the section or the longdeg key
// is missing; with the bad-data message (owned by mainWindow) when another value
// is refused, or when the file is no regular file, is over 1 MiB or cannot be read. False leaves
// settings untouched; true fills the position texts (the seconds texts with "00"), TimeZoneText
// ("-25" when timzon is missing) and AtmosphereText.
bool ReadSettingsFile(const std::string& path, Settings& settings, Prompter& mainWindow);

// Stores the position texts, TimeZoneText and AtmosphereText exactly as held, in
// one replace of the file: either all eight keys are written or the file stays as
// it was. Creates the file and its folder when missing. A link is followed; a file
// the user may not write is refused. True only when the saved file reads back
// with every key as written; otherwise error (when given) receives the reason. A
// later save by another window or program, landing after this one, is no failure
// of this save.
bool WriteSettingsFile(const std::string& path, const Settings& settings,
                       std::string* error = nullptr);

// Stores AtmosphereText under atmodel alone, keeping every other line: the
// atmosphere menu saves each choice as it is made, whether or not a position has
// been saved. Otherwise as WriteSettingsFile.
bool WriteAtmosphereFile(const std::string& path, const AtmosphereSettings& atmosphere,
                         std::string* error = nullptr);

// The model 1..5 of a settings file that holds an atmosphere choice but no saved
// position (no longdeg key: WriteAtmosphereFile wrote it before any position was
// saved); nothing for any other file, which ReadSettingsFile reads as before.
std::optional<int> ReadAtmosphereOnlyFile(const std::string& path);

// Stores the UV Index dialog's values (keys uvalt, uvalb, uvaer: UvAltitudeText,
// UvAlbedoText, UvAerosolText) in the same way, leaving every other key as it is.
// ReadSettingsFile reads them, each on its own: one missing or out of range keeps
// its default, and they are read also from a file that holds no position yet.
bool WriteUvSettingsFile(const std::string& path, const Settings& settings,
                         std::string* error = nullptr);

// Reads the Date and Zone dialog's keys of section "azelo", each on its own:
// `year` (1901..2099, or empty), `tzname` (a zone database name, or empty) and
// `opentoday` ("1" or "0"); the keys of the observer position are not looked at,
// and these are not looked at by ReadSettingsFile, so a file without them reads as
// before. A missing file or key leaves its field as it is; a value that is not
// one of these is left out, with one message through mainWindow for the file.
void ReadDateZoneFile(const std::string& path, DateZoneSettings& settings, Prompter& mainWindow);

// Stores the keys year (YearText), tzname (ZoneName) and opentoday, in one replace
// of the file, keeping every other line; as WriteSettingsFile otherwise.
bool WriteDateZoneFile(const std::string& path, const DateZoneSettings& settings,
                       std::string* error = nullptr);

// The radiance data file: AZELO.DTA in the current directory (as an absolute path)
// when a file of that name exists there, else installedDataDir + "/AZELO.DTA".
std::string ResolveDataFilePath(const std::string& installedDataDir);

}  // namespace azelo
