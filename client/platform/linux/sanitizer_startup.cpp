// The sanitizer build's start-up: linked into the program only when it is built with the
// sanitizers (client/app/CMakeLists.txt).
#include <dlfcn.h>

#if defined(__SANITIZE_ADDRESS__)
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

// The sanitizer build: allocation stacks are taken with the full unwinder wherever the windows
// draw with Qt Quick's software renderer: on the offscreen platform (the program's tests), and on
// a display where OpenGL is a software rasteriser (Xvfb: the runs of `make run` the tests make),
// where the program chooses that renderer itself. Qt's libraries are built without frame
// pointers, so the fast one stops at the first Qt frame, and the leak suppression of the software
// scene graph's textures (scripts/sanitizer-suppressions.txt) could not name the Qt function that
// made them. Not where OpenGL is asked for (QSG_RHI_BACKEND=opengl, as `make asan` asks for it on
// a display): drawing with OpenGL through Mesa's software driver, the full unwinder hangs the
// program (its threads wait for ever on libgcc's lock of the unwind tables).
// ASAN_OPTIONS still overrides either setting. Visible to the sanitizer's runtime, which reads
// it when the program starts.
extern "C" __attribute__((visibility("default"), no_sanitize("address", "undefined"))) const char*
__asan_default_options() {
  // Asked before the C library has set up the environment, before the sanitizer wraps the C
  // library's calls and before its checks can run (none in here): the kernel's copy of the
  // environment, read and searched by hand.
  static char environment[65536];
  const long file = ::syscall(SYS_openat, AT_FDCWD, "/proc/self/environ", O_RDONLY | O_CLOEXEC);
  if (file < 0) return "";
  const long size = ::syscall(SYS_read, file, environment, sizeof(environment) - 1);
  ::syscall(SYS_close, file);
  static constexpr char kOffscreen[] = "QT_QPA_PLATFORM=offscreen";
  static constexpr char kOpenGl[] = "QSG_RHI_BACKEND=opengl";
  // Written out in this function alone: a helper of its own would be instrumented code, run
  // before the sanitizer is ready.
  bool opengl = false;
  for (long at = 0; at < size;) {
    long length = 0;
    while (at + length < size && environment[at + length] != '\0') ++length;
    bool offscreen = length + 1 == static_cast<long>(sizeof(kOffscreen));
    for (long i = 0; offscreen && i < length; ++i) offscreen = environment[at + i] == kOffscreen[i];
    if (offscreen) return "fast_unwind_on_malloc=0:malloc_context_size=30";
    bool asked = length + 1 == static_cast<long>(sizeof(kOpenGl));
    for (long i = 0; asked && i < length; ++i) asked = environment[at + i] == kOpenGl[i];
    opengl = opengl || asked;
    at += length + 1;
  }
  return opengl ? "" : "fast_unwind_on_malloc=0:malloc_context_size=30";
}
#endif

#if defined(VQ_KEEP_GL_DRIVER)
namespace {

// Leak checks: Mesa unloads its software GL driver, which the window draws with under Xvfb, at
// exit before the check, and what the driver still holds then reads as leaked in no module at
// all. Opened before main and never unloaded, it keeps holding it.
[[maybe_unused]] const bool gl_driver_kept = [] {
  return dlopen(VQ_KEEP_GL_DRIVER, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE) != nullptr;
}();

}  // namespace
#endif
