#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "libvelquor/network_map/ids.h"

namespace scanner_helper {

// Which scanner found a game; stored as a plain number in DiscoveredApp::type.
enum class DiscoveredAppType : int32_t { Generic = 0, Steam = 1, EpicGames = 2 };

// One installed game that the scanners found. Texts are UTF-8. Scanners store id 0; the scan
// run's reconciliation stamps the catalogue id of the games-mapping entry it was found for.
struct DiscoveredApp {
  libvelquor::AppID id{0};
  std::string name;
  int32_t type = 0;
  std::optional<std::string> uri;
  std::optional<std::filesystem::path> path;
  std::optional<std::string> steam_id;

  // "DiscoveredApp { id: 5, name: ..., type: 1, uri: ..., path: ..., steam_id: ...}"; an absent
  // field reads "N/A".
  std::string to_string() const {
    const auto or_na = [](const std::optional<std::string>& value) {
      return value ? *value : std::string("N/A");
    };
    return "DiscoveredApp { id: " + std::to_string(id.value()) + ", name: " + name +
           ", type: " + std::to_string(type) + ", uri: " + or_na(uri) +
           ", path: " + (path ? path->string() : std::string("N/A")) +
           ", steam_id: " + or_na(steam_id) + "}";
  }
};

}  // namespace scanner_helper
