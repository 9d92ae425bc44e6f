#include "client/settings/storage_check.h"

#include <QSqlError>
#include <QSqlQuery>

#include <set>

#include "client/platform/file_access.h"
#include "client/platform/secret_store.h"
#include "client/settings/disk_storage.h"

namespace {

constexpr char kNotSaved[] = "settings and logins will not be saved";

// SQLite's own check of every page, index and free list; "ok" when the file is sound.
void check_pages(QSqlDatabase& database, const QString& path, QStringList& problems) {
  QSqlQuery query(database);
  if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
    problems << QStringLiteral("%1: the settings file is damaged (%2); %3")
                    .arg(path, query.lastError().text(), QLatin1String(kNotSaved));
    return;
  }
  QStringList findings;
  while (query.next()) findings << query.value(0).toString();
  if (findings != QStringList{QStringLiteral("ok")}) {
    problems << QStringLiteral("%1: the settings file is damaged (%2); %3")
                    .arg(path, findings.join(QStringLiteral("; ")), QLatin1String(kNotSaved));
  }
}

// A settings table made by something else keeps its columns, and every read and write of it
// fails.
void check_columns(QSqlDatabase& database, const QString& path, const QString& table,
                   QStringList& problems) {
  QSqlQuery query(database);
  if (!query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table))) return;
  QStringList columns;
  while (query.next()) columns << query.value(1).toString();
  if (columns.isEmpty()) return;  // reported by the page check, or made at the next start
  if (!columns.contains(QStringLiteral("name")) || !columns.contains(QStringLiteral("value"))) {
    problems << QStringLiteral(
                    "%1: the settings table %2 has the columns (%3) instead of (name, value); "
                    "its settings will not be saved")
                    .arg(path, table, columns.join(QStringLiteral(", ")));
  }
}

}  // namespace

QStringList check_storage(const QDir& data_folder, DiskStorage& storage, const FileAccess& files,
                          const SecretStore& secrets) {
  QStringList problems;
  const QString folder = data_folder.absolutePath();
  const QString path = data_folder.absoluteFilePath(QStringLiteral("storage.db"));

  // SQLite writes its journal beside the settings file, so the folder must be writable too.
  const FileFacts folder_facts = files.inspect(folder);
  if (folder_facts.kind == FileFacts::Kind::folder && !folder_facts.writable) {
    problems << QStringLiteral("%1: the data folder cannot be written (a permission problem); %2")
                    .arg(folder, QLatin1String(kNotSaved));
  }
  const FileFacts file_facts = files.inspect(path);
  if (file_facts.kind == FileFacts::Kind::regular && !file_facts.writable) {
    problems << QStringLiteral("%1: the settings file cannot be written (a permission problem); %2")
                    .arg(path, QLatin1String(kNotSaved));
  }

  std::set<QString> tables;
  for (const SettingBase* setting : storage.catalogue().rows()) tables.insert(setting->table());
  {
    auto database = storage.database.lock();
    check_pages(*database, path, problems);
    for (const QString& table : tables) check_columns(*database, path, table, problems);
  }
  if (!storage.foreign_tables().isEmpty() && !storage.missing_tables().isEmpty()) {
    problems << QStringLiteral(
                    "%1: not this program's settings file as it stands, so nothing was added to "
                    "it; the settings of its missing tables (%2) will not be saved either")
                    .arg(path, storage.missing_tables().join(QStringLiteral(", ")));
  }

  const QString key_problem = secrets.error();
  if (!key_problem.isEmpty()) problems << key_problem;
  return problems;
}
