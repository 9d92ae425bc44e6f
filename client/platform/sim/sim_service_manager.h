#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

#include "client/platform/service_manager.h"

// Services as the test sets them: by name, their state (none: it cannot be read); the manager's
// and the start's answers. Records the calls.
class SimServiceManager : public ServiceManager {
 public:
  std::uint32_t connect() override {
    calls << "connect";
    return connect_error;
  }
  std::uint32_t open_service(const QString& name) override {
    calls << "open " + name;
    if (!services.count(name)) return 1060;  // no such service
    open_ = name;
    return 0;
  }
  std::optional<std::uint32_t> state() override {
    calls << "state";
    return services[open_];
  }
  std::uint32_t start() override {
    calls << "start";
    if (start_error == 0) services[open_] = kRunning;
    return start_error;
  }
  void close() override { calls << "close"; }

  std::uint32_t connect_error = 0;
  std::uint32_t start_error = 0;
  std::map<QString, std::optional<std::uint32_t>> services;
  QStringList calls;

 private:
  QString open_;
};
