#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "resources/dialog_templates.hpp"
#include "ui/platform/dialog_builder.hpp"

namespace azelo {
namespace {

using namespace control;

// Records every command and never ends the dialog by itself.
class RecordingDialog : public TemplateDialog {
 public:
  using TemplateDialog::TemplateDialog;
  void command(int id) override { commands.push_back(id); }
  std::vector<int> commands;
};

constexpr std::array kFixtureControls = {
    DialogControl{ControlKind::StaticText, 50, "&Name:", 4, 4, 30, 8, kNoFlags},
    DialogControl{ControlKind::Edit, 101, "abc", 40, 4, 20, 12, kBorder | kTabStop},
    DialogControl{ControlKind::Edit, 102, "", 40, 20, 20, 12, kBorder | kTabStop | kAutoHScroll},
    DialogControl{ControlKind::PushButton, 7, "&Apply", 4, 40, 30, 14, kTabStop},
    DialogControl{ControlKind::PushButton, 2, "&Cancel", 40, 40, 30, 14, kTabStop},
    DialogControl{ControlKind::StaticText, 51, "Total  ", 4, 60, 60, 8, kRightAligned},
};
constexpr DialogTemplate kFixture{"FIXTURE", "Fixture", 10, 10, 120, 80, kFixtureControls};

// The pixels of one dialog unit, read off a built dialog 400 x 800 units large.
struct DialogUnit {
  double x = 0, y = 0;
};
constexpr DialogTemplate kProbe{"PROBE", "Probe", 0, 0, 400, 800, {}};
DialogUnit MeasureDialogUnit() {
  TemplateDialog probe(kProbe, nullptr);
  return {probe.width() / 400.0, probe.height() / 800.0};
}

// Where the builder must put a control of the given dialog units.
QRect ExpectedRect(const DialogUnit& unit, int x, int y, int w, int h) {
  auto sx = [&](int u) { return static_cast<int>(std::lround(u * unit.x)); };
  auto sy = [&](int u) { return static_cast<int>(std::lround(u * unit.y)); };
  return QRect(sx(x), sy(y), sx(w), sy(h));
}

QString ControlText(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text().replace(QChar(0x00A0), u' ');
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  return {};
}

bool KindMatches(QWidget* w, const DialogControl& c) {
  switch (c.kind) {
    case ControlKind::Edit:
      return qobject_cast<QLineEdit*>(w) != nullptr;
    case ControlKind::StaticText:
      return qobject_cast<QLabel*>(w) != nullptr;
    case ControlKind::PushButton:
      return qobject_cast<QPushButton*>(w) && !static_cast<QPushButton*>(w)->isDefault();
    case ControlKind::DefaultPushButton:
      return qobject_cast<QPushButton*>(w) && static_cast<QPushButton*>(w)->isDefault();
    case ControlKind::CheckBox:
      return qobject_cast<QCheckBox*>(w) != nullptr;
  }
  return false;
}

// Every control of a template is a child of the built dialog at the place the
// dialog units give, of its kind and with its text.
void ExpectBuiltAsTemplate(const DialogTemplate& t) {
  TemplateDialog dialog(t, nullptr);
  const DialogUnit unit = MeasureDialogUnit();
  EXPECT_EQ(dialog.windowTitle().toStdString(), t.caption);
  EXPECT_EQ(dialog.size(), ExpectedRect(unit, 0, 0, t.width, t.height).size());
  const QList<QWidget*> children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (const DialogControl& c : t.controls) {
    SCOPED_TRACE(std::string(c.text) + " id " + std::to_string(c.id));
    const QRect expected = ExpectedRect(unit, c.x, c.y, c.width, c.height);
    int matches = 0;
    for (QWidget* w : children) {
      if (w->geometry() == expected && KindMatches(w, c) &&
          ControlText(w).toStdString() == c.text) {
        ++matches;
      }
    }
    EXPECT_EQ(matches, 1);
    if (c.id != kUnaddressed) {
      ASSERT_NE(dialog.control(c.id), nullptr);
      EXPECT_EQ(dialog.control(c.id)->geometry(), expected);
      EXPECT_EQ(dialog.text(c.id).toStdString(), c.text);
    }
  }
}

TEST(DialogTemplateLookup, MatchesNamesWithoutRegardToCase) {
  struct Case {
    const char* asked;
    const char* found;  // nullptr: no template
  };
  const Case kCases[] = {
      {"where", "WHERE"},  {"Where", "WHERE"}, {"WHERE", "WHERE"},   {"When", "WHEN"},
      {"wHeN", "WHEN"},    {"Sunup", "SUNUP"}, {"sunup", "SUNUP"},   {"WHER", nullptr},
      {"WHERES", nullptr}, {"", nullptr},      {"PSCALE?", nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.asked);
    const DialogTemplate* t = FindDialogTemplate(c.asked);
    if (!c.found) {
      EXPECT_EQ(t, nullptr);
    } else {
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->name, c.found);
    }
  }
}

TEST(TemplateDialogBuild, ControlsLandWhereTheDialogUnitsSay) {
  for (const char* name : {"WHERE", "WHEN", "SUNUP"}) {
    SCOPED_TRACE(name);
    ExpectBuiltAsTemplate(*FindDialogTemplate(name));
  }
  ExpectBuiltAsTemplate(kFixture);
}

TEST(TemplateDialogBuild, GeometryFollowsTheDialogFont) {
  const QFont original = QApplication::font();
  QFont large = original;
  large.setPointSize(original.pointSize() * 2);
  QApplication::setFont(large);
  TemplateDialog dialog(kFixture, nullptr);
  const DialogUnit unit = MeasureDialogUnit();
  QApplication::setFont(original);

  EXPECT_EQ(dialog.edit(101)->geometry(), ExpectedRect(unit, 40, 4, 20, 12));
  EXPECT_EQ(dialog.size(), ExpectedRect(unit, 0, 0, 120, 80).size());
  TemplateDialog small(kFixture, nullptr);
  EXPECT_GT(dialog.edit(101)->width(), small.edit(101)->width() * 3 / 2);
}

// Four horizontal units are one average letter of the dialog font (rounded up to a
// whole pixel), eight vertical units one line of it.
TEST(TemplateDialogBuild, AUnitIsAQuarterLetterAndAnEighthLine) {
  const QFont font = QApplication::font();
  const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  const double letterWidth = QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
  const DialogUnit unit = MeasureDialogUnit();
  EXPECT_GE(4 * unit.x, letterWidth);
  EXPECT_LT(4 * unit.x, letterWidth + 1);
  EXPECT_DOUBLE_EQ(8 * unit.y, QFontMetrics(font).height());
}

TEST(TemplateDialogBuild, ControlsTakeTheTemplatesStyles) {
  TemplateDialog where(*FindDialogTemplate("WHERE"), nullptr);
  struct Case {
    int id;
    bool rightAligned;
  };
  for (const Case& c : {Case{105, true}, Case{106, true}, Case{102, true}, Case{103, true},
                        Case{109, false}, Case{108, false}, Case{112, false}}) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(where.edit(c.id), nullptr);
    EXPECT_EQ((where.edit(c.id)->alignment() & Qt::AlignRight) != 0, c.rightAligned);
    EXPECT_TRUE(where.edit(c.id)->hasFrame());
  }
  EXPECT_TRUE(where.button(1)->isDefault());
  EXPECT_FALSE(where.button(2)->isDefault());

