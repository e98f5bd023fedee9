#include "common/atomic_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace azelo {

namespace {

// A temporary file is named ".azelo-<key>-<inode>-<random>" in the target's folder:
// a key of the target's name (eight hexadecimal digits), the inode number of the
// file itself (hexadecimal) and eight random letters or digits. The name is at most
// 41 bytes whatever the target's length, so that a target of any legal name (up to
// 255 bytes) has a temporary. A leftover is only taken for this writer's own when
// the inode in its name is its own, which no file the user made or copied carries
// by chance.
constexpr std::string_view kTemporaryPrefix = ".azelo-";
// Earlier versions named the temporary "<target's name>.azelo-<inode>-<random>";
// their leftovers are still tidied up.
constexpr std::string_view kOldTemporaryInfix = ".azelo-";
constexpr std::size_t kKeyLength = 8;
constexpr std::size_t kRandomLength = 8;
constexpr std::size_t kMaxInodeDigits = 16;
// Inode 0 belongs to no file: a temporary made under a name before its inode is
// known carries it, and is never taken for a leftover.
constexpr std::uint64_t kNoInode = 0;
// Links followed at most, as the system itself follows them.
constexpr int kMaxLinkDepth = 40;
constexpr int kNameAttempts = 100;

std::function<bool(const std::string&)>& InterruptionHook() {
  static std::function<bool(const std::string&)> hook;
  return hook;
}

bool& UnnamedTemporariesAllowed() {
  static bool allowed = true;
  return allowed;
}

bool Fail(std::string* error, int errorNumber) {
  if (error) *error = std::strerror(errorNumber);
  return false;
}

bool Fail(std::string* error, const char* reason) {
  if (error) *error = reason;
  return false;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string RandomText() {
  constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
    static std::uint64_t counter = 0;
    bits = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           (static_cast<std::uint64_t>(::getpid()) << 40) ^ (++counter * 0x9E3779B97F4A7C15ull);
  }
  std::string text;
  for (std::size_t k = 0; k < kRandomLength; ++k) {
    text += kAlphabet[bits % kAlphabet.size()];
    bits /= kAlphabet.size();
  }
  return text;
}

// The key of a target's name in its temporaries' names: FNV-1a of the name. Two
// names with one key only mean that a save of one may tidy up the other's leftover.
std::string NameKey(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  char digits[kKeyLength + 1];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(hash));
  return digits;
}

std::string TemporaryName(const std::string& target, std::uint64_t inode) {
  char digits[kMaxInodeDigits + 1];
  std::snprintf(digits, sizeof digits, "%llx", static_cast<unsigned long long>(inode));
  const std::string folder = FolderOf(target);
  return (folder == "/" ? "" : folder) + "/" + std::string(kTemporaryPrefix) +
         NameKey(NameOf(target)) + "-" + digits + "-" + RandomText();
}

// "<inode>-<random>" at the end of a temporary's name: the inode number, or
// nullopt when the text is not of that form.
std::optional<std::uint64_t> InodeAndRandom(std::string_view text) {
  const std::size_t dash = text.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash > kMaxInodeDigits ||
      text.size() != dash + 1 + kRandomLength) {
    return std::nullopt;
  }
  std::uint64_t inode = 0;
  for (char c : text.substr(0, dash)) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return std::nullopt;
    }
    inode = inode * 16 + static_cast<std::uint64_t>(digit);
  }
  for (char c : text.substr(dash + 1)) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return std::nullopt;
  }
  return inode;
}

// The inode number that name, a temporary of target's name (of this version or an
// earlier one), carries; nullopt for any other name.
std::optional<std::uint64_t> InodeInName(std::string_view name, std::string_view target) {
  const std::string key = std::string(kTemporaryPrefix) + NameKey(target) + "-";
  if (name.starts_with(key)) return InodeAndRandom(name.substr(key.size()));
  if (name.starts_with(target) && name.substr(target.size()).starts_with(kOldTemporaryInfix)) {
    return InodeAndRandom(name.substr(target.size() + kOldTemporaryInfix.size()));
  }
  return std::nullopt;
}

