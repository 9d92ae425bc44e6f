#pragma once

#if defined(VQ_KEEP_GL_DRIVER)
#include <dlfcn.h>
#endif

// Leak checks (the sanitizer build defines VQ_KEEP_GL_DRIVER): Mesa unloads its software GL
// driver, which the windows draw with under Xvfb, at exit before LeakSanitizer looks, and what
// the driver still holds then reads as leaked in no module at all. Opened first and never
// unloaded, it keeps holding it, as while the runner runs. Elsewhere it does nothing.
inline void keep_gl_driver_loaded() {
#if defined(VQ_KEEP_GL_DRIVER)
  dlopen(VQ_KEEP_GL_DRIVER, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
#endif
}
