#include "client/system/wmi.h"

#include <string>

#include "client/diagnostics/diagnostics.h"
#include "client/log/log.h"
#include "client/platform/system_health.h"

void check_wmi_and_repair(SystemHealth& health) {
  if (log_exists()) log_debug("Check WMI...");
  std::string reason;
  if (health.management_service_answers(&reason)) {
    diagnostics_send_text("wmi_status", "available");
    return;
  }
  if (log_exists()) log_error("WMI is not accessable: " + reason);
}

std::vector<PhysicalNetworkAdapter> wmi_list_physical_network_adapters(HardwareInfo& hardware) {
  return hardware.physical_network_adapters();
}
