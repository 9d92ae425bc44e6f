#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>

#include "client/log/log.h"

// Writes time-stamped lines to a text file; every line is flushed as it is written.
class FileLog : public Log::Writer {
 public:
  // Current system-clock time in 100-nanosecond ticks.
  using Clock = std::function<std::int64_t()>;
  static std::int64_t system_ticks();

  // Throws std::runtime_error "Cannot open <path> in write mode" when the file cannot be opened.
  FileLog(const std::filesystem::path& path, int append, Clock clock = &FileLog::system_ticks);
  ~FileLog() override;

  void write(LogLevel level, const std::string& text) override;
  void flush() override;

  // "hh:mm:ss.mmm" of an elapsed tick count; hours are not wrapped.
  static std::string format_stamp(std::int64_t elapsed_ticks);

 private:
  Clock clock_;
  std::int64_t start_ticks_;
  std::ofstream stream_;
  std::mutex mutex_;
};
