// Plays a user's hands on a display through the XTest extension: moves the pointer and clicks,
// types text and presses keys, as a person at the screen would (tests of `make run`'s path drive
// the real program's window with it).
//
//   velquor-screen-input click X Y | scroll X Y NOTCHES | type TEXT | key NAME ...
// Each step is one argument group; steps run in order with a short pause between them, so the
// program's frames follow. Exit status 2 for a step it does not know, 1 without a display.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void pause_ms(int ms) { ::usleep(static_cast<useconds_t>(ms) * 1000); }

void press_key(Display* display, KeySym symbol, bool shift) {
  const KeyCode shift_code = XKeysymToKeycode(display, XK_Shift_L);
  const KeyCode code = XKeysymToKeycode(display, symbol);
  if (code == 0) return;
  if (shift) XTestFakeKeyEvent(display, shift_code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  if (shift) XTestFakeKeyEvent(display, shift_code, False, CurrentTime);
  XFlush(display);
  pause_ms(15);
}

// The key and shift state that type one printable ASCII character on a US layout.
void type_char(Display* display, char c) {
  static const char kShifted[] = "~!@#$%^&*()_+{}|:\"<>?";
  static const char kPlain[] = "`1234567890-=[]\\;',./";
  bool shift = std::isupper(static_cast<unsigned char>(c)) != 0;
  char base = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (const char* at = std::strchr(kShifted, c); at && c != '\0') {
    shift = true;
    base = kPlain[at - kShifted];
  }
  KeySym symbol = NoSymbol;
  if (base == ' ') {
    symbol = XK_space;
  } else {
    const char name[2] = {base, '\0'};
    symbol = XStringToKeysym(name);
    if (symbol == NoSymbol) {
      // Punctuation has names of its own; the keysym of a Latin-1 character is its code.
      symbol = static_cast<KeySym>(static_cast<unsigned char>(base));
    }
  }
  press_key(display, symbol, shift);
}

}  // namespace

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "velquor-screen-input: no display\n");
    return 1;
  }
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
    std::fprintf(stderr, "velquor-screen-input: the display has no XTest extension\n");
    return 1;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string step = argv[i];
    if (step == "click" && i + 2 < argc) {
      const int x = std::atoi(argv[i + 1]);
      const int y = std::atoi(argv[i + 2]);
      i += 2;
      XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
      XFlush(display);
      pause_ms(80);
      XTestFakeButtonEvent(display, 1, True, CurrentTime);
      XFlush(display);
      pause_ms(40);
      XTestFakeButtonEvent(display, 1, False, CurrentTime);
      XFlush(display);
    } else if (step == "scroll" && i + 3 < argc) {
      // The wheel's notches at x y: down for a positive count, up for a negative one.
      const int x = std::atoi(argv[i + 1]);
      const int y = std::atoi(argv[i + 2]);
      const int notches = std::atoi(argv[i + 3]);
      i += 3;
      XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
      XFlush(display);
      pause_ms(80);
      const unsigned button = notches < 0 ? 4 : 5;
      for (int n = 0; n < std::abs(notches); ++n) {
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
        XFlush(display);
        pause_ms(40);
      }
    } else if (step == "type" && i + 1 < argc) {
      for (const char* c = argv[++i]; *c; ++c) type_char(display, *c);
    } else if (step == "key" && i + 1 < argc) {
      const KeySym symbol = XStringToKeysym(argv[++i]);
      if (symbol == NoSymbol) {
        std::fprintf(stderr, "velquor-screen-input: unknown key %s\n", argv[i]);
        return 2;
      }
      press_key(display, symbol, false);
    } else {
      std::fprintf(stderr,
                   "usage: velquor-screen-input click X Y | scroll X Y NOTCHES | type TEXT | key "
                   "NAME ...\n");
      return 2;
    }
    pause_ms(120);
  }
  XCloseDisplay(display);
  return 0;
}
