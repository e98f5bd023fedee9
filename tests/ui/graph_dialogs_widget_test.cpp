#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "state/app_state.hpp"
#include "support/modal_driver.hpp"
#include "support/scripted_prompter.hpp"
#include "ui/graphs/graph_command.hpp"
#include "ui/graphs/graph_window.hpp"
#include "ui/graphs/print_values_dialog.hpp"
#include "worksheet/run_table.hpp"

namespace azelo {
namespace {

using testing::ForwardingPrompter;
using testing::ModalDriver;
using testing::ScriptedPrompter;
using testing::Shown;

// Answers every prompter it makes from one script and notes each message's owner.
struct PrompterScript {
  ScriptedPrompter answers;
  std::vector<QWidget*> owners;

  PrompterFactory factory() {
    return [this](QWidget* owner) -> std::unique_ptr<Prompter> {
      struct Noting : Prompter {
        Noting(PrompterScript& s, QWidget* o) : script(s), owner(o) {}
        Answer ask(const Message& m) override {
          script.owners.push_back(owner);
          return script.answers.ask(m);
        }
        PrompterScript& script;
        QWidget* owner;
      };
      return std::make_unique<Noting>(*this, owner);
    };
  }
};

QStringList Labels(const TemplateDialog& dialog) {
  QStringList texts;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  texts.sort();
  return texts;
}

// The two dialogs side by side: which settings they show and change.
struct DialogCase {
  const char* name;
  std::function<std::unique_ptr<TemplateDialog>(AppState&, const PrompterFactory&)> make;
  QString caption;
  QStringList labels;  // sorted
  double Settings::*x;
  std::string Settings::*xText;
  double Settings::*y;
  std::string Settings::*yText;
  const char* refused;  // a value for box 101 that the OK refuses
  Message refusal;
};

const DialogCase kDialogs[] = {
    {"PSCALE",
     [](AppState& s, const PrompterFactory& p) -> std::unique_ptr<TemplateDialog> {
       return std::make_unique<PrintScaleDialog>(nullptr, s.settings, p);
     },
     "Print Scaling Data",
     {"X-axis scale factor", "Y-axis scale-factor"},
     &Settings::PrintScaleX,
     &Settings::PrintScaleXText,
     &Settings::PrintScaleY,
     &Settings::PrintScaleYText,
     "0",
     {"Negative or zero scaling factors not allowed!", " error !", Buttons::Ok, Icon::None}},
    {"PRTPOS",
     [](AppState& s, const PrompterFactory& p) -> std::unique_ptr<TemplateDialog> {
       return std::make_unique<PrintOriginDialog>(nullptr, s.settings, p);
     },
     "Print Origin Data",
     {"X-axis origin offset", "Y-axis origin offset"},
     &Settings::PrintOffsetX,
     &Settings::PrintOffsetXText,
     &Settings::PrintOffsetY,
     &Settings::PrintOffsetYText,
     "-1",
     {"Negative offsets not allowed!", " error !", Buttons::Ok, Icon::None}},
};

TEST(GraphDialogs, OpenWithTheSettingsTexts) {
  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(c.name);
    AppState state;
    state.settings.*c.xText = "  0.40";
    state.settings.*c.yText = "  0.60";
    PrompterScript script;
    const auto dialog = c.make(state, script.factory());
    EXPECT_EQ(dialog->windowTitle(), c.caption);
    EXPECT_EQ(Labels(*dialog), c.labels);
    EXPECT_EQ(dialog->text(101), "  0.40");
    EXPECT_EQ(dialog->text(102), "  0.60");
    EXPECT_EQ(dialog->text(1), "&Ok");
    EXPECT_EQ(dialog->text(2), "&Cancel");
  }
}

// Each box takes seven characters, even the widest digits, at the dialog's font.
TEST(GraphDialogs, BoxesHoldSevenCharacters) {
  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(c.name);
    AppState state;
    PrompterScript script;
    const auto dialog = c.make(state, script.factory());
    dialog->show();
    for (int id : {101, 102}) {
      QLineEdit* box = dialog->edit(id);
      ASSERT_TRUE(box);
      EXPECT_TRUE(box->alignment() & Qt::AlignRight);
      box->clear();
      QTest::keyClicks(box, "8888888");
      EXPECT_EQ(box->text(), "8888888");
    }
  }
}

