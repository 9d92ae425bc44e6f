#include "libvelquor/base/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace {

// Process-wide slots; relaxed atomics so that a late setter is not a data race.
std::atomic<VELQUOR_LOG_HANDLER> g_debug_handler{nullptr};
std::atomic<VELQUOR_LOG_HANDLER> g_warning_handler{nullptr};
std::atomic<VELQUOR_LOG_HANDLER> g_error_handler{nullptr};
std::atomic<bool> g_enabled{false};

void set_handler(std::atomic<VELQUOR_LOG_HANDLER>& slot, VELQUOR_LOG_HANDLER handler) {
  slot.store(handler, std::memory_order_relaxed);
  g_enabled.store(true, std::memory_order_relaxed);
}

void deliver(const std::atomic<VELQUOR_LOG_HANDLER>& slot, const char* line) {
  if (!g_enabled.load(std::memory_order_relaxed) || line == nullptr) return;
  if (const VELQUOR_LOG_HANDLER handler = slot.load(std::memory_order_relaxed)) handler(line);
}

bool slot_enabled(const std::atomic<VELQUOR_LOG_HANDLER>& slot) {
  return g_enabled.load(std::memory_order_relaxed) &&
         slot.load(std::memory_order_relaxed) != nullptr;
}

}  // namespace

void velquor_log_set_debug_handler(VELQUOR_LOG_HANDLER handler) {
  set_handler(g_debug_handler, handler);
}

void velquor_log_set_warning_handler(VELQUOR_LOG_HANDLER handler) {
  set_handler(g_warning_handler, handler);
}

void velquor_log_set_error_handler(VELQUOR_LOG_HANDLER handler) {
  set_handler(g_error_handler, handler);
}

namespace libvelquor {

bool log_enabled() { return g_enabled.load(std::memory_order_relaxed); }
bool log_debug_enabled() { return slot_enabled(g_debug_handler); }
bool log_warning_enabled() { return slot_enabled(g_warning_handler); }
bool log_error_enabled() { return slot_enabled(g_error_handler); }

void log_debug_line(const char* line) { deliver(g_debug_handler, line); }
void log_warning_line(const char* line) { deliver(g_warning_handler, line); }
void log_error_line(const char* line) { deliver(g_error_handler, line); }
void log_debug_line(const std::string& line) { deliver(g_debug_handler, line.c_str()); }
void log_warning_line(const std::string& line) { deliver(g_warning_handler, line.c_str()); }
void log_error_line(const std::string& line) { deliver(g_error_handler, line.c_str()); }

void printf_debug_line(const char* format, ...) {
  if (!log_enabled()) return;
  char line[kPrintfLineBufferSize] = "";
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof(line), format, args);
  va_end(args);
  deliver(g_debug_handler, line);
}

void printf_warning_line(const char* format, ...) {
  char line[kPrintfLineBufferSize] = "";
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof(line), format, args);
  va_end(args);
  deliver(g_warning_handler, line);
}

void printf_error_line(const char* format, ...) {
  char line[kPrintfLineBufferSize] = "";
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof(line), format, args);
  va_end(args);
  deliver(g_error_handler, line);
}

}  // namespace libvelquor
