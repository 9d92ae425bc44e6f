#include "client/discovery/manifest_readers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <unordered_set>

#include "client/common/json_numbers.h"
#include "client/log/log.h"

namespace scanner_helper {

std::vector<GamesMappingEntry> parse_games_mapping(const QByteArray& json) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError) {
    if (log_exists()) {
      log_error("Failed to parse internal games_mapping: " + error.errorString().toStdString());
    }
    return {};
  }
  const QJsonArray array = document.array();
  if (array.isEmpty()) {
    if (log_exists()) log_error("games_mapping has invalid format: expected an array");
    return {};
  }
  std::vector<GamesMappingEntry> entries;
  std::unordered_set<int32_t> seen;
  for (const QJsonValue& element : array) {
    const QJsonObject object = element.toObject();
    const std::optional<int32_t> app_id = whole_number<int32_t>(object.value("app_id"));
    if (!app_id || *app_id == -1) continue;
    if (!seen.insert(*app_id).second) {
      if (log_exists()) {
        log_warning("Duplicate app_id " + std::to_string(*app_id) +
                    " found in games_mapping, skipping duplicate entry");
      }
      continue;
    }
    GamesMappingEntry entry;
    entry.app_id = *app_id;
    const QJsonValue steam = object.value("steam_id");
    if (steam.isDouble()) {
      entry.steam_id = std::to_string(whole_number<int32_t>(steam).value_or(0));
    } else if (steam.isString()) {
      entry.steam_id = steam.toString().toStdString();
    } else if (!steam.isUndefined() && !steam.isNull()) {
      entry.steam_id = std::string();
    }
    const QJsonValue epic = object.value("epic_path");
    if (epic.isString()) {
      entry.epic_path = NormalizedPath(std::string_view(epic.toString().toStdString()));
    } else if (!epic.isUndefined() && !epic.isNull()) {
      entry.epic_path = NormalizedPath();
    }
    for (const QJsonValue& path : object.value("other_paths").toArray()) {
      if (path.isString()) {
        entry.other_paths.emplace_back(std::string_view(path.toString().toStdString()));
      }
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::optional<QJsonObject> parse_epic_manifest(const QByteArray& bytes) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    if (log_exists()) {
      log_debug_format(make_log_format("Failed to parse Epic Games manifest file %1%") %
                       error.errorString().toStdString());
    }
    return std::nullopt;
  }
  const QJsonObject object = document.object();
  for (const char* key : {"DisplayName", "InstallLocation", "LaunchExecutable", "AppName"}) {
    if (!object.contains(QLatin1String(key))) {
      if (log_exists()) log_debug("Invalid Epic Games manifest, missing required fields");
      return std::nullopt;
    }
  }
  return object;
}

}  // namespace scanner_helper
