/*
 * Collects the library's log lines in one list for the whole process, guarded by a mutex and
 * filled by three handlers. A LogCapture has no lines of its own: creating or destroying one
 * empties the shared list, so two that live at once would clear each other's lines.
 */
#include "tests/libvelquor/webservice/test_support.h"

#include <algorithm>

#include "libvelquor/base/log.h"

namespace velquor_test {

namespace {

std::mutex g_mutex;
std::vector<std::string> g_lines;
bool g_installed = false;

void on_debug(const char* line) {
  std::lock_guard lock(g_mutex);
  g_lines.push_back(std::string("D ") + line);
}
void on_warning(const char* line) {
  std::lock_guard lock(g_mutex);
  g_lines.push_back(std::string("W ") + line);
}
void on_error(const char* line) {
  std::lock_guard lock(g_mutex);
  g_lines.push_back(std::string("E ") + line);
}

}  // namespace

LogCapture::LogCapture() {
  // The handlers are installed once and stay; being free functions, they do not refer to any
  // LogCapture.
  if (!g_installed) {
    velquor_log_set_debug_handler(on_debug);
    velquor_log_set_warning_handler(on_warning);
    velquor_log_set_error_handler(on_error);
    g_installed = true;
  }
  clear();
}

LogCapture::~LogCapture() { clear(); }

std::vector<std::string> LogCapture::lines() const {
  std::lock_guard lock(g_mutex);
  return g_lines;
}

// Takes no lock itself, because count() locks the mutex and it is not recursive.
bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

size_t LogCapture::count(const std::string& fragment) const {
  std::lock_guard lock(g_mutex);
  return static_cast<size_t>(std::count_if(g_lines.begin(), g_lines.end(), [&](const auto& line) {
    return line.find(fragment) != std::string::npos;
  }));
}

void LogCapture::clear() {
  std::lock_guard lock(g_mutex);
  g_lines.clear();
}

}  // namespace velquor_test
