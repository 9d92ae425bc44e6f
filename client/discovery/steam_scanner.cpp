#include "client/discovery/steam_scanner.h"

#include <QDir>

#include <algorithm>
#include <system_error>

#include "client/discovery/key_values.h"
#include "client/discovery/text_file.h"
#include "client/log/log.h"

namespace scanner_helper {

namespace {

constexpr char kLibraryFolders[] = "config/libraryfolders.vdf";
constexpr char kIgnoredAppId[] = "228980";

bool all_digits(const std::string& text) {
  return !text.empty() && text.size() <= 10 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

SteamScanner::SteamScanner(std::vector<std::filesystem::path> steam_folders)
    : steam_folders_(std::move(steam_folders)) {}

std::vector<std::filesystem::path> SteamScanner::default_folders() {
  const std::filesystem::path home = QDir::homePath().toStdString();
  return {home / ".steam" / "steam", home / ".local" / "share" / "Steam"};
}

void SteamScanner::scan() {
  if (log_exists()) log_info("[SteamScanner] Scanning for Steam games...");
  std::error_code error;
  const auto folder =
      std::find_if(steam_folders_.begin(), steam_folders_.end(),
                   [&](const auto& f) { return std::filesystem::is_directory(f, error); });
  if (folder == steam_folders_.end()) return;
  const std::filesystem::path file = *folder / kLibraryFolders;
  const std::optional<std::string> text = read_text_file(file);
  if (!text) {
    if (log_exists()) {
      log_debug_format(make_log_format("Steam library file missing: %1%") % file.string());
    }
    return;
  }
  std::string parse_error;
  const std::optional<KeyValuesObject> libraries = parse_key_values(*text, &parse_error);
  if (!libraries) {
    if (log_exists()) {
      log_error_format(make_log_format("[SteamScanner] Failed to parse Steam library VDF: %1%") %
                       parse_error);
    }
    return;
  }
  for (const KeyValuesObject& library : libraries->children) {
    const std::string* path = library.attribute("path");
    if (!path || path->empty()) continue;
    if (!scan_library(std::filesystem::path(*path) / "steamapps")) return;
  }
  if (apps.empty()) {
    if (log_exists()) log_info("[SteamScanner] No steam games installations found.");
    return;
  }
  if (!log_exists()) return;
  for (const auto& [id, record] : apps) {
    log_info_format(make_log_format("[SteamScanner] Found steam games - %1%") % record.to_string());
  }
}

bool SteamScanner::scan_library(const std::filesystem::path& steamapps) {
  std::error_code error;
  if (!std::filesystem::is_directory(steamapps, error) || error) return true;
  // Listing errors leave the scan; the records stored so far stay.
  for (const auto& entry : std::filesystem::directory_iterator(steamapps)) {
    const std::string name = entry.path().filename().string();
    if (name.find("appmanifest_") == std::string::npos || entry.path().extension() != ".acf") {
      continue;
    }
    if (stopping()) return false;
    const std::optional<std::string> text = read_text_file(entry.path());
    std::string parse_error = "cannot be read";
    const std::optional<KeyValuesObject> manifest =
        text ? parse_key_values(*text, &parse_error) : std::nullopt;
    if (!manifest) {
      // One broken manifest costs its own game only.
      if (log_exists()) {
        log_error_format(make_log_format("[SteamScanner] Skipping manifest %1%: %2%") %
                         entry.path().string() % parse_error);
      }
      continue;
    }
    const std::string* title = manifest->attribute("name");
    const std::string* app_id = manifest->attribute("appid");
    if (!title || !app_id || *app_id == kIgnoredAppId) continue;
    if (!all_digits(*app_id)) {
      if (log_exists()) {
        log_error_format(make_log_format("[SteamScanner] Invalid app id in %1%") %
                         entry.path().string());
      }
      continue;
    }
    DiscoveredApp record;
    record.name = *title;
    record.type = app_type();
    record.uri = "steam://rungameid/" + *app_id;
    record.steam_id = *app_id;
    if (const std::string* folder = manifest->attribute("installdir")) {
      const NormalizedPath relative{std::string_view(*folder)};
      if (!folder->empty() && relative.stays_inside()) {
        record.path = (steamapps / "common" / relative.path()).lexically_normal();
      } else if (log_exists()) {
        log_error_format(make_log_format("[SteamScanner] Install folder outside the library: %1%") %
                         *folder);
      }
    }
    apps.try_emplace(*app_id, std::move(record));
  }
  return true;
}

std::optional<DiscoveredApp> SteamScanner::find(const std::string& steam_id) const {
  const auto it = apps.find(steam_id);
  if (it == apps.end()) return std::nullopt;
  return it->second;
}

}  // namespace scanner_helper
