#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/core/log.h"

// A log writer that keeps the lines it receives.
class CapturedLines : public Log::Writer {
 public:
  void write(LogLevel level, const std::string& text) override {
    std::lock_guard lock(mutex);
    lines.emplace_back(level, text);
  }
  std::size_t count(LogLevel level, const std::string& text) {
    std::lock_guard lock(mutex);
    std::size_t n = 0;
    for (const auto& [l, t] : lines) n += (l == level && t == text);
    return n;
  }
  std::size_t countContaining(LogLevel level, const std::string& part) {
    std::lock_guard lock(mutex);
    std::size_t n = 0;
    for (const auto& [l, t] : lines) n += (l == level && t.find(part) != std::string::npos);
    return n;
  }

  std::mutex mutex;
  std::vector<std::pair<LogLevel, std::string>> lines;
};

// Gives the case a fresh process-wide log with a capturing writer; drops it afterwards.
class ScopedCapturedLog {
 public:
  ScopedCapturedLog() : writer(std::make_shared<CapturedLines>()) {
    reset_log_for_testing();
    Log::instance()->add_writer(writer);
  }
  ~ScopedCapturedLog() { reset_log_for_testing(); }

  std::shared_ptr<CapturedLines> writer;
};

// Runs posted events, zero-delay timers and deferred deletions.
inline void drain_events() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
