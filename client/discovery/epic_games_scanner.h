#pragma once

#include <QByteArray>
#include <QJsonObject>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/discovery/manifest_readers.h"
#include "client/discovery/scanner.h"
#include "client/platform/config_hive.h"

namespace scanner_helper {

// Games the Epic Games launcher installed: the ".item" manifests (JSON) of the folder that the
// hive's "Software\Epic Games\EOS" value "ModSdkMetadataDir" names. Records are keyed by the
// executable's path (the install folder joined with the launch executable, which replaces it when
// absolute); a relative launch executable that climbs out of the install folder is not taken.
//
// A system without the hive runs the launcher in a Windows prefix of the compatibility layer:
// there the value is read from each prefix's user registry (user.reg), and the folder it names,
// the install folders and the launch executables are Windows paths read through the prefix's
// drives.
class EpicGamesScanner : public PathScanner {
 public:
  explicit EpicGamesScanner(ConfigHive& hive);
  // `prefixes`: the Windows prefixes to read where the hive is absent.
  EpicGamesScanner(ConfigHive& hive, std::vector<std::filesystem::path> prefixes);

  void scan() override;
  int app_type() const override { return static_cast<int>(DiscoveredAppType::EpicGames); }
  // The first record whose key matches `pattern` from its end, or whose folder matches the
  // pattern's folder and holds a file of the pattern's name.
  std::optional<DiscoveredApp> find(const NormalizedPath& pattern) const override;

 private:
  // A path of a manifest as a path of this system; nothing for one it cannot be.
  using PathOf = std::function<std::optional<std::filesystem::path>(const std::string&)>;
  // Reads the manifests of one folder into the map.
  void scan_folder(const std::filesystem::path& folder, const PathOf& path_of);
  // Whether the prefix had a manifests folder to read; says why where it had none.
  bool scan_prefix(const std::filesystem::path& prefix);

  ConfigHive& hive_;
  std::vector<std::filesystem::path> prefixes_;
};

}  // namespace scanner_helper
