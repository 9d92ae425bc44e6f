#include "client/settings/disk_storage.h"

#include <QSqlError>

#include <exception>
#include <mutex>

#include "client/platform/secret_store.h"
#include "client/settings/settings_catalogue.h"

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

    // Login secrets never reach the database in clear.
    user.auth_token_enc2.set_protection(secrets);
    user.jwt_token.set_protection(secrets);

    for (const SettingsCatalogueEntry& entry : settings_catalogue(*this)) {
      entry.setting->attach(this, QString::fromLatin1(entry.table), QString::fromLatin1(entry.key),
                            entry.type);
    }
  } catch (const std::exception& failure) {
    error = QString::fromStdString(failure.what());
    return false;
  }
  return true;
}
