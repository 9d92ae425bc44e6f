#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "client/platform/config_hive.h"

// A key of the configuration hive (the registry) held for one scope: closed when it goes. Roots:
// 0 the machine's, 1 the user's, anything else none (every open fails). Views: 0 the 64-bit
// view, 1 the 32-bit view, anything else the process's own. Boolean operations report every
// failure as false and leave the key as it was; the set... forms throw. Not copied; one thread.
class RegistryKey {
 public:
  explicit RegistryKey(ConfigHive& hive);
  ~RegistryKey();
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  bool open(int root, const QString& subKey, bool writable, int view);
  // Opens the key, creating it and its missing parents (in the 64-bit view).
  bool create(int root, const QString& subKey);

  bool isOpened() const { return opened_; }
  // The system error code of the last failed operation.
  int lastError() const { return lastError_; }

  // Reads a value of at most 4 (8) bytes, whatever its type.
  bool readDword(const QString& name, std::uint32_t* value);
  bool readQword(const QString& name, std::uint64_t* value);
  // Any value read as text, up to its first NUL; `out` is emptied first.
  bool readString(const QString& name, QString* out);
  bool valueExists(const QString& name);
  // The size of a value's data in bytes.
  bool valueSize(const QString& name, std::uint32_t* size);
  bool deleteValue(const QString& name);
  bool writeDword(const QString& name, std::uint32_t value);
  // A text value with its terminating NUL.
  bool writeString(const QString& name, const QString& value);
  // A list of texts, each ended by a NUL, the list by one more.
  bool writeMultiString(const QString& name, const QStringList& values);
  // Throw std::logic_error "Registry key is not opened" or std::runtime_error
  // "Cannot set DWORD|QWORD '<name>' (error <code>)".
  void setDword(const QString& name, std::uint32_t value);
  void setQword(const QString& name, std::uint64_t value);

  QStringList valueNames();
  // {number of sub-keys, length of the longest sub-key name}; nothing on failure.
  std::optional<std::pair<std::uint32_t, std::uint32_t>> subKeyInfo();
  // The name of the sub-key at `index` when it fits in `length` characters; nothing otherwise.
  std::optional<QString> subKeyName(std::uint32_t index, std::uint32_t length);

 private:
  bool query(const QString& name, std::uint32_t* type, QByteArray* data);
  bool set(const QString& name, std::uint32_t type, const QByteArray& data);

  ConfigHive& hive_;
  bool opened_ = false;
  ConfigHive::Handle hkey_ = 0;
  int lastError_ = 0;
};
