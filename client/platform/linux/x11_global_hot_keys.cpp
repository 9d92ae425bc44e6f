/*
 * Turns key combinations into passive grabs on the root window and reports their presses to one
 * handler. The first registration opens the display connection and starts the thread that reads
 * it; from then on callers and reader share the connection and the list of grabs under mutex_. The
 * reader collects the ids of matching presses under that lock and calls the handler after
 * releasing it, under handler_mutex_ alone, so a handler may itself register or unregister keys.
 * Grabs and releases go through checked(), which swaps Xlib's process-wide error handler for the
 * length of one round trip.
 */
#include "client/platform/linux/x11_global_hot_keys.h"

// Before X11's headers, whose macros (Bool, Status) Qt's would meet.
#include "client/common/job_waits.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

Display* as_display(void* display) { return static_cast<Display*>(display); }

// The error a request on one of our connections caused; the handler is installed only around
// our own synchronised requests, and errors of other connections go to the handler before it.
std::mutex error_mutex;
Display* watched_display = nullptr;
int caught_error = 0;
XErrorHandler previous_handler = nullptr;

// The first error of a batch is the one kept. Xlib's default handler ends the process, so even an
// ordinary refusal of a grab has to be caught here.
int catch_error(Display* display, XErrorEvent* event) {
  if (display == watched_display) {
    if (caught_error == 0) caught_error = event->error_code;
    return 0;
  }
  return previous_handler ? previous_handler(display, event) : 0;
}

// Runs `requests` and waits for the server's answer; the first X error they caused, or 0.
template <typename Requests>
int checked(Display* display, Requests&& requests) {
  std::lock_guard lock(error_mutex);
  watched_display = display;
  caught_error = 0;
  previous_handler = XSetErrorHandler(catch_error);
  requests();
  // Xlib buffers requests and their errors come back later: without this round trip an error could
  // arrive once the previous handler is back in place.
  XSync(display, False);
  XSetErrorHandler(previous_handler);
  watched_display = nullptr;
  return caught_error;
}

// Knows digits, letters and F1 to F12: 0x43 gives XK_a + 2, which is XK_c, and 0x7B gives XK_F1 +
// 11, which is XK_F12. Other codes give NoSymbol, which register_hot_key answers with
// kInvalidParameter.
KeySym keysym_of(uint32_t key) {
  if (key >= 0x30 && key <= 0x39) return XK_0 + (key - 0x30);
  if (key >= 0x41 && key <= 0x5A) return XK_a + (key - 0x41);
  if (key >= 0x70 && key <= 0x7B) return XK_F1 + (key - 0x70);
  return NoSymbol;
}

// An event's state also carries the lock keys and mouse buttons; masked with these four it can be
// compared for equality with a grab's modifiers.
constexpr unsigned kRelevantModifiers = ShiftMask | ControlMask | Mod1Mask | Mod4Mask;
// Caps Lock and Num Lock (usually Mod2) must not hide a press.
constexpr std::array<unsigned, 4> kLockStates = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};

}  // namespace

X11GlobalHotKeys::X11GlobalHotKeys() = default;

X11GlobalHotKeys::~X11GlobalHotKeys() {
  {
    std::lock_guard lock(mutex_);
    if (display_) {
      for (const Grab& grab : grabs_) ungrab(grab);
      XFlush(as_display(display_));
    }
    if (wake_fd_ >= 0) {
      const uint64_t one = 1;
      (void)!write(wake_fd_, &one, sizeof one);
    }
  }
  // Joined outside the lock, because the reader may need mutex_ to finish its round. The
  // connection and wake_fd_ are closed only afterwards, as the reader uses both.
  join_thread(reader_);
  if (display_) XCloseDisplay(as_display(display_));
  if (wake_fd_ >= 0) close(wake_fd_);
}

bool X11GlobalHotKeys::open() {
  if (display_) return true;
  if (open_failed_) return false;
  const char* name = std::getenv("DISPLAY");
  Display* display = name && *name ? XOpenDisplay(name) : nullptr;
  if (!display) {
    open_failed_ = true;
    return false;
  }
  // A held key then repeats presses without releases between them.
  XkbSetDetectableAutoRepeat(display, True, nullptr);
  wake_fd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  // Set before the thread starts: read_events takes the connection's descriptor from display_
  // without the lock.
  display_ = display;
  reader_ = std::thread([this] { read_events(); });
  return true;
}

