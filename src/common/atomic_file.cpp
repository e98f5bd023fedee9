#include "common/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace azelo {

namespace {

bool Fail(std::string* error, int errorNumber) {
  if (error) *error = std::strerror(errorNumber);
  return false;
}

mode_t NewFileMode(const std::string& path) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  std::string pattern = path + ".tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return Fail(error, errno);

  auto abandon = [&](int errorNumber) {
    ::close(fd);
    ::unlink(name.data());
    return Fail(error, errorNumber);
  };

  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return abandon(errno);
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  if (::fchmod(fd, NewFileMode(path)) != 0) return abandon(errno);
  if (::fsync(fd) != 0) return abandon(errno);
  if (::close(fd) != 0) {
    const int closeError = errno;
    ::unlink(name.data());
    return Fail(error, closeError);
  }
  if (::rename(name.data(), path.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(name.data());
    return Fail(error, renameError);
  }
  return true;
}

}  // namespace azelo
