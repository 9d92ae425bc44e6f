#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <mutex>

#include "client/platform/desktop_windows.h"

// The desktop as the test lays it out: the foreground window's process, main window titles and
// the shell's process.
class SimDesktopWindows : public DesktopWindows {
 public:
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

 private:
  std::mutex mutex_;
  uint32_t foreground_ = 0;
  uint32_t shell_ = 0;
  QHash<uint32_t, QString> titles_;
};
