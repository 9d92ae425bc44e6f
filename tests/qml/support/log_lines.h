#pragma once

#include <QString>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "client/log/log.h"

// The program's log lines since the last clear, as a writer of the log sees them; any thread
// writes.
class LogLines : public Log::Writer {
 public:
  void write(LogLevel level, const std::string& text) override {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(level, QString::fromStdString(text));
  }
  void flush() override {}
  std::vector<std::pair<LogLevel, QString>> snapshot() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<LogLevel, QString>> lines_;
};
