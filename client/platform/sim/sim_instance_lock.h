#pragma once

#include <QLockFile>

#include <memory>
#include <string>

#include "client/platform/instance_lock.h"

// A lock file of its own in the user's private runtime folder, so that two simulated instances
// still tell the first from later ones. It never touches the lock or the activation socket of a
// program on the system side.
class SimInstanceLock : public InstanceLock {
 public:
  SimInstanceLock();
  ~SimInstanceLock() override;

  bool acquire(const std::string& name) override;
  bool owned() const override { return owned_; }
  bool held() const override { return owned_ && file_ && file_->isLocked(); }
  void release() override;
  std::string setup_error() const override { return setup_error_; }
  std::string server_path(const std::string& server_name) const override;

  // Where the lock of `name` lives; empty when there is no private runtime folder.
  static QString lock_file_path(const std::string& name);

 private:
  std::unique_ptr<QLockFile> file_;
  bool owned_ = false;
  std::string setup_error_;
};
