#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/discovery/scanner.h"
#include "client/platform/config_hive.h"

class DesktopPrograms;

namespace scanner_helper {

// Installed programs that no launcher reports, from two traces in the configuration hive: the
// uninstall entries of installed software and the executables the user has run (the
// compatibility store). Records are keyed by the executable's path; when both traces name one
// executable the uninstall entry's record stays. An error in a trace keeps what that trace had
// found before it.
//
// A system without the hive keeps no central list of installed programs and no record of the
// executables run; there the traces are the desktop's application entries (the programs it
// offers to start) and the uninstall entries in each Windows prefix of the compatibility layer
// (its system.reg and user.reg), whose Windows paths are read through the prefix's drives.
class GenericScanner : public PathScanner {
 public:
  // Where a system without the hive keeps its traces.
  struct Places {
    DesktopPrograms* desktop = nullptr;
    // Windows prefixes (folders with drive_c and the registry files).
    std::vector<std::filesystem::path> prefixes;
  };

  explicit GenericScanner(ConfigHive& hive);
  GenericScanner(ConfigHive& hive, Places places);

  void scan() override;
  int app_type() const override { return static_cast<int>(DiscoveredAppType::Generic); }
  std::optional<DiscoveredApp> find(const NormalizedPath& pattern) const override;

  // Each fills `found` as it goes: what it stored stays when it throws.
  void scan_uninstall_keys(Map& found) const;
  void scan_telemetry_keys(Map& found) const;
  void scan_desktop_entries(Map& found) const;
  void scan_prefix(const std::filesystem::path& prefix, Map& found) const;

  // The compatibility layer's prefixes of the user: $WINEPREFIX, else ~/.wine.
  static std::vector<std::filesystem::path> default_prefixes();

 private:
  // A path of the hive's entries as a path of this system; nothing for one it cannot be.
  using PathOf = std::function<std::optional<std::filesystem::path>(const std::string&)>;
  void scan_uninstall_entries(ConfigHive& hive, const PathOf& path_of, Map& found) const;

  ConfigHive& hive_;
  Places places_;
};

// Whether a candidate of the compatibility store lies where no game lives (system folders,
// temporary folders) or is an installer, an uninstaller or a crash handler.
bool is_excluded_path(std::string_view path);

}  // namespace scanner_helper
