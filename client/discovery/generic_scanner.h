#pragma once

#include <string_view>

#include "client/discovery/scanner.h"
#include "client/platform/config_hive.h"

namespace scanner_helper {

// Installed programs that no launcher reports, from two traces in the configuration hive: the
// uninstall entries of installed software and the executables the user has run (the
// compatibility store). Records are keyed by the executable's path; when both traces name one
// executable the uninstall entry's record stays. An error in a trace keeps what that trace had
// found before it.
class GenericScanner : public PathScanner {
 public:
  explicit GenericScanner(ConfigHive& hive);

  void scan() override;
  int app_type() const override { return static_cast<int>(DiscoveredAppType::Generic); }
  std::optional<DiscoveredApp> find(const NormalizedPath& pattern) const override;

  // Each fills `found` as it goes: what it stored stays when it throws.
  void scan_uninstall_keys(Map& found) const;
  void scan_telemetry_keys(Map& found) const;

 private:
  ConfigHive& hive_;
};

// Whether a candidate of the compatibility store lies where no game lives (system folders,
// temporary folders) or is an installer, an uninstaller or a crash handler.
bool is_excluded_path(std::string_view path);

}  // namespace scanner_helper
