#pragma once

#include <functional>
#include <memory>
#include <string>
#include <system_error>

namespace boost::asio {
class io_context;
}  // namespace boost::asio

// A flag that one thread raises and an I/O context waits for: how the routing-library host asks
// its own I/O thread to stop the library.
class StopEvent {
 public:
  // A wait still pending completes with an error (operation canceled) on the event's context.
  virtual ~StopEvent() = default;

  // Raises the event; safe from any thread. Raising it again before a wait took it changes
  // nothing.
  virtual void signal() = 0;
  // Waits once. `handler` runs on a thread that runs the event's I/O context: without error when
  // the event was raised (the wait lowers it again), with an error when the event was destroyed
  // first. A pending wait keeps the context's `run` going.
  virtual void async_wait(std::function<void(const std::error_code&)> handler) = 0;
};

// Makes stop events.
class StopEvents {
 public:
  virtual ~StopEvents() = default;

  // A new, lowered event bound to `context`; empty, with the reason in `error`, when the system
  // cannot give one.
  virtual std::unique_ptr<StopEvent> create(boost::asio::io_context& context,
                                            std::string* error) = 0;
};
