#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>
#include <string>

#include "resources/commands.hpp"
#include "resources/dialog_templates.hpp"
#include "support/modal_driver.hpp"
#include "ui/help/help_dialog.hpp"
#include "ui/platform/dialog_builder.hpp"

namespace azelo {
namespace {

using testing::ModalDriver;

// What a help dialog shows while RunHelpDialog runs it.
struct Seen {
  QString caption;
  QString button;
  QSize size;
  QSize expectedSize;  // the template's size in pixels
  QWidget* parent = nullptr;
  int openDialogs = 0;  // visible template dialogs, this one included
};

struct Row {
  int command;
  const char* name;
  const char* caption;
  int width, height;  // dialog units
  const char* button;
  bool defaultButton;
};

const Row kRows[] = {
    // The pages that say more than their first text are taller, to hold it.
    {cmd::kHelpStartup, "STARTUP", "Azelo Startup Information", 161, 261, "&OK", false},
    {cmd::kHelpFile, "FILEINFO", "File Option Information", 160, 202, "&OK", false},
    {cmd::kHelpGraph, "GRAFINFO", "Graph Info", 160, 275, "&Ok", false},
    {cmd::kHelpReset, "RESET", "Reset Option", 142, 91, "&OK", false},
    {cmd::kHelpSunrise, "SUNHLP1", "Sunrise /Sunset Info", 150, 165, "OK", true},
    {cmd::kHelpTimeZone, "TIMEZONE", "Time Zone Information", 171, 156, "&OK", false},
    {cmd::kHelpIntensity, "FLUXHLP", "Intensity definition", 145, 79, "&OK", false},
    {cmd::kHelpPrint, "PRINTHLP", "Print info", 150, 143, "&OK", true},
    {cmd::kAbout, "ABOUTBOX", "About Azelo", 144, 88, "&OK", true},
    {cmd::kHelpSunTimes, "SUNTHLP", "Sun Times Info", 160, 238, "&OK", true},
    {cmd::kHelpFindPlace, "FINDHLP", "Find Place Info", 150, 142, "&OK", true},
    {cmd::kHelpAtmosphere, "ATMOHLP", "Atmospheric Model Info", 150, 179, "&OK", true},
    {cmd::kHelpSunPath, "PATHHLP", "Sun Path Info", 150, 160, "&OK", true},
    {cmd::kHelpDateZone, "DATEHLP", "Date and Zone Info", 160, 297, "&OK", true},
    {cmd::kHelpScaleFactors, "SCALHLP", "PRINT SCALING HELP", 141, 141, "&Thanks", true},
    {cmd::kHelpPrintPositioning, "POSHLP", "PRINTING OFFSET INFORMATION", 142, 111, "&OK", true},
};

int VisibleTemplateDialogs() {
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<TemplateDialog*>(w) && w->isVisible()) ++count;
  }
  return count;
}

// The text a label draws: a single '&' marks a mnemonic and is not shown.
QString ShownText(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

TEST(HelpDialog, EachCommandShowsItsDialogOverItsOwner) {
  QWidget owner;
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(HelpTemplateName(r.command), r.name);
    {
      // Looked at before it is shown: a focused button of a shown dialog acts as the
      // default one.
      TemplateDialog unshown(*FindDialogTemplate(r.name), nullptr);
      ASSERT_NE(unshown.button(cmd::kOk), nullptr);
      EXPECT_EQ(unshown.button(cmd::kOk)->isDefault(), r.defaultButton);
    }
    std::optional<Seen> seen;
    ModalDriver driver([&](TemplateDialog& dialog) {
      QPushButton* button = dialog.button(cmd::kOk);
      seen = Seen{dialog.windowTitle(),  button ? button->text() : QString(),
                  dialog.size(),         dialog.pixelRect(0, 0, r.width, r.height).size(),
                  dialog.parentWidget(), VisibleTemplateDialogs()};
      dialog.command(cmd::kOk);
    });
    RunHelpDialog(&owner, r.command);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->caption, r.caption);
    EXPECT_EQ(seen->button, r.button);
    EXPECT_EQ(seen->size, seen->expectedSize);
    EXPECT_EQ(seen->parent, &owner);
    EXPECT_EQ(seen->openDialogs, 1);
    // The dialog is gone once the command returns.
    EXPECT_TRUE(owner.findChildren<TemplateDialog*>().isEmpty());
    EXPECT_EQ(VisibleTemplateDialogs(), 0);
  }
}

TEST(HelpDialog, UnknownCommandsShowNothing) {
  QWidget owner;
  for (int command : {0, 1, 500, 513, 101, 610, 620, 901, 912, 915}) {
    SCOPED_TRACE(command);
    EXPECT_TRUE(HelpTemplateName(command).empty());
    ModalDriver driver([](TemplateDialog& dialog) { dialog.done(0); });
    RunHelpDialog(&owner, command);
    QTest::qWait(30);
    EXPECT_FALSE(driver.acted());
  }
}

// Every way out ends every help dialog's exec(), and RunHelpDialog returns.
TEST(HelpDialog, ButtonEnterEscapeAndCloseBoxEndIt) {
  struct Way {
    const char* name;
    std::function<void(TemplateDialog&)> press;
  };
  const Way kWays[] = {
      {"button", [](TemplateDialog& d) { QTest::mouseClick(d.button(1), Qt::LeftButton); }},
      {"Enter", [](TemplateDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }},
      {"Escape", [](TemplateDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
      {"close box", [](TemplateDialog& d) { d.close(); }},
  };
  QWidget owner;
  for (const Way& way : kWays) {
    for (const Row& r : kRows) {
      SCOPED_TRACE(std::string(way.name) + " " + r.name);
      bool wasVisible = false;
      ModalDriver driver([&](TemplateDialog& dialog) {
        wasVisible = dialog.isVisible();
        way.press(dialog);
      });
      RunHelpDialog(&owner, r.command);
      EXPECT_TRUE(driver.acted());
      EXPECT_TRUE(wasVisible);
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
  }
}

// Each line fits its one-line box at the default font: a line that wrapped would
// lose its second half below the box.
TEST(HelpDialog, EveryLineFitsItsBox) {
  for (const DialogTemplate& t : HelpDialogTemplates()) {
    TemplateDialog dialog(t, nullptr);
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
      SCOPED_TRACE(std::string(t.name) + ": " + label->text().toStdString());
      const QFontMetrics metrics(label->font());
      EXPECT_LE(metrics.horizontalAdvance(ShownText(label->text())), label->contentsRect().width());
      EXPECT_LE(metrics.height(), label->height());
      EXPECT_LE(label->heightForWidth(label->width()), label->height());
      EXPECT_TRUE(dialog.rect().contains(label->geometry()));
    }
    QPushButton* button = dialog.button(cmd::kOk);
    ASSERT_NE(button, nullptr);
    EXPECT_LT(QFontMetrics(button->font()).horizontalAdvance(ShownText(button->text())),
              button->width());
    EXPECT_TRUE(dialog.rect().contains(button->geometry()));
  }
}

}  // namespace
}  // namespace azelo
