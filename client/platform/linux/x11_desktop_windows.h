#pragma once

#include <QByteArray>

#include <memory>
#include <mutex>

#include "client/platform/desktop_windows.h"

// The desktop of an X display, read through the window manager's published properties: the
// active window, the managed client windows in stacking order (the root's children where no
// window manager publishes them), each window's process, owner, visibility and title. Windows'
// places come from the server, monitors from its RandR monitors (the whole screen as one monitor
// where the server has none). Keeping a window on top asks the window manager for the "above"
// state and raises the window; without a window manager the window records that state itself.
// Without a display (none named, none running) nothing is in the foreground, no window has a
// title or place and nothing is raised. One connection, opened on first use and again after it
// broke; calls are serialised.
class X11DesktopWindows : public DesktopWindows {
 public:
  // `display`: the display's name (empty: the environment's DISPLAY).
  explicit X11DesktopWindows(QByteArray display = {});
  ~X11DesktopWindows() override;

  uint32_t foreground_process_id() override;
  QString main_window_title(uint32_t pid) override;
  uint32_t shell_process_id() override;
  WindowId foreground_window() override;
  uint32_t window_process_id(WindowId window) override;
  std::optional<Rect> window_rect(WindowId window) override;
  std::optional<Monitor> window_monitor(WindowId window) override;
  bool keep_on_top(WindowId window) override;
  bool is_kept_on_top(WindowId window) override;

 private:
  struct Connection;
  Connection* connection();

  const QByteArray display_;
  std::mutex mutex_;
  std::unique_ptr<Connection> connection_;
};