// Removes the temporaries of target that an interrupted save left: a regular file
// of the user's own or of the target's owner (a temporary has the target's owner),
// with one name, whose name carries its own inode number, and that no save holds.
// A save holds an exclusive lock on its temporary from its creation until it has
// been renamed or removed, so a save running in another process at the same time
// keeps its temporary.
void RemoveLeftoverTemporaries(const std::string& target, uid_t targetOwner) {
  const std::string folder = FolderOf(target);
  const std::string name = NameOf(target);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::pair<std::string, std::uint64_t>> candidates;
  while (const dirent* entry = ::readdir(dir)) {
    if (const auto inode = InodeInName(entry->d_name, name); inode && *inode != kNoInode) {
      candidates.emplace_back(entry->d_name, *inode);
    }
  }
  ::closedir(dir);
  for (const auto& [leftover, inode] : candidates) {
    const std::string full = folder + "/" + leftover;
    struct stat byName {};
    if (::lstat(full.c_str(), &byName) != 0 || !S_ISREG(byName.st_mode) || byName.st_ino != inode ||
        byName.st_nlink != 1 || (byName.st_uid != ::geteuid() && byName.st_uid != targetOwner)) {
      continue;
    }
    const int fd = ::open(full.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && opened.st_dev == byName.st_dev &&
        opened.st_ino == byName.st_ino && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // The save that made it has ended without renaming it. The name is looked at
      // once more: a save that ended with its rename has taken it away.
      struct stat now {};
      if (::lstat(full.c_str(), &now) == 0 && now.st_dev == opened.st_dev &&
          now.st_ino == opened.st_ino) {
        ::unlink(full.c_str());
      }
    }
    ::close(fd);
  }
}

// What the temporary takes over from the file it replaces: the mode, the owner and
// the group. A new file gets the mode of the user's umask and the saver's owner.
struct FileLook {
  mode_t mode = 0;
  std::optional<uid_t> owner;
  std::optional<gid_t> group;
};

FileLook LookOf(const struct stat* existing) {
  if (existing) return {existing->st_mode & 07777, existing->st_uid, existing->st_gid};
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return {0666 & ~mask, std::nullopt, std::nullopt};
}

// Whether target may be replaced: it does not exist, or it is a regular file the
// user may write. existing receives its status when it exists.
bool CheckTarget(const std::string& target, struct stat& existing, bool& exists,
                 std::string* error) {
  exists = false;
  if (::lstat(target.c_str(), &existing) != 0) {
    if (errno == ENOENT) return true;
    return Fail(error, errno);
  }
  exists = true;
  // Still a link after following links: a loop, or a chain too long to follow.
  if (S_ISLNK(existing.st_mode)) return Fail(error, ELOOP);
  if (S_ISDIR(existing.st_mode)) return Fail(error, EISDIR);
  // A FIFO, a device or a socket is never replaced by a file.
  if (!S_ISREG(existing.st_mode)) return Fail(error, "not a regular file");
  // The rename below only needs rights to the folder; a file the user may not
  // write is refused as writing it in place would be.
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return Fail(error, errno);
  return true;
}

// Why a temporary could not be filled: the system's errno, or a reason of our own.
struct FillFailure {
  int errorNumber = 0;
  const char* reason = nullptr;
};

bool Fail(std::string* error, const FillFailure& failure) {
  return failure.reason ? Fail(error, failure.reason) : Fail(error, failure.errorNumber);
}

constexpr const char* kNotReadBack = "the saved file does not read back as written";
constexpr const char* kOtherOwner =
    "the file belongs to another user, and saving would make it yours";
constexpr const char* kOtherGroup =
    "the file belongs to a group you are not in, and saving would change its group";

// Gives the temporary the owner and group of the file it replaces. Only a privileged
// saver may give a file to another user or to a group it is not in; for any other
// the save is refused, as it would take the file from its owner or group.
std::optional<FillFailure> TakeOwnership(int fd, const FileLook& look) {
  if (!look.owner || !look.group) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return FillFailure{errno};
  // Where the file system gives every file one owner (FAT), there is nothing to do.
  if (st.st_uid == *look.owner && st.st_gid == *look.group) return std::nullopt;
  if (::fchown(fd, *look.owner, *look.group) == 0) return std::nullopt;
  if (errno != EPERM) return FillFailure{errno};
  return FillFailure{EPERM, st.st_uid != *look.owner ? kOtherOwner : kOtherGroup};
}

// Whether the file behind fd holds exactly bytes: read back through the temporary's
// own descriptor before it replaces the target, so that only this save is judged,
// not a later one that has replaced the target since.
std::optional<FillFailure> CheckReadBack(int fd, std::string_view bytes) {
  char buffer[64 * 1024];
  std::size_t done = 0;
  while (true) {
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      return FillFailure{errno};
    }
    if (got == 0) break;
    const std::size_t n = static_cast<std::size_t>(got);
    if (n > bytes.size() - done || std::memcmp(buffer, bytes.data() + done, n) != 0) {
      return FillFailure{0, kNotReadBack};
    }
    done += n;
  }
  if (done != bytes.size()) return FillFailure{0, kNotReadBack};
  return std::nullopt;
}

// Writes bytes to fd, gives the file its owner, group and mode, puts it on disk and
// reads it back; nullopt when all went well.
std::optional<FillFailure> FillTemporary(int fd, std::string_view bytes, const FileLook& look) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return FillFailure{errno};
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  // The owner first: a change of owner clears the set-user-ID and set-group-ID bits,
  // which the mode then gives back.
  if (auto failure = TakeOwnership(fd, look)) return failure;
  if (::fchmod(fd, look.mode) != 0) return FillFailure{errno};
  if (::fsync(fd) != 0) return FillFailure{errno};
  return CheckReadBack(fd, bytes);
}

