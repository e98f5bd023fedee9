#include "graphs/print_settings.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "support/scripted_prompter.hpp"

namespace azelo {
namespace {

using testing::ScriptedPrompter;
using testing::Shown;

const Message kClipWarning{"Scaling factors > 1 will clip printed graph!", " W A R N I N G !",
                           Buttons::OkCancel, Icon::None};
const Message kFactorError{"Negative or zero scaling factors not allowed!", " error !", Buttons::Ok,
                           Icon::None};
const Message kOffsetError{"Negative offsets not allowed!", " error !", Buttons::Ok, Icon::None};

// Values in force before the OK, different in x and y so that a swap shows.
Settings Earlier() {
  Settings s;
  s.PrintScaleX = 0.5;
  s.PrintScaleXText = "  0.50";
  s.PrintScaleY = 0.75;
  s.PrintScaleYText = "  0.75";
  s.PrintOffsetX = 10;
  s.PrintOffsetXText = "  10.00";
  s.PrintOffsetY = 20;
  s.PrintOffsetYText = "  20.00";
  return s;
}

struct Expected {
  double x, y;
  const char *xText, *yText;
};

TEST(PrintScaleFactors, OkReadsWarnsAndChecks) {
  struct Case {
    const char* name;
    const char *box101, *box102;
    std::deque<Answer> answers;
    Shown shown;
    DialogOutcome outcome;
    Expected stored;
  };
  const Expected kEarlier{0.5, 0.75, "  0.50", "  0.75"};
  const Case kCases[] = {
      {"exactly 1 gives no warning",
       "1",
       "1.0",
       {},
       {},
       DialogOutcome::Close,
       {1, 1, "  1.00", "  1.00"}},
      {"1.01 warns, OK keeps it",
       "1.01",
       "0.5",
       {Answer::Ok},
       {kClipWarning},
       DialogOutcome::Close,
       {1.01, 0.5, "  1.01", "  0.50"}},
      {"a large y factor warns as well",
       "0.3",
       "3",
       {Answer::Ok},
       {kClipWarning},
       DialogOutcome::Close,
       {0.3, 3, "  0.30", "  3.00"}},
      {"warning first, then the zero factor is refused",
       "2",
       "0",
       {Answer::Ok},
       {kClipWarning, kFactorError},
       DialogOutcome::StayOpen,
       kEarlier},
      {"Cancel on the warning puts the earlier factors back",
       "2",
       "0",
       {Answer::Cancel},
       {kClipWarning},
       DialogOutcome::Close,
       kEarlier},
      {"Cancel on the warning with valid factors",
       "2",
       "1",
       {Answer::Cancel},
       {kClipWarning},
       DialogOutcome::Close,
       kEarlier},
      {"a negative factor is refused",
       "0.8",
       "-0.5",
       {},
       {kFactorError},
       DialogOutcome::StayOpen,
       kEarlier},
      {"a letter reads as 0 and is refused",
       "x",
       "1",
       {},
       {kFactorError},
       DialogOutcome::StayOpen,
       kEarlier},
      {"an empty box reads as 0", "0.9", "", {}, {kFactorError}, DialogOutcome::StayOpen, kEarlier},
      {"blanks inside a number are ignored",
       " 0. 2 5",
       "0 .5",
       {},
       {},
       DialogOutcome::Close,
       {0.25, 0.5, "  0.25", "  0.50"}},
      {"only the first 7 characters count",
       "0.12345678",
       "0.5    9",
       {},
       {},
       DialogOutcome::Close,
       {0.12345, 0.5, "  0.12", "  0.50"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Settings s = Earlier();
    ScriptedPrompter dialog(c.answers);
    EXPECT_EQ(AcceptScaleFactors(s, c.box101, c.box102, dialog), c.outcome);
    EXPECT_EQ(dialog.shown(), c.shown);
    EXPECT_DOUBLE_EQ(s.PrintScaleX, c.stored.x);
    EXPECT_DOUBLE_EQ(s.PrintScaleY, c.stored.y);
    EXPECT_EQ(s.PrintScaleXText, c.stored.xText);
    EXPECT_EQ(s.PrintScaleYText, c.stored.yText);
    // The offsets are not this dialog's.
    EXPECT_EQ(s.PrintOffsetX, 10);
    EXPECT_EQ(s.PrintOffsetYText, "  20.00");
  }
}

TEST(PrintOrigin, OkReadsAndChecks) {
  struct Case {
    const char* name;
    const char *box101, *box102;
    Shown shown;
    DialogOutcome outcome;
    Expected stored;
  };
  const Expected kEarlier{10, 20, "  10.00", "  20.00"};
  const Case kCases[] = {
      {"offsets in millimetres",
       "75",
       "12.5",
       {},
       DialogOutcome::Close,
       {75, 12.5, "  75.00", "  12.50"}},
      {"0 is allowed", "0", "0", {}, DialogOutcome::Close, {0, 0, "   0.00", "   0.00"}},
      {"-1 is refused", "-1", "5", {kOffsetError}, DialogOutcome::StayOpen, kEarlier},
      {"a negative y is refused", "5", "-0.01", {kOffsetError}, DialogOutcome::StayOpen, kEarlier},
      {"a letter reads as offset 0",
       "a",
       "3",
       {},
       DialogOutcome::Close,
       {0, 3, "   0.00", "   3.00"}},
      {"blanks inside a number are ignored",
       "1 5",
       "2 0 0",
       {},
       DialogOutcome::Close,
       {15, 200, "  15.00", " 200.00"}},
      {"a long offset keeps its whole text",
       "1234567",
       "0",
       {},
       DialogOutcome::Close,
       {1234567, 0, "1234567.00", "   0.00"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Settings s = Earlier();
    ScriptedPrompter dialog;
    EXPECT_EQ(AcceptPrintOrigin(s, c.box101, c.box102, dialog), c.outcome);
    EXPECT_EQ(dialog.shown(), c.shown);
    EXPECT_DOUBLE_EQ(s.PrintOffsetX, c.stored.x);
    EXPECT_DOUBLE_EQ(s.PrintOffsetY, c.stored.y);
    EXPECT_EQ(s.PrintOffsetXText, c.stored.xText);
    EXPECT_EQ(s.PrintOffsetYText, c.stored.yText);
    // The factors are not this dialog's.
    EXPECT_EQ(s.PrintScaleX, 0.5);
    EXPECT_EQ(s.PrintScaleYText, "  0.75");
  }
}

}  // namespace
}  // namespace azelo
