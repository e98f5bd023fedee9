#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/regular_file.hpp"

// A small INI profile layer: "[section]" header lines followed by "key=value" lines.
// Section and key names are matched without regard to (ASCII) case and without
// the blanks around them; the first matching section and, in it, the first
// matching key count. Lines starting with ';' are comments. A line ends at CR LF,
// at LF or at a lone CR, for the reader and the writer alike. A UTF-8 byte order
// mark at the start of the file (Windows editors write one) belongs to no line:
// the reader passes over it and the writer keeps it.
namespace azelo {

// A profile file bigger than this is bad data: no settings file comes near it.
inline constexpr std::size_t kMaxProfileBytes = 1024 * 1024;

struct ProfileLine {
  std::string content;  // without the line end
  std::string end;      // "\r\n", "\n", "\r", or empty for a last line without one
};

// The one way the profile layer splits bytes into lines.
std::vector<ProfileLine> SplitProfileLines(std::string_view bytes);

// One reading of a profile file: the file is read once, whole, so that every key
// looked up in it comes from the same version of the file.
class Profile {
 public:
  // Reads the regular file at path (links followed). A missing file gives an empty
  // profile with status Missing; a FIFO, device or folder (NotRegular), a file over
  // kMaxProfileBytes (TooLarge) or one that cannot be read (ReadError) gives an
  // empty profile with that status.
  static Profile Load(const std::string& path);
  static Profile FromBytes(std::string_view bytes);

  FileStatus status() const { return status_; }
  const std::vector<ProfileLine>& lines() const { return lines_; }
  bool hasByteOrderMark() const { return byteOrderMark_; }

  // Places the value of key in section in text, cut to at most bufferSize - 1
  // characters (nothing when bufferSize is 0). The reader drops blanks and tabs at
  // both ends of a value: the writer keeps a value's leading blanks (the time zone
  // " -7"), and a hand-edited "longew = W" must still read as "W". A missing key or
  // section gives defaultText, cut the same way. Returns the characters placed.
  std::size_t getString(std::string_view section, std::string_view key,
                        std::string_view defaultText, std::string& text,
                        std::size_t bufferSize) const;

  // The value of key in section byte for byte as stored after its '='.
  std::optional<std::string> storedValue(std::string_view section, std::string_view key) const;

 private:
  FileStatus status_ = FileStatus::Missing;
  std::vector<ProfileLine> lines_;
  bool byteOrderMark_ = false;
};

// Profile::Load(path).getString(...): one key from a fresh reading of the file.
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
// included. The bytes to write are read back first: every entry must come back as
// written. Returns false, with the reason in error when given, when a name or
// value cannot be written as one line, the existing file cannot be read or is no
// usable profile file, the bytes do not read back as written, or the file cannot be
// written (WriteFileAtomically: it also reads the saved file back); the file is
// then left as it was.
bool WriteProfileStrings(std::string_view section, std::span<const ProfileEntry> entries,
                         const std::string& path, std::string* error = nullptr);

}  // namespace azelo
