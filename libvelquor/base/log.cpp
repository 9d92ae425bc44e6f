#include "libvelquor/base/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace {

// Process-wide slots; relaxed atomics so that a late setter is not a data race.
std::atomic<VELQUOR_LOG_HANDLER> g_debug_handler{nullptr};
std::atomic<VELQUOR_LOG_HANDLER> g_trace_handler{nullptr};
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

void deliver_formatted(const std::atomic<VELQUOR_LOG_HANDLER>& slot, const char* format,
                       va_list args) {
  char line[libvelquor::kPrintfLineBufferSize] = "";
  std::vsnprintf(line, sizeof(line), format, args);
  deliver(slot, line);
}

bool slot_enabled(const std::atomic<VELQUOR_LOG_HANDLER>& slot) {
  return g_enabled.load(std::memory_order_relaxed) &&
         slot.load(std::memory_order_relaxed) != nullptr;
}

}  // namespace

void velquor_log_set_debug_handler(VELQUOR_LOG_HANDLER handler) {
  set_handler(g_debug_handler, handler);
}

void velquor_log_set_trace_handler(VELQUOR_LOG_HANDLER handler) {
  set_handler(g_trace_handler, handler);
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
bool log_trace_enabled() { return slot_enabled(g_trace_handler); }
bool log_warning_enabled() { return slot_enabled(g_warning_handler); }
bool log_error_enabled() { return slot_enabled(g_error_handler); }

void log_debug_line(const char* line) { deliver(g_debug_handler, line); }
void log_trace_line(const char* line) { deliver(g_trace_handler, line); }
void log_warning_line(const char* line) { deliver(g_warning_handler, line); }
void log_error_line(const char* line) { deliver(g_error_handler, line); }
void log_debug_line(const std::string& line) { deliver(g_debug_handler, line.c_str()); }
void log_trace_line(const std::string& line) { deliver(g_trace_handler, line.c_str()); }
void log_warning_line(const std::string& line) { deliver(g_warning_handler, line.c_str()); }
void log_error_line(const std::string& line) { deliver(g_error_handler, line.c_str()); }

void printf_debug_line(const char* format, ...) {
  if (!log_enabled()) return;
  va_list args;
  va_start(args, format);
  deliver_formatted(g_debug_handler, format, args);
  va_end(args);
}

void printf_trace_line(const char* format, ...) {
  if (!log_trace_enabled()) return;
  va_list args;
  va_start(args, format);
  deliver_formatted(g_trace_handler, format, args);
  va_end(args);
}

void printf_warning_line(const char* format, ...) {
  va_list args;
  va_start(args, format);
  deliver_formatted(g_warning_handler, format, args);
  va_end(args);
}

void printf_error_line(const char* format, ...) {
  va_list args;
  va_start(args, format);
  deliver_formatted(g_error_handler, format, args);
  va_end(args);
}

}  // namespace libvelquor
