#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "client/platform/desktop_windows.h"

// The desktop as the test lays it out: the foreground window and its process, main window titles,
// the shell's process, the windows' places, the monitors (the primary one first) and which
// windows are kept on top. Counts the window lookups so that tests can tell whether a caller
// looked further than the foreground window.
class SimDesktopWindows : public DesktopWindows {
 public:
  struct Window {
    uint32_t pid = 0;
    std::optional<Rect> rect;  // none: the place cannot be read
  };

  void setForegroundProcessId(uint32_t pid) {
    std::lock_guard lock(mutex_);
    foreground_ = pid;
  }
  void setMainWindowTitle(uint32_t pid, const QString& title) {
    std::lock_guard lock(mutex_);
    titles_[pid] = title;
  }
  void setShellProcessId(uint32_t pid) {
    std::lock_guard lock(mutex_);
    shell_ = pid;
  }
  // Adds or replaces a window.
  void setWindow(WindowId id, Window window) {
    std::lock_guard lock(mutex_);
    windows_[id] = window;
  }
  // The window in the foreground (0: none); its process becomes the foreground process.
  void setForegroundWindow(WindowId id) {
    std::lock_guard lock(mutex_);
    foreground_window_ = id;
    foreground_ = windows_.value(id).pid;
  }
  // The monitors, the primary one first; empty: the monitors cannot be read.
  void setMonitors(std::vector<Monitor> monitors) {
    std::lock_guard lock(mutex_);
    monitors_ = std::move(monitors);
  }
  void setRefuseKeepOnTop(bool refuse) {
    std::lock_guard lock(mutex_);
    refuse_on_top_ = refuse;
  }
  std::set<WindowId> keptOnTop() const {
    std::lock_guard lock(mutex_);
    return on_top_;
  }
  int keepOnTopCalls() const {
    std::lock_guard lock(mutex_);
    return on_top_calls_;
  }
  int processLookups() const {
    std::lock_guard lock(mutex_);
    return process_lookups_;
  }

  uint32_t foreground_process_id() override {
    std::lock_guard lock(mutex_);
    return foreground_;
  }
  QString main_window_title(uint32_t pid) override {
    std::lock_guard lock(mutex_);
    return titles_.value(pid);
  }
  uint32_t shell_process_id() override {
    std::lock_guard lock(mutex_);
    return shell_;
  }
  WindowId foreground_window() override {
    std::lock_guard lock(mutex_);
    return foreground_window_;
  }
  uint32_t window_process_id(WindowId window) override {
    std::lock_guard lock(mutex_);
    ++process_lookups_;
    return windows_.value(window).pid;
  }
  std::optional<Rect> window_rect(WindowId window) override {
    std::lock_guard lock(mutex_);
    return windows_.value(window).rect;
  }
  std::optional<Monitor> window_monitor(WindowId window) override {
    std::lock_guard lock(mutex_);
    if (!windows_.contains(window)) return std::nullopt;
    return monitor_showing(windows_.value(window).rect.value_or(Rect{}), monitors_);
  }
  bool keep_on_top(WindowId window) override {
    std::lock_guard lock(mutex_);
    ++on_top_calls_;
    if (refuse_on_top_ || window == 0) return false;
    on_top_.insert(window);
    return true;
  }
  bool is_kept_on_top(WindowId window) override {
    std::lock_guard lock(mutex_);
    return on_top_.count(window) != 0;
  }

 private:
  mutable std::mutex mutex_;
  uint32_t foreground_ = 0;
  uint32_t shell_ = 0;
  QHash<uint32_t, QString> titles_;
  WindowId foreground_window_ = 0;
  QHash<WindowId, Window> windows_;
  std::vector<Monitor> monitors_;
  std::set<WindowId> on_top_;
  bool refuse_on_top_ = false;
  int on_top_calls_ = 0;
  int process_lookups_ = 0;
};
