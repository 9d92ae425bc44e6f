#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/settings/storage_setting.h"

class DiskStorage;
class SettingBase;

// Every setting of a storage in the order they were declared, which is the order the storage
// attaches them: the first setting of a table creates that table with its own column type.
class SettingsCatalogue {
 public:
  void add(SettingBase* setting) { rows_.push_back(setting); }
  const std::vector<SettingBase*>& rows() const { return rows_; }

 private:
  std::vector<SettingBase*> rows_;
};

// Whether a setting's value is sealed with the platform's secret store before it is written.
enum class Secrecy { plain, secret };

// The part of a setting that does not depend on its value type: its catalogue row (table, key,
// column type, default, secrecy), the stored value as a QVariant and the change signal (a class
// template cannot declare signals).
//
// changed() is emitted after every write or erase that gives the setting another value, with the
// new value, from the thread that made the change. Receivers connected with a context object in
// another thread (the GUI thread, typically) get it queued, in the order of the changes; direct
// receivers run while the setting's write lock is held, so they may read and write this setting
// but must not wait for another thread.
class SettingBase : public QObject {
  Q_OBJECT

 public:
  SettingBase(SettingsCatalogue& catalogue, const char* table, const char* key,
              SqliteDataType column_type, QVariant default_value, Secrecy secrecy);

  const QString& table() const { return table_; }
  const QString& key() const { return key_; }
  SqliteDataType column_type() const { return column_type_; }
  const QVariant& default_value() const { return stored_.default_value(); }
  bool is_secret() const { return secrecy_ == Secrecy::secret; }

  // "`table::key`", for log messages.
  std::string full_name() const { return stored_.full_name(); }

  // The stored value as the database returns it, else the default, else an invalid value.
  QVariant variant_value() { return stored_.value(); }

  // Writes the value; false (and logged) when nothing was written.
  bool set_variant(const QVariant& value);

  // Removes the stored value, so that the setting reads its default again.
  void erase();

  bool is_attached() const { return stored_.is_attached(); }
  bool is_protected() const { return stored_.is_protected(); }
  void set_cached(bool cached) { stored_.set_cached(cached); }

  // The untyped storage of the value; DiskStorage attaches it.
  StorageSetting& stored() { return stored_; }

 signals:
  void changed(const QVariant& value);

 private:
  QString table_;
  QString key_;
  SqliteDataType column_type_;
  Secrecy secrecy_;
  StorageSetting stored_;
  std::recursive_mutex write_lock_;
};

// The column type a value type is stored in.
template <typename T>
constexpr SqliteDataType setting_column_type() {
  if constexpr (std::is_same_v<T, QString>) {
    return SqliteDataType::Text;
  } else if constexpr (std::is_same_v<T, QByteArray>) {
    return SqliteDataType::Blob;
  } else {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, qint64>,
                  "a setting holds bool, int, qint64, QString or QByteArray");
    return SqliteDataType::Integer;
  }
}

// A stored value as T: the type's empty value when nothing is stored and there is no default. A
// value stored as text in an integer setting ("640", "1") converts as QVariant converts it.
template <typename T>
T setting_value_from(const QVariant& value) {
  if (!value.isValid()) return T{};
  return value.value<T>();
}

// One persisted setting of type T: its catalogue row is its declaration,
//   Setting<int> window_size{catalogue, "general__integer", "window_size", -1};
// and it is read and written as T from any thread.
template <typename T>
class Setting final : public SettingBase {
 public:
  Setting(SettingsCatalogue& catalogue, const char* table, const char* key,
          std::optional<T> default_value = std::nullopt, Secrecy secrecy = Secrecy::plain)
      : SettingBase(catalogue, table, key, setting_column_type<T>(),
                    default_value ? QVariant::fromValue(*default_value) : QVariant(), secrecy) {}

  T value() { return setting_value_from<T>(variant_value()); }
  bool set_value(const T& value) { return set_variant(QVariant::fromValue(value)); }

  // Calls receiver(T) in the thread of `context` after every change, while `context` lives.
  // Qt::DirectConnection calls it in the writer's thread instead, under the setting's write lock
  // (see SettingBase): for receivers that only hand the value on without waiting.
  template <typename Receiver>
  QMetaObject::Connection on_changed(const QObject* context, Receiver receiver,
                                     Qt::ConnectionType type = Qt::AutoConnection) {
    return QObject::connect(
        this, &SettingBase::changed, context,
        [receiver = std::move(receiver)](const QVariant& value) {
          receiver(setting_value_from<T>(value));
        },
        type);
  }
};

// Announces every change of `setting` through `signal` of `object` (a property's NOTIFY), with
// the new value, in the thread of `object` and while it lives: so that a write from anywhere
// reaches what binds the property once, and a write that failed never.
template <typename T, typename Object, typename Value>
QMetaObject::Connection relay_changes(Setting<T>& setting, Object* object,
                                      void (Object::*signal)(Value)) {
  return setting.on_changed(object,
                            [object, signal](const T& value) { emit(object->*signal)(value); });
}
template <typename T, typename Object>
QMetaObject::Connection relay_changes(Setting<T>& setting, Object* object,
                                      void (Object::*signal)()) {
  return setting.on_changed(object, [object, signal](const T&) { emit(object->*signal)(); });
}
