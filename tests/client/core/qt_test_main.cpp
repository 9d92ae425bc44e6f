#include <QCoreApplication>

#include <gtest/gtest.h>

// GoogleTest with a Qt application object, for the parts that need an event loop or qApp.
int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
