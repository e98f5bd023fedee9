#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <utility>
#include <vector>

#include "resources/dialog_templates.hpp"

class QCheckBox;
class QFont;
class QLabel;
class QLineEdit;
class QPushButton;

namespace azelo {

// Pixels per four horizontal dialog units: the mean advance of the 52 Latin
// letters, rounded up. The font's declared average width (xAvgCharWidth) runs well
// below the width of real text in today's fonts, which would clip the labels and
// leave room for a single digit in the number boxes.
int DialogCharWidth(const QFont& font);

// Pixels per eight vertical dialog units: the font's character height.
int DialogCharHeight(const QFont& font);

// Characters an edit box without sideways scrolling takes: one per three dialog
// units of its width (at least one), and never more than the program reads from it.
// Counted in characters, not pixels, so that neither the font nor the frame and
// text margins of Qt's line edit take room the old edit controls gave.
int EditCapacity(const DialogControl& box);

// A modal dialog made from a template, with absolute geometry converted from
// dialog units with the dialog's font. Every command reaches command(id): a push
// button sends its id; Enter sends the focused push button's id, else the default
// button's, else 1 (OK); Escape and the close box send 2 (Cancel).
class TemplateDialog : public QDialog {
  Q_OBJECT

 public:
  TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent);

  // Decides what a command does. This one ends the dialog on 1 and 2, with the id
  // as exec()'s result, and ignores every other id.
  virtual void command(int id);

  // The first control with this id, or nullptr; the typed forms give nullptr also
  // when the control is of another kind.
  QWidget* control(int id) const;
  QLineEdit* edit(int id) const;
  QLabel* label(int id) const;
  QPushButton* button(int id) const;
  QCheckBox* checkBox(int id) const;

  // Whether a check box is checked (false for an unknown id or another kind).
  bool checked(int id) const;
  void setChecked(int id, bool on);

  // Text of an edit, static text, button or check box (as the template spells it, '&' included);
  // empty for an unknown id. setText replaces it whether or not it fits the box.
  QString text(int id) const;
  void setText(int id, const QString& text);

  // A rectangle in dialog units, in pixels for this dialog's font.
  QRect pixelRect(int x, int y, int width, int height) const;

  // Escape and the close box.
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* makeControl(const DialogControl& c);
  void showMnemonic(QLabel* label);

  std::vector<std::pair<int, QWidget*>> controls_;  // template order
  QWidget* firstTabStop_ = nullptr;
  int enterCommand_ = 1;
};

}  // namespace azelo
