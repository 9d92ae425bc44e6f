#include "client/ui/gl_share_context.h"

#include <QtGui/private/qopenglcontext_p.h>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>
#include <QThread>

#include <cctype>

#include "client/common/job_waits.h"

namespace {

// Stands for the shared context while the application object is made: it makes one only where
// there is none yet. Never created, and gone once the application object exists.
QOpenGLContext* deferral = nullptr;

}  // namespace

void GlShareContext::defer() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (deferral || qt_gl_global_share_context()) return;
  deferral = new QOpenGLContext;
  qt_gl_set_global_share_context(deferral);
}

GlShareContext::GlShareContext() {
  if (deferral) {
    if (qt_gl_global_share_context() == deferral) qt_gl_set_global_share_context(nullptr);
    delete deferral;
    deferral = nullptr;
  }
  QThread* const guiThread = QCoreApplication::instance()->thread();
  // X11's surfaces off the screen are pixel buffers of the display, which any thread can make;
  // elsewhere one can be a hidden window, which only the GUI thread may make: there the renderer
  // is not asked.
  const bool askRenderer = QGuiApplication::platformName() == QLatin1String("xcb");
  making_ = std::async(std::launch::async, [guiThread, askRenderer] {
    Made made;
    made.context = new QOpenGLContext;
    made.context->setFormat(QSurfaceFormat::defaultFormat());
    // One that cannot be made is installed all the same, as the application object would: the
    // windows then make contexts that share nothing.
    if (made.context->create()) {
      if (askRenderer) {
        QOffscreenSurface surface;
        surface.setFormat(made.context->format());
        surface.create();
        if (surface.isValid() && made.context->makeCurrent(&surface)) {
          if (const auto* name = reinterpret_cast<const char*>(
                  made.context->functions()->glGetString(GL_RENDERER))) {
            made.renderer = QByteArray(name);
          }
          made.context->doneCurrent();
        }
      }
      made.context->shareGroup()->moveToThread(guiThread);
    }
    made.context->moveToThread(guiThread);
    return made;
  });
}

GlShareContext::~GlShareContext() {
  take();
  if (qt_gl_global_share_context() == context_) qt_gl_set_global_share_context(nullptr);
  delete context_;
}

void GlShareContext::take() {
  if (!making_.valid()) return;
  Made made = take_job(making_);
  context_ = made.context;
  renderer_ = std::move(made.renderer);
}

void GlShareContext::install() {
  if (installed_) return;
  installed_ = true;
  take();
  if (!qt_gl_global_share_context()) qt_gl_set_global_share_context(context_);
}

QByteArray GlShareContext::renderer() {
  take();
  return renderer_;
}

bool software_rasteriser(const QByteArray& renderer) {
  const QByteArray name = renderer.toLower();
  for (const char* software :
       {"llvmpipe", "softpipe", "software rasterizer", "swrast", "swr", "microsoft basic render"}) {
    const QByteArray word(software);
    const qsizetype at = name.indexOf(word);
    if (at < 0) continue;
    // A whole word only: "swr" is not a part of another name.
    const qsizetype end = at + word.size();
    const auto letter = [&name](qsizetype i) {
      return i >= 0 && i < name.size() && std::isalnum(static_cast<unsigned char>(name[i]));
    };
    if (!letter(at - 1) && !letter(end)) return true;
  }
  return false;
}
