#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "output/save_flow.hpp"
#include "state/app_state.hpp"
#include "support/scripted_prompter.hpp"
#include "ui/output/save_file_dialog.hpp"
#include "ui/platform/qt_prompter.hpp"

// What the graph windows' widget tests share: the main window's side of a graph
// command, and the dark palette the windows are tried in.
namespace azelo::testing {

// Answers typed save dialogs from a script; an empty script cancels.
class ScriptedFiles : public FileChooser {
 public:
  explicit ScriptedFiles(std::deque<ChosenFile>& script) : script_(script) {}
  std::optional<std::string> chooseSaveFile() override { return std::nullopt; }
  std::optional<ChosenFile> chooseTypedFile(const SaveRequest&) override {
    if (script_.empty()) return std::nullopt;
    ChosenFile next = script_.front();
    script_.pop_front();
    return next;
  }

 private:
  std::deque<ChosenFile>& script_;
};

// A main window, its prompter and the prompters of the windows it opens.
struct GraphDesk {
  AppState state;
  ScriptedPrompter mainPrompter;
  ScriptedPrompter windowPrompter;
  PrompterFactory prompters = [this](QWidget*) -> std::unique_ptr<Prompter> {
    return std::make_unique<ForwardingPrompter>(windowPrompter);
  };
  // Answers of the graph windows' save dialogs, in turn; none left cancels.
  std::deque<ChosenFile> files;
  FileChooserFactory choosers = [this](QWidget*) -> std::unique_ptr<FileChooser> {
    return std::make_unique<ScriptedFiles>(files);
  };
  QWidget main;  // goes first, with the graph windows it owns
};

// The application's palette with a dark ground and light texts, in every colour
// group.
inline QPalette DarkPalette() {
  QPalette dark = QApplication::palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    dark.setColor(group, QPalette::Window, QColor(0x2d, 0x2d, 0x30));
    dark.setColor(group, QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(group, QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(group, QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(group, QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    dark.setColor(group, QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
  }
  return dark;
}

}  // namespace azelo::testing
