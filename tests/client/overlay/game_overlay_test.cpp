// Placing the in-game overlay over a simulated desktop: which foreground window counts as a
// fullscreen supported game, on which monitor, the game's ping, the overlay's own window, the
// per-game switch, listening and the debug mode with its toggle key.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "client/apps/app.h"
#include "client/apps/app_environment.h"
#include "client/netmap/datacenter.h"
#include "client/netmap/initial_data.h"
#include "client/overlay/game_overlay.h"
#include "client/overlay/hot_key_dispatcher.h"
#include "client/platform/sim/sim_desktop_windows.h"
#include "client/platform/sim/sim_global_hot_keys.h"
#include "tests/client/support/log_capture.h"

namespace {

using Rect = DesktopWindows::Rect;
using libvelquor::AppID;

// Drives a GameOverlay through a simulated desktop. The fixture sets up two monitors and the
// overlay's own window, gives the overlay a lookup over its own app map, and moves windows to the
// front. The tests then call checkForeground() by hand in place of a timer tick and read the
// result from the overlay's properties, its signals, the captured log and the simulator's call
// counters. The overlay matches a game only when the foreground changes, so the order of
// support(), foreground() and checkForeground() decides what a test sees.
constexpr DesktopWindows::WindowId kHud = 900;
constexpr DesktopWindows::WindowId kGameWindow = 10;
constexpr DesktopWindows::WindowId kOtherWindow = 20;
constexpr uint32_t kGamePid = 4100;
constexpr uint32_t kOtherPid = 4200;
const Rect kLeftMonitor{0, 0, 1920, 1080};
// A Rect holds left, top, right and bottom edges, while the QRect values further down hold
// position and size: 4480 - 1920 gives the 2560 wide screen that screenWidth() reports.
const Rect kRightMonitor{1920, 0, 4480, 1440};

// Answers the overlay's questions from plain public fields, so a test can change the desktop
// between two ticks. The fixture owns it and the overlays are locals of the tests, so it outlives
// them.
class OverlayDesktop : public GameOverlay::Environment {
 public:
  DesktopWindows& windows() override { return sim; }
  QString process_image_path(uint32_t pid) override {
    // A pid without an entry yields an empty path; tests erase an entry to imitate a process that
    // cannot be read.
    const auto found = paths.find(pid);
    return found == paths.end() ? QString() : found->second;
  }
  DesktopWindows::WindowId overlay_window() override { return hud; }
  std::optional<int> main_connection_ping(const App& app) override {
    const auto found = pings.find(app.id().value());
    // No entry means no main connection, which the overlay reports as a ping of 0.
    if (found == pings.end()) return std::nullopt;
    return found->second;
  }
  std::vector<GameOverlay::Screen> screens() override { return qtScreens; }

  SimDesktopWindows sim;
  std::map<uint32_t, QString> paths;
  std::map<uint32_t, int> pings;
  // Zero stands for an overlay window that does not exist.
  DesktopWindows::WindowId hud = kHud;
  // The names repeat those given to the simulated monitors, because the overlay pairs a monitor
  // with a Qt screen by name when there are several.
  std::vector<GameOverlay::Screen> qtScreens{{"DP-1", QRect(0, 0, 1920, 1080)},
                                             {"DP-2", QRect(1920, 0, 2560, 1440)}};
};

class GameOverlayTest : public ::testing::Test {
 protected:
  GameOverlayTest() {
    desktop.sim.setMonitors({{1, "DP-1", kLeftMonitor}, {2, "DP-2", kRightMonitor}});
    // The overlay's window lies on the left monitor and the simulator keeps it there, so the
    // z-order log line reports this rectangle even for a game on the right monitor.
    desktop.sim.setWindow(kHud, {1, kLeftMonitor});
    desktop.paths[kGamePid] = "C:\\Games\\TL\\Binaries\\TL.exe";
    desktop.paths[kOtherPid] = "C:\\Windows\\explorer.exe";
  }