  TemplateDialog when(*FindDialogTemplate("WHEN"), nullptr);
  EXPECT_FALSE(when.button(1)->isDefault());
  EXPECT_FALSE(when.button(2)->isDefault());

  // A right-aligned static text keeps its trailing blanks on screen.
  TemplateDialog fixture(kFixture, nullptr);
  EXPECT_EQ(fixture.label(51)->text(), QString("Total\u00A0\u00A0"));
  EXPECT_EQ(fixture.edit(50), nullptr);  // a static text is no edit
  EXPECT_EQ(fixture.control(999), nullptr);
  EXPECT_TRUE(fixture.text(999).isEmpty());
}

// The template's labels fit their boxes, and each number box takes the widest value
// a user must be able to type, at the default font.
TEST(TemplateDialogBuild, TextsFitTheirControls) {
  for (const char* name : {"WHERE", "WHEN", "SUNUP"}) {
    const DialogTemplate& t = *FindDialogTemplate(name);
    TemplateDialog dialog(t, nullptr);
    const QFontMetrics metrics(dialog.font());
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
      SCOPED_TRACE(std::string(name) + ": " + label->text().toStdString());
      EXPECT_LE(metrics.horizontalAdvance(label->text().trimmed()), label->width());
    }
  }

  struct Case {
    const char* dialog;
    int id;
    const char* typed;
  };
  const Case kCases[] = {
      {"WHERE", 105, "90"}, {"WHERE", 106, "59"}, {"WHERE", 109, "S"},   {"WHERE", 102, "180"},
      {"WHERE", 103, "59"}, {"WHERE", 108, "W"},  {"WHERE", 112, "-11"}, {"WHERE", 112, "- 7"},
      {"WHEN", 101, "12"},  {"WHEN", 102, "31"},  {"WHEN", 103, "24"},   {"WHEN", 104, "-1"},
      {"WHEN", 105, "60"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.dialog) + " " + std::to_string(c.id) + " " + c.typed);
    TemplateDialog dialog(*FindDialogTemplate(c.dialog), nullptr);
    QLineEdit* box = dialog.edit(c.id);
    box->clear();
    QTest::keyClicks(box, c.typed);
    EXPECT_EQ(box->text(), QString(c.typed));
  }
}

