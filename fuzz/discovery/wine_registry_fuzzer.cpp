// Any bytes as a registry file of a Windows prefix (system.reg, user.reg), which any program the
// compatibility layer runs may write: the reader gives text values only to keys it opened, each
// value a whole number of UTF-16 units ending in a NUL, and refuses only what lacks the header.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "client/discovery/wine_registry.h"

namespace {

// Keys and values counted, nothing kept.
class CountingHive : public ConfigHive {
 public:
  int open_key(int, const QString&, bool, int, Handle*) override { return kNotFound; }
  int create_key(int root, const QString& path, Handle* key) override {
    if (root != 1 || path.isEmpty()) __builtin_trap();
    *key = ++last_;
    open_.insert(*key);
    return kSuccess;
  }
  void close_key(Handle key) override {
    if (open_.erase(key) != 1) __builtin_trap();
  }
  int query_value(Handle, const QString&, std::uint32_t*, QByteArray*) override {
    return kNotFound;
  }
  int set_value(Handle key, const QString&, std::uint32_t type, const QByteArray& data) override {
    if (open_.count(key) != 1 || type != kString) __builtin_trap();
    if (data.size() < 2 || data.size() % 2 != 0 || data.back() != 0 || data[data.size() - 2] != 0) {
      __builtin_trap();
    }
    return kSuccess;
  }
  int delete_value(Handle, const QString&) override { return kSuccess; }
  int value_names(Handle, QStringList*) override { return kSuccess; }
  int subkey_names(Handle, QStringList*) override { return kSuccess; }

  std::set<Handle> open_;
  Handle last_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  CountingHive hive;
  std::string error;
  const bool read = scanner_helper::read_wine_registry(text, hive, 1, &error);
  if (read != text.startsWith("WINE REGISTRY Version ")) __builtin_trap();
  if (!hive.open_.empty()) __builtin_trap();
  return 0;
}
