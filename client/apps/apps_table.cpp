#include "client/apps/apps_table.h"

#include <QSqlError>
#include <QSqlQuery>

#include <mutex>
#include <unordered_set>

#include "client/log/log.h"

namespace {

constexpr const char* kOldLayoutProbe =
    "SELECT enabled,tcp_bridges,udp_bridges,use_dynamic_fs,fs_group,fs_alias,"
    "prefer_local_bridges,download_from_velquor_cdn,proxify_launcher,ds_id,use_this_ds FROM apps "
    "LIMIT 1";
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS apps (id INTEGER, property_name TEXT, property_value TEXT)";

std::string stored_text(const QVariant& value) { return value.toString().toStdString(); }

void read_row(AppLocalSettings& s, const QString& name, const QVariant& value) {
  // Known names, matched exactly; the last row of a name wins.
  struct Field {
    const char* name;
    bool AppLocalSettings::*flag = nullptr;
    int AppLocalSettings::*number = nullptr;
    std::string AppLocalSettings::*text = nullptr;
  };
  static const Field kFields[] = {
      {"enabled", &AppLocalSettings::enabled},
      {"prefer_local_bridges", &AppLocalSettings::prefer_local_bridges},
      {"prefer_ipv6_routes", &AppLocalSettings::prefer_ipv6_routes},
      {"proxify_launcher", &AppLocalSettings::proxify_launcher},
      {"overlay", &AppLocalSettings::overlay},
      {"automatic_fs", &AppLocalSettings::automatic_fs},
      {"use_dynamic_fs", &AppLocalSettings::automatic_fs},
      {"tcp_connection__tcp_routes", nullptr, &AppLocalSettings::tcp_connection__tcp_routes},
      {"tcp_connection__udp_routes", nullptr, &AppLocalSettings::tcp_connection__udp_routes},
      {"udp_connection__tcp_routes", nullptr, &AppLocalSettings::udp_connection__tcp_routes},
      {"udp_connection__udp_routes", nullptr, &AppLocalSettings::udp_connection__udp_routes},
      {"automatic_fs_region_id", nullptr, &AppLocalSettings::automatic_fs_region_id},
      {"community_server_id", nullptr, &AppLocalSettings::community_server_id},
      {"community_server_name", nullptr, nullptr, &AppLocalSettings::community_server_name},
      {"fs_group", nullptr, nullptr, &AppLocalSettings::fs_group},
      {"fs_alias", nullptr, nullptr, &AppLocalSettings::fs_alias},
      {"fs_name", nullptr, nullptr, &AppLocalSettings::fs_name},
      {"fs_country", nullptr, nullptr, &AppLocalSettings::fs_country},
      {"automatic_fs_continent", nullptr, nullptr, &AppLocalSettings::automatic_fs_continent},
      {"automatic_fs_region_name", nullptr, nullptr, &AppLocalSettings::automatic_fs_region_name},
  };
  for (const Field& field : kFields) {
    if (name != QLatin1String(field.name)) continue;
    if (field.flag) s.*field.flag = stored_bool(value);
    if (field.number) s.*field.number = stored_int(value);
    if (field.text) s.*field.text = stored_text(value);
    return;
  }
  s.other_properties.emplace_back(name, value);
}

}  // namespace

bool stored_bool(const QVariant& value) {
  const QString text = value.toString();
  return !(text.isEmpty() || text == QLatin1String("0") ||
           text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

int stored_int(const QVariant& value) {
  bool ok = false;
  const int number = value.toString().toInt(&ok, 10);
  return ok ? number : 0;
}

bool AppsTable::prepare(QString& error) {
  std::lock_guard lock(database_.mutex());
  QSqlDatabase& db = database_.unlocked_value();
  QSqlQuery probe(db);
  if (probe.exec(QLatin1String(kOldLayoutProbe))) {
    log_debug("[AppsRegistry] Found old-format table \"apps\", erase...");
    probe.finish();
    QSqlQuery(db).exec(QStringLiteral("DROP TABLE apps"));
  }
  QSqlQuery create(db);
  if (!create.exec(QLatin1String(kCreate))) {
    error = create.lastError().text();
    return false;
  }
  return true;
}

AppLocalSettingsMap AppsTable::load() {
  std::vector<int> ids;
  {
    std::lock_guard lock(database_.mutex());
    QSqlQuery query(database_.unlocked_value());
    if (!query.exec(QStringLiteral("SELECT id FROM apps"))) {
      log_error("Cannot retrieve app IDs from database");
      return {};
    }
    std::unordered_set<int> seen;
    while (query.next()) {
      const int id = query.value(0).toInt();
      if (seen.insert(id).second) ids.push_back(id);
    }
  }

  AppLocalSettingsMap result;
  for (int id : ids) {
    std::lock_guard lock(database_.mutex());
    QSqlQuery query(database_.unlocked_value());
    query.prepare(QStringLiteral("SELECT property_name, property_value FROM apps WHERE id=?"));
    query.addBindValue(id);
    if (!query.exec()) {
      log_error_format(make_log_format("Cannot request local settings for app %1%") % id);
      return {};
    }
    AppLocalSettings settings;
    while (query.next()) read_row(settings, query.value(0).toString(), query.value(1));
    result.emplace(libvelquor::AppID(id), std::move(settings));
  }
  return result;
}

void AppsTable::save_property(libvelquor::AppID id, const QString& name, const QVariant& value) {
  std::lock_guard lock(database_.mutex());
  QSqlDatabase& db = database_.unlocked_value();
  QSqlQuery update(db);
  update.prepare(QStringLiteral("UPDATE apps SET property_value=? WHERE id=? and property_name=?"));
  update.addBindValue(value);
  update.addBindValue(id.value());
  update.addBindValue(name);
  if (!update.exec()) {
    ++refused_writes_;
    log_error("Cannot save application due to internal database error: " +
              update.lastError().text().toStdString());
    return;
  }
  if (update.numRowsAffected() > 0) return;
  QSqlQuery insert(db);
  insert.prepare(
      QStringLiteral("INSERT INTO apps (property_value, id, property_name) VALUES (?, ?, ?)"));
  insert.addBindValue(value);
  insert.addBindValue(id.value());
  insert.addBindValue(name);
  if (!insert.exec()) {
    ++refused_writes_;
    log_error("Cannot save application due to internal database error: " +
              insert.lastError().text().toStdString());
  }
}

void AppsTable::reset_app(libvelquor::AppID id) {
  std::lock_guard lock(database_.mutex());
  QSqlDatabase& db = database_.unlocked_value();
  QSqlQuery remove(db);
  remove.prepare(QStringLiteral("DELETE FROM apps WHERE id=?"));
  remove.addBindValue(id.value());
  if (!remove.exec()) {
    ++refused_writes_;
    log_error("Cannot reset application due to internal database error: " +
              remove.lastError().text().toStdString());
  }
}
