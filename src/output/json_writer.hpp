#pragma once

#include <string>
#include <string_view>
#include <vector>

// A small streaming JSON writer: every command's JSON document is written through
// it, appended to a text the caller flushes as it grows, so a document of any
// length is written in flat memory. It places the commas; the caller names each
// member and writes values in order.
namespace azelo {

// Appends text as a JSON string literal, quotes included.
void AppendJsonString(std::string& out, std::string_view text);

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  // An object or array. An array with itemsOnLines puts each item on a line of
  // its own (the rows of a table, the days of a command).
  void beginObject();
  void endObject();
  void beginArray(bool itemsOnLines = false);
  void endArray();

  // The name of the next member of the current object.
  JsonWriter& key(std::string_view name);

  void string(std::string_view text);
  // A number with that many decimals ('.' whatever the locale); a value that is
  // not finite is written as null, which JSON has in its place.
  void number(double value, int decimals);
  void integer(long long value);
  // A number already formatted as JSON.
  void numberText(std::string_view text);
  void null();

  // The text written to; appending to it directly is the caller's business.
  std::string& text() { return out_; }
  // The text to append one complete value to (an object the caller writes whole,
  // TableJsonRowWriter's), after the comma and line break it needs.
  std::string& valueText() {
    beforeValue();
    return out_;
  }

 private:
  void beforeValue();

  struct Level {
    bool first = true;
    bool itemsOnLines = false;
  };
  std::string& out_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
};

}  // namespace azelo
