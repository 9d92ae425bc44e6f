#pragma once

#include <QSharedPointer>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

#include "libvelquor/network_map/ids.h"

class App;
class AppsRegistry;
class IcmpEcho;
class ClientBase;
class DiskStorage;
class ErrorInterface;
class EventService;
class NetworkMap;
class PingRuleMonitor;
class RecentApps;
struct InitialData;

// What game routing control reads of the running program and asks of it. The application object
// implements it; every answer here is the neutral one of a program without those services, which
// is what tests start from.
class RoutingEnvironment {
 public:
  virtual ~RoutingEnvironment() = default;

  // The routing-library host; empty when none runs.
  virtual std::shared_ptr<ClientBase> client_base() const { return {}; }
  // The client network map of the current login; empty before it exists and after logout.
  virtual std::shared_ptr<NetworkMap> network_map() const { return {}; }
  // The registry of the login; null before the games are loaded and after logout.
  virtual AppsRegistry* apps_registry() const { return nullptr; }
  // The recently used games; null without one.
  virtual RecentApps* recent_apps() const { return nullptr; }
  // The settings database; null when it is not open.
  virtual DiskStorage* storage() const { return nullptr; }
  // The keeper of the service's ping rule; null without a login.
  virtual PingRuleMonitor* ping_rule_monitor() const { return nullptr; }
  // The client of the event API; null while there is none.
  virtual EventService* event_service() const { return nullptr; }
  // The dialog channel; null without a user interface.
  virtual ErrorInterface* errors() const { return nullptr; }

  // Creates and loads the client network map and starts loading the games; false when a map
  // exists already or the data cannot be taken.
  virtual bool start_network_map(const QSharedPointer<InitialData>& initial_data) {
    (void)initial_data;
    return false;
  }
  // The first ping run after login has ended (successfully or not).
  virtual void initial_network_map_done() {}
  // Disables the enabled games whose chosen final server cannot be reached.
  virtual void disable_apps_with_unavailable_fs() {}
  // The program runs normally: neither logging out nor closing.
  virtual bool is_running() const { return true; }
  // Several internet connections are used at once.
  virtual bool is_multi_internet_enabled() const { return false; }
  // The routing proxy runs.
  virtual bool is_proxy_running() const { return false; }
  // Why games are not routed while the proxy runs (its driver lost what it needs), with what the
  // program does about it; empty while they are routed.
  virtual QString routing_interruption() const { return {}; }
  // The signed-in account's city and country code; empty without an account.
  virtual std::optional<std::pair<QString, QString>> account_location() const { return {}; }
  // The in-game overlay supports the game.
  virtual bool is_overlay_supported(const App* app) const {
    (void)app;
    return false;
  }
  // The echo facility community-server pings use; null when there is none.
  virtual IcmpEcho* icmp_echo() const { return nullptr; }
  // The host the IPv6 test connects to in place of the setting's: the stand-in of the service
  // that the command line points the program at, so that the test stays on it; empty: the
  // setting's host.
  virtual QString ipv6_test_host() const { return {}; }

  // One row of the game page's list of the interfaces a game's routes may leave from: row 0 is
  // "All"; another row names an interface, empty once that interface is gone.
  struct InterfaceListItem {
    bool all = false;
    std::optional<libvelquor::NetworkInterfaceID> interface;
  };
  // False when the program has no such list (no multi-internet model).
  virtual bool has_interface_list() const { return false; }
  // The row at `index`; empty for a row that does not exist.
  virtual std::optional<InterfaceListItem> interface_list_item(int index) const {
    (void)index;
    return {};
  }

  // Shows an error dialog.
  // `name`: the dialog's fixed name, given at each call.
  virtual void show_error_dialog(const QString& name, const QString& title,
                                 const QString& message) {
    (void)name;
    (void)title;
    (void)message;
  }
};
