#include "client/discovery/app_scanner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <limits>
#include <memory>
#include <unordered_set>

#include "client/discovery/epic_games_scanner.h"
#include "client/discovery/generic_scanner.h"
#include "client/discovery/steam_scanner.h"
#include "client/log/log.h"
#include "client/platform/memory_config_hive.h"

namespace scanner_helper {

namespace {

std::optional<int32_t> whole_int32(const QJsonValue& value) {
  if (!value.isDouble()) return std::nullopt;
  const double number = value.toDouble();
  if (std::trunc(number) != number || number < std::numeric_limits<int32_t>::min() ||
      number > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(number);
}

}  // namespace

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
    const std::optional<int32_t> app_id = whole_int32(object.value("app_id"));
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
      entry.steam_id = std::to_string(whole_int32(steam).value_or(0));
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

const QByteArray& builtin_games_mapping() {
  // The traces of the catalogue's games; a JSON array as parse_games_mapping reads it.
  static const QByteArray mapping = QByteArrayLiteral(R"([
  {"app_id": 5000, "steam_id": "480", "epic_path": "DemoArena/Binaries/DemoArena.exe",
   "other_paths": ["Demo Arena/DemoArena.exe", "DemoArena/DemoArena.exe"]},
  {"app_id": 5001, "other_paths": ["Rule Arena/RuleArena.exe"]}
])");
  return mapping;
}

AppScanner::AppScanner(Options options) : options_(std::move(options)) {}

void AppScanner::run(const Callback& callback) {
  const std::vector<GamesMappingEntry> mapping = parse_games_mapping(
      options_.games_mapping.isEmpty() ? builtin_games_mapping() : options_.games_mapping);
  if (mapping.empty()) return;
  MemoryConfigHive empty_hive;
  ConfigHive& hive = options_.hive ? *options_.hive : empty_hive;
  SteamScanner steam(options_.steam_folders);
  EpicGamesScanner epic(hive);
  GenericScanner generic(hive);
  for (IScanner* scanner : std::initializer_list<IScanner*>{&steam, &epic, &generic}) {
    try {
      scanner->scan();
      callback(reconcile(mapping, steam, epic, generic));
    } catch (const std::exception& e) {
      if (log_exists()) {
        log_error_format(make_log_format("[AppScanner] Error during scanning with ID #%1%: %2%") %
                         scanner->app_type() % e.what());
      }
    } catch (...) {
      if (log_exists()) {
        log_error_format(
            make_log_format("[AppScanner] Unknown exception during scanning with ID #%1%") %
            scanner->app_type());
      }
    }
  }
}

std::vector<DiscoveredApp> AppScanner::reconcile(const std::vector<GamesMappingEntry>& mapping,
                                                 const SteamScanner& steam,
                                                 const EpicGamesScanner& epic,
                                                 const GenericScanner& generic) {
  std::vector<DiscoveredApp> result;
  for (const GamesMappingEntry& entry : mapping) {
    std::optional<DiscoveredApp> hit;
    if (entry.steam_id) hit = steam.find(*entry.steam_id);
    if (!hit && entry.epic_path) hit = epic.find(*entry.epic_path);
    for (auto it = entry.other_paths.begin(); !hit && it != entry.other_paths.end(); ++it) {
      hit = generic.find(*it);
    }
    if (!hit) continue;
    hit->id = libvelquor::AppID(entry.app_id);
    result.push_back(std::move(*hit));
  }
  if (!log_exists()) return result;
  for (const DiscoveredApp& record : result) {
    log_info_format(make_log_format("[AppScanner] Refined app - %1%") % record.to_string());
  }
  if (result.empty()) log_info("[AppScanner] No installed games discovered after reconciliation.");
  return result;
}

}  // namespace scanner_helper
