/*
 * Polls the foreground window and turns what it sees into show(), hide() and property signals.
 * setSupportedApps fills supported_ and patterns_; checkForeground then records the window, its
 * process and its placement, and matchProcess picks the game for matched_. A fullscreen match
 * becomes active_, the game the overlay shows for. App signals arrive in appChanged, which decides
 * from that recorded state. In debug mode no game is added, so visibility follows mainScreenShown
 * and the hot key, while the poll still publishes process and placement.
 */
#include "client/overlay/game_overlay.h"

#include <QTimer>

#include <algorithm>
#include <string>

#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/log/log.h"
#include "client/overlay/hot_key.h"
#include "client/overlay/hot_key_dispatcher.h"
#include "client/platform/global_hot_keys.h"
#include "client/remote/remote_config.h"

using libvelquor::AppID;
using scanner_helper::NormalizedPath;

namespace {

constexpr unsigned kToggleKeyI = 0x49;

// A path for the log: each UTF-16 unit narrowed to its low byte.
std::string narrowed(const QString& text) {
  // Lossy and meant for log lines only: U+00E9 becomes the byte E9, but U+0416 becomes 16.
  // matchProcess compares the UTF-8 text of the path instead.
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar c : text) out.push_back(static_cast<char>(c.unicode() & 0xff));
  return out;
}

std::string name_of(const App* app) { return app->name().toStdString(); }

}  // namespace

const std::vector<GameOverlay::OverlayGame>& GameOverlay::overlay_games() {
  // The order counts when games share an executable: patterns_ keeps it, and matchProcess prefers
  // the earlier entry among equals. For TL.exe, 1518 is tried before 1961.
  static const std::vector<OverlayGame> games = {
      {AppID(1518), {"TL.exe"}},
      {AppID(1961), {"TL.exe"}},
      {AppID(4121), {"Aion2.exe"}},
      {AppID(4122), {"Aion2.exe"}},
      {AppID(3950), {"PioneerGame.exe"}},
      {AppID(36),
       {"blackdesert32.exe", "blackdesert64.exe", "blackdesert32.bin", "blackdesert64.bin"}},
      {AppID(3076), {"marathon.exe"}},
  };
  return games;
}

GameOverlay::GameOverlay(Environment& environment, bool debug_mode, HotKeyDispatcher* hot_keys,
                         QObject* parent)
    : QObject(parent), environment_(environment), debug_(debug_mode) {
  if (!debug_) return;
  if (hot_keys) {
    toggle_ = std::make_unique<HotKey>(*hot_keys);
    const int id = toggle_->bind(
        GlobalHotKeys::kControl | GlobalHotKeys::kShift | GlobalHotKeys::kNoRepeat, kToggleKeyI);
    if (id != 0) {
      toggleId_ = id;
      connect(hot_keys, &HotKeyDispatcher::pressed, this, [this](int pressed) {
        if (toggleId_ != 0 && pressed == toggleId_) toggle();
      });
      log_info("[Overlay] Registered CTRL+SHIFT+I hotkey to toggle the overlay");
    } else {
      log_error("[Overlay] Failed to register the toggle hotkey");
      toggle_.reset();
    }
  }
  // Debug mode has no supported game that could start the poll, so it starts here; enabled stays
  // true because appChanged and setSupportedApps return early.
  startListening();
  setEnabled(true);
}

// Defined where HotKey is a complete type, which unique_ptr needs to destroy toggle_; the header
// only declares it.
GameOverlay::~GameOverlay() = default;

void GameOverlay::setSupportedApps(AppsRegistry& registry, const RemoteConfig& config) {
  const auto values = config.values();
  setSupportedApps([&registry](AppID id) { return registry.find_app(id); },
                   [&values](AppID id) { return values->isOverlayApp(static_cast<int>(id.value())); });
}

