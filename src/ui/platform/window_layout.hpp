#pragma once

#include <QRect>

class QWidget;

namespace azelo {

// The program's windows are laid out on a 640 x 480 reference screen and scaled to
// the real one, each axis on its own.
struct LayoutScale {
  double x = 1;
  double y = 1;
};

// The primary screen's size over the reference screen (1 x 1 without a screen).
LayoutScale ScreenLayoutScale();

// A frame rectangle given in reference-screen pixels, scaled.
QRect ScaledFrame(const LayoutScale& scale, int x, int y, int width, int height);

// Brings a window's frame to its layout rectangle once the frame is known, at its
// first show: the layout sizes include the frame, Qt's sizes do not.
class FrameFit {
 public:
  enum class Sizing { Resizable, Fixed };
  FrameFit(QRect frame, Sizing sizing) : frame_(frame), sizing_(sizing) {}

  QRect frame() const { return frame_; }
  // The window is never made narrower than this (without its frame), whatever the
  // layout says: what it must show in full, such as its menu bar, sets it.
  void setMinimumWidth(int width) { minimumWidth_ = width; }
  int minimumWidth() const { return minimumWidth_; }
  // Places window inside the layout frame before it is shown.
  void place(QWidget& window) const;
  // Call from showEvent: the first call corrects for the window frame.
  void onShow(QWidget& window);

 private:
  void setSize(QWidget& window, QSize size) const;

  QRect frame_;
  Sizing sizing_;
  bool adjusted_ = false;
  int minimumWidth_ = 0;
};

}  // namespace azelo
