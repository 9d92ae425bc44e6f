#pragma once

#include <QPointer>
#include <QSocketNotifier>

#include <memory>

#include "client/platform/termination_requests.h"

// SIGTERM, SIGINT and SIGHUP, carried out of the signal handler through a pipe to the event
// loop. The default dispositions come back when the object goes.
class SignalTerminationRequests : public TerminationRequests {
 public:
  SignalTerminationRequests() = default;
  ~SignalTerminationRequests() override;

  SignalTerminationRequests(const SignalTerminationRequests&) = delete;
  SignalTerminationRequests& operator=(const SignalTerminationRequests&) = delete;

  void watch(QObject* context, std::function<void()> on_request) override;

 private:
  void stop();

  int read_fd_ = -1;
  int write_fd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
};