void GameOverlay::setSupportedApps(const std::function<App*(AppID)>& find,
                                   const std::function<bool(AppID)>& allowed) {
  if (debug_) return;
  // Old connections go first: an app supported both before and after would otherwise be connected
  // twice and handle each change twice.
  clear();
  for (const OverlayGame& game : overlay_games()) {
    if (!allowed(game.id)) continue;
    if (App* app = find(game.id)) addApp(app, game.executables);
  }
  if (supported_.empty()) {
    log_info("[Overlay] No apps supported");
    return;
  }
  checkForeground();
  bool found = false;
  for (App* app : supported_) {
    if (!overlayOn(app)) continue;
    found = true;
    if (isFullscreenMatch(app)) {
      active_ = app;
      showOverlay();
      break;
    }
  }
  // Without a switched-on overlay found stays false and no poll is started; appChanged starts it
  // once the user switches one on.
  if (found) startListening();
  setEnabled(found);
}

void GameOverlay::addApp(App* app, const QStringList& executables) {
  log_debug_format(make_log_format("[Overlay] Add app: #%1% - %2%") % app->id().value() %
                   name_of(app));
  connect(app, &App::enabled, this, [this, app] { appChanged(app); });
  connect(app, &App::disabled, this, [this, app] { appChanged(app); });
  connect(app, &App::enable_overlay_changed, this, [this, app](bool) { appChanged(app); });
  // An app the registry deletes before the overlay is cleared is forgotten; the overlay shown
  // for it hides.
  connect(app, &QObject::destroyed, this, [this, app] {
    // destroyed is emitted from the QObject destructor, when the App part is already gone, so app
    // may only be compared here, not dereferenced.
    std::erase(supported_, app);
    std::erase_if(patterns_, [app](const auto& entry) { return entry.second == app; });
    if (matched_ == app) matched_ = nullptr;
    if (active_ == app) {
      active_ = nullptr;
      hideOverlay();
    }
  });
  supported_.push_back(app);
  for (const QString& name : executables) {
    patterns_.emplace_back(NormalizedPath(std::string_view(name.toStdString())), app);
  }
}

void GameOverlay::clear() {
  if (timer_) {
    timer_->stop();
    // deleteLater, because clear could be reached from a slot of a signal that checkForeground
    // emits, while the timer is still delivering its timeout.
    timer_->deleteLater();
    timer_ = nullptr;
  }
  for (App* app : supported_) disconnect(app, nullptr, this, nullptr);
  supported_.clear();
  patterns_.clear();
  matched_ = nullptr;
  setAppPid(0);
  active_ = nullptr;
  hideOverlay();
}

bool GameOverlay::isSupported(const App* app) const {
  return app && std::find(supported_.begin(), supported_.end(), app) != supported_.end();
}

bool GameOverlay::overlayOn(const App* app) const {
  return app && app->enable_overlay() && isSupported(app);
}

bool GameOverlay::anyOverlayOn() const {
  return std::any_of(supported_.begin(), supported_.end(),
                     [](const App* app) { return app->enable_overlay(); });
}

void GameOverlay::startListening() {
  if (timer_) return;
  log_debug("[Overlay] Listening for foreground app changes");
  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, &GameOverlay::checkForeground);
  timer_->start(kPollMs);
}

