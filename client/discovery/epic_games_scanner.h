#pragma once

#include <QByteArray>
#include <QJsonObject>

#include <optional>

#include "client/discovery/manifest_readers.h"
#include "client/discovery/scanner.h"
#include "client/platform/config_hive.h"

namespace scanner_helper {

// Games the Epic Games launcher installed: the ".item" manifests (JSON) of the folder that the
// hive's "Software\Epic Games\EOS" value "ModSdkMetadataDir" names. Records are keyed by the
// executable's path; a launch executable that would leave the install folder is not taken.
class EpicGamesScanner : public PathScanner {
 public:
  explicit EpicGamesScanner(ConfigHive& hive);

  void scan() override;
  int app_type() const override { return static_cast<int>(DiscoveredAppType::EpicGames); }
  // The first record whose key matches `pattern` from its end, or whose folder matches the
  // pattern's folder and holds a file of the pattern's name.
  std::optional<DiscoveredApp> find(const NormalizedPath& pattern) const override;

 private:
  ConfigHive& hive_;
};

}  // namespace scanner_helper
