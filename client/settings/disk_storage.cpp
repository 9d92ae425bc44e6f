#include "client/settings/disk_storage.h"

#include <QSqlError>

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
      connection_name_ = QString::fromLatin1(QSqlDatabase::defaultConnection);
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
