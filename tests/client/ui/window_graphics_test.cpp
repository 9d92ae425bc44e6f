// A window that gives up its graphics while hidden, under the threaded render loop and a display
// (Xvfb when none is set): hidden after it has drawn, it holds no scene graph and no OpenGL
// context, and shown again it draws again. Its own program: the render loop is chosen before the
// application object.
#include <QtQuick/private/qquickwindow_p.h>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <atomic>

#include <gtest/gtest.h>

#include "client/ui/window_graphics.h"
#include "tests/qml/keep_gl_driver.h"

namespace {

bool holds_graphics(QQuickWindow& window) { return QQuickWindowPrivate::get(&window)->rhi; }

TEST(WindowGraphics, AWindowHiddenAfterDrawingHoldsNoneAndDrawsAgainWhenShown) {
  QQuickWindow window;
  window.resize(64, 64);
  window.setColor(Qt::darkGreen);
  drop_graphics_while_hidden(window);
  std::atomic<int> frames{0};
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window, [&frames] { ++frames; },
      Qt::DirectConnection);
  EXPECT_FALSE(holds_graphics(window)) << "made, never shown";

  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing == 1 ? "first showing" : "shown again");
    const int before = frames;
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames > before; }, 20000)) << "it draws";
    if (showing == 1 && !holds_graphics(window)) GTEST_SKIP() << "no OpenGL on this display";
    window.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !holds_graphics(window); }, 5000))
        << "hidden, its context is gone";
  }
}

}  // namespace

int main(int argc, char** argv) {
  keep_gl_driver_loaded();
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  qputenv("QSG_RENDER_LOOP", "threaded");
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
  QGuiApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
