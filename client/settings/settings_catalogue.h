#pragma once

#include <vector>

#include "client/settings/disk_storage.h"
#include "client/settings/storage_setting.h"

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

// The stored language code turned into an entry of the program's language table by the given
// look-up (language_by_code, which falls back to the default language for an empty or unknown
// code).
template <typename LanguageByCode>
decltype(auto) stored_language(DiskStorage& storage, LanguageByCode&& language_by_code) {
  return language_by_code(storage.user.language.value().toString());
}
