#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "places/place_lookup.hpp"

// Which places are capitals: the city list says nothing of it (libgeonames leaves
// GeoNames' feature codes out), and no other data on a Debian system marks them, so
// this is a short table of our own: the national capital of every sovereign state,
// and the capitals of the states, provinces and territories of the United States,
// Canada, Australia, Germany, Brazil, India and Mexico.
namespace azelo {

struct CapitalEntry {
  Capital kind;             // National or State
  const char* countryCode;  // ISO 3166, "US"
  const char* state;        // the list's English name of the state; "" for any
  const char* name;         // the list's English name of the city, "Springfield"
};

// The table, national capitals first.
std::span<const CapitalEntry> CapitalTable();

// Marks each entry's place in places: the one of that country whose name (shown, or
// one of its own names) folds to the entry's, in the entry's state where it names
// one, the most populous where several are (another "Santiago" of Chile is not its
// capital). Matched by names, never by position. A place keeps the higher of two
// marks. Gives the entries that named no place (the list lacks cities under 15,000
// people: Pierre, Montpelier).
std::vector<CapitalEntry> MarkCapitals(std::vector<PlaceRecord>& places,
                                       std::span<const CapitalEntry> table = CapitalTable());

// A number that changes with any change to the table (a sum of every field), for
// the stamp of a cached index made with it.
std::uint64_t CapitalTableRevision(std::span<const CapitalEntry> table = CapitalTable());

}  // namespace azelo
