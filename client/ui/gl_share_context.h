#pragma once

#include <QByteArray>

#include <future>

class QOpenGLContext;

// The OpenGL context whose resources every window's context and every web view shares (what
// Qt::AA_ShareOpenGLContexts asks for). The application object would make it in its constructor,
// where loading the graphics driver for it held the start for 40-70 ms; this one is made on a
// thread of its own while the start goes on, and installed before the first window draws.
class GlShareContext {
 public:
  // Before the application object: asks for shared contexts and keeps the application object
  // from making the context itself.
  static void defer();

  // After the application object: starts making the context. Destroyed before the application
  // object, and after every window.
  GlShareContext();
  ~GlShareContext();
  GlShareContext(const GlShareContext&) = delete;
  GlShareContext& operator=(const GlShareContext&) = delete;

  // Waits for the context and makes it the one that contexts made from now on share with. Called
  // on the GUI thread before any window draws (before the event loop runs); a second call does
  // nothing.
  void install();

  // What draws OpenGL here, as the driver names it (GL_RENDERER, "llvmpipe (LLVM 15.0.6, 256
  // bits)"): empty where no context could be made or the platform has no surface off the screen
  // that the context's thread can use. Waits for the context, on the GUI thread.
  QByteArray renderer();

 private:
  struct Made {
    QOpenGLContext* context = nullptr;
    QByteArray renderer;
  };
  // Takes the context's thread's work, once.
  void take();

  std::future<Made> making_;
  QOpenGLContext* context_ = nullptr;
  QByteArray renderer_;
  bool installed_ = false;
};

// Whether an OpenGL renderer so named draws in software, on the processor: Mesa's llvmpipe,
// softpipe and swrast ("Software Rasterizer"), OpenSWR, and Windows' basic one. The name may carry
// its vendor and version around it, as Qt's device names do.
bool software_rasteriser(const QByteArray& renderer);