TEST(TemplateDialogBoxes, EachBoxTakesTheCharactersItsWidthHeldUpToItsReadLimit) {
  // One character per three dialog units of width, capped by what the program
  // reads; the font and Qt's frame and margins take nothing off.
  struct Case {
    const char* dialog;
    int id;
    const char* example;  // what the user types, as the dialogs' own examples do
    int capacity;
  };
  const Case kCases[] = {
      {"WHERE", 105, "90.5", 4},                          // 13 units
      {"WHERE", 106, "60.5", 4},                          // 13 units, reads 4
      {"WHERE", 109, "S", 1},                             // 11 units, reads 1
      {"WHERE", 102, "10 6", 5},                          // 16 units
      {"WHERE", 103, "60.5", 4},                          // 13 units, reads 4
      {"WHERE", 108, "w", 1},                             // 11 units, reads 1
      {"WHERE", 112, "- 7", 5},                           // 18 units, reads 5
      {"WHEN", 101, "12", 4},                             // 12 units, reads 4
      {"WHEN", 102, "31", 4},    {"WHEN", 103, "-1", 4},  // 13 units
      {"WHEN", 104, "100", 4},                            // 12 units
      {"WHEN", 105, "100", 4},                            // 14 units
      {"PSCALE", 101, "1.5", 7},                          // 40 units, reads 7
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.dialog) + " " + std::to_string(c.id));
    TemplateDialog dialog(*FindDialogTemplate(c.dialog), nullptr);
    QLineEdit* box = dialog.edit(c.id);
    box->clear();
    QTest::keyClicks(box, c.example);
    EXPECT_EQ(box->text(), QString(c.example));
    box->clear();
    QTest::keyClicks(box, QString(12, u'8'));
    EXPECT_EQ(box->text(), QString(c.capacity, u'8'));
  }
}

TEST(TemplateDialogBoxes, BoxRefusesCharactersBeyondItsCapacity) {
  TemplateDialog dialog(kFixture, nullptr);
  QLineEdit* box = dialog.edit(101);  // 20 units: 6 characters
  box->clear();
  QTest::keyClicks(box, "8888888888");
  EXPECT_EQ(box->text(), "888888");

  // Nothing more goes in at the end or in the middle; a selection can be replaced.
  QTest::keyClicks(box, "8");
  EXPECT_EQ(box->text(), "888888");
  box->setCursorPosition(1);
  QTest::keyClicks(box, "1");
  EXPECT_EQ(box->text(), "888888");
  box->selectAll();
  QTest::keyClicks(box, "7");
  EXPECT_EQ(box->text(), "7");

  // A paste that would overflow is refused whole; one that fits goes in.
  box->clear();
  box->insert(QString(10, u'8'));
  EXPECT_EQ(box->text(), "");
  box->insert("12");
  EXPECT_EQ(box->text(), "12");

  // A box that scrolls takes everything.
  QLineEdit* scrolling = dialog.edit(102);
  QTest::keyClicks(scrolling, "8888888888");
  EXPECT_EQ(scrolling->text(), QString(10, u'8'));

  // Text set by the program is kept whole, even where it is longer.
  dialog.setText(101, "123456789");
  EXPECT_EQ(dialog.text(101), "123456789");
}

