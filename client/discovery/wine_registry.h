#pragma once

#include <QByteArray>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>

#include "client/platform/config_hive.h"

namespace scanner_helper {

// The text values of a Windows prefix's registry file, as the compatibility layer keeps it
// (system.reg for the machine's keys, user.reg for the user's): "[Key\\Path] time" lines open a
// key, "\"Name\"=\"text\"" and "@=\"text\"" lines (and str(n): texts) give its values, with the
// file's escapes undone. Other values, comment lines and lines that are none of these are left
// out. Every key (or, with `only` given, every key below one of its paths, compared without
// regard to case) is created under `root` of `hive`; false, and why, where the text is not such a
// registry.
bool read_wine_registry(const QByteArray& text, ConfigHive& hive, int root, std::string* error,
                        const QStringList& only = {});

// The real path of a Windows path of the prefix (a drive letter and backslashes), through the
// prefix's drive folders (dosdevices/<letter>:, drive_c for C: where there is none); nothing for
// a path without a drive the prefix has.
std::optional<std::filesystem::path> prefix_path(const std::filesystem::path& prefix,
                                                 const std::string& windows_path);

}  // namespace scanner_helper
