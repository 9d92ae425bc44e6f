/*
 * Keeps the one process-wide log and hands each line to its writers. The logging calls end in
 * log_message, which drops lines above the threshold, tests log_exists and then takes a shared_ptr
 * that keeps the log alive while its writers run. The format variants build their text first and
 * swallow whatever that throws. The writer list is walked without a lock, so writers must be
 * attached before other threads log.
 */
#include "client/log/log.h"

#include <QString>

#include <atomic>

#include "client/log/file_log.h"

namespace {

std::atomic<std::shared_ptr<Log>>& log_pointer() {
  static std::atomic<std::shared_ptr<Log>> pointer;
  return pointer;
}

// Mirrors log_pointer() so that the test of call sites is one plain load.
std::atomic<Log*> log_present{nullptr};

template <void (*level_function)(const std::string&, bool)>
void log_formatted(const boost::format& format) {
  try {
    std::string text = format.str();
    level_function(text, false);
  } catch (...) {
  }
}

}  // namespace

const char* log_level_name(LogLevel level) {
  switch (static_cast<int>(level)) {
    case 0:
      return "Error";
    case 1:
      return "Warning";
    case 2:
      return "Notice";
    case 3:
      return "Info ";
    case 4:
      return "Debug";
    default:
      return "???";
  }
}

Log::Writer::~Writer() = default;

void Log::Writer::flush() {}

std::shared_ptr<Log> Log::instance() {
  auto& pointer = log_pointer();
  std::shared_ptr<Log> existing = pointer.load();
  if (existing) {
    log_error("Log has been already created");
    return existing;
  }
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<Log> created(new Log());
  pointer.store(created);
  // Stored after the pointer, so a thread that sees log_present set also finds the log in
  // log_pointer().
  log_present.store(created.get());
  return created;
}

void Log::add_writer(std::shared_ptr<Writer> writer) { writers_.push_front(std::move(writer)); }

void Log::add_file_writer(const std::filesystem::path& path, int append) {
  auto writer = std::make_shared<FileLog>(path, append);
  writers_.push_front(std::move(writer));
}

bool log_exists() { return log_present.load(std::memory_order_acquire) != nullptr; }

void log_message(LogLevel level, const std::string& text, bool flush) {
  if (static_cast<int>(level) > log_threshold) return;
  if (!log_exists()) return;
  std::shared_ptr<Log> log = log_pointer().load();
  if (!log) return;
  try {
    for (const auto& writer : log->writers_) {
      writer->write(level, text);
      if (flush) writer->flush();
    }
  } catch (...) {
    // A failing writer only loses this line; logging must never take the caller down.
  }
}

boost::format make_log_format(const char* literal) {
  boost::format format;
  // Set before parse(), so that a malformed literal does not throw here either.
  format.exceptions(boost::io::no_error_bits);
  format.parse(literal);
  return format;
}

void log_error_format(const boost::format& format) { log_formatted<log_error>(format); }
void log_warning_format(const boost::format& format) { log_formatted<log_warning>(format); }
void log_notice_format(const boost::format& format) { log_formatted<log_notice>(format); }
void log_info_format(const boost::format& format) { log_formatted<log_info>(format); }
void log_debug_format(const boost::format& format) { log_formatted<log_debug>(format); }

void reset_log_for_testing() {
  // Cleared in the opposite order to instance(), the quick test first.
  log_present.store(nullptr);
  log_pointer().store(nullptr);
}
