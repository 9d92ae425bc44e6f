#pragma once

#include <QString>

#include <string>

#include "client/platform/instance_lock.h"

// An flock() lock on a file in the user's private runtime folder. The lock dies with the process,
// so a crashed instance leaves no stale lock behind (only its file, which the next holder takes);
// a holder that lets go removes the file. Its activation socket may stay, and the next holder
// removes it.
class FileInstanceLock : public InstanceLock {
 public:
  FileInstanceLock() = default;
  ~FileInstanceLock() override;

  FileInstanceLock(const FileInstanceLock&) = delete;
  FileInstanceLock& operator=(const FileInstanceLock&) = delete;

  bool acquire(const std::string& name) override;
  bool owned() const override { return owned_; }
  bool held() const override { return owned_ && handle_ >= 0; }
  void release() override;
  std::string setup_error() const override { return setup_error_; }
  std::string server_path(const std::string& server_name) const override;

  // Where the lock of `name` lives: a file in the user's private runtime folder; empty when
  // there is none.
  static std::string lock_file_path(const std::string& name, QString* folder_error = nullptr);

 private:
  int handle_ = -1;
  bool owned_ = false;
  // The held file's path, removed on release.
  std::string path_;
  std::string setup_error_;
};
