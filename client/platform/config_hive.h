#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

// The system's hive of configuration keys and typed values (the registry), addressed as the
// registry is: a root (0 the machine's, 1 the user's), a key path with backslashes, values with
// a type and raw bytes. Operations answer the system's error codes.
class ConfigHive {
 public:
  using Handle = std::uint64_t;

  static constexpr int kSuccess = 0;
  static constexpr int kNotFound = 2;
  static constexpr int kAccessDenied = 5;
  static constexpr int kInvalidHandle = 6;
  static constexpr int kNotSupported = 50;
  static constexpr int kMoreData = 234;
  static constexpr int kNoMoreItems = 259;

  static constexpr std::uint32_t kString = 1;
  static constexpr std::uint32_t kBinary = 3;
  static constexpr std::uint32_t kDword = 4;
  static constexpr std::uint32_t kMultiString = 7;
  static constexpr std::uint32_t kQword = 11;

  virtual ~ConfigHive() = default;

  // False where the system keeps no such hive: every key reads as missing and nothing can be
  // written, so the settings it holds are not available on this system.
  virtual bool present() const { return true; }

  // Opens an existing key. `view` 0 or 1 names the 64- or 32-bit view (this system has one).
  virtual int open_key(int root, const QString& path, bool writable, int view, Handle* key) = 0;
  // Opens the key, creating it and its missing parents.
  virtual int create_key(int root, const QString& path, Handle* key) = 0;
  virtual void close_key(Handle key) = 0;
  virtual int query_value(Handle key, const QString& name, std::uint32_t* type,
                          QByteArray* data) = 0;
  virtual int set_value(Handle key, const QString& name, std::uint32_t type,
                        const QByteArray& data) = 0;
  virtual int delete_value(Handle key, const QString& name) = 0;
  // Names in the order they were made.
  virtual int value_names(Handle key, QStringList* names) = 0;
  virtual int subkey_names(Handle key, QStringList* names) = 0;
};
