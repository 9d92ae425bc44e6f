#include "libvelquor/network_map/bridge_server.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>

#include <climits>
#include <cstdio>
#include <string_view>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor {
namespace {

constexpr uint32_t kMaxPort = 65535;

}  // namespace

bool BridgeServer::has_ipv6() const noexcept {
  for (const uint8_t byte : ipv6) {
    if (byte != 0) return true;
  }
  return false;
}

std::string BridgeServer::address_to_string() const {
  char v4[46] = "";
  char v6[46] = "";
  if (has_ipv4()) {
    std::snprintf(v4, sizeof(v4), "%d.%d.%d.%d", static_cast<int>((ipv4 >> 24) & 0xFF),
                  static_cast<int>((ipv4 >> 16) & 0xFF), static_cast<int>((ipv4 >> 8) & 0xFF),
                  static_cast<int>(ipv4 & 0xFF));
  }
  if (has_ipv6()) {
    const auto& b = ipv6;
    std::snprintf(v6, sizeof(v6),
                  "%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
  }
  if (v4[0] != '\0' && v6[0] != '\0') {
    return std::string(v4) + " or " + v6;
  }
  return std::string(v4[0] != '\0' ? v4 : v6);
}

Result<BridgeServer> bridge_server_from_message(
    const Velquor_WebService_Protocol_L2::BridgeServer& message,
    VELQUOR_COUNTRY_CODE user_country_code) {
  if (!message.has_id() || !message.has_tcp_port() || !message.has_udp_port()) {
    return Error::fixed(VELQUOR_E_REQUIRED_FIELD_MISSING,
                        "Bridge ID, TCP port, or/and UDP port is not specified");
  }
  BridgeServer bridge;
  bridge.id = BridgeServerID(message.id());

  if (message.tcp_port() > kMaxPort) {
    return Error::fixed(VELQUOR_E_OUT_OF_RANGE, "TCP port is out of range");
  }
  if (message.udp_port() > kMaxPort) {
    return Error::fixed(VELQUOR_E_OUT_OF_RANGE, "UDP port is out of range");
  }
  if (message.has_high_udp_port() && message.high_udp_port() > kMaxPort) {
    return Error::fixed(VELQUOR_E_OUT_OF_RANGE, "High UDP port is out of range");
  }
  bridge.tcp_port = Port(static_cast<uint16_t>(message.tcp_port()));
  bridge.udp_port = Port(static_cast<uint16_t>(message.udp_port()));
  bridge.high_udp_port = Port(static_cast<uint16_t>(message.high_udp_port()));

  boost::system::error_code parse_error;
  if (message.has_ipv4()) {
    const auto address = boost::asio::ip::make_address_v4(message.ipv4(), parse_error);
    if (parse_error) {
      return Error(VELQUOR_E_BAD_ADDRESS, "Bad IPv4 address \"{}\": {}", message.ipv4(),
                   parse_error.message());
    }
    bridge.ipv4 = address.to_uint();
  }
  if (message.has_ipv6()) {
    const auto address = boost::asio::ip::make_address_v6(message.ipv6(), parse_error);
    if (parse_error) {
      return Error(VELQUOR_E_BAD_ADDRESS, "Bad IPv6 address \"{}\": {}", message.ipv6(),
                   parse_error.message());
    }
    bridge.ipv6 = address.to_bytes();
  }
  if (!bridge.has_ipv4() && !bridge.has_ipv6()) {
    return Error::fixed(VELQUOR_E_BAD_ADDRESS, "No valid IP address assigned");
  }

  const std::string& country = message.country_code();
  if (country.size() == 2) {
    bridge.country_code = {country[0], country[1]};
  } else if (!country.empty()) {
    return Error::fixed(VELQUOR_E_BAD_FORMAT, "Bad bridge country code");
  }
  bridge.same_country_as_user = bridge.country_code[0] == user_country_code.first() &&
                                bridge.country_code[1] == user_country_code.second();
  bridge.continent = continent_from_country_code(country);
  if (bridge.continent == VELQUOR_CONTINENT_NONE) {
    return Error::fixed(VELQUOR_E_INVALID_REMOTE_DATA, "Cannot detect continent by country code");
  }

  bridge.tier_id = message.tier_id();
  bridge.name = message.name();
  bridge.group_alias = message.group_alias();
  bridge.git_branch = message.git_branch();
  return bridge;
}

Result<BridgeServer> deserialize_bridge_server(const void* data, std::size_t size,
                                               VELQUOR_COUNTRY_CODE user_country_code) {
  Velquor_WebService_Protocol_L2::BridgeServer message;
  if (size > static_cast<std::size_t>(INT_MAX) ||
      !message.ParseFromArray(data, static_cast<int>(size))) {
    return Error::fixed(VELQUOR_E_SERIALIZATION, "Cannot deserialize bridge.");
  }
  return bridge_server_from_message(message, user_country_code);
}

}  // namespace libvelquor
