#include "client/ui/gl_share_context.h"

#include <QtGui/private/qopenglcontext_p.h>
#include <QCoreApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QThread>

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
  making_ = std::async(std::launch::async, [guiThread] {
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    // One that cannot be made is installed all the same, as the application object would: the
    // windows then make contexts that share nothing.
    if (context->create()) context->shareGroup()->moveToThread(guiThread);
    context->moveToThread(guiThread);
    return context;
  });
}

GlShareContext::~GlShareContext() {
  if (making_.valid()) context_ = take_job(making_);
  if (qt_gl_global_share_context() == context_) qt_gl_set_global_share_context(nullptr);
  delete context_;
}

void GlShareContext::install() {
  if (installed_) return;
  installed_ = true;
  context_ = take_job(making_);
  if (!qt_gl_global_share_context()) qt_gl_set_global_share_context(context_);
}
