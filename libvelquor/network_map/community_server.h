#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

  // Resolves the target lists against the network map. Throws std::logic_error without a
  // message or map, std::runtime_error for a missing id, original app id or a bad port, and the
  // numeric-conversion error for a negative id.
  CommunityServer(const Velquor_WebService_Protocol_L2::CommunityServer* message,
                  const NetworkMap* network_map);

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

}  // namespace libvelquor
