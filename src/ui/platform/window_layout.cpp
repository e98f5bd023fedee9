#include "ui/platform/window_layout.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace azelo {

namespace {
constexpr double kLayoutScreenWidth = 640;
constexpr double kLayoutScreenHeight = 480;
}  // namespace

LayoutScale ScreenLayoutScale() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QSize size = screen->geometry().size();
  return {size.width() / kLayoutScreenWidth, size.height() / kLayoutScreenHeight};
}

QRect ScaledFrame(const LayoutScale& scale, int x, int y, int width, int height) {
  return QRect(static_cast<int>(x * scale.x), static_cast<int>(y * scale.y),
               static_cast<int>(width * scale.x), static_cast<int>(height * scale.y));
}

void FrameFit::setSize(QWidget& window, QSize size) const {
  size.setWidth(std::max(size.width(), minimumWidth_));
  if (sizing_ == Sizing::Fixed) {
    window.setFixedSize(size);
  } else {
    window.resize(size);
  }
}

void FrameFit::place(QWidget& window) const {
  window.move(frame_.topLeft());
  setSize(window, frame_.size());
}

void FrameFit::onShow(QWidget& window) {
  if (adjusted_) return;
  adjusted_ = true;
  const QSize border = window.frameGeometry().size() - window.geometry().size();
  if (border.width() > 0 || border.height() > 0) {
    setSize(window, frame_.size() - border);
    window.move(frame_.topLeft());
  }
}

}  // namespace azelo
