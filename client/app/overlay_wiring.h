#pragma once

#include <QtGlobal>

#include <memory>

#include "client/overlay/game_overlay.h"

class ClientContext;
class ClientCore;
class ConnectionsModel;
struct Platform;
class VelquorApp;

// What the in-game overlay reads of this run: the platform's desktop and process table, the
// overlay window the application object recorded, the connections model's main connections and
// Qt's screens.
class ProgramOverlayEnvironment : public GameOverlay::Environment {
 public:
  ProgramOverlayEnvironment(Platform& platform, ConnectionsModel& connections,
                            const quintptr& overlay_window);

  DesktopWindows& windows() override;
  QString process_image_path(uint32_t pid) override;
  DesktopWindows::WindowId overlay_window() override { return overlay_window_; }
  std::optional<int> main_connection_ping(const App& app) override;
  std::vector<GameOverlay::Screen> screens() override;

 private:
  Platform& platform_;
  ConnectionsModel& connections_;
  const quintptr& overlay_window_;
};

// Makes the application's overlay (a child of `parent`) and ties it to the core: it is given the
// supported games when the network map starts with a received remote configuration, cleared at
// logout, shown with the main screen in debug mode, and asked by the game page.
GameOverlay* make_game_overlay(ProgramOverlayEnvironment& environment, ClientContext& context,
                               ClientCore& core, bool debug_mode, QObject* parent);
