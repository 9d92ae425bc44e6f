/*
 * Stands in for the running program when routing control is tested: most overrides hand back a
 * public field, so a test steers the code by assigning that field and later reads the counters and
 * the dialog list. The constructor opens a real settings database in a temporary folder, while
 * host, map, registry, monitor and the raw pointers begin empty. Raw pointers are not owned here,
 * so the test keeps their targets alive.
 */
#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "client/platform/linux/key_file_secret_store.h"
#include "client/quality/event_service.h"
#include "client/routing/network_map.h"
#include "client/routing/ping_rule_monitor.h"
#include "client/routing/routing_environment.h"
#include "client/settings/disk_storage.h"
#include "client/ui/error_interface.h"

// The program as game routing control sees it, with what a test puts in: a settings database in
// a temporary folder, a dialog channel, and the host, map, registry and monitor a test sets.
class TestRoutingEnvironment : public RoutingEnvironment {
 public:
  // The open is tried only when the folder could be made. A failure is kept in storage_ok instead
  // of raised, and storage() then returns null.
  TestRoutingEnvironment() {
    QString error;
    storage_ok = dir.isValid() && disk.open(QDir(dir.path()), error,
                                            std::make_shared<KeyFileSecretStore>(dir.path()));
  }

  std::shared_ptr<ClientBase> client_base() const override { return host; }
  std::shared_ptr<NetworkMap> network_map() const override { return map; }
  AppsRegistry* apps_registry() const override { return registry; }
  RecentApps* recent_apps() const override { return recent; }
  DiskStorage* storage() const override { return storage_ok ? &disk : nullptr; }
  PingRuleMonitor* ping_rule_monitor() const override { return monitor.get(); }
  EventService* event_service() const override { return events; }
  ErrorInterface* errors() const override { return &dialogs; }
  IcmpEcho* icmp_echo() const override { return echo; }
  // Refuses null data, and a second start while a map is set, so a map put in by a test is not
  // replaced. The new map is bound to the host held at this moment, so assign host first.
  bool start_network_map(const QSharedPointer<InitialData>& initial_data) override {
    if (map || !initial_data) return false;
    map = std::make_shared<NetworkMap>(host);
    map->load_initial_data(*initial_data);
    return true;
  }
  void initial_network_map_done() override { ++initial_done; }
  void disable_apps_with_unavailable_fs() override { ++unavailable_checks; }
  bool is_running() const override { return running; }
  bool is_multi_internet_enabled() const override { return multi_internet; }
  QString routing_interruption() const override { return interruption; }
  void show_error_dialog(const QString&, const QString& title, const QString& message) override {
    error_dialogs.emplace_back(title, message);
  }

  // Declared before disk: members go in reverse order, so the database is closed before its folder
  // is deleted.
  QTemporaryDir dir;
  mutable DiskStorage disk;
  bool storage_ok = false;
  mutable ErrorInterface dialogs;
  std::shared_ptr<ClientBase> host;
  std::shared_ptr<NetworkMap> map;
  AppsRegistry* registry = nullptr;
  RecentApps* recent = nullptr;
  std::unique_ptr<PingRuleMonitor> monitor;
  EventService* events = nullptr;
  IcmpEcho* echo = nullptr;
  bool running = true;
  bool multi_internet = false;
  QString interruption;
  int initial_done = 0;
  int unavailable_checks = 0;
  std::vector<std::pair<QString, QString>> error_dialogs;
};