// A refused value: the message is the dialog's own, the dialog stays open with what
// the user typed, and the settings keep their values; Cancel then closes it.
TEST(GraphDialogs, RefusalKeepsTheDialogOpenAndCancelChangesNothing) {
  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(c.name);
    AppState state;
    const Settings before = state.settings;
    PrompterScript script;
    const auto dialog = c.make(state, script.factory());
    dialog->show();
    dialog->setText(101, c.refused);
    dialog->command(1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(script.answers.shown(), Shown{c.refusal});
    EXPECT_EQ(script.owners, std::vector<QWidget*>{dialog.get()});
    EXPECT_EQ(dialog->text(101), c.refused);
    EXPECT_EQ(state.settings.*c.x, before.*c.x);
    EXPECT_EQ(state.settings.*c.xText, before.*c.xText);

    dialog->setText(101, "0.5");
    dialog->command(2);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), 2);
    EXPECT_EQ(state.settings.*c.x, before.*c.x);
    EXPECT_EQ(state.settings.*c.xText, before.*c.xText);
  }
}

// The action of a menu bar item, or of an item of one of its pop-ups.
QAction* MenuAction(const QMenuBar& bar, const QString& text) {
  for (QAction* a : bar.actions()) {
    if (a->text() == text) return a;
    if (a->menu()) {
      for (QAction* item : a->menu()->actions()) {
        if (item->text() == text) return item;
      }
    }
  }
  return nullptr;
}

// A graph window whose charts come from a complete Run.
struct GraphDesk {
  AppState state;
  ScriptedPrompter mainPrompter;
  PrompterScript script;
  QWidget main;
  GraphWindow* window = nullptr;

  GraphDesk() {
    ComputeRunTable(state.settings, state.radianceData(), state.worksheet(), mainPrompter);
    window = RunGraphCommand(&main, state, mainPrompter, script.factory());
  }
};

// The graph window's menu runs the dialogs modally over it; an accepted OK stores
// both values with their texts.
TEST(GraphDialogs, TheGraphWindowMenuRunsThem) {
  struct Case {
    const char* item;
    const DialogCase& dialog;
    const char *xText, *yText;
  };
  const Case kCases[] = {
      {"&Scale-factors", kDialogs[0], "  0.50", "  0.80"},
      {"P&osition", kDialogs[1], "   0.50", "   0.80"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.item);
    GraphDesk desk;
    ASSERT_TRUE(desk.window);
    QAction* action = MenuAction(*desk.window->menuBar(), c.item);
    ASSERT_TRUE(action);

    QString caption;
    QWidget* owner = nullptr;
    ModalDriver driver([&](TemplateDialog& dialog) {
      caption = dialog.windowTitle();
      owner = dialog.parentWidget();
      dialog.setText(101, "0.5");
      dialog.setText(102, "0 .8");
      dialog.command(1);
    });
    action->trigger();
    EXPECT_TRUE(driver.acted());
    EXPECT_EQ(caption, c.dialog.caption);
    EXPECT_EQ(owner, desk.window);
    EXPECT_TRUE(desk.script.answers.shown().empty());
    EXPECT_EQ(desk.state.settings.*c.dialog.x, 0.5);
    EXPECT_EQ(desk.state.settings.*c.dialog.y, 0.8);
    EXPECT_EQ(desk.state.settings.*c.dialog.xText, c.xText);
    EXPECT_EQ(desk.state.settings.*c.dialog.yText, c.yText);
  }
}

TEST(GraphDialogs, TheGraphWindowHelpMenuShowsItsHelp) {
  struct Case {
    const char* item;
    const char* caption;
  };
  const Case kCases[] = {
      {"&Scale factors", "PRINT SCALING HELP"},
      {"Print p&ositioning", "PRINTING OFFSET INFORMATION"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.item);
    GraphDesk desk;
    ASSERT_TRUE(desk.window);
    QAction* action = MenuAction(*desk.window->menuBar(), c.item);
    ASSERT_TRUE(action);
    QString caption;
    QWidget* owner = nullptr;
    ModalDriver driver([&](TemplateDialog& dialog) {
      caption = dialog.windowTitle();
      owner = dialog.parentWidget();
      dialog.command(1);
    });
    action->trigger();
    EXPECT_TRUE(driver.acted());
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(owner, desk.window);
  }
}

}  // namespace
}  // namespace azelo
