// The overlay over a private X server: a supported game's window that covers the screen shows the
// overlay and keeps the overlay's window above it; a game window that no longer covers the screen
// hides it.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "client/apps/app.h"
#include "client/apps/app_environment.h"
#include "client/netmap/datacenter.h"
#include "client/netmap/initial_data.h"
#include "client/overlay/game_overlay.h"
#include "client/platform/linux/linux_process_table.h"
#include "client/platform/linux/x11_desktop_windows.h"

namespace {

// Runs the overlay against a real X server that the fixture starts for each test and stops
// afterwards. The fixture uses its own xcb connection to play the parts of the game and of the
// window manager: it creates windows, labels them with a pid and names the active one on the root
// window. The overlay looks at the same display through X11DesktopWindows. Requests on the
// fixture's connection are buffered, so a round trip is needed before the overlay looks.
constexpr uint32_t kX11GamePid = 5100;

// The desktop of the X server; processes from the table when given one (the program reads the
// system's process table so), else only the fixture game's.
class X11OverlayDesktop : public GameOverlay::Environment {
 public:
  explicit X11OverlayDesktop(const QByteArray& display, ProcessTable* processes = nullptr)
      : desktop(display), processes_(processes) {}
  DesktopWindows& windows() override { return desktop; }
  // The process table, when given, answers for real pids; otherwise just the made-up pid has a
  // path and others get an empty one.
  QString process_image_path(uint32_t pid) override {
    if (processes_) return processes_->program_path(pid);
    return pid == kX11GamePid ? QStringLiteral("/opt/games/tl/TL.exe") : QString();
  }
  DesktopWindows::WindowId overlay_window() override { return hud; }
  std::optional<int> main_connection_ping(const App&) override { return std::nullopt; }
  // A single screen is enough, since a lone screen is taken whatever its name. Its size equals
  // that of the server's screen.
  std::vector<GameOverlay::Screen> screens() override { return {{"", QRect(0, 0, 640, 480)}}; }

  X11DesktopWindows desktop;
  DesktopWindows::WindowId hud = 0;

 private:
  // Not owned; null selects the fixed path of the fixture's game.
  ProcessTable* processes_;
};

class OverlayOnX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    // A skip here still runs TearDown(), which copes with a null connection and a server that was
    // not started.
    if (program.isEmpty()) GTEST_SKIP() << "no X server program on this machine";
    // With -displayfd the server picks a free display and writes its number to the given
    // descriptor, here standard output, so parallel runs do not collide. With -noreset it keeps
    // its state when the last client leaves.
    server.start(program,
                 {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
    ASSERT_TRUE(server.waitForStarted(30000));
    QByteArray number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The number may arrive in pieces, so the newline marks it as complete. The loop also ends at
    // the deadline or when the server exits, and the assertion after it tells these apart.
    while (!number.contains('\n') && std::chrono::steady_clock::now() < deadline &&
           server.state() == QProcess::Running) {
      server.waitForReadyRead(500);
      number += server.readAllStandardOutput();
    }
    ASSERT_TRUE(number.contains('\n')) << "the server named no display";
    // Output of "7" and a newline becomes the display name ":7".
    display = ":" + number.trimmed();
    x = xcb_connect(display.constData(), nullptr);
    // xcb_connect() returns an object even on failure, so success has to be asked for separately.
    ASSERT_FALSE(xcb_connection_has_error(x));
    root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  }
  // The connection is closed before the server is asked to stop; a server that ignores the request
  // for ten seconds is killed.
  void TearDown() override {
    if (x) xcb_disconnect(x);
    if (server.state() != QProcess::NotRunning) {
      server.terminate();
      if (!server.waitForFinished(10000)) server.kill();
    }
  }

  xcb_atom_t interned(const char* name) {
    // The zero means the atom is created if the server does not have it yet. The reply is
    // allocated by xcb and must be freed by the caller; a failed request gives XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return value;
  }
  xcb_window_t mapped_window(uint32_t pid, int16_t left, int16_t top, uint16_t width,
                             uint16_t height) {
    // A new window is placed above its siblings, so the order of these calls sets the stacking
    // order.
    const xcb_window_t id = xcb_generate_id(x);
    xcb_create_window(x, XCB_COPY_FROM_PARENT, id, root, left, top, width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, interned("_NET_WM_PID"), XCB_ATOM_CARDINAL,
                        32, 1, &pid);
    // This request may stay in the client's buffer until a later round trip, such as the one in
    // activate().
    xcb_map_window(x, id);
    return id;
  }
  void activate(xcb_window_t window) {
    // No window manager runs on this server, so the test writes the property that one would
    // maintain.
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, root, interned("_NET_ACTIVE_WINDOW"),
                        XCB_ATOM_WINDOW, 32, 1, &window);
    handled();
  }
  // Everything sent so far has been handled by the server.
  void handled() { std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr)); }
  xcb_window_t topmost_child() {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr);
    if (!tree) return XCB_WINDOW_NONE;
    // The tree lists children from bottom to top, so the last one is topmost.
    const int count = xcb_query_tree_children_length(tree);
    const xcb_window_t top = count > 0 ? xcb_query_tree_children(tree)[count - 1] : XCB_WINDOW_NONE;
    std::free(tree);
    return top;
  }

  // The supported game the overlay shows for (app 1518, "TL.exe"), its overlay on.
  App& supported_game() {
    AppDescriptor descriptor;
    descriptor.id = libvelquor::AppID(1518);
    descriptor.name = QStringLiteral("TL");
    // The fixture keeps the app, so the reference stays valid until the test ends or this is
    // called again.
    game_ = std::make_unique<App>(descriptor, std::make_shared<DatacenterTable>(), AppRules{},
                                  appEnvironment_);
    game_->set_enable_overlay(true);
    return *game_;
  }

  QProcess server;
  QByteArray display;
  // Stays null until the server is up, which TearDown() relies on.
  xcb_connection_t* x = nullptr;
  xcb_window_t root = XCB_WINDOW_NONE;

 private:
  // Declared before the game so that the game is destroyed first.
  AppEnvironment appEnvironment_;
  std::unique_ptr<App> game_;
};

