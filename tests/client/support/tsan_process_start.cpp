// ThreadSanitizer build only: QProcess's children start with fork(). Qt 6.4 starts a child with
// clone(CLONE_VM | CLONE_VFORK) of its own (forkfd), which ThreadSanitizer does not intercept:
// the child runs in the parent's memory, on the state ThreadSanitizer keeps for the parent's
// thread, until it executes its program. The calls it makes there (closing descriptors, the
// signal set-up, the exec) run ThreadSanitizer's interceptors on that state and leave it behind
// half-changed: that thread's later accesses were no longer ordered after what came before
// (a thread that started a program and was joined read as raced with its joiner), and with the
// suppressions' called_from_lib entries it stopped being judged at all (its locks no longer
// counted). This definition of clone() takes the place of the C library's for Qt's call: such a
// start becomes a fork(), which ThreadSanitizer knows, with the process descriptor that forkfd
// asked for. The child runs the same function and ends as the clone's child would.
#include <dlfcn.h>
#include <sched.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#ifndef CLONE_PIDFD
#define CLONE_PIDFD 0x00001000
#endif

// Visible to the dynamic linker (the build hides symbols by default), so that Qt's call binds here.
extern "C" __attribute__((visibility("default"))) int clone(int (*function)(void*), void* stack,
                                                            int flags, void* argument, ...) {
  va_list rest;
  va_start(rest, argument);
  auto* const parent_tid = va_arg(rest, pid_t*);
  void* const tls = va_arg(rest, void*);
  auto* const child_tid = va_arg(rest, pid_t*);
  va_end(rest);
  if ((flags & CLONE_VM) == 0 || (flags & CLONE_VFORK) == 0) {
    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    static const auto libc = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    if (libc == nullptr) {
      std::fprintf(stderr, "tsan_process_start: the C library has no clone\n");
      std::abort();
    }
    return libc(function, stack, flags, argument, parent_tid, tls, child_tid);
  }
  const pid_t child = fork();
  if (child == 0) _exit(function(argument));
  if (child < 0) return -1;
  if ((flags & CLONE_PIDFD) != 0) {
    // pidfd_open makes the descriptor close-on-exec, as CLONE_PIDFD does.
    const int descriptor = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    if (descriptor < 0) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      return -1;
    }
    *parent_tid = descriptor;
  }
  return child;
}