  // Creates the app or replaces the one with the same id. The returned pointer stays valid until
  // the map entry is replaced, erased or cleared, since the map holds the app through a
  // unique_ptr.
  App* game(uint32_t id, bool overlay_on) {
    AppDescriptor descriptor;
    descriptor.id = AppID(id);
    descriptor.name = QStringLiteral("Game %1").arg(id);
    apps[id] = std::make_unique<App>(descriptor, std::make_shared<DatacenterTable>(), AppRules{},
                                     appEnvironment);
    apps[id]->set_enable_overlay(overlay_on);
    return apps[id].get();
  }
  App* find(AppID id) {
    // Looks up with find() because apps[id] would insert an empty entry for an unknown id.
    const auto found = apps.find(id.value());
    return found == apps.end() ? nullptr : found->second.get();
  }
  void support(GameOverlay& overlay, std::set<uint32_t> allowed) {
    // The overlay keeps these callbacks beyond this call, so the set is captured by value;
    // capturing this is fine because the fixture outlives the overlays.
    overlay.setSupportedApps([this](AppID id) { return find(id); },
                             [allowed](AppID id) { return allowed.count(id.value()) != 0; });
  }
  // Supports the game 1518 and brings its fullscreen window to the front: the overlay shows.
  void showOverTheGame(GameOverlay& overlay) {
    support(overlay, {1518});
    foreground(kGameWindow, kGamePid, kLeftMonitor);
    overlay.checkForeground();
    // A failed ASSERT leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well.
    ASSERT_TRUE(overlay.isVisible());
  }
  // Brings a window of `pid` at `rect` to the front.
  void foreground(DesktopWindows::WindowId window, uint32_t pid, Rect rect) {
    desktop.sim.setWindow(window, {pid, rect});
    desktop.sim.setForegroundWindow(window);
  }

  // Members are destroyed in reverse order: the apps go first, while the environment they were
  // built with and the log capture still exist.
  ScopedCapturedLog log;
  AppEnvironment appEnvironment;
  OverlayDesktop desktop;
  std::map<uint32_t, std::unique_ptr<App>> apps;
};

TEST_F(GameOverlayTest, AFullscreenSupportedGameShowsTheOverlayOnItsMonitor) {
  App* tl = game(1518, true);
  desktop.pings[1518] = 42;
  GameOverlay overlay(desktop, false, nullptr);
  // The spy is attached before support(), so a show sent while the games are being set would be
  // counted too.
  QSignalSpy shown(&overlay, &GameOverlay::show);
  support(overlay, {1518});
  EXPECT_TRUE(overlay.isSupported(tl));
  EXPECT_TRUE(overlay.isListening());
  EXPECT_TRUE(overlay.enabled());
  EXPECT_EQ(shown.count(), 0) << "nothing in the foreground yet";

  // The right monitor starts at x = 1920, so a position left at its default of zero could not pass
  // for a correct one.
  foreground(kGameWindow, kGamePid, kRightMonitor);
  overlay.checkForeground();
  EXPECT_EQ(shown.count(), 1);
  EXPECT_TRUE(overlay.isVisible());
  EXPECT_EQ(overlay.appPid(), kGamePid);
  EXPECT_EQ(overlay.appPing(), 42);
  EXPECT_EQ(overlay.screenX(), 1920);
  EXPECT_EQ(overlay.screenY(), 0);
  EXPECT_EQ(overlay.screenWidth(), 2560);
  EXPECT_EQ(desktop.sim.keptOnTop(), (std::set<DesktopWindows::WindowId>{kHud}));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Debug, "[Overlay] Foreground process changed: 4100 "
                       "(C:\\Games\\TL\\Binaries\\TL.exe) - fullscreen=1, screen=(1920,0)"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[Overlay] App #1518 (Game 1518) is now active"));
  // Exactly one such line is expected, and it carries edges, not sizes. The overlay window's
  // rectangle differs from the game's here because the simulator does not move it.
  EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "[Overlay] z-order diag: overlayBand=0 "
                                                        "gameBand=0 topmost=0 "
                                                        "overlayRect=(0,0,1920,1080) "
                                                        "gameRect=(1920,0,4480,1440)"),
            1u);

  // The ping follows the connection on every tick.
  desktop.pings[1518] = 57;
  // The foreground is unchanged, so this tick shows that the ping is refreshed outside the
  // handling of a change.
  overlay.checkForeground();
  EXPECT_EQ(overlay.appPing(), 57);
  desktop.pings.erase(1518);
  overlay.checkForeground();
  EXPECT_EQ(overlay.appPing(), 0);
}

