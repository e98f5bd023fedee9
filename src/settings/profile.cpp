#include "settings/profile.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "common/ascii_case.hpp"
#include "common/atomic_file.hpp"

namespace azelo {

namespace {

namespace fs = std::filesystem;

using Line = ProfileLine;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The section name when the line is a "[name]" header.
std::optional<std::string_view> SectionName(std::string_view content) {
  content = Trim(content);
  if (content.empty() || content.front() != '[') return std::nullopt;
  content.remove_prefix(1);
  return Trim(content.substr(0, content.find(']')));
}

// The position of the '=' when the line is a "key=value" line for key.
std::optional<std::size_t> KeyEquals(std::string_view content, std::string_view key) {
  const std::string_view trimmed = Trim(content);
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
  const std::size_t equals = content.find('=');
  if (equals == std::string_view::npos ||
      !EqualsIgnoringCase(Trim(content.substr(0, equals)), key)) {
    return std::nullopt;
  }
  return equals;
}

// The lines [begin, end) of the first section named section; begin is the line
// after its header. Nothing when the section is missing.
struct SectionRange {
  std::size_t header, begin, end;
};
std::optional<SectionRange> FindSection(const std::vector<Line>& lines, std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionName(lines[i].content);
    if (!name || !EqualsIgnoringCase(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !SectionName(lines[end].content)) ++end;
    return SectionRange{i, i + 1, end};
  }
  return std::nullopt;
}

bool Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return false;
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

// Names the reader would find again exactly as given.
bool IsWritableName(std::string_view name) {
  return !name.empty() && Trim(name) == name && !HasLineBreak(name);
}

}  // namespace

std::vector<ProfileLine> SplitProfileLines(std::string_view bytes) {
  std::vector<ProfileLine> lines;
  while (!bytes.empty()) {
    const std::size_t stop = bytes.find_first_of("\r\n");
    ProfileLine line{std::string(bytes.substr(0, stop)), {}};
    if (stop == std::string_view::npos) {
      bytes = {};
    } else {
      const std::size_t endLength =
          bytes[stop] == '\r' && stop + 1 < bytes.size() && bytes[stop + 1] == '\n' ? 2 : 1;
      line.end = std::string(bytes.substr(stop, endLength));
      bytes.remove_prefix(stop + endLength);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

Profile Profile::Load(const std::string& path) {
  std::string bytes;
  const FileStatus status = ReadRegularFile(path, kMaxProfileBytes, bytes);
  Profile profile;
  if (status == FileStatus::Ok) profile = FromBytes(bytes);
  profile.status_ = status;
  return profile;
}

Profile Profile::FromBytes(std::string_view bytes) {
  Profile profile;
  profile.status_ = FileStatus::Ok;
  profile.byteOrderMark_ = bytes.starts_with(kByteOrderMark);
  if (profile.byteOrderMark_) bytes.remove_prefix(kByteOrderMark.size());
  profile.lines_ = SplitProfileLines(bytes);
  return profile;
}

std::optional<std::string> Profile::storedValue(std::string_view section,
                                                std::string_view key) const {
  if (const auto range = FindSection(lines_, section)) {
    for (std::size_t i = range->begin; i < range->end; ++i) {
      if (const auto equals = KeyEquals(lines_[i].content, key)) {
        return lines_[i].content.substr(*equals + 1);
      }
    }
  }
  return std::nullopt;
}

std::size_t Profile::getString(std::string_view section, std::string_view key,
                               std::string_view defaultText, std::string& text,
                               std::size_t bufferSize) const {
  const std::optional<std::string> stored = storedValue(section, key);
  const std::string_view found = stored ? Trim(*stored) : defaultText;
  const std::size_t limit = bufferSize == 0 ? 0 : bufferSize - 1;
  text.assign(found.substr(0, limit));
  return text.size();
}

std::size_t ReadProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultText, std::string& text,
                              std::size_t bufferSize, const std::string& path) {
  return Profile::Load(path).getString(section, key, defaultText, text, bufferSize);
}

bool WriteProfileStrings(std::string_view section, std::span<const ProfileEntry> entries,
                         const std::string& path, std::string* error) {
  if (!IsWritableName(section) || section.find(']') != std::string_view::npos ||
      section.front() == '[' || section.front() == ';') {
    return Fail(error, "invalid section name");
  }
  for (const ProfileEntry& entry : entries) {
    if (!IsWritableName(entry.key) || entry.key.find('=') != std::string_view::npos ||
        entry.key.front() == '[' || entry.key.front() == ';') {
      return Fail(error, "invalid key name");
    }
    if (HasLineBreak(entry.value)) return Fail(error, "a value holds a line break");
  }

  std::vector<Line> lines;
  std::string bytes;
  const Profile existing = Profile::Load(path);
  switch (existing.status()) {
    case FileStatus::Ok:
      lines = existing.lines();
      if (existing.hasByteOrderMark()) bytes = kByteOrderMark;
      break;
    case FileStatus::Missing: {
      std::error_code ec;
      const fs::path folder = fs::path(SaveTargetOf(path)).parent_path();
      if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) return Fail(error, ec.message());
      }
      break;
    }
    case FileStatus::NotRegular:
      return Fail(error, "not a regular file");
    case FileStatus::TooLarge:
      return Fail(error, "the file is larger than 1 MiB");
    case FileStatus::ReadError:
      return Fail(error, "the file cannot be read");
  }

  // New lines follow the file's own line ends.
  std::string newline = "\n";
  if (const auto withEnd =
          std::ranges::find_if(lines, [](const Line& l) { return !l.end.empty(); });
      withEnd != lines.end()) {
    newline = withEnd->end;
  }

  std::optional<SectionRange> range = FindSection(lines, section);
  if (!range) {
    if (!lines.empty() && lines.back().end.empty()) lines.back().end = newline;
    lines.push_back({"[" + std::string(section) + "]", newline});
    range = SectionRange{lines.size() - 1, lines.size(), lines.size()};
  }

  // Missing keys go after the section's last non-blank line, so that blank lines
  // separating it from the next section stay where they are.
  std::size_t insertAt = range->begin;
  for (std::size_t i = range->begin; i < range->end; ++i) {
    if (!Trim(lines[i].content).empty()) insertAt = i + 1;
  }

  for (const ProfileEntry& entry : entries) {
    bool replaced = false;
    for (std::size_t i = range->begin; i < range->end; ++i) {
      if (const auto equals = KeyEquals(lines[i].content, entry.key)) {
        lines[i].content.resize(*equals + 1);
        lines[i].content.append(entry.value);
        replaced = true;
        break;
      }
    }
    if (replaced) continue;
    if (insertAt > 0 && lines[insertAt - 1].end.empty()) lines[insertAt - 1].end = newline;
    const std::string content = std::string(entry.key) + "=" + std::string(entry.value);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), Line{content, newline});
    ++insertAt;
    ++range->end;
  }

  for (const Line& line : lines) {
    bytes += line.content;
    bytes += line.end;
  }
  // What a later start-up will read: every key must come back exactly as written.
  // The bytes are judged here, before they replace the file; the save itself reads
  // its file back before the rename (WriteFileAtomically), so that a later save by
  // another window or program, landing in between, is never taken for this one's
  // failure.
  const Profile written = Profile::FromBytes(bytes);
  for (const ProfileEntry& entry : entries) {
    if (written.storedValue(section, entry.key) != entry.value) {
      return Fail(error, "the saved file does not read back as written");
    }
  }
  std::string reason;
  if (!WriteFileAtomically(path, bytes, &reason)) return Fail(error, reason);
  return true;
}

}  // namespace azelo
