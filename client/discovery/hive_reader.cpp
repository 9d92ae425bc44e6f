#include "client/discovery/hive_reader.h"

namespace scanner_helper {

HiveReader::HiveReader(ConfigHive& hive, int root, const QString& path) : hive_(hive) {
  open_ = hive_.open_key(root, path, false, 2, &key_) == ConfigHive::kSuccess;
}

HiveReader::~HiveReader() {
  if (open_) hive_.close_key(key_);
}

std::optional<QString> HiveReader::read_string(const QString& name) const {
  if (!open_) return std::nullopt;
  QByteArray data;
  std::uint32_t type = 0;
  if (hive_.query_value(key_, name, &type, &data) != ConfigHive::kSuccess) return std::nullopt;
  const auto* units = reinterpret_cast<const char16_t*>(data.constData());
  const qsizetype count = data.size() / 2;
  qsizetype length = 0;
  while (length < count && units[length] != 0) ++length;
  return QString(reinterpret_cast<const QChar*>(units), length);
}

QStringList HiveReader::value_names() const {
  QStringList names;
  if (open_) hive_.value_names(key_, &names);
  return names;
}

QStringList HiveReader::subkey_names() const {
  QStringList names;
  if (open_) hive_.subkey_names(key_, &names);
  return names;
}

}  // namespace scanner_helper
