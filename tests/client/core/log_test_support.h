#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "client/core/log.h"

// A writer that remembers what it was given.
class RecordingWriter : public Log::Writer {
 public:
  explicit RecordingWriter(std::string name = {}, std::vector<std::string>* order = nullptr)
      : name_(std::move(name)), order_(order) {}

  void write(LogLevel level, const std::string& text) override {
    std::lock_guard lock(mutex_);
    lines.emplace_back(level, text);
    events.push_back("write");
    if (order_) order_->push_back(name_);
  }
  void flush() override {
    std::lock_guard lock(mutex_);
    events.push_back("flush");
  }

  bool contains(LogLevel level, const std::string& text) const {
    for (const auto& line : lines) {
      if (line.first == level && line.second == text) return true;
    }
    return false;
  }

  std::vector<std::pair<LogLevel, std::string>> lines;
  std::vector<std::string> events;

 private:
  std::mutex mutex_;
  std::string name_;
  std::vector<std::string>* order_;
};

// Each case starts and ends without a process-wide log.
class WithoutLog {
 public:
  WithoutLog() { reset_log_for_testing(); }
  ~WithoutLog() { reset_log_for_testing(); }
};
