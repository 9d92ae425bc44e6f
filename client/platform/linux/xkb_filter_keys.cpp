/*
 * Reads and changes the X server's key-repeat, slow-keys and bounce-keys controls. Each get or set
 * builds a Keyboard, which opens the display and closes it again on return, and reads the current
 * controls into its description; set then edits that description and sends it back. Whether the
 * session is a Wayland one is settled once, in the constructor, and is tested before any
 * connection is opened.
 */
#include "client/platform/linux/xkb_filter_keys.h"

#include <QtGlobal>

// clang-format off
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
// clang-format on

#include <memory>

namespace {

constexpr std::uint32_t kFilterKeysOn = 0x1;
constexpr std::uint32_t kAvailable = 0x2;
// Used for reading and writing alike. XkbControlsEnabledMask covers the on/off bits, the other
// three the timing values that go with them.
constexpr unsigned kControls =
    XkbRepeatKeysMask | XkbSlowKeysMask | XkbBounceKeysMask | XkbControlsEnabledMask;

// A connection to the display with its keyboard extension, and the extension's controls.
struct Keyboard {
  Display* display = nullptr;
  XkbDescPtr description = nullptr;
  FilterKeys::Absence absence = FilterKeys::Absence::none;

  explicit Keyboard(const QByteArray& name) {
    int event = 0;
    int error = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int reason = 0;
    display = XkbOpenDisplay(name.isEmpty() ? nullptr : const_cast<char*>(name.constData()), &event,
                             &error, &major, &minor, &reason);
    if (!display) {
      absence = reason == XkbOD_NonXkbServer || reason == XkbOD_BadServerVersion
                    ? FilterKeys::Absence::no_keyboard_extension
                    : FilterKeys::Absence::no_display;
      return;
    }
    description = XkbAllocKeyboard();
    if (description) description->device_spec = XkbUseCoreKbd;
  }
  ~Keyboard() {
    if (description) XkbFreeKeyboard(description, 0, True);
    if (display) XCloseDisplay(display);
  }
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  // 0 or the X status of reading the controls.
  std::uint32_t read() {
    if (!description) return BadAlloc;
    const Status status = XkbGetControls(display, kControls, description);
    // Success without a controls record counts as an error too, so that get and set may
    // dereference ctrls after a 0.
    return status == Success && description->ctrls
               ? 0
               : (status == Success ? BadImplementation : status);
  }
};

}  // namespace

XkbFilterKeys::XkbFilterKeys(QByteArray display, std::optional<bool> wayland)
    : display_(std::move(display)) {
  wayland_ = wayland.value_or(qgetenv("XDG_SESSION_TYPE") == "wayland" ||
                              !qgetenv("WAYLAND_DISPLAY").isEmpty());
}

FilterKeys::Absence XkbFilterKeys::absence() {
  // Tested first, since a Wayland session's X server may well accept the connection and would then
  // look usable.
  if (wayland_) return Absence::wayland_session;
  return Keyboard(display_).absence;
}

std::uint32_t XkbFilterKeys::get(FilterKeysSettings* settings) {
  if (wayland_) return kNotSupported;
  Keyboard keyboard(display_);
  if (keyboard.absence != Absence::none) return kNotSupported;
  if (const std::uint32_t status = keyboard.read()) return status;
  const XkbControlsRec& controls = *keyboard.description->ctrls;
  const unsigned enabled = controls.enabled_ctrls;
  settings->flags = kAvailable | ((enabled & XkbRepeatKeysMask) ? kFilterKeysOn : 0);
  // A control that is off reads as 0 even though the server still keeps its delay: slow_keys_delay
  // 300 with SlowKeys off gives wait_ms 0. On an error return above, `settings` is left untouched.
  settings->wait_ms = (enabled & XkbSlowKeysMask) ? controls.slow_keys_delay : 0;
  settings->delay_ms = controls.repeat_delay;
  settings->repeat_ms = controls.repeat_interval;
  settings->bounce_ms = (enabled & XkbBounceKeysMask) ? controls.debounce_delay : 0;
  return 0;
}

std::uint32_t XkbFilterKeys::set(const FilterKeysSettings& settings) {
  if (wayland_) return kNotSupported;
  Keyboard keyboard(display_);
  if (keyboard.absence != Absence::none) return kNotSupported;
  if (const std::uint32_t status = keyboard.read()) return status;
  XkbControlsRec& controls = *keyboard.description->ctrls;
  const auto enable = [&controls](unsigned control, bool on) {
    // Changes one bit of the word just read. The whole word goes back to the server, so the bits
    // of controls not handled here keep their state.
    controls.enabled_ctrls =
        on ? (controls.enabled_ctrls | control) : (controls.enabled_ctrls & ~control);
  };
  enable(XkbRepeatKeysMask, (settings.flags & kFilterKeysOn) != 0);
  enable(XkbSlowKeysMask, settings.wait_ms > 0);
  enable(XkbBounceKeysMask, settings.bounce_ms > 0);
  // The server's fields are 16 bits wide; a repeat needs a delay and an interval of at least 1.
  const auto clamp = [](std::uint32_t value) {
    return static_cast<unsigned short>(qBound<std::uint32_t>(1, value, 0xFFFF));
  };
  // The clamp turns 0 into 1 and 70000 into 65535, and leaves 250 as it is.
  controls.repeat_delay = clamp(settings.delay_ms);
  controls.repeat_interval = clamp(settings.repeat_ms);
  // At 0 the control is merely switched off; clamping here would overwrite the server's stored
  // delay with 1.
  if (settings.wait_ms > 0) controls.slow_keys_delay = clamp(settings.wait_ms);
  if (settings.bounce_ms > 0) controls.debounce_delay = clamp(settings.bounce_ms);
  if (!XkbSetControls(keyboard.display, kControls, keyboard.description)) return BadImplementation;
  // XkbSetControls only queues the request; the round trip has the server process it before this
  // returns.
  XSync(keyboard.display, False);
  return 0;
}
