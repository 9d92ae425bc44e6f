#pragma once

#include <QByteArray>

#include <memory>
#include <mutex>

#include "client/platform/desktop_windows.h"

// The desktop of an X display, read through the window manager's published properties: the
// active window, the managed client windows in stacking order (the root's children where no
// window manager publishes them), each window's process, owner, visibility and title. Without a
// display (none named, none running) nothing is in the foreground and no window has a title.
// One connection, opened on first use and again after it broke; calls are serialised.
class X11DesktopWindows : public DesktopWindows {
 public:
  // `display`: the display's name (empty: the environment's DISPLAY).
  explicit X11DesktopWindows(QByteArray display = {});
  ~X11DesktopWindows() override;

  uint32_t foreground_process_id() override;
  QString main_window_title(uint32_t pid) override;
  uint32_t shell_process_id() override;

 private:
  struct Connection;
  Connection* connection();

  const QByteArray display_;
  std::mutex mutex_;
  std::unique_ptr<Connection> connection_;
};
