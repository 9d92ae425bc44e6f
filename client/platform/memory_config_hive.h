#pragma once

#include <QMap>

#include <mutex>
#include <vector>

#include "client/platform/config_hive.h"

// A configuration hive in memory; with a file, the hive is read from it at construction and
// written to it (whole, through a temporary file) after every change. Key and value names
// compare without regard to case. Thread-safe.
class MemoryConfigHive : public ConfigHive {
 public:
  explicit MemoryConfigHive(QString file = {});

  int open_key(int root, const QString& path, bool writable, int view, Handle* key) override;
  int create_key(int root, const QString& path, Handle* key) override;
  void close_key(Handle key) override;
  int query_value(Handle key, const QString& name, std::uint32_t* type, QByteArray* data) override;
  int set_value(Handle key, const QString& name, std::uint32_t type,
                const QByteArray& data) override;
  int delete_value(Handle key, const QString& name) override;
  int value_names(Handle key, QStringList* names) override;
  int subkey_names(Handle key, QStringList* names) override;

  // Refuses writes (access denied), as a key without rights does.
  void set_read_only(bool read_only);

 private:
  struct Value {
    QString name;
    std::uint32_t type = 0;
    QByteArray data;
  };
  struct Key {
    QString path;  // as first created
    std::vector<Value> values;
  };

  static QString normalized(int root, const QString& path);
  Key* find(Handle key);
  void save();
  void load();

  mutable std::mutex mutex_;
  QString file_;
  bool read_only_ = false;
  QMap<QString, Key> keys_;  // by normalized path
  QMap<Handle, QString> handles_;
  Handle next_handle_ = 1;
};
