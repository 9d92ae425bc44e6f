#pragma once

#include "client/platform/power_events.h"

// Resumes when the test says so.
class SimPowerEvents : public PowerEvents {
 public:
  void on_resume(std::function<void()> handler) override { handler_ = std::move(handler); }

  // The machine resumed: runs the handler, if any, on the calling thread.
  void resume() {
    if (handler_) handler_();
  }
  bool has_handler() const { return static_cast<bool>(handler_); }

 private:
  std::function<void()> handler_;
};
