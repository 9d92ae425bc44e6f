#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "client/discovery/normalized_path.h"
#include "client/platform/desktop_windows.h"
#include "libvelquor/network_map/ids.h"

class App;
class AppsRegistry;
class HotKey;
class HotKeyDispatcher;
class QTimer;
class RemoteConfig;

// Decides when the in-game overlay window shows, on which monitor and for which game process.
// Twice a second it looks at the foreground window: when that is a fullscreen window of a
// supported game whose overlay the user switched on, it keeps the overlay window above the game
// and announces `show()`; when the game leaves, `hide()`. It publishes the foreground process,
// the game connection's ping and the monitor's place and width for the overlay window's content
// and the system monitor. The supported games are the built-in table's games that the remote
// configuration allows and the registry knows. With the "debug-overlay" switch the overlay shows
// for any window once the main screen is shown and CTRL+SHIFT+I toggles it. GUI thread only.
class GameOverlay : public QObject {
  Q_OBJECT
  Q_PROPERTY(int appPing READ appPing NOTIFY appPingChanged)
  Q_PROPERTY(int screenX READ screenX NOTIFY screenXChanged)
  Q_PROPERTY(int screenY READ screenY NOTIFY screenYChanged)
  Q_PROPERTY(int screenWidth READ screenWidth NOTIFY screenWidthChanged)
  Q_PROPERTY(quint32 appPid READ appPid NOTIFY appPidChanged)
  Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)

 public:
  // A screen as Qt knows it: its name (the window system's monitor name) and its geometry.
  struct Screen {
    QString name;
    QRect geometry;
  };

  // What the overlay reads of the program.
  class Environment {
   public:
    virtual ~Environment() = default;
    virtual DesktopWindows& windows() = 0;
    // The full image path of the process; empty for the ids 0 and 4 and when it cannot be read.
    virtual QString process_image_path(uint32_t pid) = 0;
    // The overlay window; 0 while there is none.
    virtual DesktopWindows::WindowId overlay_window() = 0;
    // The last measured round-trip time of the connection the program shows as the game's main
    // connection; none without such a connection or measurement.
    virtual std::optional<int> main_connection_ping(const App& app) = 0;
    // The screens, in Qt's order.
    virtual std::vector<Screen> screens() = 0;
  };

  // One row of the built-in table: a game and its executables' file names.
  struct OverlayGame {
    libvelquor::AppID id;
    QStringList executables;
  };
  static const std::vector<OverlayGame>& overlay_games();

  // The foreground poll's period.
  static constexpr int kPollMs = 500;

  // `hot_keys`: where the toggle's presses arrive (used in debug mode; may be null). The
  // environment and the dispatcher outlive the object.
  GameOverlay(Environment& environment, bool debug_mode, HotKeyDispatcher* hot_keys,
              QObject* parent = nullptr);
  ~GameOverlay() override;

  int appPing() const { return appPing_; }
  int screenX() const { return screenX_; }
  int screenY() const { return screenY_; }
  int screenWidth() const { return screenWidth_; }
  quint32 appPid() const { return appPid_; }
  bool enabled() const { return enabled_; }

  // Supports the table's games that `allowed` names and `find` knows; then looks at the
  // foreground once and starts listening when one of them has its overlay on. Nothing in debug
  // mode.
  void setSupportedApps(const std::function<App*(libvelquor::AppID)>& find,
                        const std::function<bool(libvelquor::AppID)>& allowed);
  void setSupportedApps(AppsRegistry& registry, const RemoteConfig& config);
  // Forgets the supported games, stops listening and hides.
  void clear();
  bool isSupported(const App* app) const;
  bool isVisible() const { return visible_; }
  bool isListening() const { return timer_ != nullptr; }
  // Whether the toggle hot key is registered.
  bool hasToggleHotKey() const { return toggleId_ != 0; }

 public slots:
  // Puts the overlay window above the game again when the foreground window is fullscreen.
  void raiseOverlayWindow();
  // The main screen was shown: in debug mode the overlay shows.
  void mainScreenShown();
  // One look at the foreground window (the poll timer's tick).
  void checkForeground();

 signals:
  void appPingChanged(int value);
  void screenXChanged(int value);
  void screenYChanged(int value);
  void screenWidthChanged(int value);
  void appPidChanged(quint32 value);
  void enabledChanged(bool value);
  void show();
  void hide();

 private:
  struct Placement {
    bool fullscreen = false;
    int left = 0;
    int top = 0;
    int width = 0;
  };

  void addApp(App* app, const QStringList& executables);
  void startListening();
  Placement placementOf(DesktopWindows::WindowId window);
  App* matchProcess(const QString& path) const;
  void logZOrder();
  void appChanged(App* app);
  void activate(App* app);
  bool overlayOn(const App* app) const;
  bool isFullscreenMatch(const App* app) const { return foregroundFullscreen_ && app == matched_; }
  bool anyOverlayOn() const;
  void showOverlay();
  void hideOverlay();
  void toggle();

  void setAppPing(int value);
  void setScreenX(int value);
  void setScreenY(int value);
  void setScreenWidth(int value);
  void setAppPid(quint32 value);
  void setEnabled(bool value);

  Environment& environment_;
  const bool debug_;
  int appPing_ = 0;
  int screenX_ = 0;
  int screenY_ = 0;
  int screenWidth_ = 0;
  quint32 appPid_ = 0;
  bool enabled_ = false;
  std::vector<App*> supported_;
  std::vector<std::pair<scanner_helper::NormalizedPath, App*>> patterns_;
  App* active_ = nullptr;
  DesktopWindows::WindowId foreground_ = 0;
  quint32 foregroundPid_ = 0;
  bool foregroundFullscreen_ = false;
  App* matched_ = nullptr;
  QTimer* timer_ = nullptr;
  std::unique_ptr<HotKey> toggle_;
  int toggleId_ = 0;
  bool visible_ = false;
};