uint32_t X11GlobalHotKeys::grab(const Grab& grab) {
  Display* display = as_display(display_);
  const Window root = DefaultRootWindow(display);
  const int error = checked(display, [&] {
    for (const unsigned locks : kLockStates) {
      XGrabKey(display, static_cast<int>(grab.keycode), grab.modifiers | locks, root, False,
               GrabModeAsync, GrabModeAsync);
    }
  });
  if (error == 0) return 0;
  // One refused lock state fails the whole combination. The other three may have been granted, so
  // all four are released, and a combination is held either with every lock state or with none.
  ungrab(grab);
  return error == BadAccess ? kAlreadyRegistered : static_cast<uint32_t>(error);
}

void X11GlobalHotKeys::ungrab(const Grab& grab) {
  Display* display = as_display(display_);
  const Window root = DefaultRootWindow(display);
  checked(display, [&] {
    for (const unsigned locks : kLockStates) {
      XUngrabKey(display, static_cast<int>(grab.keycode), grab.modifiers | locks, root);
    }
  });
}

uint32_t X11GlobalHotKeys::register_hot_key(uintptr_t, int id, uint32_t modifiers, uint32_t key) {
  std::lock_guard lock(mutex_);
  if (!open()) return kNotSupported;
  const KeySym symbol = keysym_of(key);
  const KeyCode keycode = symbol == NoSymbol ? 0 : XKeysymToKeycode(as_display(display_), symbol);
  // Key code 0 would grab every key.
  if (keycode == 0) return kInvalidParameter;
  Grab entry;
  entry.id = id;
  entry.keycode = keycode;
  entry.modifiers = ((modifiers & kAlt) ? Mod1Mask : 0) |
                    ((modifiers & kControl) ? ControlMask : 0) |
                    ((modifiers & kShift) ? ShiftMask : 0) | ((modifiers & kWin) ? Mod4Mask : 0);
  entry.no_repeat = (modifiers & kNoRepeat) != 0;
  // The server raises no error when one client grabs the same combination twice, so a duplicate
  // within this object has to be found here.
  for (const Grab& held : grabs_) {
    if (held.keycode == entry.keycode && held.modifiers == entry.modifiers) {
      return kAlreadyRegistered;
    }
  }
  const uint32_t error = grab(entry);
  if (error == 0) grabs_.push_back(entry);
  return error;
}

void X11GlobalHotKeys::unregister_hot_key(uintptr_t, int id) {
  std::lock_guard lock(mutex_);
  const auto it =
      std::find_if(grabs_.begin(), grabs_.end(), [id](const Grab& g) { return g.id == id; });
  if (it == grabs_.end()) return;
  ungrab(*it);
  grabs_.erase(it);
}

GlobalHotKeys::Reach X11GlobalHotKeys::reach() const {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  if (!set("DISPLAY")) return Reach::none;
  const char* session = std::getenv("XDG_SESSION_TYPE");
  if (set("WAYLAND_DISPLAY") || (session && std::strcmp(session, "wayland") == 0)) {
    return Reach::x11_windows;
  }
  return Reach::every_window;
}

void X11GlobalHotKeys::set_press_handler(PressHandler handler) {
  // Waits for handler calls in progress, so the old handler is no longer running when this
  // returns; a handler that called this itself would deadlock.
  std::lock_guard lock(handler_mutex_);
  handler_ = std::move(handler);
}

void X11GlobalHotKeys::read_events() {
  const int connection = ConnectionNumber(as_display(display_));
  for (;;) {
    pollfd fds[2] = {{connection, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0 && errno != EINTR) return;
    if (fds[1].revents != 0) return;
    std::vector<int> pressed;
    {
      std::lock_guard lock(mutex_);
      Display* display = as_display(display_);
      while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != KeyPress && event.type != KeyRelease) continue;
        const unsigned state = event.xkey.state & kRelevantModifiers;
        for (Grab& grab : grabs_) {
          if (grab.keycode != event.xkey.keycode) continue;
          // A release clears `down` whatever the modifiers: when Ctrl of Ctrl+K is let go first,
          // the release of K no longer carries ControlMask.
          if (event.type == KeyRelease) {
            grab.down = false;
            continue;
          }
          if (grab.modifiers != state) continue;
          const bool repeat = grab.down;
          grab.down = true;
          if (!(repeat && grab.no_repeat)) pressed.push_back(grab.id);
        }
      }
    }
    if (pressed.empty()) continue;
    std::lock_guard lock(handler_mutex_);
    for (const int id : pressed) {
      if (handler_) handler_(id);
    }
  }
}
