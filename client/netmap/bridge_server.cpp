#include "client/netmap/bridge_server.h"

#include <stdexcept>

#include "client/netbase/address_conversion.h"

BridgeServer::BridgeServer(const BridgeServerDescriptor& descriptor)
    : id(descriptor.id),
      tcp_port(descriptor.tcp_port),
      udp_port(descriptor.udp_port),
      name(descriptor.name),
      country_code(descriptor.country_code),
      continent(descriptor.continent) {
  if (descriptor.ipv4.version == VELQUOR_IP_VERSION_4) {
    addresses.push_back(boost::asio::ip::address_v4(descriptor.ipv4.ipv4));
  }
  if (descriptor.ipv6.version == VELQUOR_IP_VERSION_6) {
    addresses.push_back(ipv6_from_bytes(descriptor.ipv6.ipv6));
  }
  if (addresses.empty()) throw std::invalid_argument("No valid IP address assigned");
}
