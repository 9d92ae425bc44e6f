#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "client/log/log.h"

// A log writer that remembers what it was given.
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

  bool contains(LogLevel level, const std::string& text) { return count(level, text) > 0; }
  std::size_t count(LogLevel level, const std::string& text) {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& [l, t] : lines) n += (l == level && t == text);
    return n;
  }
  std::size_t countContaining(LogLevel level, const std::string& part) {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& [l, t] : lines) n += (l == level && t.find(part) != std::string::npos);
    return n;
  }

  // The lines so far, copied while no thread writes.
  std::vector<std::pair<LogLevel, std::string>> snapshot() {
    std::lock_guard lock(mutex_);
    return lines;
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

// Gives the case a fresh process-wide log with a recording writer; drops it afterwards.
class ScopedCapturedLog {
 public:
  ScopedCapturedLog() : writer(std::make_shared<RecordingWriter>()) {
    reset_log_for_testing();
    Log::instance()->add_writer(writer);
  }
  ~ScopedCapturedLog() { reset_log_for_testing(); }

  std::shared_ptr<RecordingWriter> writer;
};
