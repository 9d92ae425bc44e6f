// The shared OpenGL context made beside the start: the application object makes none of its own,
// the windows drawn after it is installed share their resources with it (as web views do), and
// nothing points at it once it is gone. Its own program: the deferral comes before the
// application object.
#include <QtGui/private/qopenglcontext_p.h>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <atomic>
#include <memory>

#include <gtest/gtest.h>

#include "client/ui/gl_share_context.h"
#include "tests/qml/keep_gl_driver.h"

namespace {

// Whether the application object was made without making a shared context of its own (what stands
// in for the shared one until it is made is never created).
bool made_without_context = false;

TEST(GlShareContext, WindowsDrawnAfterItsInstallShareWithIt) {
  EXPECT_TRUE(made_without_context);
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
  {
    GlShareContext shared;
    shared.install();
    QOpenGLContext* const installed = qt_gl_global_share_context();
    ASSERT_NE(installed, nullptr);
    if (!installed->isValid()) GTEST_SKIP() << "no OpenGL on this display";

    QQuickWindow window;
    window.resize(64, 64);
    std::atomic<bool> sharing{false};
    std::atomic<bool> drawn{false};
    QObject::connect(
        &window, &QQuickWindow::beforeRendering, &window,
        [&sharing, installed] {
          if (QOpenGLContext* current = QOpenGLContext::currentContext()) {
            sharing = current != installed && QOpenGLContext::areSharing(current, installed);
          }
        },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&drawn] { drawn = true; },
        Qt::DirectConnection);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&drawn] { return drawn.load(); }, 20000));
    EXPECT_TRUE(sharing);
  }
  EXPECT_EQ(qt_gl_global_share_context(), nullptr);
}

TEST(GlShareContext, NamesTheRendererOnX11) {
  GlShareContext shared;
  const QByteArray renderer = shared.renderer();
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    EXPECT_TRUE(renderer.isEmpty()) << "asked only where the thread can make a surface";
    return;
  }
  shared.install();
  if (!qt_gl_global_share_context()->isValid()) GTEST_SKIP() << "no OpenGL on this display";
  EXPECT_FALSE(renderer.isEmpty());
  EXPECT_EQ(shared.renderer(), renderer) << "asked once";
}

TEST(GlShareContext, TellsASoftwareRasteriserByItsName) {
  const struct {
    const char* renderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      // As Qt names the device: vendor, renderer and version.
      {"Mesa/X.org llvmpipe (LLVM 15.0.6, 256 bits) 4.5 (Compatibility Profile) Mesa 22.3.6", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa X11 swrast", true},
      {"SWR (LLVM 11.0.0, 256 bits)", true},
      {"Microsoft Basic Render Driver", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"virgl (Mesa 22.3.6)", false},
      // A whole word only.
      {"Radeon SWRX 9000", false},
      {"", false},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(software_rasteriser(QByteArray(row.renderer)), row.software) << row.renderer;
  }
}

}  // namespace

int main(int argc, char** argv) {
  keep_gl_driver_loaded();
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  GlShareContext::defer();
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
  QGuiApplication application(argc, argv);
  const QOpenGLContext* const standIn = qt_gl_global_share_context();
  made_without_context = !standIn || !standIn->isValid();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
