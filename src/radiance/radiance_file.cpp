#include "radiance/radiance_file.hpp"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>

#include "common/number_text.hpp"

namespace azelo {
namespace {

constexpr int kEndOfFileMarker = 26;  // Ctrl-Z
constexpr int kCarriageReturn = '\r';
constexpr int kLineFeed = '\n';
constexpr int kLastBlankCode = 32;  // codes up to this separate numbers
// Longer runs of non-blank characters are refused without being kept; no real
// radiance value comes near this length.
constexpr std::size_t kMaxNumberLength = 64;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Byte source with one character of look-ahead. Bytes are read raw (binary
// mode), so neither the C library's locale nor its line-end translation applies.
// A Ctrl-Z ends the input for good, as does the end of the file.
class ByteReader {
 public:
  static constexpr int kEnd = -1;

  explicit ByteReader(std::FILE* file) : file_(file) {}

  int peek() {
    if (ended_) return kEnd;
    if (pos_ == size_) {
      size_ = std::fread(buffer_, 1, sizeof buffer_, file_);
      pos_ = 0;
      if (size_ == 0) {
        ended_ = true;
        return kEnd;
      }
    }
    const int c = static_cast<unsigned char>(buffer_[pos_]);
    if (c == kEndOfFileMarker) {
      ended_ = true;
      return kEnd;
    }
    return c;
  }

  void advance() { ++pos_; }

  bool failed() const { return std::ferror(file_) != 0; }

 private:
  std::FILE* file_;
  char buffer_[4096];
  std::size_t pos_ = 0;
  std::size_t size_ = 0;
  bool ended_ = false;
};

// One number: blanks and control characters (codes up to 32, line ends included)
// are skipped, then the run of characters above 32 must be a decimal real. The end
// of the input before any character of a number gives 0. The character that ends
// the run is left unread for the line skip. False when the run is not a number.
bool readNumber(ByteReader& in, double& value) {
  int c = in.peek();
  while (c != ByteReader::kEnd && c <= kLastBlankCode) {
    in.advance();
    c = in.peek();
  }
  if (c == ByteReader::kEnd) {
    value = 0;
    return true;
  }
  char token[kMaxNumberLength];
  std::size_t length = 0;
  while (c != ByteReader::kEnd && c > kLastBlankCode) {
    if (length == kMaxNumberLength) return false;
    token[length++] = static_cast<char>(c);
    in.advance();
    c = in.peek();
  }
  const auto parsed = ParseDecimalReal(std::string_view(token, length));
  if (!parsed) return false;
  value = *parsed;
  return true;
}

// Passes over the rest of the line up to and including a CR, and a LF directly
// after it. A LF alone does not end a line here.
void skipRestOfLine(ByteReader& in) {
  for (int c = in.peek(); c != ByteReader::kEnd; c = in.peek()) {
    in.advance();
    if (c == kCarriageReturn) {
      if (in.peek() == kLineFeed) in.advance();
      return;
    }
  }
}

}  // namespace

bool LoadRadianceTables(const std::string& path, int model, RadianceTables& tables) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  ByteReader in(file.get());
  for (int block = 1; block <= model; ++block) {
    for (auto& row : tables) {
      for (double& value : row) {
        if (!readNumber(in, value)) return false;
      }
      skipRestOfLine(in);
      if (in.failed()) return false;
    }
  }
  return true;
}

}  // namespace azelo
