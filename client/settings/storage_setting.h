#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <string>

#include "client/common/guarded.h"

class DiskStorage;
class SecretStore;

// The SQLite column type of a setting's table.
enum class SqliteDataType : int { Text = 0, Blob = 1, Integer = 2 };

// "TEXT", "BLOB" or "INTEGER"; throws std::logic_error "Unknown SQLite data type" otherwise.
const char* sqlite_column_type(SqliteDataType type);

// One persisted value with a default, bound to one table and key of the settings database, with
// an optional in-memory cache. Usable from any thread once attached.
class StorageSetting {
 public:
  StorageSetting();
  explicit StorageSetting(QVariant default_value);
  StorageSetting(const StorageSetting&) = delete;
  StorageSetting& operator=(const StorageSetting&) = delete;

  // Creates the table when missing (unless `create_table` is false) and binds the setting.
  // Throws std::runtime_error "Cannot init setting `table::key`: <reason>" (the setting then
  // stays unattached).
  void attach(DiskStorage* storage, const QString& table, const QString& key, SqliteDataType type,
              bool create_table = true);

  // The stored value, else the default, else an invalid value. Throws std::logic_error when the
  // setting is not attached.
  QVariant value();

  // Inserts or updates the stored value. Returns false (and logs) when nothing was written; the
  // cache then keeps the value that is still saved.
  bool set_value(const QVariant& value);

  // Deletes the stored value, so that value() returns the default again.
  void erase();

  void set_cached(bool cached);

  // Seals the value with the store before it is written and opens it when read back, so the
  // database never holds it in clear. Set before the setting is used.
  void set_protection(std::shared_ptr<SecretStore> store);
  bool is_protected() const { return protection_ != nullptr; }
  // True when a protected value is stored that does not open (sealed by another installation,
  // or damaged); value() then reads the default.
  bool stored_value_unreadable();

  bool is_attached() const { return storage_ != nullptr; }
  const QVariant& default_value() const { return default_value_; }
  const QString& table() const { return table_; }
  const QString& key() const { return key_; }

  // "`table::key`", for log messages.
  std::string full_name() const;

 private:
  void require_attached() const;
  QVariant to_stored(const QVariant& value) const;
  QVariant from_stored(const QVariant& stored, bool* ok) const;

  QVariant default_value_;
  DiskStorage* storage_ = nullptr;
  QString table_;
  QString key_;
  SqliteDataType type_ = SqliteDataType::Text;
  bool cached_ = true;
  Guarded<QVariant> cache_;
  std::shared_ptr<SecretStore> protection_;
};
