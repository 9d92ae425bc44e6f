#pragma once

#include <memory>
#include <thread>

// Host of the running routing library: owns its I/O thread.
class ClientBase : public std::enable_shared_from_this<ClientBase> {
 public:
  ClientBase();
  ~ClientBase();

  ClientBase(const ClientBase&) = delete;
  ClientBase& operator=(const ClientBase&) = delete;

  // Signals the stop and joins the I/O thread. Not to be called from the I/O thread itself.
  void stop();

 protected:
  std::thread ioThread_;
};
