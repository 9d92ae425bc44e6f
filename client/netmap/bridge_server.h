#pragma once

#include <QString>

#include <boost/asio/ip/address.hpp>
#include <boost/container/small_vector.hpp>

#include <cstdint>
#include <string>

#include "libvelquor/api/types.h"
#include "libvelquor/network_map/ids.h"

// One bridge as the login's initial data lists it.
struct BridgeServerDescriptor {
  libvelquor::BridgeServerID id;
  QString name;
  VELQUOR_HOST_ADDRESS ipv4{};  // version 4 when the bridge has an IPv4 address (host order)
  VELQUOR_HOST_ADDRESS ipv6{};  // version 6 when it has an IPv6 address
  uint16_t tcp_port = 0;
  uint16_t udp_port = 0;
  std::string country_code;
  uint8_t continent = 0;
};

// The program's record of one bridge. Immutable once made, but for the routing control's value.
struct BridgeServer {
  // Throws std::invalid_argument "No valid IP address assigned" for a descriptor without a usable
  // address.
  explicit BridgeServer(const BridgeServerDescriptor& descriptor);

  libvelquor::BridgeServerID id;
  boost::container::small_vector<boost::asio::ip::address, 2> addresses;  // IPv4 first
  uint16_t tcp_port = 0;
  uint16_t udp_port = 0;
  QString name;
  std::string country_code;
  uint8_t continent = 0;
  // Eight bytes kept for the routing control's own use; 0 after construction.
  uint64_t routing_control_value = 0;
};
