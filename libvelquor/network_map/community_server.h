#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "libvelquor/base/error.h"
#include "libvelquor/base/ids.h"
#include "libvelquor/export.h"
#include "libvelquor/network_map/proto_forward.h"
#include "libvelquor/network_map/region_to_discover.h"

namespace libvelquor {

class NetworkMap;

// A game server run by a partner for one application; route selection treats it as that
// application with these target lists.
class VELQUOR_API CommunityServer {
 public:
  struct Image {
    std::string url;
    std::string md5;
  };

  enum Status : uint32_t { online = 1, offline = 2 };

  CommunityServerID id;
  AppID original_app_id;
  RegionToDiscover targets;
  std::string proxy_rules;
  std::string name;
  std::string description;
  std::string game_name;
  std::optional<int64_t> created_at_timestamp;
  std::vector<std::string> genre_names;
  std::optional<Image> thumb;
  std::string partner_name;
  std::optional<Image> partner_logo;
  std::string partner_home_url;
  Status status = online;
  uint32_t ipv4 = 0;
  Port port;
  uint32_t protocol = 1;  // 1 ICMP, 2 TCP, 3 UDP
};

// Builds a community server from its message, with the target lists resolved against the network
// map (unknown entries shorten them; missing datacenters and IP groups are logged), or gives the
// first fault: REQUIRED_FIELD_MISSING "ID is not specified" (also when the original app id is
// missing too), "Original app ID is not specified"; BAD_NARROWING "bad numeric conversion: negative
// overflow" for a negative id; OUT_OF_RANGE "Invalid port: bad numeric conversion: positive
// overflow", found after the target lists were resolved.
VELQUOR_API Result<CommunityServer> community_server_from_message(
    const Velquor_WebService_Protocol_L2::CommunityServer& message, const NetworkMap& network_map);

}  // namespace libvelquor
