#include "output/json_writer.hpp"

#include <cassert>
#include <cmath>

#include "common/number_text.hpp"

namespace azelo {

void AppendJsonString(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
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
