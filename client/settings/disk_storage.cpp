#include "client/settings/disk_storage.h"

#include <QSqlError>

#include <atomic>
#include <exception>
#include <mutex>

#include "client/platform/secret_store.h"

DiskStorage::DiskStorage(QObject* parent) : QObject(parent) {}

DiskStorage::~DiskStorage() {
  if (connection_name_.isEmpty()) return;
  {
    auto handle = database.lock();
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
      const QString path = data_folder.filePath(QStringLiteral("storage.db"));
      handle->setDatabaseName(path);
      if (!handle->open()) {
        error = QStringLiteral("Cannot open `") + path + QStringLiteral("`: ") +
                handle->lastError().text();
        return false;
      }
    }

    for (SettingBase* setting : catalogue_.rows()) {
      // Secret settings (the login tokens) never reach the database in clear.
      if (setting->is_secret()) setting->stored().set_protection(secrets);
      setting->stored().attach(this, setting->table(), setting->key(), setting->column_type());
    }
  } catch (const std::exception& failure) {
    error = QString::fromStdString(failure.what());
    return false;
  }
  return true;
}
