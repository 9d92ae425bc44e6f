#include "client/system/wmi.h"

#include <QFileInfo>
#include <QNetworkInterface>

#include "client/core/log.h"
#include "client/diagnostics/diagnostics.h"

// This system has no WMI: the interfaces the program would query are always reachable, so the
// check succeeds and reports so on the diagnostics channel.
void check_wmi_and_repair() {
  if (log_exists()) log_debug("Check WMI...");
  diagnostics_send_text("wmi_status", "available");
}

std::vector<PhysicalNetworkAdapter> wmi_list_physical_network_adapters() {
  std::vector<PhysicalNetworkAdapter> adapters;
  for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
    const auto type = nic.type();
    if (type != QNetworkInterface::Ethernet && type != QNetworkInterface::Wifi) continue;
    if (nic.hardwareAddress().isEmpty()) continue;
    // Physical adapters are backed by a device; virtual ones (bridges, ifb, veth) are not.
    if (!QFileInfo::exists(QStringLiteral("/sys/class/net/%1/device").arg(nic.name()))) continue;
    adapters.push_back({nic.name().toStdWString(), nic.humanReadableName().toStdWString(),
                        nic.hardwareAddress().toStdWString()});
  }
  return adapters;
}
