#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/prompter.hpp"

// What every command of the command line shares: where it writes, how it stops on
// bad input, and how it reads its options.
namespace azelo::cli {

// Exit codes.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;   // output could not be written
inline constexpr int kExitBadInput = 2;  // bad command, option or value

// Where a command runs.
struct Context {
  std::ostream& out;
  std::ostream& err;
  std::string settingsFile;      // AZELO.INI, whose position, zone and model are defaults
  std::string installedDataDir;  // folder of the installed AZELO.DTA
  // "Now" in seconds since 1970 for the default date (tests pin it); unset: the
  // system clock.
  std::optional<long long> now = std::nullopt;
};

// Bad input: the message goes to standard error (prefixed "azelo: "), nothing to
// standard output, exit code kExitBadInput. usageHint adds the line pointing to
// --help. An empty message means it has been printed already.
struct BadInput : std::runtime_error {
  explicit BadInput(const std::string& message, bool usageHint = false)
      : std::runtime_error(message), usageHint(usageHint) {}
  bool usageHint;
};

// The arguments after the command name, option by option: "--name value" and
// "--name=value" both work.
class OptionReader {
 public:
  explicit OptionReader(std::span<const std::string_view> args) : args_(args) {}

  // The next option's name ("--lat"), or nullopt at the end; -h reads as --help.
  // An argument that is not an option is bad input.
  std::optional<std::string_view> next();
  // The current option's value; bad input when there is none.
  std::string_view value();
  // Bad input naming the current option as unknown.
  [[noreturn]] void unknown() const;

 private:
  std::span<const std::string_view> args_;
  std::size_t index_ = 0;
  std::string_view name_;
  std::optional<std::string_view> inlineValue_;
};

// Shows the checks' messages the window would show in message boxes, on standard
// error. A question (the time zone far from the longitude's) is a warning and is
// answered Yes, so that the command goes on. Messages are held until the caller
// knows whether the checks that showed them refused: report() then prints them in
// order, the last plain message as the error and the others as warnings.
class StderrPrompter : public Prompter {
 public:
  explicit StderrPrompter(std::ostream& err) : err_(err) {}
  Answer ask(const Message& message) override;

  // Prints what is held. When refused, the last message is the refusal: it is
  // printed last and BadInput (already printed) is thrown.
  void report(bool refused);

 private:
  std::ostream& err_;
  struct Held {
    std::string text;
    bool question;
  };
  std::vector<Held> held_;
};

// Prints "azelo: warning: <text>" (line feeds in text become blanks).
void PrintWarning(std::ostream& err, std::string_view text);

// A strict whole number in [low, high]; otherwise bad input naming the option.
int ParseWholeNumber(std::string_view option, std::string_view text, int low, int high);

// Output could not be written (a full disk, a closed pipe, a closed standard
// output): the command stops at once and RunCommandLine prints "could not write
// the output" and exits with kExitFailure.
struct OutputFailed : std::runtime_error {
  OutputFailed() : std::runtime_error("could not write the output") {}
};

// Collects output and writes it to a stream in large pieces. A piece the stream
// fails to take throws OutputFailed, so that no more work is done for output that
// goes nowhere.
class BufferedOutput {
 public:
  explicit BufferedOutput(std::ostream& out) : out_(out) { buffer_.reserve(kFlushSize + 4096); }
  // What is left goes out without a check (the stream's state still tells).
  ~BufferedOutput() { writeOut(); }
  std::string& text() { return buffer_; }
  // Writes out when enough has gathered.
  void maybeFlush() {
    if (buffer_.size() >= kFlushSize) flush();
  }
  void flush() {
    writeOut();
    if (!out_) throw OutputFailed();
  }

 private:
  void writeOut() {
    if (!buffer_.empty() && out_) {
      out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    }
    buffer_.clear();
  }

  static constexpr std::size_t kFlushSize = 1 << 16;
  std::ostream& out_;
  std::string buffer_;
};

}  // namespace azelo::cli
