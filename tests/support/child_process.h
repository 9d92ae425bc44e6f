#pragma once

// Helper processes that tests start (the testbed, programs inside network namespaces) must never
// outlive the test process: an orphaned child keeps the ports it bound and every descriptor it
// inherited, among them ctest's output pipe, so a crashed test looks like a hang.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace velquor_test {

// Runs `work` on a thread that lasts until the process ends and waits for it. The death signal of
// a child (PR_SET_PDEATHSIG) follows the thread that forked it, not the process: a child forked
// on a thread that ends early would be killed with it. Fork there.
inline void on_lasting_thread(const std::function<void()>& work) {
  struct Lasting {
    std::mutex mutex;
    std::condition_variable changed;
    const std::function<void()>* job = nullptr;
    std::exception_ptr failure;
    bool done = false;
    pid_t owner = 0;  // the process whose thread it is (a forked copy has none)
  };
  // Never destroyed: its thread may still wait on it while the process exits.
  static Lasting* const lasting = new Lasting;
  static std::mutex* const calls = new std::mutex;
  std::lock_guard<std::mutex> one_at_a_time(*calls);
  std::unique_lock<std::mutex> lock(lasting->mutex);
  if (lasting->owner != ::getpid()) {
    lasting->owner = ::getpid();
    std::thread([state = lasting] {
      std::unique_lock<std::mutex> held(state->mutex);
      for (;;) {
        state->changed.wait(held, [&] { return state->job != nullptr; });
        try {
          (*state->job)();
        } catch (...) {
          state->failure = std::current_exception();
        }
        state->job = nullptr;
        state->done = true;
        state->changed.notify_all();
      }
    }).detach();
  }
  lasting->done = false;
  lasting->job = &work;
  lasting->changed.notify_all();
  lasting->changed.wait(lock, [&] { return lasting->done; });
  if (lasting->failure) std::rethrow_exception(std::exchange(lasting->failure, nullptr));
}

// In a forked child before exec (async-signal-safe calls only), once 0-2 are what the child
// needs: the child gets SIGKILL when `parent` (the thread that forked it) ends, and keeps no
// other descriptor of the parent's. Ends the child at once if the parent is already gone.
inline void bind_child_to_parent(pid_t parent) noexcept {
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) ::_exit(126);
  // The parent may have died before the signal was armed; the child was re-parented then.
  if (::getppid() != parent) ::_exit(126);
  if (::syscall(SYS_close_range, 3u, ~0u, 0u) != 0) {
    rlimit limit{};
    const long last = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                          ? static_cast<long>(limit.rlim_cur)
                          : 65536;
    for (long fd = 3; fd < last; ++fd) ::close(static_cast<int>(fd));
  }
}

// A process that waits, as `uid` (with the group of the same number), until ended; it is `uid`'s
// when this returns. Only root can start one for another uid.
inline pid_t waiting_process_of(uid_t uid) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (uid != ::getuid() && (::setgid(uid) != 0 || ::setuid(uid) != 0)) ::_exit(1);
    for (;;) ::pause();
  }
  struct stat info {};
  const std::string folder = "/proc/" + std::to_string(pid);
  for (int i = 0; i < 1000 && (::stat(folder.c_str(), &info) != 0 || info.st_uid != uid); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return pid;
}

inline void end_waiting_process(pid_t pid) {
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

}  // namespace velquor_test
