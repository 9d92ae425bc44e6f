#include "client/app/overlay_wiring.h"

#include <QGuiApplication>
#include <QScreen>

#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/platform/platform.h"
#include "client/proxy/connection.h"
#include "client/remote/remote_config.h"
#include "client/shell/connections_model.h"

ProgramOverlayEnvironment::ProgramOverlayEnvironment(Platform& platform,
                                                     ConnectionsModel& connections,
                                                     const quintptr& overlay_window)
    : platform_(platform), connections_(connections), overlay_window_(overlay_window) {}

DesktopWindows& ProgramOverlayEnvironment::windows() { return *platform_.desktop_windows; }

QString ProgramOverlayEnvironment::process_image_path(uint32_t pid) {
  // The idle and the system process have no image. A Windows game of the compatibility layer
  // is named by its own executable, not by the layer's loader.
  if (pid == 0 || pid == 4) return {};
  return platform_.process_table->program_path(pid);
}

std::optional<int> ProgramOverlayEnvironment::main_connection_ping(const App& app) {
  const std::shared_ptr<Connection> connection = connections_.topConnection(app.id());
  if (!connection) return std::nullopt;
  return connection->rtt_summary().last;
}

std::vector<GameOverlay::Screen> ProgramOverlayEnvironment::screens() {
  std::vector<GameOverlay::Screen> screens;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return screens;
  for (QScreen* screen : QGuiApplication::screens()) {
    screens.push_back({screen->name(), screen->geometry()});
  }
  return screens;
}

GameOverlay* make_game_overlay(ProgramOverlayEnvironment& environment, ClientContext& context,
                               ClientCore& core, bool debug_mode, QObject* parent) {
  auto* overlay = new GameOverlay(environment, debug_mode, &context.hot_keys(), parent);
  QObject::connect(&core, &ClientCore::startNetworkMapAfterLogin, overlay, [overlay, &core] {
    RemoteConfig* config = core.remoteConfig();
    AppsRegistry* registry = core.appsRegistry();
    if (config && config->isReceived() && registry) overlay->setSupportedApps(*registry, *config);
  });
  QObject::connect(&core, &ClientCore::onLogout, overlay, &GameOverlay::clear);
  QObject::connect(&core, &ClientCore::mainScreenShown, overlay, &GameOverlay::mainScreenShown);
  context.set_overlay(overlay);
  return overlay;
}
