#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace azelo::testing {

// A folder of its own under the system's temporary directory, made when the object
// is made and removed with everything in it when the object goes, even where a test
// took the owner's rights to a folder inside away.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "azelo-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    // Canonical, so that it compares equal with what the current directory reads
    // after a test moves into it.
    path_ = std::filesystem::canonical(pattern);
  }
  ~TempFolder() {
    RestoreOwnerRights(path_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The full name of `name` (which may hold folders, "a/b.txt") inside the folder.
  std::string operator/(std::string_view name) const { return (path_ / name).string(); }

 private:
  // Gives the owner read, write and search rights to `folder` and every folder
  // below it, so that their entries can be listed and removed. Links are not followed.
  static void RestoreOwnerRights(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code typeEc;
      if (it->symlink_status(typeEc).type() == fs::file_type::directory) {
        RestoreOwnerRights(it->path());
      }
    }
  }

  std::filesystem::path path_;
};

// The whole file, byte for byte; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the file's contents with exactly `bytes` (no line-end translation).
inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace azelo::testing
