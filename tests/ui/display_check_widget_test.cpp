// The check before the window starts: a platform Qt would not find, or a display
// it could not open, is told in a message instead of Qt's abort.
#include "ui/platform/display_check.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace azelo {
namespace {

using ::testing::HasSubstr;

std::string ProblemOf(std::vector<std::string> args) {
  args.insert(args.begin(), "azelo");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return WindowPlatformProblem(static_cast<int>(args.size()), argv.data());
}

TEST(WindowPlatformProblem, ThePlatformMustExist) {
  // The tests' own platform, as Qt takes it: any case, with arguments, in a list.
  for (const char* platform : {"offscreen", "OffScreen", "offscreen:fontengine=freetype",
                               "nosuch;offscreen", "--platform"}) {
    SCOPED_TRACE(platform);
    const std::vector<std::string> args = std::string(platform) == "--platform"
                                              ? std::vector<std::string>{"--platform", "offscreen"}
                                              : std::vector<std::string>{"-platform", platform};
    EXPECT_EQ(ProblemOf(args), "");
  }
  const std::string unknown = ProblemOf({"-platform", "nosuch"});
  EXPECT_THAT(unknown, HasSubstr("there is no window platform 'nosuch'"));
  EXPECT_THAT(unknown, HasSubstr("offscreen"));  // the platforms there are
  EXPECT_THAT(ProblemOf({"-platform", ";"}), HasSubstr("no window platform is named"));
}

TEST(WindowPlatformProblem, TheX11DisplayMustOpen) {
  // Display 999 on a host name that cannot be resolved: no server answers.
  for (const char* display : {":999", "no-such-host.invalid:0"}) {
    SCOPED_TRACE(display);
    EXPECT_EQ(ProblemOf({"-platform", "xcb", "-display", display}),
              std::string("cannot open the X11 display '") + display + "'");
    // Of a list, one platform that starts is enough.
    EXPECT_EQ(ProblemOf({"-platform", "xcb;offscreen", "-display", display}), "");
  }
}

}  // namespace
}  // namespace azelo
