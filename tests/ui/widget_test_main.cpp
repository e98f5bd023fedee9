#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

// Widget tests run without a display: the offscreen platform must be chosen
// before the QApplication exists.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
