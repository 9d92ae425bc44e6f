#pragma once

#include <cstdint>
#include <functional>

// System-wide keyboard shortcuts: a combination registered under an identifier reaches the
// program whichever window has the keyboard. Combinations are given as the program's key codes:
// modifier flags (kAlt, kControl, kShift, kWin, kNoRepeat) and a key code (0x30-0x39 digits,
// 0x41-0x5A letters, 0x70-0x7B F1-F12).
class GlobalHotKeys {
 public:
  static constexpr uint32_t kAlt = 0x0001;
  static constexpr uint32_t kControl = 0x0002;
  static constexpr uint32_t kShift = 0x0004;
  static constexpr uint32_t kWin = 0x0008;
  // A key held down reports one press, not one per repeat.
  static constexpr uint32_t kNoRepeat = 0x4000;

  // Error codes of register_hot_key.
  static constexpr uint32_t kNotSupported = 50;         // no keyboard service on this system
  static constexpr uint32_t kInvalidParameter = 87;     // a key this system cannot name
  static constexpr uint32_t kAlreadyRegistered = 1409;  // another program holds the combination

  // The identifier of a registered combination that was pressed; called on a thread of the layer.
  using PressHandler = std::function<void(int id)>;

  // Which windows a registered combination is caught in, as the session allows.
  enum class Reach {
    // Whichever window has the keyboard.
    every_window,
    // Only while a window of an X11 program has the keyboard: a Wayland session whose X server
    // (XWayland) never sees the keys of its native windows.
    x11_windows,
    // None: the session has no keyboard service to register with.
    none,
  };

  virtual ~GlobalHotKeys() = default;

  // Registers the combination under `id` (for `window`, or the program when 0); 0 on success,
  // else one of the error codes above or another system code.
  virtual uint32_t register_hot_key(uintptr_t window, int id, uint32_t modifiers, uint32_t key) = 0;
  // Releases the combination registered under `id`; nothing when there is none.
  virtual void unregister_hot_key(uintptr_t window, int id) = 0;
  // Where presses go; an empty handler drops them. Returns once no earlier handler runs.
  virtual void set_press_handler(PressHandler handler) = 0;
  // Which windows the combinations are caught in; any thread.
  virtual Reach reach() const = 0;
};
