#pragma once

#include <vector>

#include "client/core/disk_storage.h"
#include "client/core/storage_setting.h"

// One setting of the catalogue: where DiskStorage::open attaches it.
struct SettingsCatalogueEntry {
  StorageSetting* setting;
  const char* table;
  const char* key;
  SqliteDataType type;
};

// Every setting of the storage in the order DiskStorage::open attaches them; the first key of a
// table creates that table with its own value type.
std::vector<SettingsCatalogueEntry> settings_catalogue(DiskStorage& storage);

#include <QString>

#include "client/core/divert_driver.h"

// The stored language code turned into an entry of the program's language table by the given
// look-up (language_by_code, which falls back to the default language for an empty or unknown
// code).
template <typename LanguageByCode>
decltype(auto) stored_language(DiskStorage& storage, LanguageByCode&& language_by_code) {
  return language_by_code(storage.user.language.value().toString());
}

// The preferred redirection driver. `remote_default_method` is the remote configuration's
// default method, empty while no remote configuration has arrived.
DivertDriver preferred_divert_driver(DiskStorage& storage, const QString& remote_default_method);
