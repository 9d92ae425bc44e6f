#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "libvelquor/base/log.h"

namespace libvelquor::testing {

// Collects the library's log lines per level while it lives.
class LogCapture {
 public:
  LogCapture() {
    lines().clear();
    velquor_log_set_error_handler(&on_error);
    velquor_log_set_warning_handler(&on_warning);
    velquor_log_set_debug_handler(&on_debug);
  }
  ~LogCapture() {
    velquor_log_set_error_handler(nullptr);
    velquor_log_set_warning_handler(nullptr);
    velquor_log_set_debug_handler(nullptr);
    lines().clear();
  }

  std::vector<std::string> errors() const { return of("E "); }
  std::vector<std::string> warnings() const { return of("W "); }
  std::vector<std::string> debugs() const { return of("D "); }

  bool has_error(const std::string& text) const { return contains(errors(), text); }
  bool has_warning(const std::string& text) const { return contains(warnings(), text); }
  bool has_debug(const std::string& text) const { return contains(debugs(), text); }

  void clear() { lines().clear(); }

 private:
  static std::vector<std::string>& lines() {
    static std::vector<std::string> all;
    return all;
  }
  static void on_error(const char* line) { lines().push_back(std::string("E ") + line); }
  static void on_warning(const char* line) { lines().push_back(std::string("W ") + line); }
  static void on_debug(const char* line) { lines().push_back(std::string("D ") + line); }

  static std::vector<std::string> of(const char* prefix) {
    std::vector<std::string> result;
    for (const std::string& line : lines()) {
      if (line.rfind(prefix, 0) == 0) result.push_back(line.substr(2));
    }
    return result;
  }
  static bool contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
  }
};

}  // namespace libvelquor::testing
