// Any bytes as the rows of the settings database's apps table: (id, property name, value) rows
// read back into each app's stored choices. The input is a list of rows: a 4-byte id, a
// length-prefixed name, a type byte (text, integer, blob or null) and a length-prefixed value.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "client/apps/apps_table.h"
#include "client/common/guarded.h"

namespace {

// A database of the fuzz run's own, in memory, made once (the driver is a plug-in: loading it
// needs the application object of the target's main). It lives until the process ends: the
// fuzzer leaves through exit(), and destroying it there would run Qt's clean-up in the wrong
// order.
Guarded<QSqlDatabase>& database() {
  static auto* guarded = new Guarded<QSqlDatabase>();
  static const bool opened = [] {
    auto handle = guarded->lock();
    *handle = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz_apps"));
    handle->setDatabaseName(QStringLiteral(":memory:"));
    return handle->open();
  }();
  if (!opened) std::abort();
  return *guarded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Guarded<QSqlDatabase>& guarded = database();
  AppsTable table(guarded);
  QString error;
  if (!table.prepare(error)) std::abort();
  {
    auto handle = guarded.lock();
    QSqlQuery clear(*handle);
    clear.exec(QStringLiteral("DELETE FROM apps"));
    std::size_t at = 0;
    const auto take = [&](std::size_t n) -> const uint8_t* {
      if (size - at < n) return nullptr;
      const uint8_t* start = data + at;
      at += n;
      return start;
    };
    while (at < size) {
      const uint8_t* head = take(6);
      if (!head) break;
      const int id = static_cast<int>((head[0] << 24) | (head[1] << 16) | (head[2] << 8) | head[3]);
      const std::size_t name_length = head[4];
      const uint8_t type = head[5];
      const uint8_t* name = take(name_length);
      const uint8_t* length = name ? take(1) : nullptr;
      const uint8_t* value = length ? take(*length) : nullptr;
      if (!value) break;
      const QByteArray bytes(reinterpret_cast<const char*>(value), *length);
      QVariant stored;
      switch (type % 4) {
        case 0:
          stored = QString::fromUtf8(bytes);
          break;
        case 1:
          stored = bytes.toLongLong();
          break;
        case 2:
          stored = bytes;
          break;
        default:
          break;
      }
      QSqlQuery insert(*handle);
      insert.prepare(QStringLiteral(
          "INSERT INTO apps (id, property_name, property_value) VALUES (:id, :name, :value)"));
      insert.bindValue(QStringLiteral(":id"), id);
      insert.bindValue(QStringLiteral(":name"),
                       QString::fromUtf8(reinterpret_cast<const char*>(name),
                                         static_cast<qsizetype>(name_length)));
      insert.bindValue(QStringLiteral(":value"), stored);
      insert.exec();
    }
  }
  const AppLocalSettingsMap restored = table.load();
  (void)restored;
  return 0;
}
