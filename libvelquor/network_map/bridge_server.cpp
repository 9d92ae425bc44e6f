#include "libvelquor/network_map/bridge_server.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"
#include "libvelquor/webservice/proto/protobuf_wire.h"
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

namespace {

// What a BridgeServer message gives the record, as the generated parser reads it; a field that
// is absent keeps its default.
struct BridgeServerFields {
  std::optional<int32_t> id;
  std::optional<uint32_t> tcp_port;
  std::optional<uint32_t> udp_port;
  std::optional<uint32_t> high_udp_port;
  std::optional<std::string_view> ipv4;
  std::optional<std::string_view> ipv6;
  std::string_view country_code;
  uint32_t tier_id = 0;
  std::string_view name;
  std::string_view group_alias;
  std::string_view git_branch;
};

Result<BridgeServer> build(const BridgeServerFields& fields,
                           VELQUOR_COUNTRY_CODE user_country_code) {
  if (!fields.id || !fields.tcp_port || !fields.udp_port) {
    return Error::fixed(VELQUOR_E_REQUIRED_FIELD_MISSING,
                        "Bridge ID, TCP port, or/and UDP port is not specified");
  }
  BridgeServer bridge;
  bridge.id = BridgeServerID(*fields.id);

  if (*fields.tcp_port > kMaxPort) {
    return Error::fixed(VELQUOR_E_OUT_OF_RANGE, "TCP port is out of range");
  }
  if (*fields.udp_port > kMaxPort) {
    return Error::fixed(VELQUOR_E_OUT_OF_RANGE, "UDP port is out of range");
  }
  if (fields.high_udp_port && *fields.high_udp_port > kMaxPort) {
    return Error::fixed(VELQUOR_E_OUT_OF_RANGE, "High UDP port is out of range");
  }
  bridge.tcp_port = Port(static_cast<uint16_t>(*fields.tcp_port));
  bridge.udp_port = Port(static_cast<uint16_t>(*fields.udp_port));
  bridge.high_udp_port = Port(static_cast<uint16_t>(fields.high_udp_port.value_or(0)));

  boost::system::error_code parse_error;
  if (fields.ipv4) {
    const auto address = boost::asio::ip::make_address_v4(std::string(*fields.ipv4), parse_error);
    if (parse_error) {
      return Error(VELQUOR_E_BAD_ADDRESS, "Bad IPv4 address \"{}\": {}", *fields.ipv4,
                   parse_error.message());
    }
    bridge.ipv4 = address.to_uint();
  }
  if (fields.ipv6) {
    const auto address = boost::asio::ip::make_address_v6(std::string(*fields.ipv6), parse_error);
    if (parse_error) {
      return Error(VELQUOR_E_BAD_ADDRESS, "Bad IPv6 address \"{}\": {}", *fields.ipv6,
                   parse_error.message());
    }
    bridge.ipv6 = address.to_bytes();
  }
  if (!bridge.has_ipv4() && !bridge.has_ipv6()) {
    return Error::fixed(VELQUOR_E_BAD_ADDRESS, "No valid IP address assigned");
  }

  const std::string_view country = fields.country_code;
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

  bridge.tier_id = fields.tier_id;
  bridge.name = fields.name;
  bridge.group_alias = fields.group_alias;
  bridge.git_branch = fields.git_branch;
  return bridge;
}

}  // namespace

Result<BridgeServer> bridge_server_from_message(
    const Velquor_WebService_Protocol_L2::BridgeServer& message,
    VELQUOR_COUNTRY_CODE user_country_code) {
  BridgeServerFields fields;
  if (message.has_id()) fields.id = message.id();
  if (message.has_tcp_port()) fields.tcp_port = message.tcp_port();
  if (message.has_udp_port()) fields.udp_port = message.udp_port();
  if (message.has_high_udp_port()) fields.high_udp_port = message.high_udp_port();
  if (message.has_ipv4()) fields.ipv4 = message.ipv4();
  if (message.has_ipv6()) fields.ipv6 = message.ipv6();
  fields.country_code = message.country_code();
  fields.tier_id = message.tier_id();
  fields.name = message.name();
  fields.group_alias = message.group_alias();
  fields.git_branch = message.git_branch();
  return build(fields, user_country_code);
}

Result<BridgeServer> bridge_server_from_bytes(const void* data, std::size_t size,
                                              VELQUOR_COUNTRY_CODE user_country_code) {
  BridgeServerFields fields;
  ProtobufFieldWalk walk(static_cast<const uint8_t*>(data), size);
  ProtobufField field;
  while (walk.next(field)) {
    const bool varint = field.wire_type == PROTOBUF_WIRE_VARINT;
    const bool text = field.wire_type == PROTOBUF_WIRE_LENGTH_DELIMITED;
    switch (field.number) {
      case 1:
        if (varint) fields.id = field.int32();
        break;
      case 2:
        if (text) fields.name = field.text();
        break;
      case 3:
        if (text) fields.ipv4 = field.text();
        break;
      case 4:
        if (varint) fields.tcp_port = field.uint32();
        break;
      case 5:
        if (varint) fields.udp_port = field.uint32();
        break;
      case 8:
        if (text) fields.country_code = field.text();
        break;
      case 10:
        if (text) fields.ipv6 = field.text();
        break;
      case 13:
        if (text) fields.group_alias = field.text();
        break;
      case 14:
        if (varint) fields.tier_id = field.uint32();
        break;
      case 15:
        if (varint) fields.high_udp_port = field.uint32();
        break;
      case 16:
        if (text) fields.git_branch = field.text();
        break;
      default:
        break;
    }
  }
  return build(fields, user_country_code);
}

Result<BridgeServer> deserialize_bridge_server(const void* data, std::size_t size,
                                               VELQUOR_COUNTRY_CODE user_country_code) {
  if (!check_message(*Velquor_WebService_Protocol_L2::BridgeServer::descriptor(),
                     static_cast<const uint8_t*>(data), size)) {
    return Error::fixed(VELQUOR_E_SERIALIZATION, "Cannot deserialize bridge.");
  }
  return bridge_server_from_bytes(data, size, user_country_code);
}

}  // namespace libvelquor
