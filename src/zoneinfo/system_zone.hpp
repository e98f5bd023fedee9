#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "solar/zone_rule.hpp"

// Named time zones from the system's zone database: the compiled TZif files of
// tzdata under $TZDIR, or /usr/share/zoneinfo. Every name of the database is
// known, its links (US/Eastern, Asia/Calcutta, CET, Etc/GMT-1) included, with
// offsets to the second and the database's rule for the years after its last
// listed change.
namespace azelo {

// The zone of that name, or nullptr when the database has none (or the name is not
// a plain zone name: no leading '/', no "..", only letters, digits and "/_+-.").
// A zone file that is damaged (cut short, or with offsets beyond 26 hours or rule
// times beyond 167 hours, in its types or its closing rule) gives nullptr too, and
// then damage (when given) receives a text that names the file; otherwise damage
// is emptied.
std::unique_ptr<ZoneRule> MakeNamedZone(std::string_view name, std::string* damage = nullptr);

// The database's own spelling of a zone name given in another case
// ("europe/berlin" gives "Europe/Berlin"), found folder by folder; nullopt when no
// file matches. A name the database spells exactly is returned as it is.
std::optional<std::string> ZoneNameSpelling(std::string_view name);

// The folder the zones are read from.
std::string ZoneDatabaseFolder();

}  // namespace azelo
