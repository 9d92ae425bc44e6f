#pragma once

#include <QByteArray>

#include <atomic>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/apps/discovered_app.h"
#include "client/discovery/manifest_readers.h"
#include "client/discovery/normalized_path.h"
#include "client/platform/config_hive.h"

class DesktopPrograms;

namespace scanner_helper {

class EpicGamesScanner;
class GenericScanner;
class SteamScanner;

// The program's built-in games mapping.
const QByteArray& builtin_games_mapping();

// One scan run: reads the mapping, runs the Steam, the Epic Games and the generic scanner in
// this order and after each one reconciles what they found with the mapping, handing each
// growing list to the callback. Runs on the calling thread (a worker).
class AppScanner {
 public:
  struct Options {
    QByteArray games_mapping;  // empty: the built-in mapping
    std::vector<std::filesystem::path> steam_folders;
    ConfigHive* hive = nullptr;  // none: the Epic Games and generic scanners find nothing
    // Where the hive is absent (this system), the generic scanner's traces: the desktop's
    // programs and the compatibility layer's Windows prefixes, whose user registries also name
    // the Epic Games launcher's manifests.
    DesktopPrograms* desktop_programs = nullptr;
    std::vector<std::filesystem::path> windows_prefixes;
    // Set from another thread when the scan's answer is no longer wanted (the program ends): the
    // run stops before its next scanner, and the scanner under way before its next entry. None:
    // it runs to its end.
    const std::atomic<bool>* called_off = nullptr;
  };
  using Callback = std::function<void(std::vector<DiscoveredApp>)>;

  explicit AppScanner(Options options);
  void run(const Callback& callback);

  static std::vector<DiscoveredApp> reconcile(const std::vector<GamesMappingEntry>& mapping,
                                              const SteamScanner& steam,
                                              const EpicGamesScanner& epic,
                                              const GenericScanner& generic);

 private:
  Options options_;
};

}  // namespace scanner_helper
