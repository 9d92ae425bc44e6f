#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "libvelquor/platform/icmp_echo.h"

namespace libvelquor {

// In-process stand-in for the system's ICMP echo: every channel that its factory makes plays the
// next scripted step and records what it was asked to send. Never touches the network.
class IcmpEchoScript : public std::enable_shared_from_this<IcmpEchoScript> {
 public:
  struct Step {
    int open_error = 0;
    IcmpSendOutcome outcome = {IcmpSendOutcome::started, 0};
    IcmpEchoResult result;
    // Kept back until release_held() instead of being posted at once.
    bool hold = false;
  };

  struct Recorded {
    uint8_t opened_version = 0;
    VELQUOR_HOST_ADDRESS source = {};
    VELQUOR_HOST_ADDRESS target = {};
    std::string payload;
    uint32_t timeout_ms = 0;
    bool sent = false;
  };

  static std::shared_ptr<IcmpEchoScript> create();

  // Steps are played in order; without one a channel answers nothing (time-out, 1000 ms).
  void push(Step step);
  // Posts every held result to its I/O context.
  void release_held();

  // A factory for set_icmp_echo_factory().
  IcmpEchoFactory factory();

  const std::vector<Recorded>& recorded() const { return recorded_; }
  std::size_t held() const { return held_.size(); }

 private:
  friend class ScriptedIcmpEcho;
  IcmpEchoScript() = default;

  struct Held {
    boost::asio::io_context* io_context;
    IcmpEcho::Handler handler;
    IcmpEchoResult result;
  };

  Step next_step();

  std::deque<Step> steps_;
  std::vector<Recorded> recorded_;
  std::vector<Held> held_;
};

}  // namespace libvelquor
