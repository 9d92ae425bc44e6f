#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "client/discovery/scanner.h"

namespace scanner_helper {

// Games the Steam client installed: the library folders that "config/libraryfolders.vdf" of the
// Steam folder lists, and in each library's "steamapps" folder the "appmanifest_*.acf" files.
// Records are keyed by the manifest's app id. A manifest that cannot be read or that is
// malformed skips that game only; an "installdir" that leaves the library gives no path.
class SteamScanner : public BaseScanner<std::string> {
 public:
  // The Steam folder is the first of `steam_folders` that exists.
  explicit SteamScanner(std::vector<std::filesystem::path> steam_folders);

  // ~/.steam/steam and ~/.local/share/Steam of the user.
  static std::vector<std::filesystem::path> default_folders();

  void scan() override;
  int app_type() const override { return static_cast<int>(DiscoveredAppType::Steam); }
  std::optional<DiscoveredApp> find(const std::string& steam_id) const override;

 private:
  // False once the scan was called off.
  bool scan_library(const std::filesystem::path& steamapps);

  std::vector<std::filesystem::path> steam_folders_;
};

}  // namespace scanner_helper
