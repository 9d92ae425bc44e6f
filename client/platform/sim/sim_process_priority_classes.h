#pragma once

#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "client/platform/process_priority_classes.h"
#include "client/platform/sim/sim_answers.h"

// Processes in memory with their classes; processes the program may not change and a broken
// process list are the test's to set.
class SimProcessPriorityClasses : public ProcessPriorityClasses, public SimAnsweredLater {
 public:
  struct Entry {
    QString exe_file;
    std::uint32_t priority_class = kNormal;
  };

  bool snapshot(std::vector<Process>* processes, int* error) override {
    std::lock_guard lock(mutex);
    ++snapshots;
    if (snapshot_error != 0) {
      *error = snapshot_error;
      return false;
    }
    processes->clear();
    for (const auto& [pid, entry] : table) processes->push_back({pid, entry.exe_file});
    return true;
  }
  std::uint32_t priority_class(std::uint32_t pid, int* error) override {
    std::lock_guard lock(mutex);
    if (const int e = check(pid)) {
      *error = e;
      return 0;
    }
    if (unreadable.count(pid)) {
      *error = kAccessDenied;
      return 0;
    }
    return table[pid].priority_class;
  }
  // The helper sets it on the system: the change waits for its answer.
  bool set_priority_class(std::uint32_t pid, std::uint32_t value, int* error) override {
    wait_for_turn("SimProcessPriorityClasses::set_priority_class", Guard::check_here);
    std::lock_guard lock(mutex);
    if (const int e = check(pid)) {
      *error = e;
      return false;
    }
    if (unchangeable.count(pid)) {
      *error = kAccessDenied;
      return false;
    }
    if (later.count(pid)) {
      *error = kNotNow;
      return false;
    }
    table[pid].priority_class = value;
    changes.push_back({pid, value});
    return true;
  }

  std::mutex mutex;
  std::map<std::uint32_t, Entry> table;
  // Cannot be opened at all (access denied).
  std::set<std::uint32_t> denied;
  // Opened, but the class cannot be read, respectively changed.
  std::set<std::uint32_t> unreadable;
  std::set<std::uint32_t> unchangeable;
  // Changed only once the privileged part the change needs runs (not yet).
  std::set<std::uint32_t> later;
  int snapshot_error = 0;
  int snapshots = 0;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> changes;

 private:
  int check(std::uint32_t pid) const {
    if (denied.count(pid)) return kAccessDenied;
    if (!table.count(pid)) return kNoSuchProcess;
    return 0;
  }
};
