#include "client/settings/storage_setting.h"

#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

#include "client/log/log.h"
#include "client/platform/secret_store.h"
#include "client/settings/disk_storage.h"

namespace {

constexpr char kNotAttached[] = "The setting has not been attached to a storage";

void log_failure(const char* what, const StorageSetting& setting, const QSqlQuery& query) {
  if (!log_exists()) return;
  log_error(what + setting.full_name() + ": " + query.lastError().text().toStdString());
}

}  // namespace

const char* sqlite_column_type(SqliteDataType type) {
  switch (static_cast<int>(type)) {
    case 0:
      return "TEXT";
    case 1:
      return "BLOB";
    case 2:
      return "INTEGER";
    default:
      throw std::logic_error("Unknown SQLite data type");
  }
}

StorageSetting::StorageSetting() = default;

StorageSetting::StorageSetting(QVariant default_value) : default_value_(std::move(default_value)) {}

void StorageSetting::attach(DiskStorage* storage, const QString& table, const QString& key,
                            SqliteDataType type, bool create_table) {
  const QString column_type = QString::fromLatin1(sqlite_column_type(type));
  // Table names come only from the settings catalogue; keys and values are always bound.
  const QString statement =
      QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (name TEXT, value %2)").arg(table, column_type);
  if (create_table) {
    auto database = storage->database.lock();
    QSqlQuery query(*database);
    if (!query.exec(statement)) {
      throw std::runtime_error(QStringLiteral("Cannot init setting `%1::%2`: %3")
                                   .arg(table, key, query.lastError().text())
                                   .toStdString());
    }
  }
  storage_ = storage;
  table_ = table;
  key_ = key;
  type_ = type;
}

void StorageSetting::require_attached() const {
  if (!storage_) throw std::logic_error(kNotAttached);
}

std::string StorageSetting::full_name() const {
  return QStringLiteral("`%1::%2`").arg(table_, key_).toStdString();
}

void StorageSetting::set_cached(bool cached) { cached_ = cached; }

void StorageSetting::set_protection(std::shared_ptr<SecretStore> store) {
  protection_ = std::move(store);
}

QVariant StorageSetting::to_stored(const QVariant& value) const {
  if (!protection_) return value;
  const QByteArray plain =
      value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
  const auto sealed = protection_->seal(plain, QByteArray::fromStdString(full_name()));
  if (!sealed) return {};
  // A text column keeps text: the sealed block goes there in base64.
  if (type_ == SqliteDataType::Blob) return *sealed;
  return QString::fromLatin1(sealed->toBase64());
}

QVariant StorageSetting::from_stored(const QVariant& stored, bool* ok) const {
  *ok = true;
  if (!protection_) return stored;
  const QByteArray sealed = type_ == SqliteDataType::Blob
                                ? stored.toByteArray()
                                : QByteArray::fromBase64(stored.toString().toLatin1());
  const auto plain = protection_->open(sealed, QByteArray::fromStdString(full_name()));
  if (!plain) {
    *ok = false;
    return {};
  }
  if (type_ == SqliteDataType::Blob) return *plain;
  return QString::fromUtf8(*plain);
}

QVariant StorageSetting::value() {
  if (cached_) {
    auto cache = cache_.lock();
    if (cache->isValid()) return *cache;
  }

  QVariant result = default_value_;
  require_attached();
  bool read_ok = true;
  {
    auto database = storage_->database.lock();
    QSqlQuery query(*database);
    query.prepare(QStringLiteral("SELECT value FROM %1 WHERE name=:name LIMIT 1").arg(table_));
    query.bindValue(QStringLiteral(":name"), key_);
    if (!query.exec()) {
      read_ok = false;
      log_failure("Cannot read ", *this, query);
    } else if (query.next()) {
      bool opened = true;
      QVariant stored = from_stored(query.value(0), &opened);
      if (opened) {
        result = std::move(stored);
      } else if (log_exists()) {
        log_error("Cannot unprotect " + full_name() + ": the stored value is not readable");
      }
    }
  }

  // A failed read must not pin the default in the cache over a value that is saved.
  if (cached_ && read_ok) cache_.assign(result);
  return result;
}

bool StorageSetting::stored_value_unreadable() {
  if (!protection_) return false;
  require_attached();
  auto database = storage_->database.lock();
  QSqlQuery query(*database);
  query.prepare(QStringLiteral("SELECT value FROM %1 WHERE name=:name LIMIT 1").arg(table_));
  query.bindValue(QStringLiteral(":name"), key_);
  if (!query.exec() || !query.next()) return false;
  bool opened = true;
  from_stored(query.value(0), &opened);
  return !opened;
}

bool StorageSetting::set_value(const QVariant& value) {
  require_attached();
  const QVariant stored = to_stored(value);
  if (protection_ && !stored.isValid()) {
    if (log_exists()) {
      log_error("Cannot write " + full_name() + ": " + protection_->error().toStdString() +
                " (the value is not stored unprotected)");
    }
    return false;
  }

  bool written = false;
  {
    auto database = storage_->database.lock();
    QSqlQuery count(*database);
    count.prepare(QStringLiteral("SELECT COUNT(name) FROM %1 WHERE name=:name").arg(table_));
    count.bindValue(QStringLiteral(":name"), key_);
    if (!count.exec()) {
      log_failure("Cannot get quantity of ", *this, count);
      return false;
    }
    bool converted = false;
    const bool exists = count.next() && count.value(0).toLongLong(&converted) != 0 && converted;
    count.finish();

    QSqlQuery write(*database);
    write.prepare(
        exists ? QStringLiteral("UPDATE %1 SET value=:value WHERE name=:name").arg(table_)
               : QStringLiteral("INSERT INTO %1 (name, value) VALUES (:name, :value)").arg(table_));
    write.bindValue(QStringLiteral(":name"), key_);
    write.bindValue(QStringLiteral(":value"), stored);
    written = write.exec();
    if (!written) log_failure("Cannot write ", *this, write);
  }

  // Only a value that reached the database may be shown as the setting's value.
  if (cached_ && written) cache_.assign(value);
  return written;
}

void StorageSetting::erase() {
  require_attached();
  {
    auto database = storage_->database.lock();
    QSqlQuery query(*database);
    query.prepare(QStringLiteral("DELETE FROM '%1' WHERE name=:name").arg(table_));
    query.bindValue(QStringLiteral(":name"), key_);
    if (!query.exec()) log_failure("Cannot erase ", *this, query);
  }
  cache_.assign(QVariant());
}
