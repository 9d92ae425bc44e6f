#include "client/discovery/epic_games_scanner.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QUrl>

#include <system_error>

#include "client/discovery/hive_reader.h"
#include "client/log/log.h"

namespace scanner_helper {

EpicGamesScanner::EpicGamesScanner(ConfigHive& hive) : hive_(hive) {}

void EpicGamesScanner::scan() {
  if (log_exists()) log_info("[EpicGamesScanner] Scanning for Epic Games installations...");
  const HiveReader key(hive_, 1, QStringLiteral("Software\\Epic Games\\EOS"));
  const std::optional<QString> folder_text = key.read_string(QStringLiteral("ModSdkMetadataDir"));
  if (!folder_text || folder_text->isEmpty()) return;
  const std::filesystem::path folder = folder_text->toStdString();
  std::error_code error;
  if (!std::filesystem::exists(folder, error) || error) return;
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
    const NormalizedPath launch_path{std::string_view(launch)};
    if (!launch_path.stays_inside()) {
      if (log_exists()) {
        log_debug_format(make_log_format("Launch executable outside the install folder: %1%") %
                         entry.path().string());
      }
      continue;
    }
    const NormalizedPath install_path{std::string_view(install)};
    const NormalizedPath executable = install_path / launch;
    const QString app_name = manifest->value("AppName").toString();
    DiscoveredApp record;
    record.name = manifest->value("DisplayName").toString().toStdString();
    record.type = app_type();
    record.uri = "com.epicgames.launcher://apps/" +
                 QString::fromLatin1(QUrl::toPercentEncoding(app_name)).toStdString() +
                 "?action=launch";
    record.path = install_path.path();
    apps.try_emplace(executable, std::move(record));
  }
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

std::optional<DiscoveredApp> EpicGamesScanner::find(const NormalizedPath& pattern) const {
  for (const auto& [key, record] : apps) {
    if (path_matches_suffix(key, pattern) || sibling_file_matches(key, pattern)) return record;
  }
  return std::nullopt;
}

}  // namespace scanner_helper
