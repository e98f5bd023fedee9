#include "output/json_writer.hpp"

#include <cassert>
#include <cmath>

#include "common/number_text.hpp"

namespace azelo {

namespace {

// The length of the well-formed UTF-8 sequence at the start of text (RFC 3629: no
// overlong forms, no surrogate halves, nothing above U+10FFFF), or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

// A JSON text is UTF-8: a byte that starts no well-formed sequence (a Latin-1 file
// name, say) is written as U+FFFD, so that the document stays readable.
void AppendJsonString(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else if (u < 0x80) {
      out += c;
    } else if (const std::size_t length = Utf8SequenceLength(text.substr(i))) {
      out.append(text.substr(i, length));
      i += length - 1;
    } else {
      out += "\xEF\xBF\xBD";
    }
  }
  out += '"';
}

void JsonWriter::beforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) return;
  Level& level = levels_.back();
  if (!level.first) out_ += ',';
  if (level.itemsOnLines) out_ += '\n';
  level.first = false;
}

void JsonWriter::beginObject() {
  beforeValue();
  out_ += '{';
  levels_.push_back({});
}

void JsonWriter::endObject() {
  assert(!levels_.empty());
  levels_.pop_back();
  out_ += '}';
  if (levels_.empty()) out_ += '\n';
}

void JsonWriter::beginArray(bool itemsOnLines) {
  beforeValue();
  out_ += '[';
  levels_.push_back({true, itemsOnLines});
}

void JsonWriter::endArray() {
  assert(!levels_.empty());
  if (levels_.back().itemsOnLines && !levels_.back().first) out_ += '\n';
  levels_.pop_back();
  out_ += ']';
  if (levels_.empty()) out_ += '\n';
}

JsonWriter& JsonWriter::key(std::string_view name) {
  beforeValue();
  AppendJsonString(out_, name);
  out_ += ':';
  afterKey_ = true;
  return *this;
}

void JsonWriter::string(std::string_view text) {
  beforeValue();
  AppendJsonString(out_, text);
}

void JsonWriter::number(double value, int decimals) {
  beforeValue();
  if (!std::isfinite(value)) {
    out_ += "null";
    return;
  }
  AppendFixedText(out_, value, 0, decimals);
}

void JsonWriter::integer(long long value) {
  beforeValue();
  out_ += std::to_string(value);
}

void JsonWriter::numberText(std::string_view text) {
  beforeValue();
  out_ += text;
}

void JsonWriter::null() {
  beforeValue();
  out_ += "null";
}

}  // namespace azelo
