#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "resources/dialog_templates.hpp"

namespace azelo {
namespace {

using Lines = std::vector<std::string_view>;

Lines StaticTexts(const DialogTemplate& t) {
  Lines texts;
  for (const DialogControl& c : t.controls) {
    if (c.kind == ControlKind::StaticText) texts.push_back(c.text);
  }
  return texts;
}

const DialogTemplate& Template(std::string_view name) {
  const DialogTemplate* found = FindDialogTemplate(name);
  if (!found) throw std::runtime_error("no template " + std::string(name));
  return *found;
}

bool Overlap(const DialogControl& a, const DialogControl& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(HelpTemplates, FoundByTheNamesTheCommandsAskFor) {
  struct Case {
    const char* asked;
    const char* name;
  };
  const Case kCases[] = {
      {"startup", "STARTUP"}, {"fileinfo", "FILEINFO"}, {"grafinfo", "GRAFINFO"},
      {"RESET", "RESET"},     {"sunhlp1", "SUNHLP1"},   {"timezone", "TIMEZONE"},
      {"fluxhlp", "FLUXHLP"}, {"printhlp", "PRINTHLP"}, {"Aboutbox", "ABOUTBOX"},
      {"SCALHLP", "SCALHLP"}, {"POSHLP", "POSHLP"},     {"sunthlp", "SUNTHLP"},
      {"uvhlp", "UVHLP"},     {"findhlp", "FINDHLP"},   {"atmohlp", "ATMOHLP"},
      {"pathhlp", "PATHHLP"}, {"datehlp", "DATEHLP"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.asked);
    const DialogTemplate* found = FindDialogTemplate(c.asked);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, c.name);
  }
  EXPECT_EQ(HelpDialogTemplates().size(), std::size(kCases));
}

// The short dialogs' lines stand as written, typos and double blanks included, one
// static text each and in this order; what a page says beyond them comes after
// them, after an empty line.
TEST(HelpTemplates, ShortDialogsHoldTheirLinesExactly) {
  struct Case {
    const char* name;
    Lines lines;
  };
  const Case kCases[] = {
      {"FILEINFO",
       {"The &New file option performs the same", "actions as the R&eset menu option.",
        "The file Save&As  option allows you", "to save the contents of the scrollable display.",
        "display area as an ASCII formatted file."}},
      {"FLUXHLP",
       {"The intensity values shown in AZELO", "have units of Watts per square meter per",
        "steradian, or flux per unit solid angle.", "This quantity is sometimes known as",
        "radiance."}},
      {"RESET",
       {"The  R&eset main menu item choice clears", "the Azelo display window and resets",
        "some internal parameters to allow a new", "set of calculations to be made within the",
        "scrollable display area. (There is a limit",
        "of about 100 lines for the scrollable area.)"}},
      {"SUNHLP1",
       {"Choose the S&unrise item from the main", "menu bar to initiate a calculation of ",
        "local times for sunrise and sunset. The", "calculation may take a little while, so ",
        "try to be patient.  Answers should be", "good to within a minute or two if you",
        "live in an area with a distant horizon."}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Lines texts = StaticTexts(Template(c.name));
    ASSERT_GE(texts.size(), c.lines.size());
    EXPECT_EQ(Lines(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(c.lines.size())),
              c.lines);
  }
}

// What the pages add to their first text: how a graph closes, the increment's
// real limit, how far the Sunrise search can be from the true crossing.
TEST(HelpTemplates, PagesSayWhatIsNew) {
  struct Case {
    const char* name;
    std::string_view said;
  };
  const Case kCases[] = {
      {"GRAFINFO", "Escape or Ctrl+W closes it too."},
      {"STARTUP", "minutes that asks for at most 101 time"},
      {"SUNHLP1", "minutes at Reykjavik in March). For the"},
      {"SUNHLP1", "see the Sun &Times item and its info."},
      {"FILEINFO", "&Copy (Ctrl+C) puts the results on the"},
      {"FILEINFO", "&Export CSV writes the last complete Run"},
      {"PRINTHLP", "Print to P&DF writes the same pages into a"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Lines texts = StaticTexts(Template(c.name));
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.said), texts.end()) << c.said;
  }
}

TEST(HelpTemplates, AboutBoxNamesProgramAndVersionInCentredLines) {
  const DialogTemplate& about = Template("ABOUTBOX");
  const Lines texts = StaticTexts(about);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], "Azelo ( Version 1.31)");
  EXPECT_EQ(texts[1], "For Windows 3.x");
  for (const DialogControl& c : about.controls) {
    if (c.kind != ControlKind::StaticText) continue;
    SCOPED_TRACE(std::string(c.text));
    EXPECT_FALSE(c.text.empty());
    EXPECT_TRUE(c.flags & control::kCentered);
  }
}

// Every help dialog: left-aligned one-line texts (centred in the About box) from top
// to bottom, then a single push button with id 1; nothing overlaps and nothing
// reaches past the dialog's edges.
TEST(HelpTemplates, TextsAndTheirButtonAreLaidOutInsideTheDialog) {
  for (const DialogTemplate& t : HelpDialogTemplates()) {
    SCOPED_TRACE(std::string(t.name));
    const bool about = t.name == "ABOUTBOX";
    int buttons = 0;
    int previousTextY = -1;
    for (const DialogControl& c : t.controls) {
      SCOPED_TRACE(std::string(c.text));
      EXPECT_GE(c.x, 0);
      EXPECT_GE(c.y, 0);
      EXPECT_LE(c.x + c.width, t.width);
      EXPECT_LE(c.y + c.height, t.height);
      if (c.kind == ControlKind::StaticText) {
        EXPECT_EQ(c.height, 8);
        EXPECT_GT(c.y, previousTextY);
        previousTextY = c.y;
        EXPECT_EQ(c.flags, about ? control::kCentered : control::kNoFlags);
      } else {
        ASSERT_TRUE(c.kind == ControlKind::PushButton || c.kind == ControlKind::DefaultPushButton);
        EXPECT_EQ(c.id, 1);
        ++buttons;
      }
    }
    EXPECT_EQ(buttons, 1);
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
      for (std::size_t j = i + 1; j < t.controls.size(); ++j) {
        EXPECT_FALSE(Overlap(t.controls[i], t.controls[j]))
            << t.controls[i].text << " / " << t.controls[j].text;
      }
    }
  }
}

}  // namespace
}  // namespace azelo
