#pragma once

#include <atomic>

#include "client/platform/stop_event.h"

// In-process stop events: raising one posts the waiting handler to the event's I/O context.
// Tests may make the next creations fail.
class SimStopEvents : public StopEvents {
 public:
  std::unique_ptr<StopEvent> create(boost::asio::io_context& context, std::string* error) override;

  // While set, create() gives no event.
  std::atomic<bool> refuse{false};
  std::atomic<int> created{0};
};