// One overlay goes through all the rows, so besides the verdict on each rectangle the test covers
// the step from one to the next: shown, hidden, shown on the other monitor, hidden, still hidden.
TEST_F(GameOverlayTest, OnlyAWindowCoveringItsMonitorExactlyIsFullscreen) {
  game(1518, true);
  GameOverlay overlay(desktop, false, nullptr);
  support(overlay, {1518});
  struct Case {
    const char* what;
    Rect rect;
    bool shown;
  };
  // Position counts as well as size: the row one pixel lower is still 2560 by 1440 (4480 - 1920,
  // 1441 - 1) but is not fullscreen. Covering more than the monitor does not count either.
  const Case cases[] = {
      {"exactly the monitor", kLeftMonitor, true},
      {"one pixel narrower", {0, 0, 1919, 1080}, false},
      {"exactly the other monitor", kRightMonitor, true},
      {"one pixel lower", {1920, 1, 4480, 1441}, false},
      {"both monitors", {0, 0, 4480, 1440}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    foreground(kGameWindow, kGamePid, c.rect);
    overlay.checkForeground();
    EXPECT_EQ(overlay.isVisible(), c.shown);
  }
}

TEST_F(GameOverlayTest, TheOverlayWindowInFrontChangesNothingButThePing) {
  game(1518, true);
  desktop.pings[1518] = 30;
  GameOverlay overlay(desktop, false, nullptr);
  ASSERT_NO_FATAL_FAILURE(showOverTheGame(overlay));
  QSignalSpy pids(&overlay, &GameOverlay::appPidChanged);
  QSignalSpy hidden(&overlay, &GameOverlay::hide);
  // The count so far is the baseline; the later checks ask that neither tick adds a process lookup
  // to it.
  const int lookups = desktop.sim.processLookups();

  desktop.pings[1518] = 31;
  // The overlay must ignore its own window as a foreground window. If it took it for another
  // program, showing itself over a game would make it hide again on the next tick.
  desktop.sim.setForegroundWindow(kHud);
  overlay.checkForeground();
  EXPECT_EQ(overlay.appPing(), 31);
  EXPECT_TRUE(overlay.isVisible());
  EXPECT_EQ(overlay.appPid(), kGamePid);
  EXPECT_EQ(overlay.screenWidth(), 1920);
  EXPECT_EQ(pids.count(), 0);
  EXPECT_EQ(hidden.count(), 0);
  EXPECT_EQ(desktop.sim.processLookups(), lookups);

  // Nor does a tick where nothing changed look the process up again.
  desktop.sim.setForegroundWindow(kGameWindow);
  // The same window, pid and rectangle as before the overlay came forward count as no change,
  // because the overlay's own window was never recorded as the foreground.
  overlay.checkForeground();
  EXPECT_EQ(desktop.sim.processLookups(), lookups);
}

TEST_F(GameOverlayTest, AGameLeavingTheForegroundHidesAndTheNewProcessIsTracked) {
  game(1518, true);
  GameOverlay overlay(desktop, false, nullptr);
  ASSERT_NO_FATAL_FAILURE(showOverTheGame(overlay));
  QSignalSpy pids(&overlay, &GameOverlay::appPidChanged);
  QSignalSpy hidden(&overlay, &GameOverlay::hide);

  foreground(kOtherWindow, kOtherPid, {100, 100, 900, 700});
  overlay.checkForeground();
  EXPECT_FALSE(overlay.isVisible());
  EXPECT_EQ(hidden.count(), 1);
  // A switch of process is announced in two steps, first 0 for the game that left and then the new
  // pid. A listener to appPidChanged must be ready for the 0 in between.
  ASSERT_EQ(pids.count(), 2);
  EXPECT_EQ(pids.at(0).at(0).toUInt(), 0u);
  EXPECT_EQ(pids.at(1).at(0).toUInt(), kOtherPid);
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Debug, "[Overlay] Overlay app is not in active anymore"));
  EXPECT_EQ(overlay.appPing(), 0);
}

