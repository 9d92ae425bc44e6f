#include "libvelquor/network_map/community_server.h"

#include <fmt/format.h>
#include <boost/numeric/conversion/cast.hpp>

#include <stdexcept>

#include "libvelquor/base/log.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor {

CommunityServer::CommunityServer(const Velquor_WebService_Protocol_L2::CommunityServer* message,
                                 const NetworkMap* network_map) {
  if (message == nullptr || network_map == nullptr) {
    throw std::logic_error("Envronment to construct community server is not defined");
  }
  const auto& m = *message;
  if (!m.has_id()) throw std::runtime_error("ID is not specified");
  id = CommunityServerID(boost::numeric_cast<uint32_t>(m.id()));
  if (!m.has_original_app_id()) throw std::runtime_error("Original app ID is not specified");
  original_app_id = AppID(m.original_app_id());
  status = m.status() == 2 ? offline : online;

  targets.final_servers.reserve(static_cast<std::size_t>(m.allowed_fs_ids_size()));
  for (const int32_t fs_id : m.allowed_fs_ids()) {
    if (auto server = network_map->find_fs(FinalServerID(fs_id))) {
      targets.final_servers.push_back(std::move(server));
    }
  }
  if (targets.final_servers.empty() && status == online) {
    log_warning_fmt("[CommunityServer #{}] There are no allowed final servers", id);
  }

  targets.datacenters.reserve(static_cast<std::size_t>(m.datacenter_ids_size()));
  for (const uint32_t raw_id : m.datacenter_ids()) {
    const DatacenterID dc_id(raw_id);
    const auto found = network_map->datacenters.find(dc_id);
    if (found != network_map->datacenters.end()) {
      targets.datacenters.push_back(found->second);
    } else {
      log_error_fmt("[CommunityServer #{}] Datacenter #{} was not found", id, dc_id);
    }
  }
  targets.ip_groups.reserve(static_cast<std::size_t>(m.ip_group_ids_size()));
  for (const uint32_t raw_id : m.ip_group_ids()) {
    const IpGroupID group_id(raw_id);
    const auto found = network_map->ip_groups.find(group_id);
    if (found != network_map->ip_groups.end()) {
      targets.ip_groups.push_back(found->second);
    } else {
      log_error_fmt("[CommunityServer #{}] IpGroup #{} was not found", id, group_id);
    }
  }

  proxy_rules = m.proxy_rules();
  name = m.name();
  description = m.description();
  game_name = m.game_name();
  if (m.has_created_at_timestamp()) created_at_timestamp = m.created_at_timestamp();
  if (m.has_thumb()) thumb = Image{m.thumb().url(), m.thumb().md5()};
  partner_name = m.partner_name();
  if (m.has_partner_logo()) partner_logo = Image{m.partner_logo().url(), m.partner_logo().md5()};
  partner_home_url = m.partner_home_url();
  ipv4 = m.ipv4();
  try {
    port = Port(boost::numeric_cast<uint16_t>(m.port()));
  } catch (const boost::numeric::bad_numeric_cast& e) {
    throw std::runtime_error(fmt::format("Invalid port: {}", e.what()));
  }
  protocol = static_cast<uint32_t>(m.protocol());
  genre_names.assign(m.genre_names().begin(), m.genre_names().end());
}

}  // namespace libvelquor
