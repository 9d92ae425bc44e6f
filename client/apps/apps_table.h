#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <atomic>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/common/guarded.h"
#include "libvelquor/network_map/ids.h"

// One app's stored properties ("user preferences"), as read from the apps table. Fields without a
// row keep these defaults.
struct AppLocalSettings {
  bool enabled = false;
  bool prefer_local_bridges = false;
  bool prefer_ipv6_routes = false;
  bool proxify_launcher = false;
  bool overlay = false;
  int tcp_connection__tcp_routes = 0;
  int tcp_connection__udp_routes = 0;
  int udp_connection__tcp_routes = 0;
  int udp_connection__udp_routes = 0;
  int automatic_fs_region_id = 0;
  int community_server_id = 0;
  std::string community_server_name;
  std::string fs_group;
  std::string fs_alias;
  std::string fs_name;
  std::string fs_country;
  bool automatic_fs = false;
  std::string automatic_fs_continent;
  std::string automatic_fs_region_name;
  std::vector<std::pair<QString, QVariant>> other_properties;  // in row order
};

using AppLocalSettingsMap = std::unordered_map<libvelquor::AppID, AppLocalSettings>;

// The table "apps" of the settings database: one row (id, property_name, property_value) per
// stored property of an app. Every statement runs under the settings store's lock.
class AppsTable {
 public:
  explicit AppsTable(Guarded<QSqlDatabase>& database) : database_(database) {}

  // Drops a table of the older layout (one column per setting) and creates the table. False, with
  // the database's error text, when the table cannot be created.
  bool prepare(QString& error);
  // Every app's stored properties; empty (with an Error line) when the table cannot be read.
  AppLocalSettingsMap load();
  // Updates the row of (id, name), or inserts it; a failure is logged and changes nothing.
  void save_property(libvelquor::AppID id, const QString& name, const QVariant& value);
  // Deletes every row of the app.
  void reset_app(libvelquor::AppID id);
  // How many writes the database refused so far (a full disk, a read-only file): a page that
  // changed an app compares it before and after to tell whether the change was stored.
  uint64_t refused_writes() const { return refused_writes_.load(); }

 private:
  Guarded<QSqlDatabase>& database_;
  std::atomic<uint64_t> refused_writes_{0};
};

// How the stored texts read: a flag is true unless empty, "0" or "false" in any letter case; a
// number is the decimal value of its text, 0 when it is not one.
bool stored_bool(const QVariant& value);
int stored_int(const QVariant& value);
