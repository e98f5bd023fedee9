// The check before the window starts: a platform Qt would not find, or a display
// it could not open, is told in a message instead of Qt's abort.
#include "ui/platform/display_check.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QtGlobal>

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

// Qt reads its value options only as two arguments: the joined form users write is
// split, everything else passes as it is.
TEST(QtArguments, TheJoinedFormOfAValueOptionIsSplit) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> qt;
  };
  const Case kCases[] = {
      {{"-platform=offscreen"}, {"-platform", "offscreen"}},
      {{"--platform=xcb", "-display=:1"}, {"-platform", "xcb", "-display", ":1"}},
      {{"-platform="}, {"-platform", ""}},
      {{"-qwindowtitle=a=b", "-platformtheme=gtk3"},
       {"-qwindowtitle", "a=b", "-platformtheme", "gtk3"}},
      // Qt reads these itself, or they are no option of Qt's.
      {{"-style=fusion", "-stylesheet=a.qss", "-platforms=x", "name=value"},
       {"-style=fusion", "-stylesheet=a.qss", "-platforms=x", "name=value"}},
      {{"-platform", "offscreen"}, {"-platform", "offscreen"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), "azelo=1");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    std::vector<std::string> expected = c.qt;
    expected.insert(expected.begin(), "azelo=1");
    EXPECT_EQ(QtArguments(static_cast<int>(args.size()), argv.data()), expected);
  }
  // The check reads them as Qt will.
  EXPECT_EQ(ProblemOf({"-platform=offscreen"}), "");
  EXPECT_THAT(ProblemOf({"-platform=nosuch"}), HasSubstr("there is no window platform 'nosuch'"));
  // An empty platform is none for Qt, whatever else is chosen.
  EXPECT_EQ(ProblemOf({"-platform", ""}), "no window platform is named in ''");
  EXPECT_EQ(ProblemOf({"-platform", "offscreen", "-platform", ""}),
            "no window platform is named in ''");
}

std::vector<std::string>& Recorded() {
  static std::vector<std::string> messages;
  return messages;
}

void Recorder(QtMsgType, const QMessageLogContext&, const QString& message) {
  Recorded().push_back(message.toStdString());
}

// While the window starts, other messages still reach the handler before; once its
// first frame is painted that handler is back, so that a later fatal message aborts
// as Qt makes it.
TEST(StartupFatals, TheHandlerBeforeIsBackAfterTheFirstPaint) {
  const QtMessageHandler original = qInstallMessageHandler(Recorder);
  Recorded().clear();
  ExitOnStartupFatals();
  qWarning("still shown");
  EXPECT_EQ(Recorded(), std::vector<std::string>{"still shown"});
  {
    // The handler in force, left in force.
    const auto current = [] {
      const QtMessageHandler now = qInstallMessageHandler(nullptr);
      qInstallMessageHandler(now);
      return now;
    };
    QWidget window;
    EndStartupFatalsAfterFirstPaint(window);
    EXPECT_NE(current(), Recorder);  // until the first paint
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(current() == Recorder, 5000);
  }
  qInstallMessageHandler(original);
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
