#include "ui/platform/dialog_builder.hpp"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QValidator>
#include <algorithm>
#include <cassert>
#include <cmath>

#include "resources/commands.hpp"
#include "ui/platform/qt_text.hpp"

namespace azelo {

namespace {

// Dialog units per character of an edit box without sideways scrolling. A
// dialog unit is a quarter of the dialog font's average character width, and the
// old edit controls fitted a digit (the characters these boxes hold) in about three
// quarters of that width, with no frame or margin of note. So a box 13 units wide
// holds four characters, one 12 units wide three or four.
constexpr int kDialogUnitsPerCharacter = 3;

int Scale(int units, int base, int divisor) {
  return static_cast<int>(std::lround(static_cast<double>(units) * base / divisor));
}

// Refuses any edit that would give the box more characters than it holds. Text
// set by the program is not checked, so it is kept whole.
class CapacityValidator : public QValidator {
 public:
  CapacityValidator(int capacity, QObject* parent) : QValidator(parent), capacity_(capacity) {}

  State validate(QString& input, int&) const override {
    return input.size() <= capacity_ ? Acceptable : Invalid;
  }

 private:
  int capacity_;
};

Qt::Alignment HorizontalAlignment(unsigned flags) {
  if (flags & control::kRightAligned) return Qt::AlignRight;
  if (flags & control::kCentered) return Qt::AlignHCenter;
  return Qt::AlignLeft;
}

// Qt drops trailing blanks of text that is not left-aligned; no-break spaces stay.
QString KeepTrailingBlanks(QString text) {
  for (qsizetype i = text.size(); i > 0 && text[i - 1] == u' '; --i) text[i - 1] = QChar(0x00A0);
  return text;
}

}  // namespace

int DialogCharWidth(const QFont& font) {
  static const QString kLetters =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return static_cast<int>(
      std::ceil(QFontMetricsF(font).horizontalAdvance(kLetters) / kLetters.size()));
}

int DialogCharHeight(const QFont& font) { return QFontMetrics(font).height(); }

int EditCapacity(const DialogControl& box) {
  const int byWidth = std::max(1, box.width / kDialogUnitsPerCharacter);
  return box.readLimit > 0 ? std::min(byWidth, box.readLimit) : byWidth;
}

TemplateDialog::TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(ToQString(dialogTemplate.caption));
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(pixelRect(0, 0, dialogTemplate.width, dialogTemplate.height).size());

  QWidget* previousTabStop = nullptr;
  for (const DialogControl& c : dialogTemplate.controls) {
    QWidget* widget = makeControl(c);
    widget->setGeometry(pixelRect(c.x, c.y, c.width, c.height));
    controls_.emplace_back(c.id, widget);
    if (c.kind == ControlKind::DefaultPushButton) enterCommand_ = c.id;
    if (c.kind != ControlKind::StaticText && (c.flags & control::kTabStop)) {
      if (previousTabStop) {
        setTabOrder(previousTabStop, widget);
      } else {
        firstTabStop_ = widget;
      }
      previousTabStop = widget;
    }
  }

  for (const auto& [id, widget] : controls_) {
    if (auto* label = qobject_cast<QLabel*>(widget)) showMnemonic(label);
  }

  // Placed from the owner's top left corner, kept on the owner's screen.
  if (parent) {
    const QRect place = pixelRect(dialogTemplate.x, dialogTemplate.y, 0, 0);
    QPoint topLeft = parent->mapToGlobal(place.topLeft());
    if (const QScreen* screen = parent->screen()) {
      const QRect avail = screen->availableGeometry();
      topLeft.setX(
          std::clamp(topLeft.x(), avail.left(), std::max(avail.left(), avail.right() - width())));
      topLeft.setY(
          std::clamp(topLeft.y(), avail.top(), std::max(avail.top(), avail.bottom() - height())));
    }
    move(topLeft);
  }
}

