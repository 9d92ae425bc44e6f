#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "client/platform/config_hive.h"

namespace scanner_helper {

// One key of the configuration hive opened for reading, closed when it goes.
class HiveReader {
 public:
  HiveReader(ConfigHive& hive, int root, const QString& path);
  ~HiveReader();
  HiveReader(const HiveReader&) = delete;
  HiveReader& operator=(const HiveReader&) = delete;

  bool is_open() const { return open_; }
  // A value read as text up to its first NUL; nothing when it cannot be read.
  std::optional<QString> read_string(const QString& name) const;
  QStringList value_names() const;
  QStringList subkey_names() const;

 private:
  ConfigHive& hive_;
  ConfigHive::Handle key_ = 0;
  bool open_ = false;
};

}  // namespace scanner_helper
