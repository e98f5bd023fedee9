#include "ui/platform/menu_builder.hpp"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/platform/qt_text.hpp"

namespace azelo {

namespace {

QAction* AddCommand(QWidget& parent, const MenuItem& item, const std::function<void(int)>& dispatch,
                    QActionGroup* radioGroup = nullptr) {
  auto* action = new QAction(ToQString(item.text), &parent);
  action->setCheckable(item.checkable);
  if (item.radio && radioGroup) radioGroup->addAction(action);
  // A menu shows the shortcut beside the item; it works while the window is active.
  if (!item.shortcut.empty()) action->setShortcut(QKeySequence(ToQString(item.shortcut)));
  const int command = item.command;
  QObject::connect(action, &QAction::triggered, action, [action, command, dispatch](bool) {
    // Qt toggles a checkable action before telling us; the mark is the program's.
    if (action->isCheckable()) action->setChecked(!action->isChecked());
    dispatch(command);
  });
  parent.addAction(action);
  return action;
}

void FillMenu(QMenu& menu, std::span<const MenuItem> items,
              const std::function<void(int)>& dispatch) {
  // The pop-up's radio items: one exclusive group, so that they are drawn as radio
  // items; the marks stay the program's (the command handler sets them).
  QActionGroup* radioGroup = nullptr;
  for (const MenuItem& item : items) {
    if (item.radio && !radioGroup) {
      radioGroup = new QActionGroup(&menu);
      radioGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
  }
  for (const MenuItem& item : items) {
    switch (item.kind) {
      case MenuItemKind::Separator:
        menu.addSeparator();
        break;
      case MenuItemKind::Popup:
        FillMenu(*menu.addMenu(ToQString(item.text)), item.items, dispatch);
        break;
      case MenuItemKind::Command:
        AddCommand(menu, item, dispatch, radioGroup);
        break;
    }
  }
}

QMenu* MenuOf(const QList<QAction*>& actions, int position) {
  if (position < 0 || position >= actions.size()) return nullptr;
  return actions[position]->menu();
}

}  // namespace

void BuildMenuBar(QMenuBar& bar, const MenuResource& resource,
                  const std::function<void(int)>& dispatch) {
  for (const MenuItem& item : resource.bar) {
    switch (item.kind) {
      case MenuItemKind::Separator:
        bar.addSeparator();
        break;
      case MenuItemKind::Popup:
        FillMenu(*bar.addMenu(ToQString(item.text)), item.items, dispatch);
        break;
      case MenuItemKind::Command:
        AddCommand(bar, item, dispatch);
        break;
    }
  }
}

void FitMenuBarItems(QMenuBar& bar, int width) {
  bar.setStyleSheet(QString());
  if (bar.sizeHint().width() <= width) return;
  // Half the usual room on each side of an item's text, and none between items.
  bar.setStyleSheet(
      QStringLiteral("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 4px; }"));
}

QMenu* PopupAt(const QMenuBar& bar, int position) { return MenuOf(bar.actions(), position); }
QMenu* PopupAt(const QMenu& menu, int position) { return MenuOf(menu.actions(), position); }

QAction* ActionAt(const QMenu& menu, int position) {
  const QList<QAction*> actions = menu.actions();
  if (position < 0 || position >= actions.size()) return nullptr;
  return actions[position];
}

}  // namespace azelo
