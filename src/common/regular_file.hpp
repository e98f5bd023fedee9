#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reading the program's input files safely: only regular files are opened (a FIFO,
// a device such as /dev/zero or a folder is refused without blocking and without
// reading), and no read takes more bytes than its caller's bound.
namespace azelo {

enum class FileStatus {
  Ok,
  Missing,     // no such file (or a dangling link)
  NotRegular,  // a FIFO, a device, a socket or a folder
  TooLarge,    // the file holds more bytes than the bound
  ReadError,   // opening or reading failed for another reason
};

// An open regular file, closed with the object.
class RegularFile {
 public:
  // Opens path for reading without blocking (a FIFO cannot hold the open) and
  // keeps it only when the opened descriptor is a regular file. Links are followed.
  explicit RegularFile(const std::string& path);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  FileStatus status() const { return status_; }
  bool isOpen() const { return fd_ >= 0; }
  // Bytes in the file when it was opened.
  std::uint64_t size() const { return size_; }

  // Reads up to count bytes; fewer only at the end of the file or on a read
  // error (failed() then tells).
  std::size_t read(void* into, std::size_t count);
  bool failed() const { return failed_; }

 private:
  int fd_ = -1;
  FileStatus status_ = FileStatus::ReadError;
  std::uint64_t size_ = 0;
  bool failed_ = false;
};

// The whole regular file at path into bytes, when it holds at most maxBytes bytes.
// A longer file gives TooLarge with its first maxBytes bytes in bytes, so that a
// caller whose format ignores a tail can still use them. bytes is empty for every
// other status but Ok.
FileStatus ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes);

}  // namespace azelo
