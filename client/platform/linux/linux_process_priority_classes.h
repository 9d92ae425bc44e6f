#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "client/platform/linux/linux_process_table.h"
#include "client/platform/process_priority_classes.h"

class HelperLink;

// Priority classes as nice values of every thread of a process (idle 19, below normal 10,
// normal 0, above normal -5, high -10, realtime -20; a nice value reads as the class whose
// range holds it); the idle class also puts the threads' disk access in the idle I/O class, and
// the class set afterwards gives them back the I/O priority they had. The user may lower the
// priority of their own processes; raising it again (a game to high, a lowered program back to
// its class) the kernel allows only with a right the user lacks, so that goes through the
// helper, which does it for the served user's processes alone (above normal only for a routed
// game), when one runs: none is started for it (the change fails as kNotNow until one runs).
// Other users' processes are refused (access denied).
class LinuxProcessPriorityClasses : public ProcessPriorityClasses {
 public:
  explicit LinuxProcessPriorityClasses(std::shared_ptr<HelperLink> helper = nullptr);

  bool snapshot(std::vector<Process>* processes, int* error) override;
  std::uint32_t priority_class(std::uint32_t pid, int* error) override;
  bool set_priority_class(std::uint32_t pid, std::uint32_t priority_class, int* error) override;
  // The desktop's background programs that run as the user: search indexers, cloud sync
  // clients, software updates and backups.
  const std::unordered_set<std::string>& background_executables() const override;

  // The nice value of a class (0 for an unknown class) and the class of a nice value.
  static int nice_of(std::uint32_t priority_class);
  static std::uint32_t class_of(int nice);
  // The I/O priority of a thread as the kernel encodes it; -1 when it cannot be read.
  static int io_priority(std::uint32_t tid);

 private:
  // The nice value through a helper that runs; false with the error code when none runs, it is
  // not installed, or it refuses.
  bool set_nice_through_helper(std::uint32_t pid, int nice, int* error);
  void set_io_priority(std::uint32_t pid, std::uint32_t priority_class);

  LinuxProcessTable table_;
  std::shared_ptr<HelperLink> helper_;
  std::mutex mutex_;
  // The I/O priority each thread had before its process was put in the idle class.
  std::unordered_map<std::uint32_t, std::unordered_map<std::uint32_t, int>> io_before_;
};
