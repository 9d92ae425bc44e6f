// The global hot key as an X11 key grab on a private Xvfb server, pressed through XTest.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <memory>
#include <thread>

#include "client/overlay/hot_key.h"
#include "client/overlay/hot_key_dispatcher.h"
#include "client/platform/linux/x11_global_hot_keys.h"

namespace {

// An X server of the test's own, so that no key is grabbed or pressed on the user's display.
class PrivateXServer {
 public:
  bool start() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) return false;
    // The server picks a free display itself and writes its number to standard output.
    // Without -noreset the server resets when its last client leaves and refuses connections
    // for a moment.
    process_.start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                             QStringLiteral("-noreset"),
                             QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                             QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("640x480x24")});
    if (!process_.waitForStarted(30000)) return false;
    QByteArray number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!number.contains('\n') && std::chrono::steady_clock::now() < deadline &&
           process_.state() == QProcess::Running) {
      process_.waitForReadyRead(500);
      number += process_.readAllStandardOutput();
    }
    if (!number.contains('\n')) return false;
    name_ = ":" + number.trimmed().toStdString();
    Display* display = XOpenDisplay(name_.c_str());
    if (!display) return false;
    XCloseDisplay(display);
    return true;
  }
  ~PrivateXServer() {
    if (process_.state() != QProcess::NotRunning) {
      process_.terminate();
      if (!process_.waitForFinished(10000)) process_.kill();
      process_.waitForFinished(5000);
    }
  }
  const std::string& name() const { return name_; }

 private:
  QProcess process_;
  std::string name_;
};

class HotKeyX11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server.start()) GTEST_SKIP() << "No Xvfb server could be started";
    previous_display = qgetenv("DISPLAY");
    qputenv("DISPLAY", QByteArray::fromStdString(server.name()));
    user = XOpenDisplay(server.name().c_str());
    ASSERT_NE(user, nullptr);
    keys = std::make_shared<X11GlobalHotKeys>();
    dispatcher = std::make_unique<HotKeyDispatcher>(
        keys, [this](const QString&, const QString& title, const QString&) {
          dialogs.push_back(title);
        });
  }
  void TearDown() override {
    dispatcher.reset();
    keys.reset();
    if (user) XCloseDisplay(user);
    if (!previous_display.isNull()) qputenv("DISPLAY", previous_display);
  }

  // The user types the keys, held down together in order, then let go.
  void type(std::initializer_list<KeySym> symbols) {
    for (const KeySym symbol : symbols) {
      XTestFakeKeyEvent(user, XKeysymToKeycode(user, symbol), True, CurrentTime);
    }
    for (auto it = std::rbegin(symbols); it != std::rend(symbols); ++it) {
      XTestFakeKeyEvent(user, XKeysymToKeycode(user, *it), False, CurrentTime);
    }
    XSync(user, False);
  }

  PrivateXServer server;
  QByteArray previous_display;
  Display* user = nullptr;
  std::shared_ptr<X11GlobalHotKeys> keys;
  std::unique_ptr<HotKeyDispatcher> dispatcher;
  std::vector<QString> dialogs;
};

TEST_F(HotKeyX11Test, APressedCombinationReachesItsOwner) {
  HotKey toggle(*dispatcher);
  const int id =
      toggle.bind(GlobalHotKeys::kControl | GlobalHotKeys::kShift | GlobalHotKeys::kNoRepeat, 0x49);
  ASSERT_GT(id, 0);
  QSignalSpy spy(dispatcher.get(), &HotKeyDispatcher::pressed);
  type({XK_Control_L, XK_i});  // without Shift: not the combination
  type({XK_Control_L, XK_Shift_L, XK_i});
  ASSERT_TRUE(spy.wait(10000));
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toInt(), id);

  // Caps Lock on does not hide the press.
  type({XK_Caps_Lock});
  type({XK_Control_L, XK_Shift_L, XK_i});
  EXPECT_TRUE(spy.wait(10000));
  type({XK_Caps_Lock});

  // Released, the combination is the user's again.
  spy.clear();
  toggle.unbind();
  type({XK_Control_L, XK_Shift_L, XK_i});
  QTest::qWait(300);
  EXPECT_EQ(spy.count(), 0);
}

TEST_F(HotKeyX11Test, ACombinationAnotherProgramHoldsIsRefused) {
  // Another client grabs Ctrl+Alt+K first.
  const KeyCode k = XKeysymToKeycode(user, XK_k);
  XGrabKey(user, k, ControlMask | Mod1Mask, DefaultRootWindow(user), False, GrabModeAsync,
           GrabModeAsync);
  XSync(user, False);
  HotKey kick(*dispatcher);
  const int first = kick.bind(GlobalHotKeys::kControl | GlobalHotKeys::kAlt, 0x4A);  // J
  ASSERT_GT(first, 0);
  EXPECT_EQ(kick.bind(GlobalHotKeys::kControl | GlobalHotKeys::kAlt, 0x4B), 0);
  EXPECT_EQ(dialogs, std::vector<QString>{QStringLiteral("HotKey error")});
  // The previous combination works again, under the new id.
  EXPECT_TRUE(kick.isRegistered());
  QSignalSpy spy(dispatcher.get(), &HotKeyDispatcher::pressed);
  type({XK_Control_L, XK_Alt_L, XK_j});
  ASSERT_TRUE(spy.wait(10000));
  EXPECT_EQ(spy.at(0).at(0).toInt(), kick.id());
  EXPECT_GT(kick.id(), first);
}

// What the grabs catch follows the session: every window on an X server of its own, only X11
// windows in a Wayland session (XWayland hears no key a native Wayland window has), nothing
// without an X server.
TEST(X11GlobalHotKeysReach, TheSessionDecides) {
  struct Case {
    const char* name;
    const char* display;
    const char* wayland_display;
    const char* session_type;
    GlobalHotKeys::Reach reach;
  };
  using Reach = GlobalHotKeys::Reach;
  const Case cases[] = {
      {"an X11 session", ":0", nullptr, "x11", Reach::every_window},
      {"XWayland beside a compositor", ":0", "wayland-0", "wayland", Reach::x11_windows},
      {"a Wayland session's type alone", ":1", nullptr, "wayland", Reach::x11_windows},
      {"a compositor's socket alone", ":1", "wayland-1", nullptr, Reach::x11_windows},
      {"Wayland without XWayland", nullptr, "wayland-0", "wayland", Reach::none},
      {"no display at all", nullptr, nullptr, "tty", Reach::none},
  };
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"};
  QByteArray saved[3];
  bool had[3];
  for (int i = 0; i < 3; ++i) {
    had[i] = qEnvironmentVariableIsSet(names[i]);
    saved[i] = qgetenv(names[i]);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const char* values[] = {c.display, c.wayland_display, c.session_type};
    for (int i = 0; i < 3; ++i) {
      if (values[i]) {
        qputenv(names[i], values[i]);
      } else {
        qunsetenv(names[i]);
      }
    }
    EXPECT_EQ(X11GlobalHotKeys().reach(), c.reach);
  }
  for (int i = 0; i < 3; ++i) {
    if (had[i]) {
      qputenv(names[i], saved[i]);
    } else {
      qunsetenv(names[i]);
    }
  }
}

}  // namespace
