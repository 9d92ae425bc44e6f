// The renderer the windows get: Qt Quick's software renderer where OpenGL draws on the processor,
// unless the user chose one.
#include <QByteArray>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <optional>

#include <gtest/gtest.h>

#include "client/app/window_drawing.h"

namespace {

// Sets an environment variable for a case, or unsets it, and gives the old value back after.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (qEnvironmentVariableIsSet(name)) was_ = qgetenv(name);
    if (value) {
      qputenv(name, value);
    } else {
      qunsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (was_) {
      qputenv(name_, *was_);
    } else {
      qunsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<QByteArray> was_;
};

TEST(WindowDrawing, TheSoftwareRendererDrawsWhereOpenGLIsASoftwareRasteriser) {
  const struct {
    const char* renderer;
    const char* quickBackend;
    const char* rhiBackend;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", nullptr, nullptr, true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", nullptr, nullptr, false},
      // No context could be made, or the platform was not asked: OpenGL, as before.
      {"", nullptr, nullptr, false},
      // The user's choice stays.
      {"llvmpipe (LLVM 15.0.6, 256 bits)", nullptr, "opengl", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "software", nullptr, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.renderer);
    const ScopedEnvironment quick("QT_QUICK_BACKEND", row.quickBackend);
    const ScopedEnvironment rhi("QSG_RHI_BACKEND", row.rhiBackend);
    // What the program's start sets before the application object.
    QQuickWindow::setSceneGraphBackend(QString());
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
    EXPECT_EQ(choose_window_renderer(QByteArray(row.renderer)), row.software);
    if (!row.quickBackend) {
      EXPECT_EQ(QQuickWindow::sceneGraphBackend() == QLatin1String("software"), row.software);
    }
  }
  QQuickWindow::setSceneGraphBackend(QString());
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
}

}  // namespace
