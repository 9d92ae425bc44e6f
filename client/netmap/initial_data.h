#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/netmap/bridge_server.h"
#include "client/netmap/datacenter.h"
#include "client/netmap/final_server.h"
#include "libvelquor/network_map/catalogue_maps.h"
#include "libvelquor/network_map/ids.h"

namespace libvelquor {
class App;
class CommunityServer;
struct RegionToDiscover;
}  // namespace libvelquor

using IpGroupTable = libvelquor::IpGroupMap;

// What the program reads of the routing library's record of an app, copied when the login makes
// the descriptor (so that the record stays readable without the library's message types).
struct LibraryAppFlags {
  bool game = false;             // category "game", any letter case
  bool tcp = false;              // the app's protocol is TCP or both
  bool udp = false;              // UDP or both
  bool has_datacenters = false;  // datacenters of its own or a region with datacenters
  // The service permits game pings for the app: its record says that the app's pings are
  // measured against its datacenters' addresses (the catalogue has no other word for it).
  bool game_ping = false;

  static LibraryAppFlags from_library(const libvelquor::App& app);
};

// Ports whose connections are quality-measured: kind 0 TCP, 1 UDP, any other both; inclusive
// ranges.
struct QualityPortRule {
  uint32_t protocol = 0;
  std::vector<std::pair<uint32_t, uint32_t>> ranges;
};

// One region of an app as the catalogue lists it.
struct RegionDescriptor {
  libvelquor::RegionID id;
  QString name;
  uint8_t continent = 0;
  std::vector<libvelquor::FinalServerID> final_servers;
  std::vector<libvelquor::DatacenterID> datacenters;
};

// The per-app record of a login's initial data. Default-constructed, every field is empty.
struct AppDescriptor {
  std::shared_ptr<libvelquor::App> library_app;  // may be empty (tool apps, tests)
  LibraryAppFlags library_flags;
  libvelquor::AppID id;
  QString tag;
  QString name;
  QString category;
  QString proxy_rules;
  std::vector<libvelquor::FinalServerID> allowed_fs_ids;
  std::vector<std::shared_ptr<Datacenter>> datacenters;
  std::vector<RegionDescriptor> regions;
  std::vector<RegionDescriptor> ping_regions;  // their final-server lists stay empty
  int64_t created_at = 0;
  // The icon's URL and MD5 text as the service sends them (either may be empty).
  QString icon_url;
  QString icon_md5;
  bool measure_quality = false;
  std::vector<QualityPortRule> quality_ports;
};

// The ids of the final servers and of the datacenters that a target list of the library's records
// names, in its order.
std::vector<libvelquor::FinalServerID> final_server_ids_of(
    const libvelquor::RegionToDiscover& targets);
std::vector<libvelquor::DatacenterID> datacenter_ids_of(
    const libvelquor::RegionToDiscover& targets);

// One community server of the catalogue: the fields of the library's record that the program
// reads, with its final servers and datacenters by id.
struct CommunityServerRecord {
  struct Image {
    std::string url;
    std::string md5;
  };

  libvelquor::CommunityServerID id;
  libvelquor::AppID original_app_id;
  std::string name;
  std::string proxy_rules;
  std::string description;
  std::string game_name;
  std::string category;
  std::optional<int64_t> created_at_timestamp;
  std::vector<std::string> genre_names;
  std::optional<Image> thumb;
  std::string partner_name;
  std::optional<Image> partner_logo;
  std::string partner_home_url;
  std::optional<uint32_t> status;  // 1 online, 2 offline
  uint32_t ipv4 = 0;               // network order
  std::vector<libvelquor::FinalServerID> final_server_ids;
  std::vector<libvelquor::DatacenterID> datacenter_ids;

  static CommunityServerRecord from_library(const libvelquor::CommunityServer& server);
};

// One city of the catalogue; the continent is one VELQUOR_CONTINENT bit.
struct CityRecord {
  uint32_t id = 0;
  QString name;
  QString country_code;
  uint8_t continent = 0;
};

// The catalogue of one login as the program keeps it: built while the library's start delivers
// its records, then read by the client network map and the apps registry.
struct InitialData {
  std::vector<AppDescriptor> apps;
  std::vector<std::shared_ptr<CommunityServerRecord>> community_servers;
  std::shared_ptr<DatacenterTable> datacenters = std::make_shared<DatacenterTable>();
  std::shared_ptr<IpGroupTable> ip_groups = std::make_shared<IpGroupTable>();
  std::vector<BridgeServerDescriptor> bridges;
  std::vector<FinalServer> final_servers;
  // By city id; the first record of an id is kept.
  std::unordered_map<uint32_t, CityRecord> cities;
};