void GameOverlay::checkForeground() {
  // The ping of the game the overlay shows for.
  std::optional<int> ping;
  // Refreshed before the early returns below, since the ping changes while the window stays the
  // same. No active game and no measurement both publish 0.
  if (active_) ping = environment_.main_connection_ping(*active_);
  setAppPing(ping.value_or(0));

  DesktopWindows& windows = environment_.windows();
  const DesktopWindows::WindowId window = windows.foreground_window();
  const DesktopWindows::WindowId overlay = environment_.overlay_window();
  // The overlay window itself in front, for instance after a click on it, does not count as
  // leaving the game: the recorded state stays.
  if (overlay != 0 && window == overlay) return;

  const Placement place = placementOf(window);
  // Placement is compared besides the window, because a game can go fullscreen or change monitors
  // in the same window. Otherwise the process lookup, log lines and raise are skipped.
  if (window == foreground_ && place.fullscreen == foregroundFullscreen_ &&
      place.left == screenX_ && place.top == screenY_ && place.width == screenWidth_) {
    return;
  }

  const quint32 pid = window == 0 ? 0 : windows.window_process_id(window);
  const QString path = environment_.process_image_path(pid);
  // This state is stored before logZOrder and raiseOverlayWindow, which read it, and the screen
  // position is published before show(), so the overlay window can be placed before it appears.
  foreground_ = window;
  foregroundPid_ = pid;
  matched_ = matchProcess(path);
  foregroundFullscreen_ = place.fullscreen;
  setScreenX(place.left);
  setScreenY(place.top);
  setScreenWidth(place.width);
  log_debug_format(make_log_format("[Overlay] Foreground process changed: %1% (%2%) - "
                                   "fullscreen=%3%, screen=(%4%,%5%)") %
                   pid % narrowed(path) % (place.fullscreen ? 1 : 0) % place.left % place.top);
  logZOrder();
  raiseOverlayWindow();

  // Only a fullscreen match is a candidate. When the active game goes windowed the candidate is
  // null and the overlay hides, though matched_ may still name the game.
  App* const candidate = place.fullscreen ? matched_ : nullptr;
  if (candidate != active_) {
    if (candidate) {
      log_debug_format(make_log_format("[Overlay] App #%1% (%2%) is now active") %
                       candidate->id().value() % name_of(candidate));
      activate(candidate);
    } else {
      log_debug("[Overlay] Overlay app is not in active anymore");
      // appPid passes through 0 before hide() and takes the new foreground process after it; a
      // switch straight from one game to another goes through activate instead.
      setAppPid(0);
      active_ = nullptr;
      hideOverlay();
      setAppPid(foregroundPid_);
    }
  } else if (!candidate) {
    setAppPid(foregroundPid_);
  }
}

GameOverlay::Placement GameOverlay::placementOf(DesktopWindows::WindowId window) {
  DesktopWindows& windows = environment_.windows();
  const std::optional<DesktopWindows::Monitor> monitor =
      window == 0 ? std::nullopt : windows.window_monitor(window);
  if (!monitor) return {};
  const std::vector<Screen> screens = environment_.screens();
  const Screen* screen = nullptr;
  for (const Screen& s : screens) {
    if (!monitor->name.isEmpty() && s.name == monitor->name) {
      screen = &s;
      break;
    }
  }
  if (!screen && screens.size() == 1) screen = &screens.front();
  if (!screen && screens.size() > 1) {
    log_warning("[Overlay] No QScreen matched the foreground monitor");
  }
  Placement place;
  if (screen) {
    place.left = screen->geometry.x();
    place.top = screen->geometry.y();
    place.width = screen->geometry.width();
  } else {
    place.left = monitor->area.left;
    place.top = monitor->area.top;
    place.width = monitor->area.right - monitor->area.left;
  }
  const std::optional<DesktopWindows::Rect> rect = windows.window_rect(window);
  // Both sides come from the window system, since Qt geometry may be scaled. The match is exact:
  // on a 1920 by 1080 monitor a window of height 1040 is not fullscreen.
  place.fullscreen = rect && *rect == monitor->area;
  return place;
}

App* GameOverlay::matchProcess(const QString& path) const {
  const NormalizedPath key(std::string_view(path.toStdString()));
  std::vector<App*> found;
  for (const auto& [pattern, app] : patterns_) {
    if (scanner_helper::path_matches_suffix(key, pattern)) found.push_back(app);
  }
  if (found.empty()) return nullptr;
  // Apps that share an executable are told apart by their connections. With the overlay on for
  // both 1518 and 1961, 1961 wins here if only it has active connections; if neither has any, the
  // second loop returns 1518.
  for (App* app : found) {
    if (overlayOn(app) && app->active_connections() > 0) {
      log_debug_format(make_log_format("[Overlay] Found proxifying app #%1% (%2%) for process %3%") %
                       app->id().value() % name_of(app) % narrowed(path));
      return app;
    }
  }
  for (App* app : found) {
    if (overlayOn(app)) {
      log_debug_format(
          make_log_format("[Overlay] Found non-proxifying app #%1% (%2%) for process %3%") %
          app->id().value() % name_of(app) % narrowed(path));
      return app;
    }
  }
  return nullptr;
}

