#include "client/discovery/epic_games_scanner.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <system_error>

#include "client/discovery/hive_reader.h"
#include "client/discovery/text_file.h"
#include "client/discovery/wine_registry.h"
#include "client/log/log.h"
#include "client/platform/memory_config_hive.h"

namespace scanner_helper {

namespace {

const QString kLauncherKey = QStringLiteral("Software\\Epic Games\\EOS");
const QString kManifestsValue = QStringLiteral("ModSdkMetadataDir");

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool has_drive(const std::string& text) {
  return text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0]));
}

// The launch executable joined to the install folder by the Windows path rule: one with a drive
// replaces the folder, one with a leading separator keeps only the folder's drive, any other is
// put below the folder.
std::string joined(const std::string& install, const std::string& launch) {
  if (launch.empty()) return install;
  if (has_drive(launch)) return launch;
  if (is_separator(launch.front()))
    return has_drive(install) ? install.substr(0, 2) + launch : launch;
  if (install.empty() || (install.size() == 2 && has_drive(install)) ||
      is_separator(install.back())) {
    return install + launch;
  }
  return install + '\\' + launch;
}

bool climbs_out(const NormalizedPath& path) {
  const std::vector<std::string>& elements = path.elements();
  return std::find(elements.begin(), elements.end(), "..") != elements.end();
}

bool folder_exists(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::exists(folder, error) && !error;
}

}  // namespace

EpicGamesScanner::EpicGamesScanner(ConfigHive& hive) : hive_(hive) {}

EpicGamesScanner::EpicGamesScanner(ConfigHive& hive, std::vector<std::filesystem::path> prefixes)
    : hive_(hive), prefixes_(std::move(prefixes)) {}

void EpicGamesScanner::scan() {
  if (log_exists()) log_info("[EpicGamesScanner] Scanning for Epic Games installations...");
  bool listed = false;
  if (hive_.present()) {
    const HiveReader key(hive_, 1, kLauncherKey);
    const std::optional<QString> folder_text = key.read_string(kManifestsValue);
    if (!folder_text || folder_text->isEmpty()) return;
    const std::filesystem::path folder = folder_text->toStdString();
    if (!folder_exists(folder)) return;
    scan_folder(folder, [](const std::string& text) -> std::optional<std::filesystem::path> {
      return NormalizedPath(std::string_view(text)).path();
    });
    listed = true;
  } else {
    if (prefixes_.empty() && log_exists()) {
      log_info("[EpicGamesScanner] No Windows prefix to look in.");
    }
    for (const std::filesystem::path& prefix : prefixes_) {
      if (stopping()) return;
      listed = scan_prefix(prefix) || listed;
    }
  }
  // Where no folder was read, the lines above said why.
  if (!listed) return;
  if (apps.empty()) {
    if (log_exists()) log_info("[EpicGamesScanner] No Epic Games installations found.");
    return;
  }
  if (!log_exists()) return;
  for (const auto& [key_path, record] : apps) {
    log_info_format(make_log_format("[EpicGamesScanner] Found epic games - %1%") %
                    record.to_string());
  }
}

bool EpicGamesScanner::scan_prefix(const std::filesystem::path& prefix) {
  std::error_code error;
  if (!std::filesystem::is_directory(prefix / "drive_c", error) || error) {
    if (log_exists()) {
      log_info_format(make_log_format("[EpicGamesScanner] No Windows prefix at %1%.") %
                      path_to_utf8(prefix));
    }
    return false;
  }
  // The user's keys, as the layer keeps them for the prefix; only the launcher's one is taken.
  MemoryConfigHive hive;
  if (const std::optional<std::string> text = read_text_file(prefix / "user.reg", 64u << 20)) {
    std::string why;
    if (!read_wine_registry(QByteArray::fromStdString(*text), hive, 1, &why, {kLauncherKey}) &&
        log_exists()) {
      log_warning_format(make_log_format("[EpicGamesScanner] %1% is left out: %2%") %
                         path_to_utf8(prefix / "user.reg") % why);
    }
  }
  const HiveReader key(hive, 1, kLauncherKey);
  const std::optional<QString> folder_text = key.read_string(kManifestsValue);
  const std::optional<std::filesystem::path> folder =
      folder_text && !folder_text->isEmpty() ? prefix_path(prefix, folder_text->toStdString())
                                             : std::nullopt;
  if (!folder) {
    if (log_exists()) {
      log_info_format(
          make_log_format(
              "[EpicGamesScanner] The Windows prefix %1% names no Epic Games manifests folder.") %
          path_to_utf8(prefix));
    }
    return false;
  }
  if (!folder_exists(*folder)) {
    if (log_exists()) {
      log_info_format(make_log_format("[EpicGamesScanner] The Epic Games manifests folder %1% of "
                                      "the Windows prefix %2% does not exist.") %
                      path_to_utf8(*folder) % path_to_utf8(prefix));
    }
    return false;
  }
  if (log_exists()) {
    log_info_format(
        make_log_format("[EpicGamesScanner] Reading the manifests of the Windows prefix %1%...") %
        path_to_utf8(prefix));
  }
  scan_folder(*folder, [&prefix](const std::string& text) { return prefix_path(prefix, text); });
  return true;
}

void EpicGamesScanner::scan_folder(const std::filesystem::path& folder, const PathOf& path_of) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".item") continue;
    if (stopping()) return;
    const QString file_name = QString::fromStdString(entry.path().string());
    QFile file(file_name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
      if (log_exists()) {
        log_debug_format(make_log_format("Could not open file for reading: %1%") %
                         entry.path().string());
      }
      continue;
    }
    const std::optional<QJsonObject> manifest = parse_epic_manifest(file.readAll());
    if (!manifest) {
      if (log_exists()) {
        log_debug_format(make_log_format("Failed to parse manifest file: %1%") %
                         entry.path().string());
      }
      continue;
    }
    const std::string install = manifest->value("InstallLocation").toString().toStdString();
    const std::string launch = manifest->value("LaunchExecutable").toString().toStdString();
    if (climbs_out(NormalizedPath(std::string_view(launch)))) {
      if (log_exists()) {
        log_debug_format(make_log_format("Launch executable outside the install folder: %1%") %
                         entry.path().string());
      }
      continue;
    }
    const std::optional<std::filesystem::path> executable = path_of(joined(install, launch));
    if (!executable) {
      if (log_exists()) {
        log_debug_format(make_log_format("Launch executable on no drive of the prefix: %1%") %
                         entry.path().string());
      }
      continue;
    }
    const std::optional<std::filesystem::path> install_path = path_of(install);
    const QString app_name = manifest->value("AppName").toString();
    DiscoveredApp record;
    record.name = manifest->value("DisplayName").toString().toStdString();
    record.type = app_type();
    record.uri = "com.epicgames.launcher://apps/" +
                 QString::fromLatin1(QUrl::toPercentEncoding(app_name)).toStdString() +
                 "?action=launch";
    if (install_path) record.path = NormalizedPath(*install_path).path();
    apps.try_emplace(NormalizedPath(*executable), std::move(record));
  }
}

std::optional<DiscoveredApp> EpicGamesScanner::find(const NormalizedPath& pattern) const {
  for (const auto& [key, record] : apps) {
    if (path_matches_suffix(key, pattern) || sibling_file_matches(key, pattern)) return record;
  }
  return std::nullopt;
}

}  // namespace scanner_helper
