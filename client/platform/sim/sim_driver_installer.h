#pragma once

#include <QStringList>

#include <functional>
#include <mutex>

#include "client/platform/driver_installer.h"

// Records the installations asked for and answers with `result`; `on_install` runs first (a
// test makes the driver's device openable there).
class SimDriverInstaller : public DriverInstaller {
 public:
  SimDriverInstaller() {
    result.started = true;
    result.finished = true;
    result.exit_code = 0;
    result.standard_output = "Component installed";
  }

  CommandResult install_packet_filter_driver(const QString& program,
                                             const QStringList& arguments) override {
    std::function<void()> hook;
    CommandResult answer;
    {
      std::lock_guard<std::mutex> lock(mutex);
      calls << (QStringList{program} + arguments).join(QLatin1Char(' '));
      hook = on_install;
      answer = result;
    }
    if (hook) hook();
    return answer;
  }

  std::mutex mutex;
  CommandResult result;
  std::function<void()> on_install;
  // Program and arguments of every run, joined by blanks.
  QStringList calls;
};
