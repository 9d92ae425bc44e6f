#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "client/platform/stop_event.h"

// In-process stop events: raising one posts the waiting handler to the event's I/O context.
// Tests may make the next creations fail.
class SimStopEvents : public StopEvents {
 public:
  std::unique_ptr<StopEvent> create(boost::asio::io_context& context, std::string* error) override;

  // While set, create() gives no event.
  std::atomic<bool> refuse{false};
  std::atomic<int> created{0};

  // What a refused create() says from now on, in the system's words (an eventfd the kernel would
  // not give, for instance); empty: the simulation's own.
  void set_refusal(std::string text) {
    std::lock_guard lock(refusal_mutex_);
    refusal_ = std::move(text);
  }

 private:
  std::mutex refusal_mutex_;
  std::string refusal_;
};
