#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_set>

class SystemMemory;

// The memory cleanups of the RAM optimizer over the platform's memory layer: the working sets of
// the running processes (but the program's own, the built-in list of system programs and the
// user's exceptions), the working set of the system's file cache, the modified page list and the
// combining of identical pages; and the total working set of all processes. Built once per
// optimizer; the cleanups run one at a time on a pool thread, the total beside them.
class RamCleanup {
 public:
  explicit RamCleanup(SystemMemory& memory);

  // The system offers its cleanup call and the two rights it needs; fixed at construction.
  bool isAvailable() const { return available_; }
  // The bytes all processes hold in their working sets (also the program's own, listed and
  // excepted ones); 0 when the processes cannot be listed.
  uint64_t totalWorkingSetSize() const;
  // Empties the working set of every process whose image path (UTF-8) is not in `exceptions`
  // (exact comparison), checking `abort` (when given) before each; true when at least one was
  // emptied and no abort was seen.
  bool optimizeProcessesWorkingSet(const std::unordered_set<std::string>& exceptions,
                                   const std::atomic<bool>* abort);
  bool optimizeSystemWorkingSet();
  bool flushModifiedPageList();
  bool combinePages();
  // Why the latest run (from optimizeProcessesWorkingSet on) failed, in words for the user: the
  // first failure the system named, else what kept the process trimming from emptying anything.
  // Empty while nothing failed.
  QString failure() const { return failure_; }

 private:
  void loadWhitelist();
  bool report(const char* what, int32_t status);
  // Keeps the system's words for a failure (the first of a run), for the log and the user.
  std::string noteFailure();

  SystemMemory& memory_;
  bool available_ = false;
  // Executable file names (narrowed to 8 bits, compared exactly) never trimmed.
  std::unordered_set<std::string> whitelist_;
  QString failure_;
};
