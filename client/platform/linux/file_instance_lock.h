#pragma once

#include <string>

#include "client/platform/instance_lock.h"

// An flock() lock on a file in the user's runtime folder. The lock dies with the process, so a
// crashed instance leaves no stale lock behind.
class FileInstanceLock : public InstanceLock {
 public:
  FileInstanceLock() = default;
  ~FileInstanceLock() override;

  FileInstanceLock(const FileInstanceLock&) = delete;
  FileInstanceLock& operator=(const FileInstanceLock&) = delete;

  bool acquire(const std::string& name) override;
  bool owned() const override { return owned_; }
  void release() override;

  // Where the lock of `name` lives: a file in the user's runtime folder.
  static std::string lock_file_path(const std::string& name);

 private:
  int handle_ = -1;
  bool owned_ = false;
};
