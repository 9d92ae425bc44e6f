#include "client/netmap/initial_data.h"

#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/community_server.h"
#include "libvelquor/network_map/datacenter.h"
#include "libvelquor/network_map/final_server.h"
#include "libvelquor/network_map/region_to_discover.h"

LibraryAppFlags LibraryAppFlags::from_library(const libvelquor::App& app) {
  LibraryAppFlags flags;
  flags.game = app.is_game;
  flags.tcp = app.tcp;
  flags.udp = app.udp;
  flags.has_datacenters = app.has_datacenters;
  flags.game_ping = app.use_datacenter_ip_to_measure_ping;
  return flags;
}

CommunityServerRecord CommunityServerRecord::from_library(const libvelquor::CommunityServer& s) {
  CommunityServerRecord record;
  record.id = s.id;
  record.original_app_id = s.original_app_id;
  record.name = s.name;
  record.proxy_rules = s.proxy_rules;
  record.description = s.description;
  record.game_name = s.game_name;
  record.created_at_timestamp = s.created_at_timestamp;
  record.genre_names = s.genre_names;
  if (s.thumb) record.thumb = Image{s.thumb->url, s.thumb->md5};
  record.partner_name = s.partner_name;
  if (s.partner_logo) record.partner_logo = Image{s.partner_logo->url, s.partner_logo->md5};
  record.partner_home_url = s.partner_home_url;
  record.status = static_cast<uint32_t>(s.status);
  record.ipv4 = s.ipv4;
  record.final_server_ids = final_server_ids_of(s.targets);
  record.datacenter_ids = datacenter_ids_of(s.targets);
  return record;
}

std::vector<libvelquor::FinalServerID> final_server_ids_of(
    const libvelquor::RegionToDiscover& targets) {
  std::vector<libvelquor::FinalServerID> ids;
  for (const auto& fs : targets.final_servers) {
    if (fs) ids.push_back(fs->id);
  }
  return ids;
}

std::vector<libvelquor::DatacenterID> datacenter_ids_of(
    const libvelquor::RegionToDiscover& targets) {
  std::vector<libvelquor::DatacenterID> ids;
  for (const auto& dc : targets.datacenters) {
    if (dc) ids.push_back(dc->id);
  }
  return ids;
}