TEST_F(OverlayOnX11, AFullscreenGameGetsTheOverlayAboveIt) {
  App& game = supported_game();

  X11OverlayDesktop desktop(display);
  const xcb_window_t hud = mapped_window(1, 0, 0, 640, 40);
  desktop.hud = hud;
  const xcb_window_t window = mapped_window(kX11GamePid, 0, 0, 640, 480);  // above the hud
  activate(window);
  // Checks the starting point: if the overlay's window were already on top, the later check would
  // prove nothing.
  ASSERT_NE(topmost_child(), hud);

  GameOverlay overlay(desktop, false, nullptr);
  // The game is already in front, and setting the supported games looks at the foreground at once,
  // so no checkForeground() is needed before the expectations.
  overlay.setSupportedApps([&](libvelquor::AppID id) { return id == game.id() ? &game : nullptr; },
                           [](libvelquor::AppID) { return true; });
  EXPECT_TRUE(overlay.isVisible());
  EXPECT_EQ(overlay.appPid(), kX11GamePid);
  EXPECT_EQ(overlay.screenWidth(), 640);
  EXPECT_EQ(topmost_child(), hud);
  EXPECT_TRUE(desktop.desktop.is_kept_on_top(hud));

  // The game leaves fullscreen: the overlay hides.
  const uint32_t size[] = {600, 480};
  xcb_configure_window(x, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
  // Without the round trip the overlay could still read the old width of 640 and stay visible.
  handled();
  overlay.checkForeground();
  EXPECT_FALSE(overlay.isVisible());
  EXPECT_EQ(overlay.appPid(), kX11GamePid) << "the foreground process is still followed";
}

// A Windows game the compatibility layer runs is found by its own executable: the process's image
// is the layer's loader, which names the game as its first argument.
TEST_F(OverlayOnX11, AWindowsGameOfTheCompatibilityLayerGetsTheOverlay) {
  QTemporaryDir dir;
  const QString loader = dir.filePath(QStringLiteral("wine64-preloader"));
  // The copy makes a running process whose image carries the loader's file name while it merely
  // sleeps.
  ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), loader));
  // Prepared before the fork, so the child does nothing but call execv(), or _exit() if that
  // fails.
  const QByteArray program = loader.toLocal8Bit();
  const pid_t pid = ::fork();
  if (pid == 0) {
    char name[] = "C:\\Games\\TL\\TL.exe";
    // The process ends by itself after 30 seconds should the test stop before killing it.
    char seconds[] = "30";
    char* arguments[] = {name, seconds, nullptr};
    ::execv(program.constData(), arguments);
    ::_exit(127);
  }
  LinuxProcessTable processes;
  // Until execv() has run, the child still shows the test program's image. The loop waits for the
  // game's path for about a second (500 times 2 ms) at least.
  for (int i = 0; i < 500 && !processes.program_path(static_cast<uint32_t>(pid)).endsWith("TL.exe");
       ++i) {
    QThread::msleep(2);
  }

  App& game = supported_game();
  X11OverlayDesktop desktop(display, &processes);
  desktop.hud = mapped_window(1, 0, 0, 640, 40);
  // The window carries the child's real pid, so the overlay must go from the window through the
  // process table to TL.exe.
  activate(mapped_window(static_cast<uint32_t>(pid), 0, 0, 640, 480));
  GameOverlay overlay(desktop, false, nullptr);
  overlay.setSupportedApps([&](libvelquor::AppID id) { return id == game.id() ? &game : nullptr; },
                           [](libvelquor::AppID) { return true; });
  EXPECT_TRUE(overlay.isVisible());
  EXPECT_EQ(overlay.appPid(), static_cast<quint32>(pid));
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

}  // namespace
