#pragma once

#include <atomic>
#include <string>

#include "client/platform/thread_priority.h"

// Records the request and answers as told; no thread changes its priority.
class SimThreadPriority : public ThreadPriority {
 public:
  std::atomic<bool> refuse{false};
  std::atomic<int> raise_calls{0};

  bool raise_current_thread(std::string* error) override {
    ++raise_calls;
    if (refuse && error) *error = "refused by simulation";
    return !refuse;
  }
};
