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

// The path a process's executable has for the program's rules: the executable's own path, except
// for a Windows program run by the compatibility layer's preloader, which names the Windows
// executable (its first argument, "C:\...\game.exe"). Empty when the process is gone or not the
// caller's to read.
std::string process_image_path(std::uint32_t pid, const std::string& proc_root = "/proc");

// Finds the processes of this user in this network namespace that are to be steered (those the
// filter selects) and asks for each to be moved into the steered control group, and back when
// the filter no longer selects it; on a thread of its own, every `interval`, and once more at
// once on request.
class FlowProcessScanner {
 public:
  struct Callbacks {
    // Whether a process is selected, from its id and executable path.
    std::function<bool(std::uint32_t pid, const std::string& path)> selected;
    // Asks for the move; false when the helper refused (the process is not tried again).
    std::function<bool(std::uint32_t pid, const std::string& path)> move;
    std::function<void(std::uint32_t pid)> release;
    // After every scan, on the scanner's thread.
    std::function<void()> after_scan;
  };

  FlowProcessScanner(Callbacks callbacks, std::chrono::milliseconds interval,
                     std::string proc_root = "/proc");
  ~FlowProcessScanner();
  FlowProcessScanner(const FlowProcessScanner&) = delete;
  FlowProcessScanner& operator=(const FlowProcessScanner&) = delete;

  void start();
  // Waits for the thread; when it returns no callback runs or follows.
  void stop();
  // One scan on the scanner's own thread (its network namespace is the one that counts), at once;
  // returns once it has run. Without the thread, on the caller's.
  void scan_now();
  // One scan on the caller's thread.
  void scan();
  // One process at once, on the caller's thread: the helper's word that it started a program.
  void consider(std::uint32_t pid);
  // Forgets which processes were moved and refused (a new helper starts with none moved).
  void forget_moved();
  // The processes moved and not released.
  std::set<std::uint32_t> moved() const;

 private:
  void run();
  // The decision for one process of this user and namespace (or of none: then nothing).
  void check(std::uint32_t pid, std::uint64_t own_namespace,
             std::map<std::uint32_t, std::string>& paths, std::set<std::uint32_t>& moved,
             std::set<std::uint32_t>& refused);

  const Callbacks callbacks_;
  const std::chrono::milliseconds interval_;
  const std::string proc_root_;
  const uid_t uid_;
  const std::uint32_t own_pid_;
  mutable std::mutex mutex_;
  std::mutex scan_mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  bool requested_ = false;
  bool scanning_ = false;
  std::uint64_t scans_ = 0;
  std::condition_variable scanned_;
  std::thread thread_;
  // Paths of the processes seen, those moved, and those the helper refused.
  std::map<std::uint32_t, std::string> paths_;
  std::set<std::uint32_t> moved_;
  std::set<std::uint32_t> refused_;
};