TEST(TemplateDialogCommands, KeysAndButtonsReachCommand) {
  struct Case {
    const char* dialog;
    int focusId;  // control that has the focus
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int expected;
  };
  const Case kCases[] = {
      {"WHEN", 101, Qt::Key_Return, Qt::NoModifier, 1},  // OK is not the default button
      {"WHEN", 105, Qt::Key_Enter, Qt::KeypadModifier, 1},
      {"WHEN", 103, Qt::Key_Escape, Qt::NoModifier, 2},
      {"WHERE", 105, Qt::Key_Return, Qt::NoModifier, 1},
      {"WHERE", 112, Qt::Key_Escape, Qt::NoModifier, 2},
      {"WHERE", 2, Qt::Key_Return, Qt::NoModifier, 2},  // a focused button sends its own id
      {"SUNUP", 612, Qt::Key_Return, Qt::NoModifier, 1},
      {"SUNUP", 611, Qt::Key_Escape, Qt::NoModifier, 2},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.dialog) + " focus " + std::to_string(c.focusId) + " key " +
                 std::to_string(c.key));
    RecordingDialog dialog(*FindDialogTemplate(c.dialog), nullptr);
    QTest::keyClick(dialog.control(c.focusId), c.key, c.modifiers);
    EXPECT_EQ(dialog.commands, std::vector<int>{c.expected});
  }

  RecordingDialog dialog(kFixture, nullptr);
  QTest::mouseClick(dialog.button(7), Qt::LeftButton);
  QTest::mouseClick(dialog.button(2), Qt::LeftButton);
  EXPECT_EQ(dialog.commands, (std::vector<int>{7, 2}));
}

TEST(TemplateDialogCommands, CloseBoxSendsCancelAndCommandDecides) {
  RecordingDialog staying(kFixture, nullptr);
  staying.show();
  EXPECT_FALSE(staying.close());
  EXPECT_TRUE(staying.isVisible());
  EXPECT_EQ(staying.commands, std::vector<int>{2});

  struct Case {
    int id;
    bool ends;
  };
  for (const Case& c : {Case{1, true}, Case{2, true}, Case{7, false}}) {
    SCOPED_TRACE(c.id);
    TemplateDialog dialog(kFixture, nullptr);
    dialog.show();
    dialog.command(c.id);
    EXPECT_EQ(dialog.isVisible(), !c.ends);
    EXPECT_EQ(dialog.result(), c.ends ? c.id : 0);
  }

  TemplateDialog closed(kFixture, nullptr);
  closed.show();
  EXPECT_TRUE(closed.close());
  EXPECT_EQ(closed.result(), 2);
}

TEST(TemplateDialogFocus, TabFollowsTheTemplateOrder) {
  TemplateDialog dialog(*FindDialogTemplate("SUNUP"), nullptr);
  dialog.setText(611, " 506");
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  EXPECT_EQ(QApplication::focusWidget(), dialog.control(611));
  EXPECT_EQ(dialog.edit(611)->selectedText(), " 506");
  for (int id : {613, 614, 1, 612, 611}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.control(id)) << "expected " << id;
  }
}

TEST(TemplateDialogMnemonics, AmpersandsBecomeMnemonics) {
  RecordingDialog dialog(kFixture, nullptr);
  QLabel* name = dialog.label(50);
  EXPECT_EQ(name->buddy(), dialog.control(101));

  struct Case {
    QString text;
    QString shown;
  };
  const Case kCases[] = {{"&Name:", "Name:"}, {"Fish && Chips", "Fish & Chips"}};
  constexpr std::array kLoneLabel = {
      DialogControl{ControlKind::StaticText, 60, "", 0, 0, 100, 8, kNoFlags}};
  const DialogTemplate lone{"LONE", "Lone", 0, 0, 100, 20, kLoneLabel};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text.toStdString());
    // Without any control to jump to, the ampersand must still not show.
    TemplateDialog lonely(lone, nullptr);
    lonely.setText(60, c.text);
    QLabel reference(c.shown);
    reference.setWordWrap(true);
    reference.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(lonely.label(60)->sizeHint().width(), reference.sizeHint().width());
  }

  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), dialog.control(101));
  QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);
  QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
  // Buttons answer a mnemonic with an animated click.
  QTRY_COMPARE(dialog.commands, (std::vector<int>{7, 2}));
}

}  // namespace
}  // namespace azelo
