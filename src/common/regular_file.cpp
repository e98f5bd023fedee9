#include "common/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace azelo {

namespace {

FileStatus StatusOfError(int errorNumber) {
  return errorNumber == ENOENT || errorNumber == ENOTDIR ? FileStatus::Missing
                                                         : FileStatus::ReadError;
}

}  // namespace

RegularFile::RegularFile(const std::string& path) {
  // A first look by name keeps devices from being opened at all (opening some has
  // effects of its own); the check on the descriptor below is the one that counts,
  // since the name may be replaced between the two.
  struct stat byName {};
  if (::stat(path.c_str(), &byName) != 0) {
    status_ = StatusOfError(errno);
    return;
  }
  if (!S_ISREG(byName.st_mode)) {
    status_ = FileStatus::NotRegular;
    return;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    status_ = StatusOfError(errno);
    return;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) {
    ::close(fd);
    status_ = FileStatus::ReadError;
    return;
  }
  if (!S_ISREG(opened.st_mode)) {
    ::close(fd);
    status_ = FileStatus::NotRegular;
    return;
  }
  fd_ = fd;
  size_ = static_cast<std::uint64_t>(opened.st_size);
  status_ = FileStatus::Ok;
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t RegularFile::read(void* into, std::size_t count) {
  if (fd_ < 0) {
    failed_ = true;
    return 0;
  }
  auto* out = static_cast<char*>(into);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::read(fd_, out + done, count - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      failed_ = true;
      break;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

FileStatus ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
  bytes.clear();
  RegularFile file(path);
  if (!file.isOpen()) return file.status();
  // The size is only a hint for the buffer: the file may grow or shrink while it
  // is read, so the bound is kept by the reads themselves, one byte past it.
  const std::uint64_t hint = file.size() < maxBytes ? file.size() : maxBytes;
  bytes.resize(static_cast<std::size_t>(hint) + 1);
  std::size_t got = 0;
  while (true) {
    got += file.read(bytes.data() + got, bytes.size() - got);
    if (file.failed()) {
      bytes.clear();
      return FileStatus::ReadError;
    }
    if (got < bytes.size() || bytes.size() > maxBytes) break;
    bytes.resize(std::min(maxBytes + 1, bytes.size() * 2));
  }
  if (got > maxBytes) {
    bytes.resize(maxBytes);
    return FileStatus::TooLarge;
  }
  bytes.resize(got);
  return FileStatus::Ok;
}

}  // namespace azelo