// Ids 1518 and 1961 both match TL.exe. Among the games whose switch is on, one with an open
// connection wins, and if none has one the first in order is taken. In the fourth row 1961 is
// connected but switched off, so 1518 wins as "non-proxifying".
TEST_F(GameOverlayTest, GamesSharingAnExecutableMatchByConnectionsThenTableOrder) {
  struct Case {
    const char* what;
    bool first_on, second_on;
    bool first_connected, second_connected;
    std::optional<uint32_t> winner;
    const char* kind;
  };
  const Case cases[] = {
      {"neither connected", true, true, false, false, 1518, "non-proxifying"},
      {"the second connected", true, true, false, true, 1961, "proxifying"},
      {"both connected", true, true, true, true, 1518, "proxifying"},
      {"the connected one switched off", true, false, false, true, 1518, "non-proxifying"},
      {"both switched off", false, false, true, true, std::nullopt, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    apps.clear();
    App* first = game(1518, c.first_on);
    App* second = game(1961, c.second_on);
    if (c.first_connected) first->connection_opened(libvelquor::CommunityServerID(0));
    if (c.second_connected) second->connection_opened(libvelquor::CommunityServerID(0));
    // Each row needs a new overlay: one that had already handled this window would see no change
    // in the next row and would not match again.
    GameOverlay overlay(desktop, false, nullptr);
    support(overlay, {1518, 1961});
    foreground(kGameWindow, kGamePid, kLeftMonitor);
    overlay.checkForeground();
    EXPECT_EQ(overlay.isVisible(), c.winner.has_value());
    if (!c.winner) continue;
    EXPECT_TRUE(log.writer->contains(
        LogLevel::Debug,
        "[Overlay] Found " + std::string(c.kind) + " app #" + std::to_string(*c.winner) +
            " (Game " + std::to_string(*c.winner) +
            ") for process C:\\Games\\TL\\Binaries\\TL.exe"));
    EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                     "[Overlay] App #" + std::to_string(*c.winner) + " (Game " +
                                         std::to_string(*c.winner) + ") is now active"));
    // End the case's connections before the apps go.
    if (c.first_connected) first->connection_closed();
    if (c.second_connected) second->connection_closed();
  }
}

TEST_F(GameOverlayTest, TheGamesSwitchHidesAndShowsAtOnce) {
  App* tl = game(1518, true);
  GameOverlay overlay(desktop, false, nullptr);
  ASSERT_NO_FATAL_FAILURE(showOverTheGame(overlay));
  QSignalSpy shown(&overlay, &GameOverlay::show);
  QSignalSpy hidden(&overlay, &GameOverlay::hide);

  // No checkForeground() follows in this test: the overlay reacts to the app's switch inside this
  // call.
  tl->set_enable_overlay(false);
  EXPECT_FALSE(overlay.isVisible());
  EXPECT_EQ(hidden.count(), 1);
  EXPECT_FALSE(overlay.enabled());
  EXPECT_TRUE(overlay.isListening()) << "listening goes on until the overlay is cleared";

  // It comes back without a foreground change because the game had been matched before it was
  // switched off. The next test covers a game that was not matched.
  tl->set_enable_overlay(true);
  EXPECT_TRUE(overlay.isVisible()) << "still the fullscreen foreground game";
  EXPECT_EQ(shown.count(), 1);
  EXPECT_TRUE(overlay.enabled());
}

TEST_F(GameOverlayTest, AGameThatCameForwardWithItsOverlayOffWaitsForAForegroundChange) {
  App* tl = game(1518, false);
  // This game is switched on, but its executable is not the one in front, so it keeps the
  // listening going without being matched.
  game(36, true);  // keeps the overlay listening
  GameOverlay overlay(desktop, false, nullptr);
  support(overlay, {1518, 36});
  foreground(kGameWindow, kGamePid, kLeftMonitor);
  overlay.checkForeground();
  EXPECT_FALSE(overlay.isVisible()) << "its overlay is off: never matched";

  // The switch alone shows nothing here, because the foreground change was handled while the game
  // was off and left no matched app to bring back.
  tl->set_enable_overlay(true);
  EXPECT_FALSE(overlay.isVisible());
  overlay.checkForeground();
  EXPECT_FALSE(overlay.isVisible()) << "nothing changed in the foreground";

  // The game moves to the other monitor: a change, and now it matches.
  desktop.sim.setWindow(kGameWindow, {kGamePid, kRightMonitor});
  overlay.checkForeground();
  EXPECT_TRUE(overlay.isVisible());
  EXPECT_EQ(overlay.screenX(), 1920);
}

