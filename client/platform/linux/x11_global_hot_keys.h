#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "client/platform/global_hot_keys.h"

// Global hot keys as passive key grabs on the root window of the X server the DISPLAY variable
// names, over a connection of their own; a thread reads the presses. Without an X server every
// registration answers kNotSupported. In a Wayland session that server is XWayland, which sees
// the keys only while one of its own (X11) windows has the keyboard: the grab takes, and catches
// nothing while a native Wayland window has it.
class X11GlobalHotKeys : public GlobalHotKeys {
 public:
  X11GlobalHotKeys();
  ~X11GlobalHotKeys() override;

  uint32_t register_hot_key(uintptr_t window, int id, uint32_t modifiers, uint32_t key) override;
  void unregister_hot_key(uintptr_t window, int id) override;
  void set_press_handler(PressHandler handler) override;
  // From the session's variables: none without DISPLAY, X11 windows only in a Wayland session
  // (WAYLAND_DISPLAY, or XDG_SESSION_TYPE "wayland").
  Reach reach() const override;

 private:
  struct Grab {
    int id = 0;
    unsigned keycode = 0;
    unsigned modifiers = 0;  // X modifier mask
    bool no_repeat = false;
    bool down = false;
  };

  // Opens the connection and starts the reader; false without an X server. Under mutex_.
  bool open();
  void read_events();
  // Grabs or releases the combination with every state of the lock keys. Under mutex_.
  uint32_t grab(const Grab& grab);
  void ungrab(const Grab& grab);

  std::mutex mutex_;
  void* display_ = nullptr;
  bool open_failed_ = false;
  int wake_fd_ = -1;
  std::vector<Grab> grabs_;
  std::mutex handler_mutex_;
  PressHandler handler_;
  std::thread reader_;
};
