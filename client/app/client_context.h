#pragma once

#include <QDir>
#include <QString>

#include <memory>
#include <optional>
#include <string>

#include "client/app/client_session.h"
#include "client/app/core_routing.h"
#include "client/icons/image_providers.h"
#include "client/overlay/hot_key_dispatcher.h"
#include "client/platform/platform.h"
#include "client/routing/network_map_controller.h"
#include "client/shell/connections_model.h"
#include "client/system/power_config.h"
#include "client/ui/error_interface.h"
#include "client/ui/qml_network_guard.h"

class ClientCore;
class CommandLineInterface;
class DiskStorage;
class NetworkOrderKeeper;

// The composition root: owns the program's services and hands out references to them. Areas
// get what they need from here (through their constructors), never from process-wide objects.
// Built on the GUI thread once the application object exists; destroyed before it.
class ClientContext {
 public:
  ClientContext(const CommandLineInterface& options, Platform platform);
  ~ClientContext();

  ClientContext(const ClientContext&) = delete;
  ClientContext& operator=(const ClientContext&) = delete;

  const CommandLineInterface& options() const { return options_; }
  Platform& platform() { return platform_; }

  // Opens the settings database in the data folder, its secrets sealed by the platform's store.
  // False with the reason in `error`; storage() stays null then. With `group_writes` the storage
  // opens inside a write group (DiskStorage::begin_write_group) that the caller ends.
  bool open_storage(const QDir& data_folder, QString& error, bool group_writes = false);
  // The opened settings database; null until open_storage succeeded.
  DiskStorage* storage() const { return storage_.get(); }

  // The routing library's file version, read once; empty when it cannot be told.
  const std::string& library_version();

  ErrorInterface& errors() { return errors_; }
  QmlNetworkGuard& network_guard() { return network_guard_; }
  ImageProviders& image_providers() { return image_providers_; }
  ConnectionsModel& connections() { return connections_; }
  RoutingEnvironment& routing() { return routing_; }
  // The core whose members game routing control reads; null detaches it.
  void attach_core(ClientCore* core) { routing_.attach(core); }
  // The in-game overlay the game page asks; null detaches it.
  void set_overlay(GameOverlay* overlay) { routing_.set_overlay(overlay); }
  NetworkMapController& network_map() { return network_map_; }
  PowerConfig& power_config() { return power_config_; }
  // The presses of the program's global hot keys (overlay toggle, tunnel kick), on the GUI thread.
  HotKeyDispatcher& hot_keys() { return hot_keys_; }
  // The current login's session, which the client core makes at each start and ends at logout.
  SessionHolder& sessions() { return sessions_; }
  // What keeps the order of the network interfaces and gives it back (the multi-internet
  // priorities and the network reset); null without a command runner.
  NetworkOrderKeeper* network_order() { return network_order_.get(); }

 private:
  const CommandLineInterface& options_;
  Platform platform_;
  std::unique_ptr<DiskStorage> storage_;
  SessionHolder sessions_;
  std::optional<std::string> library_version_;
  ErrorInterface errors_;
  QmlNetworkGuard network_guard_;
  ImageProviders image_providers_;
  ConnectionsModel connections_;
  // What game routing control reads of this run; the client core completes it once it exists.
  CoreRoutingEnvironment routing_{&errors_, platform_.icmp_echo.get()};
  NetworkMapController network_map_{routing_};
  PowerConfig power_config_;
  HotKeyDispatcher hot_keys_;
  std::unique_ptr<NetworkOrderKeeper> network_order_;
};
