#include "client/discovery/app_scanner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <limits>
#include <memory>
#include <unordered_set>

#include "client/common/hidden_literals.h"
#include "client/discovery/epic_games_scanner.h"
#include "client/discovery/generic_scanner.h"
#include "client/discovery/steam_scanner.h"
#include "client/log/log.h"
#include "client/platform/memory_config_hive.h"

namespace scanner_helper {

namespace {

// The traces of the catalogue's games; a JSON array as parse_games_mapping reads it. Stored
// hidden, copied before main and revealed once for the process.
HiddenDataBlock games_mapping_block(hide_literal(R"([
  {"app_id": 5000, "steam_id": "480", "epic_path": "DemoArena/Binaries/DemoArena.exe",
   "other_paths": ["Demo Arena/DemoArena.exe", "DemoArena/DemoArena.exe"]},
  {"app_id": 5001, "other_paths": ["Rule Arena/RuleArena.exe"]}
])",
                                                 0x452b65d417342d26ULL),
                                    0x452b65d417342d26ULL);

}  // namespace

const QByteArray& builtin_games_mapping() {
  static const QByteArray mapping = QByteArray::fromStdString(games_mapping_block.text());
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
  EpicGamesScanner epic(hive, options_.windows_prefixes);
  GenericScanner generic(hive, {options_.desktop_programs, options_.windows_prefixes});
  for (IScanner* scanner : std::initializer_list<IScanner*>{&steam, &epic, &generic}) {
    if (options_.called_off && options_.called_off->load()) return;
    if (options_.called_off) {
      scanner->called_off = [flag = options_.called_off] { return flag->load(); };
    }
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