// A complete temporary, open and locked under its name.
struct Temporary {
  int fd = -1;
  std::string name;
};

// The temporary made without a name (O_TMPFILE) and linked in under its final
// temporary name only once it is complete. nullopt where the file system cannot
// do that (the named way then runs); a failed write gives its reason in failure.
std::optional<Temporary> MakeUnnamedTemporary(const std::string& target, std::string_view bytes,
                                              const FileLook& look,
                                              std::optional<FillFailure>& failure) {
  failure.reset();
  if (!UnnamedTemporariesAllowed()) return std::nullopt;
  const int fd = ::open(FolderOf(target).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) return std::nullopt;
  ::flock(fd, LOCK_EX);
  struct stat st {};
  failure = FillTemporary(fd, bytes, look);
  if (!failure && ::fstat(fd, &st) != 0) failure = FillFailure{errno};
  if (failure) {
    ::close(fd);
    return std::nullopt;
  }
  const std::string byDescriptor = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = TemporaryName(target, st.st_ino);
    // Linking the descriptor itself needs a privilege; its /proc name does not.
    if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ||
        ::linkat(AT_FDCWD, byDescriptor.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return Temporary{fd, std::move(name)};
    }
    if (errno != EEXIST) break;
  }
  ::close(fd);
  return std::nullopt;
}

// The temporary made under a name that no leftover carries, renamed to its final
// temporary name once its inode is known, then written.
bool MakeNamedTemporary(const std::string& target, std::string_view bytes, const FileLook& look,
                        Temporary& temporary, std::string* error) {
  int fd = -1;
  std::string first;
  for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
    first = TemporaryName(target, kNoInode);
    fd = ::open(first.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) return Fail(error, errno);
  }
  if (fd < 0) return Fail(error, EEXIST);
  ::flock(fd, LOCK_EX);
  struct stat st {};
  std::string name;
  if (::fstat(fd, &st) == 0) {
    name = TemporaryName(target, st.st_ino);
    if (::rename(first.c_str(), name.c_str()) != 0) name.clear();
  }
  if (name.empty()) {
    const int e = errno;
    ::unlink(first.c_str());
    ::close(fd);
    return Fail(error, e);
  }
  if (const auto failure = FillTemporary(fd, bytes, look)) {
    ::unlink(name.c_str());
    ::close(fd);
    return Fail(error, *failure);
  }
  temporary = {fd, std::move(name)};
  return true;
}

}  // namespace

std::string SaveTargetOf(const std::string& path) {
  std::string target = path;
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
    std::vector<char> link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
    if (length < 0 || static_cast<std::size_t>(length) >= link.size()) return target;
    const std::string destination(link.data(), static_cast<std::size_t>(length));
    if (destination.empty()) return target;
    target = destination.front() == '/' ? destination : FolderOf(target) + "/" + destination;
  }
  return target;
}

void SetSaveInterruptionForTesting(std::function<bool(const std::string&)> hook) {
  InterruptionHook() = std::move(hook);
}

void SetUnnamedTemporariesForTesting(bool allowed) { UnnamedTemporariesAllowed() = allowed; }

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  const std::string target = SaveTargetOf(path);

  struct stat existing {};
  bool exists = false;
  if (!CheckTarget(target, existing, exists, error)) return false;

  RemoveLeftoverTemporaries(target, exists ? existing.st_uid : ::geteuid());

  const FileLook look = LookOf(exists ? &existing : nullptr);
  std::optional<FillFailure> failure;
  std::optional<Temporary> unnamed = MakeUnnamedTemporary(target, bytes, look, failure);
  if (failure) return Fail(error, *failure);
  Temporary temporary;
  if (unnamed) {
    temporary = std::move(*unnamed);
  } else if (!MakeNamedTemporary(target, bytes, look, temporary, error)) {
    return false;
  }

  // The lock stays until the rename is done, so that no other save takes the
  // temporary for a leftover.
  auto abandon = [&](auto reason) {
    ::unlink(temporary.name.c_str());
    ::close(temporary.fd);
    return Fail(error, reason);
  };
  if (const auto& hook = InterruptionHook(); hook && hook(temporary.name)) {
    ::close(temporary.fd);
    return Fail(error, EINTR);
  }
  // What took the target's place while the file was written is not replaced either.
  struct stat now {};
  bool stillExists = false;
  std::string reason;
  if (!CheckTarget(target, now, stillExists, &reason)) return abandon(reason.c_str());
  if (::rename(temporary.name.c_str(), target.c_str()) != 0) return abandon(errno);
  // The data are on disk already (fsync); a late error of close changes nothing.
  ::close(temporary.fd);
  // The rename is durable once the folder's entry is on disk too.
  const std::string folder = FolderOf(target);
  if (const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

}  // namespace azelo
