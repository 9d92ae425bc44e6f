#include "client/system/registry_key.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

QByteArray utf16_with_nul(const QString& text) {
  QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  bytes.append(2, '\0');
  return bytes;
}

std::string narrow(const QString& name) {
  std::string text;
  for (const QChar c : name) text.push_back(static_cast<char>(c.unicode() & 0xFF));
  return text;
}

}  // namespace

RegistryKey::RegistryKey(ConfigHive& hive) : hive_(hive) {}

RegistryKey::~RegistryKey() {
  if (opened_) hive_.close_key(hkey_);
}

bool RegistryKey::open(int root, const QString& subKey, bool writable, int view) {
  if (opened_) hive_.close_key(hkey_);
  lastError_ = hive_.open_key(root, subKey, writable, view, &hkey_);
  opened_ = lastError_ == ConfigHive::kSuccess;
  return opened_;
}

bool RegistryKey::create(int root, const QString& subKey) {
  if (opened_) hive_.close_key(hkey_);
  lastError_ = hive_.create_key(root, subKey, &hkey_);
  opened_ = lastError_ == ConfigHive::kSuccess;
  return opened_;
}

bool RegistryKey::query(const QString& name, std::uint32_t* type, QByteArray* data) {
  if (!opened_) return false;
  lastError_ = hive_.query_value(hkey_, name, type, data);
  return lastError_ == ConfigHive::kSuccess;
}

bool RegistryKey::set(const QString& name, std::uint32_t type, const QByteArray& data) {
  if (!opened_) return false;
  lastError_ = hive_.set_value(hkey_, name, type, data);
  return lastError_ == ConfigHive::kSuccess;
}

bool RegistryKey::readDword(const QString& name, std::uint32_t* value) {
  QByteArray data;
  if (!query(name, nullptr, &data)) return false;
  if (data.size() > 4) {
    lastError_ = ConfigHive::kMoreData;
    return false;
  }
  std::uint32_t result = 0;
  std::memcpy(&result, data.constData(), static_cast<std::size_t>(data.size()));
  *value = result;
  return true;
}

bool RegistryKey::readQword(const QString& name, std::uint64_t* value) {
  QByteArray data;
  if (!query(name, nullptr, &data)) return false;
  if (data.size() > 8) {
    lastError_ = ConfigHive::kMoreData;
    return false;
  }
  std::uint64_t result = 0;
  std::memcpy(&result, data.constData(), static_cast<std::size_t>(data.size()));
  *value = result;
  return true;
}

bool RegistryKey::readString(const QString& name, QString* out) {
  out->clear();
  QByteArray data;
  if (!query(name, nullptr, &data)) return false;
  const auto* units = reinterpret_cast<const char16_t*>(data.constData());
  qsizetype length = 0;
  const qsizetype count = data.size() / 2;
  while (length < count && units[length] != 0) ++length;
  *out = QString(reinterpret_cast<const QChar*>(units), length);
  return true;
}

bool RegistryKey::valueExists(const QString& name) { return query(name, nullptr, nullptr); }

bool RegistryKey::valueSize(const QString& name, std::uint32_t* size) {
  QByteArray data;
  if (!query(name, nullptr, &data)) return false;
  *size = static_cast<std::uint32_t>(data.size());
  return true;
}

bool RegistryKey::deleteValue(const QString& name) {
  if (!opened_) return false;
  lastError_ = hive_.delete_value(hkey_, name);
  return lastError_ == ConfigHive::kSuccess;
}

bool RegistryKey::writeDword(const QString& name, std::uint32_t value) {
  return set(name, ConfigHive::kDword, QByteArray(reinterpret_cast<const char*>(&value), 4));
}

bool RegistryKey::writeString(const QString& name, const QString& value) {
  return set(name, ConfigHive::kString, utf16_with_nul(value));
}

bool RegistryKey::writeMultiString(const QString& name, const QStringList& values) {
  QByteArray data;
  for (const QString& value : values) data += utf16_with_nul(value);
  data.append(2, '\0');
  return set(name, ConfigHive::kMultiString, data);
}

void RegistryKey::setDword(const QString& name, std::uint32_t value) {
  if (!opened_) throw std::logic_error("Registry key is not opened");
  if (!writeDword(name, value)) {
    throw std::runtime_error("Cannot set DWORD '" + narrow(name) + "' (error " +
                             std::to_string(lastError_) + ")");
  }
}

void RegistryKey::setQword(const QString& name, std::uint64_t value) {
  if (!opened_) throw std::logic_error("Registry key is not opened");
  if (!set(name, ConfigHive::kQword, QByteArray(reinterpret_cast<const char*>(&value), 8))) {
    throw std::runtime_error("Cannot set QWORD '" + narrow(name) + "' (error " +
                             std::to_string(lastError_) + ")");
  }
}

QStringList RegistryKey::valueNames() {
  QStringList names;
  if (!opened_) return names;
  lastError_ = hive_.value_names(hkey_, &names);
  return lastError_ == ConfigHive::kSuccess ? names : QStringList();
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> RegistryKey::subKeyInfo() {
  if (!opened_) return std::nullopt;
  QStringList names;
  lastError_ = hive_.subkey_names(hkey_, &names);
  if (lastError_ != ConfigHive::kSuccess) return std::nullopt;
  std::uint32_t longest = 0;
  for (const QString& name : names) longest = std::max<std::uint32_t>(longest, name.size());
  return std::make_pair(static_cast<std::uint32_t>(names.size()), longest);
}

std::optional<QString> RegistryKey::subKeyName(std::uint32_t index, std::uint32_t length) {
  if (!opened_) return std::nullopt;
  QStringList names;
  lastError_ = hive_.subkey_names(hkey_, &names);
  if (lastError_ != ConfigHive::kSuccess) return std::nullopt;
  if (index >= static_cast<std::uint32_t>(names.size())) {
    lastError_ = ConfigHive::kNoMoreItems;
    return std::nullopt;
  }
  const QString& name = names[static_cast<qsizetype>(index)];
  // The buffer holds `length` characters and the NUL.
  if (length == 0xFFFFFFFFu || static_cast<std::uint32_t>(name.size()) > length) {
    lastError_ = ConfigHive::kMoreData;
    return std::nullopt;
  }
  return name;
}
