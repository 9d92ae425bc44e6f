#include "client/settings/disk_storage.h"

#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <exception>
#include <mutex>

#include "client/log/log.h"
#include "client/platform/secret_store.h"

DiskStorage::DiskStorage(QObject* parent) : QObject(parent) {}

DiskStorage::~DiskStorage() {
  if (connection_name_.isEmpty()) return;
  {
    auto handle = database.lock();
    commit_write_group(*handle);
    handle->close();
    *handle = QSqlDatabase();
  }
  // Frees the name, so that a later storage in this process opens cleanly.
  QSqlDatabase::removeDatabase(connection_name_);
}

bool DiskStorage::open(const QDir& data_folder, QString& error,
                       std::shared_ptr<SecretStore> secrets) {
  if (!secrets) {
    error = QStringLiteral("No secret store for the login secrets");
    return false;
  }
  const QString path = data_folder.filePath(QStringLiteral("storage.db"));
  try {
    {
      auto handle = database.lock();
      // A connection of its own: two databases open in one process (a test's and the
      // program's) do not replace each other's connection.
      static std::atomic<unsigned> opened{0};
      if (connection_name_.isEmpty()) {
        connection_name_ = QStringLiteral("velquor_storage_%1").arg(++opened);
      }
      *handle = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_name_);
      handle->setDatabaseName(path);
      const auto cannot_open = [&](const QString& reason) {
        error = QStringLiteral("Cannot open `") + path + QStringLiteral("`: ") + reason;
      };
      if (!handle->open()) {
        cannot_open(handle->lastError().text());
        return false;
      }
      // SQLite reads the file at its first statement: a file that is no database fails here.
      QString unreadable;
      const std::optional<QStringList> tables = table_names(*handle, unreadable);
      if (!tables) {
        cannot_open(unreadable);
        return false;
      }
      foreign_tables_ = foreign_settings_tables(*handle, *tables);
      missing_tables_.clear();
      for (const QString& table : catalogue_tables()) {
        if (!tables->contains(table)) missing_tables_ << table;
      }
      if (write_groups_ > 0 && !group_transaction_) group_transaction_ = handle->transaction();
    }

    // A file whose settings tables are not this program's keeps everything as it is: its
    // settings are bound but nothing is created in it (the storage check reports it). Otherwise
    // the missing tables are created in one transaction (the write group's, when one is open),
    // so that a first start commits once.
    const bool create = foreign_tables_.isEmpty() && !missing_tables_.isEmpty();
    const bool own_transaction = create && !group_transaction_;
    if (own_transaction) database.lock()->transaction();
    try {
      for (SettingBase* setting : catalogue_.rows()) {
        // Secret settings (the login tokens) never reach the database in clear.
        if (setting->is_secret()) setting->stored().set_protection(secrets);
        setting->stored().attach(this, setting->table(), setting->key(), setting->column_type(),
                                 create);
      }
    } catch (...) {
      if (create) {
        // Nothing of this storage was written before its tables.
        database.lock()->rollback();
        group_transaction_ = false;
      }
      throw;
    }
    if (own_transaction) {
      auto handle = database.lock();
      if (!handle->commit()) {
        error = QStringLiteral("Cannot open `") + path + QStringLiteral("`: ") +
                handle->lastError().text();
        handle->rollback();
        return false;
      }
    }
  } catch (const std::exception& failure) {
    error = QString::fromStdString(failure.what());
    return false;
  }
  return true;
}

void DiskStorage::begin_write_group() {
  auto handle = database.lock();
  if (write_groups_++ == 0 && handle->isOpen()) group_transaction_ = handle->transaction();
}

bool DiskStorage::end_write_group() {
  auto handle = database.lock();
  if (write_groups_ == 0 || --write_groups_ > 0) return true;
  return commit_write_group(*handle);
}

bool DiskStorage::commit_write_group(QSqlDatabase& handle) {
  if (!group_transaction_) return true;
  group_transaction_ = false;
  if (handle.commit()) return true;
  if (log_exists()) {
    log_error("Cannot save the grouped settings writes: " +
              handle.lastError().text().toStdString());
  }
  handle.rollback();
  return false;
}

QStringList DiskStorage::catalogue_tables() const {
  QStringList tables;
  for (const SettingBase* setting : catalogue_.rows()) {
    if (!tables.contains(setting->table())) tables << setting->table();
  }
  return tables;
}

std::optional<QStringList> DiskStorage::table_names(QSqlDatabase& handle, QString& error) {
  QSqlQuery query(handle);
  if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
    error = query.lastError().text();
    return std::nullopt;
  }
  QStringList names;
  while (query.next()) names << query.value(0).toString();
  return names;
}

QStringList DiskStorage::foreign_settings_tables(QSqlDatabase& handle,
                                                 const QStringList& tables) const {
  QStringList foreign;
  for (const QString& table : catalogue_tables()) {
    if (!tables.contains(table)) continue;
    QSqlQuery query(handle);
    if (!query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table))) continue;
    QStringList columns;
    while (query.next()) columns << query.value(1).toString();
    if (!columns.contains(QStringLiteral("name")) || !columns.contains(QStringLiteral("value"))) {
      foreign << table;
    }
  }
  return foreign;
}
