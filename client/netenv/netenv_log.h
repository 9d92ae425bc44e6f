#pragma once

#include <QString>

#include <string>
#include <utility>

#include "client/log/log.h"

// One log line of the network environment from a "%1%"-style format; nothing without a log.
namespace netenv_log {

inline std::string arg(const QString& text) { return text.toStdString(); }
inline const std::string& arg(const std::string& text) { return text; }
inline const char* arg(const char* text) { return text; }
template <typename T>
inline T arg(T value) {
  return value;
}

template <typename... Args>
void line(LogLevel level, const char* format, Args&&... args) {
  if (!log_exists()) return;
  boost::format f = make_log_format(format);
  (void)std::initializer_list<int>{((f % arg(std::forward<Args>(args))), 0)...};
  log_message(level, f.str(), false);
}

}  // namespace netenv_log