// A game counts only if the filter allows it, the lookup knows it and the overlay's own table
// lists it. Each row breaks one of these conditions or more, and the overlay must then neither
// listen nor show.
TEST_F(GameOverlayTest, WithoutSupportedGamesNothingListensOrShows) {
  game(1518, true);
  game(777, true);  // known, but not a table game
  struct Case {
    const char* what;
    std::set<uint32_t> allowed;
  };
  const Case cases[] = {
      {"nothing allowed", {}},
      {"allowed but unknown to the registry", {4121, 3076}},
      {"allowed but not in the table", {777}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameOverlay overlay(desktop, false, nullptr);
    QSignalSpy shown(&overlay, &GameOverlay::show);
    // The log collects messages across the rows, so each row compares with the count before its
    // own support() call.
    const std::size_t before = log.writer->count(LogLevel::Info, "[Overlay] No apps supported");
    support(overlay, c.allowed);
    EXPECT_EQ(log.writer->count(LogLevel::Info, "[Overlay] No apps supported"), before + 1);
    EXPECT_FALSE(overlay.isListening());
    EXPECT_FALSE(overlay.enabled());
    foreground(kGameWindow, kGamePid, kLeftMonitor);
    // The window in front is fullscreen and runs TL.exe, so only the lack of supported games keeps
    // the overlay hidden.
    overlay.checkForeground();
    EXPECT_EQ(shown.count(), 0);
  }
}

TEST_F(GameOverlayTest, ClearingForgetsTheGamesAndHides) {
  App* tl = game(1518, true);
  GameOverlay overlay(desktop, false, nullptr);
  ASSERT_NO_FATAL_FAILURE(showOverTheGame(overlay));
  QSignalSpy hidden(&overlay, &GameOverlay::hide);

  overlay.clear();
  EXPECT_EQ(hidden.count(), 1);
  EXPECT_FALSE(overlay.isVisible());
  EXPECT_FALSE(overlay.isSupported(tl));
  EXPECT_FALSE(overlay.isListening());
  // The tracked pid is reset, while the last known window is remembered, as the end of this test
  // shows.
  EXPECT_EQ(overlay.appPid(), 0u);
  EXPECT_TRUE(overlay.enabled()) << "kept as it was";
  EXPECT_EQ(overlay.screenWidth(), 1920) << "kept as it was";

  // Flipping the switch would send another hide if the overlay were still connected to the app, so
  // the count must stay at 1.
  tl->set_enable_overlay(false);  // no longer followed
  EXPECT_EQ(hidden.count(), 1);
  overlay.clear();
  EXPECT_EQ(hidden.count(), 2) << "hide is announced every time";

  // Supported again: the game is still the fullscreen foreground window, but the overlay
  // remembers it and waits for a change.
  tl->set_enable_overlay(true);
  support(overlay, {1518});
  EXPECT_TRUE(overlay.isListening());
  EXPECT_FALSE(overlay.isVisible());
}

TEST_F(GameOverlayTest, AGameTheRegistryDeletesIsForgotten) {
  game(1518, true);
  GameOverlay overlay(desktop, false, nullptr);
  ASSERT_NO_FATAL_FAILURE(showOverTheGame(overlay));
  QSignalSpy hidden(&overlay, &GameOverlay::hide);
  // Erasing destroys the App while it is the active one. The overlay has to drop its pointer to it
  // at that moment and hide without waiting for a tick.
  apps.erase(1518);  // the registry goes at logout before the overlay is cleared
  EXPECT_EQ(hidden.count(), 1);
  EXPECT_FALSE(overlay.isVisible());
  foreground(kOtherWindow, kOtherPid, kLeftMonitor);
  overlay.checkForeground();
  EXPECT_EQ(overlay.appPid(), kOtherPid);
  // Two changes of foreground make the overlay match afresh. An entry left over from the erased
  // game would be used here after its App is gone.
  foreground(kGameWindow, kGamePid, kRightMonitor);
  overlay.checkForeground();
  EXPECT_FALSE(overlay.isVisible()) << "nothing left to match";
  // Clearing must also work when the last game has already been forgotten.
  overlay.clear();
}

TEST_F(GameOverlayTest, MonitorsThatCannotBeReadOrMatchedToAScreen) {
  game(1518, true);
  GameOverlay overlay(desktop, false, nullptr);
  support(overlay, {1518});

  // Qt calls the monitor otherwise: among several screens none is taken, the monitor's own
  // area is used.
  desktop.sim.setMonitors({{1, "HDMI-1", kLeftMonitor}, {2, "DP-2", kRightMonitor}});
  foreground(kGameWindow, kGamePid, kLeftMonitor);
  overlay.checkForeground();
  EXPECT_TRUE(overlay.isVisible());
  EXPECT_EQ(overlay.screenWidth(), 1920);
  EXPECT_EQ(log.writer->count(LogLevel::Warning,
                              "[Overlay] No QScreen matched the foreground monitor"),
            1u);

  // With one screen, that one is taken whatever its name; fullscreen still compares with the
  // monitor.
  desktop.qtScreens = {{"screen", QRect(0, 0, 1280, 720)}};
  // Moving the window makes the next tick a change. The window equals the right monitor and so is
  // fullscreen, although the reported area is Qt's 1280 by 720 screen.
  desktop.sim.setWindow(kGameWindow, {kGamePid, kRightMonitor});
  overlay.checkForeground();
  EXPECT_EQ(overlay.screenX(), 0);
  EXPECT_EQ(overlay.screenWidth(), 1280);
  EXPECT_TRUE(overlay.isVisible());

  // No monitors: not fullscreen, at (0, 0) with width 0, and the change is still handled.
  desktop.sim.setMonitors({});
  // The window itself did not move. Losing its monitor is enough to count as a change.
  overlay.checkForeground();
  EXPECT_FALSE(overlay.isVisible());
  EXPECT_EQ(overlay.screenX(), 0);
  EXPECT_EQ(overlay.screenWidth(), 0);
  EXPECT_EQ(overlay.appPid(), kGamePid);
}

TEST_F(GameOverlayTest, AProcessWhosePathCannotBeReadMatchesNothing) {
  game(1518, true);
  GameOverlay overlay(desktop, false, nullptr);
  ASSERT_NO_FATAL_FAILURE(showOverTheGame(overlay));
  desktop.paths.erase(kOtherPid);
  // The window covers its monitor, so the fullscreen condition holds and the decision falls to the
  // path. The pid is tracked even though nothing matches.
  foreground(kOtherWindow, kOtherPid, kLeftMonitor);
  overlay.checkForeground();
  EXPECT_FALSE(overlay.isVisible());
  EXPECT_EQ(overlay.appPid(), kOtherPid);
}

// The simulator's counter goes 0, 1, 2, 2: nothing over a small window, one raise by the tick that
// finds a fullscreen window, one by the explicit call, and none once the overlay window is gone.
// Being a supported game plays no part in raising.
TEST_F(GameOverlayTest, TheOverlayWindowIsRaisedOnlyOverAFullscreenWindow) {
  game(1518, true);
  GameOverlay overlay(desktop, false, nullptr);
  support(overlay, {1518});
  foreground(kOtherWindow, kOtherPid, {10, 10, 500, 500});
  overlay.checkForeground();
  overlay.raiseOverlayWindow();
  EXPECT_EQ(desktop.sim.keepOnTopCalls(), 0);
  foreground(kOtherWindow, kOtherPid, kLeftMonitor);  // fullscreen, not a game
  overlay.checkForeground();
  EXPECT_EQ(desktop.sim.keepOnTopCalls(), 1);
  overlay.raiseOverlayWindow();
  EXPECT_EQ(desktop.sim.keepOnTopCalls(), 2);
  desktop.hud = 0;
  overlay.raiseOverlayWindow();
  EXPECT_EQ(desktop.sim.keepOnTopCalls(), 2) << "no overlay window";
}

TEST_F(GameOverlayTest, DebugModeShowsForAnyWindowAndTheKeyToggles) {
  auto keys = std::make_shared<SimGlobalHotKeys>();
  // The dispatcher reports errors through this callback; the test has no use for the dialog, so it
  // does nothing.
  HotKeyDispatcher dispatcher(keys, [](const QString&, const QString&, const QString&) {});
  game(1518, true);
  // The key is registered in the constructor, and debug mode is enabled and listening before any
  // games are set.
  GameOverlay overlay(desktop, true, &dispatcher);
  EXPECT_TRUE(overlay.hasToggleHotKey());
  EXPECT_TRUE(overlay.enabled());
  EXPECT_TRUE(overlay.isListening());
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Info, "[Overlay] Registered CTRL+SHIFT+I hotkey to toggle the overlay"));
  QSignalSpy shown(&overlay, &GameOverlay::show);
  QSignalSpy hidden(&overlay, &GameOverlay::hide);

  support(overlay, {1518});
  // Debug mode does not take up the supported games, so even an allowed table game is reported as
  // unsupported.
  EXPECT_FALSE(overlay.isSupported(apps[1518].get()));
  // In debug mode this call gives the first show, with no window in front at all.
  overlay.mainScreenShown();
  EXPECT_EQ(shown.count(), 1);

  // Any window: the pid follows the foreground, the overlay stays shown.
  foreground(kOtherWindow, kOtherPid, {5, 5, 300, 300});
  overlay.checkForeground();
  EXPECT_EQ(overlay.appPid(), kOtherPid);
  EXPECT_TRUE(overlay.isVisible());

  const uint32_t ctrlShift = GlobalHotKeys::kControl | GlobalHotKeys::kShift;
  keys->press(ctrlShift, 0x49);
  // A press arrives through the event loop and not inside press(), so the test has to let events
  // run until the signal comes.
  ASSERT_TRUE(QTest::qWaitFor([&] { return hidden.count() == 1; }, 10000));
  EXPECT_FALSE(overlay.isVisible());
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[Overlay] Toggle hotkey pressed, visible=0"));
  // Sent ahead of the real key: had it toggled as well, the pair would have cancelled out and the
  // hidden count would not end at 1.
  keys->press(ctrlShift, 0x41);  // another key
  keys->press(ctrlShift, 0x49);
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown.count() == 2; }, 10000));
  EXPECT_TRUE(overlay.isVisible());
  EXPECT_EQ(hidden.count(), 1);

  apps[1518]->set_enable_overlay(false);  // the games' switches do nothing here
  EXPECT_TRUE(overlay.enabled());
  EXPECT_TRUE(overlay.isVisible());
}

