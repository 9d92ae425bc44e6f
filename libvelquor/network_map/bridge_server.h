#pragma once

#include <boost/container/flat_map.hpp>
#include <boost/container/small_vector.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "libvelquor/base/error.h"
#include "libvelquor/base/ids.h"
#include "libvelquor/export.h"
#include "libvelquor/network_map/continent.h"
#include "libvelquor/network_map/country_code.h"
#include "libvelquor/network_map/dual_stack_ping.h"
#include "libvelquor/network_map/proto_forward.h"

namespace libvelquor {

// Pings from each local network interface to one bridge, sorted by interface id; two entries fit
// without allocating.
using ClientPings = boost::container::flat_map<
    NetworkInterfaceID, DualStackPing, std::less<NetworkInterfaceID>,
    boost::container::small_vector<std::pair<NetworkInterfaceID, DualStackPing>, 2>>;

// One relay server of the service.
struct VELQUOR_API BridgeServer {
  BridgeServerID id;
  bool same_country_as_user = false;
  uint32_t ipv4 = 0;                  // host byte order; 0 = none
  std::array<uint8_t, 16> ipv6 = {};  // network byte order; all zero = none
  Port tcp_port;
  Port udp_port;
  Port high_udp_port;  // 0 = none
  std::array<char, 2> country_code = {};
  VELQUOR_CONTINENT continent = VELQUOR_CONTINENT_NONE;
  ClientPings client_pings;
  uint32_t tier_id = 0;  // 0 = no tier; otherwise an expensive bridge
  std::string name;
  std::string group_alias;
  std::string git_branch;

  bool has_ipv4() const noexcept { return ipv4 != 0; }
  bool has_ipv6() const noexcept;
  bool is_expensive() const noexcept { return tier_id != 0; }

  // "10.0.0.1", the full IPv6 form, both joined by " or ", or an empty text.
  std::string address_to_string() const;
};

// Builds a bridge from one serialized BridgeServer message, or the reason it cannot:
// SERIALIZATION "Cannot deserialize bridge.", REQUIRED_FIELD_MISSING, OUT_OF_RANGE (ports),
// BAD_ADDRESS (an address text the parser refuses, or none valid), BAD_FORMAT (country code),
// INVALID_REMOTE_DATA (no continent for the country). `user_country_code` decides
// `same_country_as_user`.
VELQUOR_API Result<BridgeServer> deserialize_bridge_server(const void* data, std::size_t size,
                                                           VELQUOR_COUNTRY_CODE user_country_code);

// The same from an already parsed message.
VELQUOR_API Result<BridgeServer> bridge_server_from_message(
    const Velquor_WebService_Protocol_L2::BridgeServer& message,
    VELQUOR_COUNTRY_CODE user_country_code);

// The same from the bytes of a message that the generated parser accepts (check_message), read
// as the parser would read them: the record of bridge_server_from_message for the parsed message.
VELQUOR_API Result<BridgeServer> bridge_server_from_bytes(const void* data, std::size_t size,
                                                          VELQUOR_COUNTRY_CODE user_country_code);

}  // namespace libvelquor
