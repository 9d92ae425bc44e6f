/*
 * Probes the system for two drivers and keeps the answers in atomic flags. conflicting_drivers
 * only reads those flags and starts no probe, so detection has to run before its answers mean
 * anything.
 */
#include "client/system/conflicting_drivers.h"

#include <QString>

#include <atomic>
#include <cstddef>
#include <vector>

#include "client/platform/driver_inventory.h"

namespace {

std::atomic<bool> g_detected{false};
std::atomic<bool> g_windivert{false};
std::atomic<bool> g_drweb{false};

// At most the first 1,024 listed drivers are looked at; names compare exactly.
bool is_device_driver_loaded(DriverInventory& inventory, const QString& name) {
  const auto names = inventory.loaded_driver_names();
  // A list that could not be had counts as "not loaded".
  if (!names) return false;
  const std::size_t count = std::min<std::size_t>(names->size(), 1024);
  for (std::size_t i = 0; i < count; ++i) {
    if ((*names)[i] == name) return true;
  }
  return false;
}

}  // namespace

void detect_conflicting_drivers(DriverInventory& inventory, bool force) {
  if (g_detected.load() && !force) return;
  g_detected = true;
  // Either sign is enough, and the device is opened only when the service is not found running.
  g_windivert = inventory.is_service_running(QStringLiteral("WinDivert")) ||
                inventory.can_open_device(QStringLiteral("\\\\.\\WinDivert"));
  g_drweb = inventory.is_service_running(QStringLiteral("DrWebLwf")) ||
            is_device_driver_loaded(inventory, QStringLiteral("drweblwf.sys"));
}

ConflictingDrivers conflicting_drivers() { return {g_windivert.load(), g_drweb.load()}; }
