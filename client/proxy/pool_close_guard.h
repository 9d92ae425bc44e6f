#pragma once

#include <memory>

#include "libvelquor/bridge/bridge_pool.h"

// Closes a new bridge pool with "Exception in Client" on every way out of its set-up (a failed
// start, an exception) until `release` says the pool runs.
class PoolCloseGuard {
 public:
  explicit PoolCloseGuard(std::shared_ptr<libvelquor::BridgePool> pool) : pool_(std::move(pool)) {}
  ~PoolCloseGuard() {
    if (pool_) pool_->close("Exception in Client");
  }
  PoolCloseGuard(const PoolCloseGuard&) = delete;
  PoolCloseGuard& operator=(const PoolCloseGuard&) = delete;

  void release() { pool_.reset(); }

 private:
  std::shared_ptr<libvelquor::BridgePool> pool_;
};