void GameOverlay::logZOrder() {
  const DesktopWindows::WindowId overlay = environment_.overlay_window();
  if (!foregroundFullscreen_ || overlay == 0 || foreground_ == 0 || overlay == foreground_) return;
  DesktopWindows& windows = environment_.windows();
  const DesktopWindows::Rect overlayRect = windows.window_rect(overlay).value_or(DesktopWindows::Rect{});
  const DesktopWindows::Rect gameRect = windows.window_rect(foreground_).value_or(DesktopWindows::Rect{});
  // This desktop has no window bands: both read 0, as where the system cannot tell them.
  log_info_format(make_log_format("[Overlay] z-order diag: overlayBand=%1% gameBand=%2% "
                                  "topmost=%3% overlayRect=(%4%,%5%,%6%,%7%) "
                                  "gameRect=(%8%,%9%,%10%,%11%)") %
                  0 % 0 % (windows.is_kept_on_top(overlay) ? 1 : 0) % overlayRect.left %
                  overlayRect.top % overlayRect.right % overlayRect.bottom % gameRect.left %
                  gameRect.top % gameRect.right % gameRect.bottom);
}

void GameOverlay::raiseOverlayWindow() {
  const DesktopWindows::WindowId overlay = environment_.overlay_window();
  if (!foregroundFullscreen_ || overlay == 0 || overlay == foreground_) return;
  environment_.windows().keep_on_top(overlay);
}

void GameOverlay::appChanged(App* app) {
  if (debug_) return;
  if (!overlayOn(app)) {
    // One game's overlay going off leaves enabled true while another supported game has its own
    // on. The timer keeps running; clear stops it.
    setEnabled(anyOverlayOn());
  } else {
    startListening();
    setEnabled(true);
  }
  if (app == active_ && !overlayOn(app)) {
    active_ = nullptr;
    hideOverlay();
  } else if (app != active_ && overlayOn(app) && isFullscreenMatch(app)) {
    // matched_ outlives a switch-off, so switching the overlay off and on again in a running
    // fullscreen game brings it back here without waiting for a poll.
    activate(app);
  }
}

// The pid goes out before show(), and the ping right after it instead of at the next tick, up to
// 500 ms later. foregroundPid_ is the process of the last recorded window.
void GameOverlay::activate(App* app) {
  setAppPid(foregroundPid_);
  active_ = app;
  showOverlay();
  setAppPing(environment_.main_connection_ping(*app).value_or(0));
}

void GameOverlay::mainScreenShown() {
  if (!debug_) return;
  showOverlay();
}

void GameOverlay::toggle() {
  log_debug_format(make_log_format("[Overlay] Toggle hotkey pressed, visible=%1%") %
                   (visible_ ? 0 : 1));
  if (visible_) {
    hideOverlay();
  } else {
    showOverlay();
  }
}

void GameOverlay::showOverlay() {
  visible_ = true;
  emit show();
}

void GameOverlay::hideOverlay() {
  visible_ = false;
  emit hide();
}

// As in the setters that follow, an unchanged value emits nothing, which keeps the twice-a-second
// poll quiet, and the field is stored first, so a slot that reads the property gets the new value.
void GameOverlay::setAppPing(int value) {
  if (appPing_ == value) return;
  appPing_ = value;
  emit appPingChanged(value);
}

void GameOverlay::setScreenX(int value) {
  if (screenX_ == value) return;
  screenX_ = value;
  emit screenXChanged(value);
}

void GameOverlay::setScreenY(int value) {
  if (screenY_ == value) return;
  screenY_ = value;
  emit screenYChanged(value);
}

void GameOverlay::setScreenWidth(int value) {
  if (screenWidth_ == value) return;
  screenWidth_ = value;
  emit screenWidthChanged(value);
}

void GameOverlay::setAppPid(quint32 value) {
  if (appPid_ == value) return;
  appPid_ = value;
  emit appPidChanged(value);
}

void GameOverlay::setEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  emit enabledChanged(value);
}