QWidget* TemplateDialog::makeControl(const DialogControl& c) {
  const QString text = ToQString(c.text);
  switch (c.kind) {
    case ControlKind::Edit: {
      auto* box = new QLineEdit(this);
      if (!(c.flags & control::kAutoHScroll)) {
        box->setValidator(new CapacityValidator(EditCapacity(c), box));
      }
      box->setFrame((c.flags & control::kBorder) != 0);
      box->setAlignment(HorizontalAlignment(c.flags) | Qt::AlignVCenter);
      box->setFocusPolicy((c.flags & control::kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
      box->setText(text);
      return box;
    }
    case ControlKind::StaticText: {
      const Qt::Alignment align = HorizontalAlignment(c.flags);
      auto* label = new QLabel(align == Qt::AlignLeft ? text : KeepTrailingBlanks(text), this);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(align | Qt::AlignTop);
      label->setWordWrap(true);
      return label;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
      auto* button = new QPushButton(text, this);
      button->setDefault(c.kind == ControlKind::DefaultPushButton);
      button->setFocusPolicy((c.flags & control::kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
      const int id = c.id;
      connect(button, &QPushButton::clicked, this, [this, id] { command(id); });
      return button;
    }
    case ControlKind::CheckBox: {
      auto* box = new QCheckBox(text, this);
      box->setFocusPolicy((c.flags & control::kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
      return box;
    }
  }
  assert(false && "unknown control kind");
  return nullptr;
}

void TemplateDialog::showMnemonic(QLabel* label) {
  if (label->buddy() || !label->text().contains(u'&')) return;
  // The mnemonic moves the focus to the next control that Tab reaches, as
  // Alt+letter. Without one the label is its own buddy, so that Qt still shows the
  // mnemonic as an underline and not as an ampersand.
  const std::size_t count = controls_.size();
  const auto at = std::ranges::find(controls_, label, &std::pair<int, QWidget*>::second);
  const auto index = static_cast<std::size_t>(at - controls_.begin());
  QWidget* buddy = label;
  for (std::size_t step = 1; step < count; ++step) {
    QWidget* next = controls_[(index + step) % count].second;
    if (next->focusPolicy() & Qt::TabFocus) {
      buddy = next;
      break;
    }
  }
  label->setBuddy(buddy);
}

void TemplateDialog::command(int id) {
  if (id == cmd::kOk || id == cmd::kCancel) done(id);
}

QWidget* TemplateDialog::control(int id) const {
  for (const auto& [controlId, widget] : controls_) {
    if (controlId == id) return widget;
  }
  return nullptr;
}

QLineEdit* TemplateDialog::edit(int id) const { return qobject_cast<QLineEdit*>(control(id)); }

QLabel* TemplateDialog::label(int id) const { return qobject_cast<QLabel*>(control(id)); }

QPushButton* TemplateDialog::button(int id) const {
  return qobject_cast<QPushButton*>(control(id));
}

QCheckBox* TemplateDialog::checkBox(int id) const { return qobject_cast<QCheckBox*>(control(id)); }

bool TemplateDialog::checked(int id) const {
  const QCheckBox* box = checkBox(id);
  return box && box->isChecked();
}

void TemplateDialog::setChecked(int id, bool on) {
  if (QCheckBox* box = checkBox(id)) box->setChecked(on);
}

QString TemplateDialog::text(int id) const {
  QWidget* widget = control(id);
  if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text();
  if (auto* label = qobject_cast<QLabel*>(widget))
    return label->text().replace(QChar(0x00A0), u' ');
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  return {};
}

void TemplateDialog::setText(int id, const QString& text) {
  QWidget* widget = control(id);
  if (auto* box = qobject_cast<QLineEdit*>(widget)) {
    box->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(label->alignment() & Qt::AlignLeft ? text : KeepTrailingBlanks(text));
    showMnemonic(label);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(text);
  }
}

QRect TemplateDialog::pixelRect(int x, int y, int width, int height) const {
  const int charWidth = DialogCharWidth(font());
  const int charHeight = DialogCharHeight(font());
  return QRect(Scale(x, charWidth, 4), Scale(y, charHeight, 8), Scale(width, charWidth, 4),
               Scale(height, charHeight, 8));
}

void TemplateDialog::reject() { command(cmd::kCancel); }

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
  const bool plain = event->modifiers() == Qt::NoModifier ||
                     (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    int id = enterCommand_;
    QWidget* focus = focusWidget();
    if (qobject_cast<QPushButton*>(focus)) {
      for (const auto& [controlId, widget] : controls_) {
        if (widget == focus) id = controlId;
      }
    }
    command(id);
    return;
  }
  QDialog::keyPressEvent(event);  // Escape reaches reject()
}

void TemplateDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous() || !firstTabStop_) return;
  // The first control that Tab reaches starts with the focus, a box with its text
  // selected so that typing replaces it.
  firstTabStop_->setFocus(Qt::TabFocusReason);
  if (auto* box = qobject_cast<QLineEdit*>(firstTabStop_)) box->selectAll();
}

}  // namespace azelo
