#pragma once

#include <string>
#include <utility>

#include <fmt/format.h>

#include "libvelquor/export.h"

// A log handler receives one NUL-terminated line, valid only during the call. It may be called
// from several library threads at once and must not block for long.
typedef void (*VELQUOR_LOG_HANDLER)(const char* line);

// Each setter installs the handler of its level (null silences that level) and switches library
// logging on for good. Set them before other threads use the library.
VELQUOR_EXTERN_C void velquor_log_set_debug_handler(VELQUOR_LOG_HANDLER handler);
VELQUOR_EXTERN_C void velquor_log_set_warning_handler(VELQUOR_LOG_HANDLER handler);
VELQUOR_EXTERN_C void velquor_log_set_error_handler(VELQUOR_LOG_HANDLER handler);
// Lines about single packets (each one sent, received, confirmed or retransmitted): a level of
// its own below debug, off unless a handler is installed here, since a game's traffic makes
// thousands of them a second. Without it the pools count their packets and log the totals.
VELQUOR_EXTERN_C void velquor_log_set_trace_handler(VELQUOR_LOG_HANDLER handler);

namespace libvelquor {

// True once any handler setter has been called.
bool log_enabled();
// Logging is on and the level has a handler: worth building the line.
bool log_debug_enabled();
bool log_trace_enabled();
bool log_warning_enabled();
bool log_error_enabled();

// Deliver a ready line to its level's handler when logging is on; otherwise drop it.
void log_debug_line(const char* line);
void log_trace_line(const char* line);
void log_warning_line(const char* line);
void log_error_line(const char* line);
void log_debug_line(const std::string& line);
void log_trace_line(const std::string& line);
void log_warning_line(const std::string& line);
void log_error_line(const std::string& line);
inline void log_debug_raw(const char* line) { log_debug_line(line); }

// {}-formatted lines; nothing is formatted unless the level would deliver.
template <typename... Args>
void log_debug_fmt(fmt::format_string<Args...> pattern, Args&&... args) {
  if (log_debug_enabled()) log_debug_line(fmt::format(pattern, std::forward<Args>(args)...));
}
template <typename... Args>
void log_trace_fmt(fmt::format_string<Args...> pattern, Args&&... args) {
  if (log_trace_enabled()) log_trace_line(fmt::format(pattern, std::forward<Args>(args)...));
}
template <typename... Args>
void log_warning_fmt(fmt::format_string<Args...> pattern, Args&&... args) {
  if (log_warning_enabled()) log_warning_line(fmt::format(pattern, std::forward<Args>(args)...));
}
template <typename... Args>
void log_error_fmt(fmt::format_string<Args...> pattern, Args&&... args) {
  if (log_error_enabled()) log_error_line(fmt::format(pattern, std::forward<Args>(args)...));
}

// printf-style lines built in a 200-byte buffer: at most 199 characters reach the handler.
// The debug variant formats only while logging is on; the others format first.
constexpr int kPrintfLineBufferSize = 200;
void printf_debug_line(const char* format, ...) __attribute__((format(printf, 1, 2)));
void printf_trace_line(const char* format, ...) __attribute__((format(printf, 1, 2)));
void printf_warning_line(const char* format, ...) __attribute__((format(printf, 1, 2)));
void printf_error_line(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace libvelquor
