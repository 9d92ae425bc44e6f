#include "client/shell/active_interfaces.h"

#include "client/netenv/network_interface.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/proxy/connection.h"

int active_interface_count(const Connection& connection, const NetworkInterfacesModel* interfaces) {
  if (!interfaces) return 0;
  int count = 0;
  for (std::uint32_t index : connection.interfaces) {
    const std::shared_ptr<NetworkInterface> iface =
        interfaces->interfaceByIndex(static_cast<int>(index));
    if (iface && iface->isOnline()) ++count;
  }
  return count;
}
