#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// A small INI profile layer: "[section]" header lines followed by "key=value" lines.
// Section and key names are matched without regard to (ASCII) case and without
// the blanks around them; the first matching section and, in it, the first
// matching key count. Lines starting with ';' are comments.
namespace azelo {

// Looks up key in section of the profile file at path and places its value in
// text, cut to at most bufferSize - 1 characters (nothing when bufferSize is 0).
// The reader drops blanks and tabs at both ends of a value: the writer keeps a
// value's leading blanks (the time zone " -7"), and a hand-edited "longew = W"
// must still read as "W". When the key, the section or the file is missing, or
// the file cannot be read, text receives defaultText, cut the same way.
// Returns the number of characters placed in text.
std::size_t ReadProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultText, std::string& text,
                              std::size_t bufferSize, const std::string& path);

struct ProfileEntry {
  std::string_view key;
  std::string_view value;
};

// Sets every entry's key in section of the profile file at path, in one atomic
// replace of the file: an existing key gets the new value after its '=' (byte for
// byte, leading blanks included), a missing key is added at the end of the
// section, a missing section at the end of the file, and a missing file (with its
// folder) is created. Every other line is kept exactly as it was, line ends
// included. Returns false, with the reason in error when given, when a name or
// value cannot be written as one line, the existing file cannot be read, or the
// file cannot be written; the file is then left as it was.
bool WriteProfileStrings(std::string_view section, std::span<const ProfileEntry> entries,
                         const std::string& path, std::string* error = nullptr);

}  // namespace azelo
