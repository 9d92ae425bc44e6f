#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/apps/apps_table.h"
#include "client/apps/community_server.h"
#include "client/apps/discovered_app.h"
#include "client/netmap/initial_data.h"
#include "libvelquor/network_map/ids.h"

class App;
class AppEnvironment;
class AppFactory;
class DiskStorage;
class NetworkMapView;

// The catalogue of routable apps of one login: builds every app of the initial data through the
// factory, keeps the community servers, restores each app's stored choices from the apps table and
// writes every later change back. Lives on the GUI thread; never reloaded.
class AppsRegistry : public QObject {
  Q_OBJECT

 public:
  // The executables and names of the tool apps that "proxify-tools" adds.
  struct ToolApp {
    const char* executable;
    const char* name;
  };
  static const std::vector<ToolApp>& tool_apps();
  // The rule text of a tool app: every flow of the executable goes through the bridges.
  static QString tool_rule_text(const char* executable);

  // The apps table lives in `storage`'s database, beside the settings.
  AppsRegistry(AppEnvironment& environment, DiskStorage& storage, QObject* parent = nullptr);
  ~AppsRegistry() override;

  // Reads every app's stored properties; callable from a worker thread.
  static AppLocalSettingsMap load_local_settings(DiskStorage& storage);

  // Prepares the table, builds the apps, the tool apps and the community servers, then restores and
  // watches every app. Once per registry.
  void load_apps(AppFactory& factory, const InitialData& initial_data,
                 const AppLocalSettingsMap& local_settings);

  App* find_app(libvelquor::AppID key) const;
  std::shared_ptr<CommunityServer> find_community_server(libvelquor::CommunityServerID id) const;
  const std::unordered_map<libvelquor::CommunityServerID, std::shared_ptr<CommunityServer>>&
  community_servers() const {
    return community_servers_;
  }
  const std::unordered_map<libvelquor::AppID, App*>& apps() const { return apps_; }
  App* chrome_app() const { return chrome_app_; }

  // Marks the apps whose game the scanners found as installed (and no other).
  std::vector<QPointer<App>> reconcile_discovered_apps(
      const std::vector<scanner_helper::DiscoveredApp>& discovered);

  // Moves the apps queued at loading from dynamic Asia to dynamic Oceania.
  void migrate_apps_from_asia_to_oceania();
  const std::vector<libvelquor::AppID>& apps_to_migrate() const { return apps_to_migrate_; }

  void save_property(libvelquor::AppID id, const QString& name, const QVariant& value);
  void set_app_enabled_property(libvelquor::AppID id, bool enabled);
  void reset_app(libvelquor::AppID id);
  // The writes of the apps' settings the store refused so far.
  uint64_t refused_writes() const { return table_.refused_writes(); }

  // `with_choice` false keeps the app's final-server choice and enabled state (tool apps, whose
  // server the command line names at every start).
  void apply_local_settings(App* app, const AppLocalSettings& settings, bool with_choice = true);
  void load_community_servers(const InitialData& initial_data);

 signals:
  void apps_reconciled();
  void error_occurred(QString text);
  void app_region_not_found(App* app, std::string fs_name, std::string fs_country_code);
  void app_community_server_not_found(App* app, std::string cs_name);
  void app_asia_automatic_fs_continent();

 private:
  void add_tool_app(AppFactory& factory, std::size_t index, libvelquor::FinalServerID fs);
  void restore_choice(App* app, const AppLocalSettings& settings);
  void persist_app_changes(App* app);

  AppEnvironment& environment_;
  DiskStorage& storage_;
  AppsTable table_;
  std::shared_ptr<const NetworkMapView> network_map_;
  std::unordered_map<libvelquor::AppID, App*> apps_;
  std::unordered_map<libvelquor::CommunityServerID, std::shared_ptr<CommunityServer>>
      community_servers_;
  App* chrome_app_ = nullptr;
  int32_t next_tool_app_key_ = 10000;
  std::vector<libvelquor::AppID> apps_to_migrate_;
  std::vector<App*> tool_apps_;
  std::shared_ptr<const DatacenterTable> datacenters_;
  std::shared_ptr<const IpGroupTable> ip_groups_;
};
