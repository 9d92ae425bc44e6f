#include "libvelquor/network_map/community_server.h"

#include <cstdint>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor {

Result<CommunityServer> community_server_from_message(
    const Velquor_WebService_Protocol_L2::CommunityServer& message, const NetworkMap& network_map) {
  const auto& m = message;
  CommunityServer server;
  if (!m.has_id()) return Error::fixed(VELQUOR_E_REQUIRED_FIELD_MISSING, "ID is not specified");
  if (m.id() < 0) {
    return Error::fixed(VELQUOR_E_BAD_NARROWING, "bad numeric conversion: negative overflow");
  }
  server.id = CommunityServerID(static_cast<uint32_t>(m.id()));
  if (!m.has_original_app_id()) {
    return Error::fixed(VELQUOR_E_REQUIRED_FIELD_MISSING, "Original app ID is not specified");
  }
  server.original_app_id = AppID(m.original_app_id());
  server.status = m.status() == 2 ? CommunityServer::offline : CommunityServer::online;

  RegionToDiscover& targets = server.targets;
  const CommunityServerID id = server.id;
  targets.final_servers.reserve(static_cast<std::size_t>(m.allowed_fs_ids_size()));
  for (const int32_t fs_id : m.allowed_fs_ids()) {
    if (auto final_server = network_map.find_fs(FinalServerID(fs_id))) {
      targets.final_servers.push_back(std::move(final_server));
    }
  }
  if (targets.final_servers.empty() && server.status == CommunityServer::online) {
    log_warning_fmt("[CommunityServer #{}] There are no allowed final servers", id);
  }

  targets.datacenters.reserve(static_cast<std::size_t>(m.datacenter_ids_size()));
  for (const uint32_t raw_id : m.datacenter_ids()) {
    const DatacenterID dc_id(raw_id);
    const auto found = network_map.datacenters.find(dc_id);
    if (found != network_map.datacenters.end()) {
      targets.datacenters.push_back(found->second);
    } else {
      log_error_fmt("[CommunityServer #{}] Datacenter #{} was not found", id, dc_id);
    }
  }
  targets.ip_groups.reserve(static_cast<std::size_t>(m.ip_group_ids_size()));
  for (const uint32_t raw_id : m.ip_group_ids()) {
    const IpGroupID group_id(raw_id);
    const auto found = network_map.ip_groups.find(group_id);
    if (found != network_map.ip_groups.end()) {
      targets.ip_groups.push_back(found->second);
    } else {
      log_error_fmt("[CommunityServer #{}] IpGroup #{} was not found", id, group_id);
    }
  }

  server.proxy_rules = m.proxy_rules();
  server.name = m.name();
  server.description = m.description();
  server.game_name = m.game_name();
  if (m.has_created_at_timestamp()) server.created_at_timestamp = m.created_at_timestamp();
  if (m.has_thumb()) server.thumb = CommunityServer::Image{m.thumb().url(), m.thumb().md5()};
  server.partner_name = m.partner_name();
  if (m.has_partner_logo()) {
    server.partner_logo = CommunityServer::Image{m.partner_logo().url(), m.partner_logo().md5()};
  }
  server.partner_home_url = m.partner_home_url();
  server.ipv4 = m.ipv4();
  if (m.port() > UINT16_MAX) {
    return Error::fixed(VELQUOR_E_OUT_OF_RANGE,
                        "Invalid port: bad numeric conversion: positive overflow");
  }
  server.port = Port(static_cast<uint16_t>(m.port()));
  server.protocol = static_cast<uint32_t>(m.protocol());
  server.genre_names.assign(m.genre_names().begin(), m.genre_names().end());
  return server;
}

}  // namespace libvelquor
