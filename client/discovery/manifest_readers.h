#pragma once

#include <QByteArray>
#include <QJsonObject>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/discovery/normalized_path.h"

// Readers of the JSON documents that discovery takes from outside the program: the Epic Games
// launcher's manifests and the games mapping.
namespace scanner_helper {

// One entry of the games mapping: the traces by which an installation of a catalogue game is
// recognised.
struct GamesMappingEntry {
  int32_t app_id = 0;
  std::optional<std::string> steam_id;
  std::optional<NormalizedPath> epic_path;
  std::vector<NormalizedPath> other_paths;
};

// The mapping's entries in document order; empty (logged) when the text is not a JSON array of
// objects. Elements without a usable "app_id" are skipped; a repeated app id is logged and the
// first entry kept.
std::vector<GamesMappingEntry> parse_games_mapping(const QByteArray& json);

// The manifest's object when it is JSON with the four keys the scanner needs; nothing otherwise.
std::optional<QJsonObject> parse_epic_manifest(const QByteArray& bytes);

}  // namespace scanner_helper
