#pragma once

#include <QString>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

// The windows of the user's desktop, as far as the program asks about other programs' windows:
// whose window is in the foreground, a process's main window title, the desktop shell's
// process, where a window lies and on which monitor, and keeping one window above the others.
// Where no window system runs, nothing is in the foreground, no window has a title, a place or
// a monitor, and nothing can be raised. Any thread.
class DesktopWindows {
 public:
  // A window of the window system (the native id Qt gives a window's winId()); 0 is none.
  using WindowId = std::uint64_t;
  // A rectangle in desktop coordinates; right and bottom lie just outside it.
  struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Rect&) const = default;
  };
  // One monitor of the desktop: an id that stays the same while it is connected, its name as
  // the window system calls it (also the name Qt gives its screen) and its area.
  struct Monitor {
    std::uint64_t id = 0;
    QString name;
    Rect area;
  };

  virtual ~DesktopWindows() = default;

  // The process that owns the foreground window; 0 when there is none.
  virtual uint32_t foreground_process_id() = 0;
  // The title of the process's main window: the first of its top-level windows that has no
  // owner window and is visible. Empty when there is no such window or its title is empty.
  virtual QString main_window_title(uint32_t pid) = 0;
  // The process of the desktop shell that starts the user's programs; 0 when unknown.
  virtual uint32_t shell_process_id() = 0;

  // The window the user works in now; 0 when there is none.
  virtual WindowId foreground_window() = 0;
  // The process that owns the window; 0 when unknown.
  virtual uint32_t window_process_id(WindowId window) = 0;
  // Where the window lies on the desktop; none when it is gone or cannot be read.
  virtual std::optional<Rect> window_rect(WindowId window) = 0;
  // The monitor that shows most of the window, the primary one when it shows none of it; none
  // when the monitors cannot be read.
  virtual std::optional<Monitor> window_monitor(WindowId window) = 0;
  // Puts the window above every other window and keeps it there, without giving it the input
  // focus; false when the window system refused.
  virtual bool keep_on_top(WindowId window) = 0;
  // Whether the window is kept above the others.
  virtual bool is_kept_on_top(WindowId window) = 0;

  // Of `monitors` (the primary one first), the one that shows most of `rect`; the first when
  // none shows any of it; none when there are no monitors.
  static std::optional<Monitor> monitor_showing(const Rect& rect,
                                                const std::vector<Monitor>& monitors) {
    if (monitors.empty()) return std::nullopt;
    const Monitor* best = &monitors.front();
    long long best_area = 0;
    for (const Monitor& monitor : monitors) {
      const long long width = std::min(rect.right, monitor.area.right) -
                              static_cast<long long>(std::max(rect.left, monitor.area.left));
      const long long height = std::min(rect.bottom, monitor.area.bottom) -
                               static_cast<long long>(std::max(rect.top, monitor.area.top));
      const long long area = width > 0 && height > 0 ? width * height : 0;
      if (area > best_area) {
        best_area = area;
        best = &monitor;
      }
    }
    return *best;
  }
};
