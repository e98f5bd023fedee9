#include "cli/cli_support.hpp"

#include <charconv>
#include <system_error>

namespace azelo::cli {

std::optional<std::string_view> OptionReader::next() {
  if (index_ >= args_.size()) return std::nullopt;
  std::string_view arg = args_[index_++];
  // -h is the one short option: --help, for every command.
  if (arg == "-h") arg = "--help";
  if (!arg.starts_with("--") || arg.size() == 2) {
    throw BadInput("unexpected argument '" + std::string(arg) + "'", true);
  }
  inlineValue_.reset();
  if (const std::size_t eq = arg.find('='); eq != std::string_view::npos) {
    inlineValue_ = arg.substr(eq + 1);
    arg = arg.substr(0, eq);
  }
  name_ = arg;
  return name_;
}

std::string_view OptionReader::value() {
  if (inlineValue_) return *inlineValue_;
  if (index_ >= args_.size()) {
    throw BadInput("option " + std::string(name_) + " needs a value", true);
  }
  return args_[index_++];
}

void OptionReader::unknown() const { throw BadInput("unknown option " + std::string(name_), true); }

namespace {

std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\n') c = ' ';
  }
  return line;
}

}  // namespace

void PrintWarning(std::ostream& err, std::string_view text) {
  err << "azelo: warning: " << OneLine(text) << '\n';
}

Answer StderrPrompter::ask(const Message& message) {
  const bool question =
      message.buttons == Buttons::YesNo || message.buttons == Buttons::YesNoCancel;
  held_.push_back({message.text, question});
  return question ? Answer::Yes : Answer::Ok;
}

void StderrPrompter::report(bool refused) {
  std::size_t refusal = held_.size();
  if (refused) {
    for (std::size_t i = held_.size(); i-- > 0;) {
      if (!held_[i].question) {
        refusal = i;
        break;
      }
    }
  }
  for (std::size_t i = 0; i < held_.size(); ++i) {
    if (i == refusal) {
      err_ << "azelo: " << OneLine(held_[i].text) << '\n';
    } else {
      PrintWarning(err_, held_[i].text);
    }
  }
  const bool printed = refusal < held_.size();
  held_.clear();
  if (refused) throw BadInput(printed ? "" : "input refused");
}

int ParseWholeNumber(std::string_view option, std::string_view text, int low, int high) {
  std::string_view body = text;
  if (body.starts_with('+')) body.remove_prefix(1);
  long long value = 0;
  const char* end = body.data() + body.size();
  const auto [ptr, ec] = std::from_chars(body.data(), end, value);
  const bool whole = !body.empty() && !(text.starts_with('+') && body.starts_with('-')) &&
                     ec == std::errc() && ptr == end;
  if (!whole || value < low || value > high) {
    throw BadInput(std::string(option) + " needs a whole number from " + std::to_string(low) +
                   " to " + std::to_string(high) + ", not '" + std::string(text) + "'");
  }
  return static_cast<int>(value);
}

}  // namespace azelo::cli
