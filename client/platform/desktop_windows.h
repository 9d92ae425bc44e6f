#pragma once

#include <QString>

#include <cstdint>

// The windows of the user's desktop, as far as the program asks about other programs' windows:
// whose window is in the foreground, a process's main window title and the desktop shell's
// process. Where no window system runs, nothing is in the foreground and no window has a title.
// Any thread.
class DesktopWindows {
 public:
  virtual ~DesktopWindows() = default;

  // The process that owns the foreground window; 0 when there is none.
  virtual uint32_t foreground_process_id() = 0;
  // The title of the process's main window: the first of its top-level windows that has no
  // owner window and is visible. Empty when there is no such window or its title is empty.
  virtual QString main_window_title(uint32_t pid) = 0;
  // The process of the desktop shell that starts the user's programs; 0 when unknown.
  virtual uint32_t shell_process_id() = 0;
};
