#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The system's manager of background services, as far as the program starts one it relies on:
// connect to the manager, open a service by name, read its state, ask it to start. Calls answer
// 0 or the system's error code; one service is open at a time.
class ServiceManager {
 public:
  // Service states.
  static constexpr std::uint32_t kStopped = 1;
  static constexpr std::uint32_t kRunning = 4;

  virtual ~ServiceManager() = default;

  virtual std::uint32_t connect() = 0;
  virtual std::uint32_t open_service(const QString& name) = 0;
  // The open service's state; none when it cannot be read.
  virtual std::optional<std::uint32_t> state() = 0;
  // Asks the open service to start; does not wait for it.
  virtual std::uint32_t start() = 0;
  // Closes the service and the manager.
  virtual void close() = 0;
};
