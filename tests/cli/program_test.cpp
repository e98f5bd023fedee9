// The built program, run as a script would run it: with an emptied environment (no
// DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM), so that nothing can lean on a
// display.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/temp_folder.hpp"

namespace {

#ifdef AZELO_PROGRAM

using ::testing::HasSubstr;

struct Result {
  int code;
  std::string out;
  std::string err;
};

class ProgramTest : public ::testing::Test {
 protected:
  // environment: more variables for the program ("DISPLAY=:999"); launcher: a
  // command that runs it ("timeout 30").
  Result run(const std::string& args, const std::string& environment = "",
             const std::string& launcher = "") {
    const std::string errFile = folder_ / "stderr.txt";
    // Only a home and a settings folder of the test's own, the sanitizer options of
    // the test build, and the tests' shared cache of the place index (made once by
    // the test run, not by every program started here).
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const std::string command = launcher + " env -i HOME='" + folder_.path().string() +
                                "' XDG_CONFIG_HOME='" + (folder_ / "config") + "' " +
                                (cache ? "XDG_CACHE_HOME='" + std::string(cache) + "' " : "") +
                                environment + " ASAN_OPTIONS=detect_leaks=0 '" AZELO_PROGRAM "' " +
                                args + " 2>'" + errFile + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    std::size_t n;
    while (pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    const int status = pipe ? ::pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, azelo::testing::ReadBytes(errFile)};
  }

  azelo::testing::TempFolder folder_;
};

TEST_F(ProgramTest, CommandsRunWithoutADisplay) {
  const Result version = run("--version");
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "azelo 1.32\n");

  const Result help = run("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_THAT(help.out, HasSubstr("azelo table"));

  // The installed data file is found beside the program.
  const Result table = run("table --format csv --step 30 --date 1995-06-21");
  EXPECT_EQ(table.code, 0) << table.err;
  EXPECT_EQ(table.err, "");
  EXPECT_THAT(table.out, HasSubstr("1995-06-21T06:00:00-07:00,1995-06-21T13:00:00Z,68.84,10.54,"
                                   "18.19,1.887,0.003750,0.22"));

  const Result sunrise = run("sunrise --month 6 --day 21");
  EXPECT_EQ(sunrise.code, 0);
  EXPECT_THAT(sunrise.out, HasSubstr("Sunrise at  506"));
}

TEST_F(ProgramTest, BadInputExitsWith2) {
  const Result unknown = run("table --colour red");
  EXPECT_EQ(unknown.code, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err, "azelo: unknown option --colour\nTry 'azelo --help' for usage.\n");

  const Result dash = run("-x");
  EXPECT_EQ(dash.code, 2);
  EXPECT_EQ(dash.err, "azelo: unknown option -x\nTry 'azelo --help' for usage.\n");

  const Result refused = run("table --month 2 --day 29");
  EXPECT_EQ(refused.code, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "azelo: Not that many days in selected month!\n");
}

// Output that cannot be written (a full device, a closed standard output) is a
// failure for every command, help and version included.
TEST_F(ProgramTest, OutputThatCannotBeWrittenExitsWith1) {
  const char* const kCases[] = {
      "--help >/dev/full",
      "--version >/dev/full",
      "table --help >/dev/full",
      "--version >&-",
      "--help >&-",
      "table --date 1901-01-01 --days 70000 --start 0 --stop 24 --step 1 --format csv >/dev/full",
  };
  for (const char* args : kCases) {
    SCOPED_TRACE(args);
    const Result r = run(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_THAT(r.err, ::testing::MatchesRegex("azelo: could not write the [a-z]+\n"));
  }
}

TEST_F(ProgramTest, WindowWithoutDisplaySaysHowToUseTheCommandLine) {
  const Result window = run("");
  EXPECT_EQ(window.code, 1);
  EXPECT_EQ(window.out, "");
  EXPECT_THAT(window.err, HasSubstr("needs a graphical session"));
  EXPECT_THAT(window.err, HasSubstr("azelo --help"));
  EXPECT_EQ(window.err.find('\n'), window.err.size() - 1);  // one line

  // Qt's own options still mean the window.
  const Result styled = run("-style fusion");
  EXPECT_EQ(styled.code, 1);
  EXPECT_EQ(styled.err, window.err);
}

// A platform that does not exist or a display that does not open is told in one
// line and exit 1, never with Qt's abort.
TEST_F(ProgramTest, AWindowThatCannotStartSaysWhy) {
#ifndef AZELO_HAS_WINDOW
  GTEST_SKIP() << "a build without the window";
#endif
  struct Case {
    const char* args;
    const char* environment;
    const char* problem;
  };
  const Case kCases[] = {
      {"-platform nosuch", "", "there is no window platform 'nosuch'"},
      {"", "QT_QPA_PLATFORM=nosuch", "there is no window platform 'nosuch'"},
      {"", "DISPLAY=:999", "cannot open the X11 display ':999'"},
      {"-platform xcb", "DISPLAY=:999", "cannot open the X11 display ':999'"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.environment) + " azelo " + c.args);
    const Result r = run(c.args, c.environment);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, HasSubstr(std::string("azelo: the window cannot start: ") + c.problem));
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);  // one line
  }
}

// Platforms that pass the check and fail only when Qt starts them, an empty
// platform and the joined "-platform=X" (read as "-platform X"): a message and
// exit 1, never Qt's abort (exit 134, a core dump).
TEST_F(ProgramTest, EveryPlatformThatCannotStartEndsWithAMessageAndExit1) {
#ifndef AZELO_HAS_WINDOW
  GTEST_SKIP() << "a build without the window";
#endif
  azelo::testing::WriteBytes(folder_ / "kms.json", "{\"device\": \"/dev/dri/azelo-no-such-card\"}");
  struct Case {
    const char* args;
    std::string environment;
    const char* problem;  // nullptr: Qt's own words
  };
  const Case kCases[] = {
      {"-platform ''", "", "no window platform is named in ''"},
      {"-platform=", "", "no window platform is named in ''"},
      {"-platform ''", "QT_QPA_PLATFORM=offscreen", "no window platform is named in ''"},
      {"-platform=nosuch", "", "there is no window platform 'nosuch'"},
      {"-platform=xcb", "DISPLAY=:999", "cannot open the X11 display ':999'"},
      {"-platform=xcb", "", "no X11 display is set (DISPLAY)"},
      // A display given on the command line is a graphical session too.
      {"-display :999", "", "cannot open the X11 display ':999'"},
      {"-display=:999", "", "cannot open the X11 display ':999'"},
      // Installed plugins without their device: no DRM card, no frame buffer, no
      // EGL window surface.
      {"-platform eglfs", "QT_QPA_EGLFS_KMS_CONFIG='" + (folder_ / "kms.json") + "'", nullptr},
      {"-platform linuxfb:fb=/dev/azelo-no-such-fb", "", nullptr},
      {"-platform minimalegl", "EGL_PLATFORM=surfaceless", nullptr},
      {"", "QT_QPA_PLATFORM=linuxfb:fb=/dev/azelo-no-such-fb", nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.environment + " azelo " + c.args);
    // A platform that did start would open the window: the timeout ends it.
    const Result r = run(c.args, c.environment, "timeout -s KILL 60");
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, HasSubstr(std::string("azelo: the window cannot start: ") +
                                 (c.problem ? c.problem : "")));
    EXPECT_EQ(r.err.back(), '\n');
  }
}

#endif  // AZELO_PROGRAM

}  // namespace
