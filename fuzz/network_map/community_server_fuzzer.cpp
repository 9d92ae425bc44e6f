// Any bytes as one community server of the catalogue, read as the start-up reads each of them:
// parsed, then built against a small network map (one final server, datacenter and IP group),
// so that known and unknown target ids both occur. A built server names only the map's objects.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>

#include "libvelquor/network_map/community_server.h"
#include "libvelquor/network_map/datacenter.h"
#include "libvelquor/network_map/final_server.h"
#include "libvelquor/network_map/ip_group.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace {

namespace pb = Velquor_WebService_Protocol_L2;

template <typename Record, typename Message>
std::shared_ptr<Record> record_of(const Message& message) {
  const std::string bytes = message.SerializeAsString();
  auto read = Record::read(bytes.data(), bytes.size());
  if (!std::holds_alternative<Record>(read)) std::abort();
  return std::make_shared<Record>(std::move(std::get<Record>(read)));
}

const libvelquor::NetworkMap& small_map() {
  static const std::shared_ptr<libvelquor::NetworkMap> map = [] {
    auto built = std::make_shared<libvelquor::NetworkMap>();
    auto fs = std::make_shared<libvelquor::FinalServer>();
    fs->id = libvelquor::FinalServerID(5);
    built->final_servers[fs->id] = fs;
    pb::DataCenter dc;
    dc.set_id(20);
    dc.set_city_id(1);
    built->datacenters[libvelquor::DatacenterID(20)] = record_of<libvelquor::Datacenter>(dc);
    pb::IpGroup group;
    group.set_id(8);
    built->ip_groups[libvelquor::IpGroupID(8)] = record_of<libvelquor::IpGroup>(group);
    return built;
  }();
  return *map;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const libvelquor::NetworkMap& map = small_map();
  pb::CommunityServer message;
  if (!message.ParseFromArray(data, static_cast<int>(size))) return 0;
  libvelquor::Result<libvelquor::CommunityServer> read =
      libvelquor::community_server_from_message(message, map);
  const auto* server = std::get_if<libvelquor::CommunityServer>(&read);
  if (server == nullptr) return 0;
  for (const auto& fs : server->targets.final_servers) {
    if (map.find_fs(fs->id) != fs) std::abort();
  }
  for (const auto& dc : server->targets.datacenters) {
    if (map.datacenters.at(dc->id).get() != dc) std::abort();
  }
  for (const auto& group : server->targets.ip_groups) {
    if (map.ip_groups.at(group->id) != group) std::abort();
  }
  return 0;
}
