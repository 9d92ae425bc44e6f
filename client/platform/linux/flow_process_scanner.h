#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// The path a process's executable has for the program's rules: the executable's own path, except
// for a Windows program run by the compatibility layer's preloader, which names the Windows
// executable (its first argument, "C:\...\game.exe"). Empty when the process is gone or not the
// caller's to read.
std::string process_image_path(std::uint32_t pid, const std::string& proc_root = "/proc");

// Finds the processes of this user in this network namespace that are to be steered (those the
// filter selects) and asks for each to be moved into the steered control group, and back when
// the filter no longer selects it; on a thread of its own, every `Timing::pass`, and once more at
// once on request.
//
// A pass reads only the processes that can have changed since they were last read: those it has
// not seen before, those seen for less than `Timing::young` (a process caught between fork and
// exec, before it joined its network namespace or before it took this user's id is another
// program a moment later), and those moved (to release them once they run another program). The
// new ones are those whose ids the kernel gave out since the last pass (the namespace's last
// process id tells): they are looked up by id, without listing every process; too many, a /proc
// that cannot tell, or `Timing::listing` since the last listing, and the pass lists the
// processes. A program started later by a process seen
// long before reaches the scanner as the helper's word (consider). Every `Timing::everything`, and
// when asked to look again (what the filter selects changed), a pass reads every process anew, for
// what no word reports: a process that takes this user's id or joins this namespace long after it
// started. Kernel threads, which never do, are left out of it while the ids given out are
// followed.
class FlowProcessScanner {
 public:
  using Clock = std::chrono::steady_clock;
  struct Callbacks {
    // Whether a process is selected, from its id and executable path.
    std::function<bool(std::uint32_t pid, const std::string& path)> selected;
    // Asks for the move; false when the helper refused (the process is not tried again).
    std::function<bool(std::uint32_t pid, const std::string& path)> move;
    // Asks for the move back; false when no helper that can tell answered (nothing was
    // released).
    std::function<bool(std::uint32_t pid)> release;
    // After every scan, on the scanner's thread.
    std::function<void()> after_scan;
  };
  struct Timing {
    // How often the processes are listed: a new one is decided within one pass.
    std::chrono::milliseconds pass{250};
    // How long a new process is read anew at every pass.
    std::chrono::milliseconds young{5000};
    // How often a pass reads every process anew.
    std::chrono::milliseconds everything{2000};
    // How often the processes are listed while the ids given out are followed (the new ones are
    // then looked up by id): what a look-up may have missed is found within this time.
    std::chrono::milliseconds listing{10000};
    // The time; tests give their own.
    std::function<Clock::time_point()> now = [] { return Clock::now(); };
  };

  FlowProcessScanner(Callbacks callbacks, Timing timing, std::string proc_root = "/proc");
  ~FlowProcessScanner();
  FlowProcessScanner(const FlowProcessScanner&) = delete;
  FlowProcessScanner& operator=(const FlowProcessScanner&) = delete;

  void start();
  // Waits for the thread; when it returns no callback runs or follows.
  void stop();
  // One scan of every process on the scanner's own thread (its network namespace is the one that
  // counts), at once; returns once it has run. Without the thread, on the caller's.
  void scan_now();
  // One scan of every process on the caller's thread.
  void scan();
  // One pass as the thread makes it, on the caller's thread.
  void pass();
  // What the filter selects changed: the next pass reads every process, and comes at once.
  // `then`, when given, runs on the scanner's thread once that pass has moved what the filter
  // now selects; never once stop() has returned, nor without the thread (then it is let go).
  void look_again(std::function<void()> then = {});
  // One process at once, on the caller's thread: the helper's word that it started a program.
  void consider(std::uint32_t pid);
  // Forgets which processes were moved and refused (a new helper starts with none moved). Those
  // moved are still asked to be moved back once the filter no longer selects them, until a helper
  // answers: a helper that takes up its killed predecessor's group keeps them in it.
  void forget_moved();
  // The processes moved and not released, and those selected whose move was refused.
  std::set<std::uint32_t> moved() const;
  std::set<std::uint32_t> refused() const;

 private:
  // A process as last read: its path (empty when it is not this user's, not in this namespace
  // or gone) and when it was first seen.
  struct Seen {
    std::string path;
    Clock::time_point first;
    // The scan that first saw it.
    std::uint64_t scan = 0;
    // A kernel thread: it never runs a program, and only its id's being given out anew can make
    // it another process.
    bool kernel_thread = false;
  };
  // The ids given out since the last scan, when a few that can be looked up one by one: the new
  // processes among them (in `fresh`, thread ids left out) and those that the last scan may have
  // missed; false when the processes are to be listed.
  bool look_up_new(std::vector<std::uint32_t>& fresh);
  void run();
  // Runs, unlocked, what waited for the scans made so far (with `lock` of mutex_ held).
  void run_after_look(std::unique_lock<std::mutex>& lock);
  void scan(bool everything);
  // Runs `work` over the processes moved and refused, and keeps what it made of them.
  using Decisions =
      std::function<void(std::set<std::uint32_t>& moved, std::set<std::uint32_t>& refused)>;
  void decide(const Decisions& work);
  // The decision for one process of this user and namespace (or of none: then nothing).
  void check(std::uint32_t pid, std::uint64_t own_namespace, Clock::time_point now,
             std::set<std::uint32_t>& moved, std::set<std::uint32_t>& refused);

  const Callbacks callbacks_;
  const Timing timing_;
  const std::string proc_root_;
  const uid_t uid_;
  const std::uint32_t own_pid_;
  mutable std::mutex mutex_;
  std::mutex scan_mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  bool requested_ = false;
  bool scanning_ = false;
  // A pass of every process is due (guarded by mutex_).
  bool everything_wanted_ = true;
  std::uint64_t scans_ = 0;
  std::condition_variable scanned_;
  // What runs after a look again, with the number of scans that has to be reached first.
  std::vector<std::pair<std::uint64_t, std::function<void()>>> after_look_;
  std::thread thread_;
  // The processes seen, and when every one was last read (guarded by scan_mutex_).
  std::map<std::uint32_t, Seen> seen_;
  Clock::time_point last_everything_{};
  Clock::time_point last_listing_{};
  // The scans so far, and the namespace's last process id as the last two read it (0: unknown).
  std::uint64_t scan_count_ = 0;
  std::uint32_t last_pid_ = 0;
  std::uint32_t last_pid_before_ = 0;
  // Those moved, and those the helper refused.
  std::set<std::uint32_t> moved_;
  std::set<std::uint32_t> refused_;
  // Moved for a helper that has gone, neither moved again nor released since (guarded by
  // scan_mutex_).
  std::set<std::uint32_t> held_;
};
