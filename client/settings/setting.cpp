#include "client/settings/setting.h"

SettingBase::SettingBase(SettingsCatalogue& catalogue, const char* table, const char* key,
                         SqliteDataType column_type, QVariant default_value, Secrecy secrecy)
    : table_(QString::fromLatin1(table)),
      key_(QString::fromLatin1(key)),
      column_type_(column_type),
      secrecy_(secrecy),
      stored_(std::move(default_value)) {
  catalogue.add(this);
}

// The write lock spans the read before, the write and the signal, so that two threads writing at
// once signal their values in the order the database took them.
bool SettingBase::set_variant(const QVariant& value) {
  std::lock_guard lock(write_lock_);
  const QVariant before = stored_.value();
  if (!stored_.set_value(value)) return false;
  if (before != value) emit changed(value);
  return true;
}

void SettingBase::erase() {
  std::lock_guard lock(write_lock_);
  const QVariant before = stored_.value();
  stored_.erase();
  const QVariant after = stored_.value();
  if (before != after) emit changed(after);
}
