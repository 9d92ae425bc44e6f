/*
 * Finds out from the mount table whether the root file system records access times.
 */
#include "client/platform/linux/linux_system_checks.h"

#include <fstream>
#include <sstream>

// No value means that the table could not be opened or has no line for "/", which is not the same
// as false.
std::optional<bool> LinuxSystemChecks::file_last_access_disabled() {
  std::ifstream table(mounts_);
  if (!table) return std::nullopt;
  std::optional<bool> root;
  std::string line;
  // The last mount on "/" is the one in effect.
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string device, mount_point, type, options;
    if (!(fields >> device >> mount_point >> type >> options) || mount_point != "/") continue;
    std::istringstream list(options);
    bool noatime = false;
    // Whole options are compared: "rw,noatime" counts, "rw,relatime" does not.
    for (std::string option; std::getline(list, option, ',');) noatime |= option == "noatime";
    root = noatime;
  }
  return root;
}

bool LinuxSystemChecks::disable_update_peering(std::string& error) {
  error = "not available on this system";
  return false;
}
