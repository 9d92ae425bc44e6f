#include "client/log/file_log.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

std::int64_t FileLog::system_ticks() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

FileLog::FileLog(const std::filesystem::path& path, int append, Clock clock)
    : clock_(std::move(clock)), start_ticks_(clock_()) {
  stream_.open(path, append ? std::ios::out | std::ios::app : std::ios::out | std::ios::trunc);
  if (!stream_.is_open()) {
    throw std::runtime_error("Cannot open " + path.string() + " in write mode");
  }
  // The log names the user's account and machine: for the user alone, whatever the umask made.
  std::error_code ignored;
  std::filesystem::permissions(
      path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
      std::filesystem::perm_options::replace, ignored);
}

FileLog::~FileLog() = default;

std::string FileLog::format_stamp(std::int64_t elapsed_ticks) {
  // A clock set back before the start reads as zero rather than as a huge unsigned value.
  const auto elapsed = static_cast<unsigned long long>(elapsed_ticks < 0 ? 0 : elapsed_ticks);
  const unsigned long long hours = elapsed / 36'000'000'000ULL;
  const auto minutes = static_cast<unsigned>((elapsed / 600'000'000ULL) % 60);
  const auto seconds = static_cast<unsigned>((elapsed / 10'000'000ULL) % 60);
  const auto milliseconds = static_cast<unsigned>((elapsed / 10'000ULL) % 1000);
  char buffer[20];
  std::snprintf(buffer, sizeof buffer, "%02llu:%02u:%02u.%03u", hours, minutes, seconds,
                milliseconds);
  return buffer;
}

void FileLog::write(LogLevel level, const std::string& text) {
  // The stamp is made before the lock so the lock covers only the stream.
  const std::string stamp = format_stamp(clock_() - start_ticks_);
  std::lock_guard lock(mutex_);
  stream_ << stamp << " [" << log_level_name(level) << "] " << text << std::endl;
}

void FileLog::flush() {
  std::lock_guard lock(mutex_);
  stream_.flush();
}
