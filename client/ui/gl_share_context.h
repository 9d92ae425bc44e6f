#pragma once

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

 private:
  std::future<QOpenGLContext*> making_;
  QOpenGLContext* context_ = nullptr;
  bool installed_ = false;
};
