#pragma once

#include "client/routing/routing_environment.h"

class ClientCore;
class GameOverlay;
class GamePageController;
class NetworkMapController;

// What game routing control reads of the running program: the client core's members while a
// core is attached, the neutral answers of RoutingEnvironment otherwise. The settings database,
// the dialog channel and the echo facility are the program's and outlive any core.
class CoreRoutingEnvironment : public RoutingEnvironment {
 public:
  CoreRoutingEnvironment(ErrorInterface* errors, IcmpEcho* icmp_echo)
      : errors_(errors), icmp_echo_(icmp_echo) {}

  void set_storage(DiskStorage* storage) { storage_ = storage; }
  // The core whose members are read; null detaches (before the core goes).
  void attach(ClientCore* core) { core_ = core; }
  ClientCore* core() const { return core_; }
  void set_overlay(GameOverlay* overlay) { overlay_ = overlay; }

  std::shared_ptr<ClientBase> client_base() const override;
  std::shared_ptr<NetworkMap> network_map() const override;
  AppsRegistry* apps_registry() const override;
  RecentApps* recent_apps() const override;
  DiskStorage* storage() const override { return storage_; }
  PingRuleMonitor* ping_rule_monitor() const override;
  EventService* event_service() const override;
  ErrorInterface* errors() const override { return errors_; }
  bool start_network_map(const QSharedPointer<InitialData>& initial_data) override;
  void initial_network_map_done() override;
  void disable_apps_with_unavailable_fs() override;
  bool is_running() const override;
  bool is_multi_internet_enabled() const override;
  bool is_proxy_running() const override;
  QString routing_interruption() const override;
  IcmpEcho* icmp_echo() const override { return icmp_echo_; }
  void show_error_dialog(const QString& name, const QString& title,
                         const QString& message) override;
  bool is_overlay_supported(const App* app) const override;
  std::optional<std::pair<QString, QString>> account_location() const override;
  // The core's list of the game page's interfaces (row 0 "All").
  bool has_interface_list() const override;
  std::optional<InterfaceListItem> interface_list_item(int index) const override;
  QString ipv6_test_host() const override;

 private:
  ErrorInterface* errors_;
  IcmpEcho* icmp_echo_;
  DiskStorage* storage_ = nullptr;
  ClientCore* core_ = nullptr;
  GameOverlay* overlay_ = nullptr;
};

// The network-map controller's part in the core's sequence: the login's data reaches the core
// through the controller (which then follows the first ping run and reports it done), and the
// controller starts that run when the core says the map may start.
void connect_network_map_controller(ClientCore& core, NetworkMapController& controller);

// The game page follows the logout and the proxy's start and stop.
void connect_game_page(ClientCore& core, GamePageController& page);
