// The command line on output that fails and on data files that are no regular
// file: a failed write stops the work and exits 1, never claiming success; a
// FIFO, a pipe, a folder or a device as --data is refused at once.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/cli_fixture.hpp"
#include "support/hostile_files.hpp"

namespace azelo::cli {
namespace {

using testing::CommandLineFixture;
using testing::kShippedData;
using testing::Outcome;

// A stream buffer that takes nothing, as /dev/full or a closed pipe: every write
// fails (failAt: Write) or writes seem to go and the flush fails (failAt: Flush, as
// the C library's buffer takes a short text). Counts the writes tried.
class FailingBuffer : public std::streambuf {
 public:
  enum class FailAt { Write, Flush };
  explicit FailingBuffer(FailAt failAt) : failAt_(failAt) {}
  int writes = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override {
    ++writes;
    return failAt_ == FailAt::Write ? 0 : count;
  }
  int overflow(int c) override {
    ++writes;
    return failAt_ == FailAt::Write ? traits_type::eof() : traits_type::not_eof(c);
  }
  int sync() override { return -1; }

 private:
  FailAt failAt_;
};

class OutputFailureTest : public CommandLineFixture {
 protected:
  Outcome runInto(std::streambuf& buffer, const std::vector<std::string>& args) {
    std::ostream out(&buffer);
    std::ostringstream err;
    const Context context{out, err, folder_ / "config/azelo/AZELO.INI", AZELO_SOURCE_DIR "/data"};
    std::vector<std::string_view> views(args.begin(), args.end());
    return {RunCommandLine(views, context), "", err.str()};
  }
};

TEST_F(OutputFailureTest, HelpVersionAndResultsFailWithExit1) {
  const std::vector<std::vector<std::string>> kShort = {
      {"--help"},
      {"-h"},
      {"--version"},
      {"table", "--help"},
      {"sunrise", "--help"},
      {"suntimes", "--help"},
      {"sunrise"},
      {"suntimes", "--format", "json"},
      {"table", "--data", kShippedData},
  };
  for (const auto failAt : {FailingBuffer::FailAt::Write, FailingBuffer::FailAt::Flush}) {
    for (const std::vector<std::string>& args : kShort) {
      SCOPED_TRACE(::testing::PrintToString(args) +
                   (failAt == FailingBuffer::FailAt::Write ? " write fails" : " flush fails"));
      FailingBuffer buffer(failAt);
      const Outcome o = runInto(buffer, args);
      EXPECT_EQ(o.code, kExitFailure);
      // "the output", or what the command names ("the table") when it sees the
      // failure at its own end.
      EXPECT_THAT(o.err, ::testing::MatchesRegex("azelo: could not write the [a-z]+\n"));
    }
  }
}

// Long requests stop at the first piece the output refuses: the writes tried do
// not grow with the request.
TEST_F(OutputFailureTest, AFailedWriteStopsTheWorkAtOnce) {
  const std::vector<std::string> kHours = {"--date", "1901-01-01", "--days", "70000",  "--start",
                                           "0",      "--stop",     "24",     "--step", "1"};
  const std::vector<std::vector<std::string>> kLong = {
      {"table", "--format", "csv"},
      {"table", "--format", "json"},
      {"table", "--format", "text"},
      {"sunrise", "--date", "1901-01-01", "--days", "70000"},
      {"suntimes", "--date", "1901-01-01", "--days", "70000", "--format", "csv"},
  };
  for (std::vector<std::string> args : kLong) {
    if (args.front() == "table") args.insert(args.end(), kHours.begin(), kHours.end());
    SCOPED_TRACE(::testing::PrintToString(args));
    FailingBuffer buffer(FailingBuffer::FailAt::Write);
    const Outcome o = runInto(buffer, args);
    EXPECT_EQ(o.code, kExitFailure);
    EXPECT_EQ(o.err, "azelo: could not write the output\n");
    EXPECT_EQ(buffer.writes, 1);
  }
}

using DataFileTest = CommandLineFixture;

// Nothing of these can block the command: each is refused as unreadable at once.
TEST_F(DataFileTest, NoRegularFileIsRefusedWithoutBlocking) {
  const std::string fifo = folder_ / "fifo";
  azelo::testing::MakeFifo(fifo);
  const std::string zero = folder_ / "zero";
  azelo::testing::MakeZeroLink(zero);
  std::filesystem::create_directory(folder_ / "folder");
  // A pipe whose writer stays open and writes nothing, as "sleep 30 | azelo ...".
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const std::string pipe = "/proc/self/fd/" + std::to_string(pipeFds[0]);
  for (const std::string& path : {fifo, zero, folder_ / "folder", pipe}) {
    SCOPED_TRACE(path);
    const Outcome o = run({"table", "--data", path});
    EXPECT_EQ(o.code, kExitBadInput);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "azelo: cannot read the data file '" + path + "'\n");
  }
  ::close(pipeFds[0]);
  ::close(pipeFds[1]);
}

}  // namespace
}  // namespace azelo::cli