TEST_F(GameOverlayTest, ARefusedToggleKeyLeavesDebugModeWithoutIt) {
  auto keys = std::make_shared<SimGlobalHotKeys>();
  // The refusal must be in place before the overlay exists, because registration is tried in its
  // constructor. A failure there costs only the key; debug mode itself stays enabled.
  keys->refused[{GlobalHotKeys::kControl | GlobalHotKeys::kShift, 0x49}] = 1409;
  HotKeyDispatcher dispatcher(keys, [](const QString&, const QString&, const QString&) {});
  GameOverlay overlay(desktop, true, &dispatcher);
  EXPECT_FALSE(overlay.hasToggleHotKey());
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[Overlay] Failed to register the toggle hotkey"));
  EXPECT_TRUE(overlay.enabled());
}

TEST_F(GameOverlayTest, WithoutTheDebugSwitchThereIsNoToggleKey) {
  auto keys = std::make_shared<SimGlobalHotKeys>();
  HotKeyDispatcher dispatcher(keys, [](const QString&, const QString&, const QString&) {});
  GameOverlay overlay(desktop, false, &dispatcher);
  EXPECT_FALSE(overlay.hasToggleHotKey());
  // A dispatcher is supplied, yet without the debug switch the keyboard service is not called even
  // once.
  EXPECT_EQ(keys->calls, 0);
  EXPECT_FALSE(overlay.enabled());
  EXPECT_FALSE(overlay.isListening());
  QSignalSpy shown(&overlay, &GameOverlay::show);
  // The call that opens the overlay in debug mode has no effect without it.
  overlay.mainScreenShown();
  EXPECT_EQ(shown.count(), 0);
}

}  // namespace
