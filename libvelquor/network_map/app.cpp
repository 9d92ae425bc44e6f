#include "libvelquor/network_map/app.h"

#include <boost/numeric/conversion/cast.hpp>

#include <stdexcept>
#include <string>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor {
namespace pb = Velquor_WebService_Protocol_L2;

namespace {

Port to_port(uint32_t value) { return Port(boost::numeric_cast<uint16_t>(value)); }

}  // namespace

bool is_game_category(const std::string& category) noexcept {
  static constexpr char kGame[] = "game";
  if (category.size() != 4) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    char c = category[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kGame[i]) return false;
  }
  return true;
}

App::App(const pb::App* message, const FinalServerMap& final_servers,
         const DatacenterMap& datacenters) {
  if (message == nullptr) {
    throw std::logic_error("Prototype is not defined.");
  }
  const pb::App& m = *message;
  id = AppID(m.id());

  switch (m.protocol()) {
    case pb::APP_PROTOCOL_TCP:
      tcp = true;
      break;
    case pb::APP_PROTOCOL_UDP:
      udp = true;
      break;
    case pb::APP_PROTOCOL_BOTH:
      tcp = true;
      udp = true;
      break;
  }
  send_direct_rtt = m.send_direct_rtt();

  targets.final_servers.reserve(static_cast<std::size_t>(m.allowed_fs_ids_size()));
  for (const int32_t raw_id : m.allowed_fs_ids()) {
    const FinalServerID fs_id(raw_id);
    if (const auto found = final_servers.find(fs_id); found != final_servers.end()) {
      targets.final_servers.push_back(found->second);
    } else {
      log_error_fmt("[App #{}] FS #{} not found", id, fs_id);
    }
  }
  targets.datacenters.reserve(static_cast<std::size_t>(m.datacenter_ids_size()));
  for (const uint32_t raw_id : m.datacenter_ids()) {
    const DatacenterID dc_id(raw_id);
    if (const auto found = datacenters.find(dc_id); found != datacenters.end()) {
      targets.datacenters.push_back(found->second);
    } else {
      log_error_fmt("[App #{}] Datacenter #{} not found", id, dc_id);
    }
  }

  created_at_timestamp = m.created_at_timestamp();
  use_datacenter_ip_to_measure_ping = m.use_datacenter_ip_to_measure_ping();
  category = m.category();
  name = m.name();
  tag = m.tag();
  if (m.has_icon()) {
    icon_url = m.icon().url();
    icon_md5 = m.icon().md5();
  }
  proxy_rules = m.proxy_rules();

  regions.reserve(static_cast<std::size_t>(m.regions_size()));
  for (const pb::App_Region& region_message : m.regions()) {
    const RegionID region_id(region_message.id());
    try {
      AppRegion region;
      region.id = region_id;
      region.name = region_message.name();
      const int continent_value = static_cast<int>(region_message.continent());
      region.continent = continent_from_message_value(continent_value);
      if (region.continent == VELQUOR_CONTINENT_NONE) {
        printf_error_line("Unknown continent: %d", continent_value);
        throw std::runtime_error(std::string("Bad continent: ") +
                                 velquor_error_to_string(VELQUOR_E_BAD_ENUM_VALUE));
      }
      region.targets.final_servers.reserve(
          static_cast<std::size_t>(region_message.allowed_fs_ids_size()));
      for (const int32_t raw_id : region_message.allowed_fs_ids()) {
        const FinalServerID fs_id(raw_id);
        if (const auto found = final_servers.find(fs_id); found != final_servers.end()) {
          region.targets.final_servers.push_back(found->second);
        } else {
          log_error_fmt("[Region #{}] FS #{} not found", region_id, fs_id);
        }
      }
      region.targets.datacenters.reserve(
          static_cast<std::size_t>(region_message.datacenter_ids_size()));
      for (const uint32_t raw_id : region_message.datacenter_ids()) {
        const DatacenterID dc_id(raw_id);
        if (const auto found = datacenters.find(dc_id); found != datacenters.end()) {
          region.targets.datacenters.push_back(found->second);
        } else {
          log_error_fmt("[Region #{}] Datacenter #{} not found", region_id, dc_id);
        }
      }
      regions.push_back(std::move(region));
    } catch (const std::exception& e) {
      log_error_fmt("[App #{}] Cannot parse region #{}: {}", id, region_id, e.what());
    }
  }

  const int tier_ids = m.excluded_bridge_tiers__id_size();
  const int tier_types = m.excluded_bridge_tiers__type_size();
  if (tier_ids != 0 || tier_types != 0) {
    if (tier_ids != tier_types) {
      log_error_fmt(
          "[App #{}] Ignore excluded tiers because size of IDs is not equal to size of types", id);
    } else {
      for (int i = 0; i < tier_ids; ++i) {
        excluded_tiers.push_back(
            ExcludedTier{m.excluded_bridge_tiers__id(i),
                         static_cast<uint32_t>(m.excluded_bridge_tiers__type(i))});
      }
    }
  }

  has_datacenters = !targets.datacenters.empty();
  for (std::size_t i = 0; !has_datacenters && i < regions.size(); ++i) {
    has_datacenters = !regions[i].targets.datacenters.empty();
  }
  is_game = is_game_category(category);

  for (const auto& range : m.port_ranges_disallowed_for_expensive_bridges()) {
    try {
      const Port first = to_port(range.first());
      const Port last = to_port(range.last());
      expensive_port_ranges.push_back(PortRange{first, last});
    } catch (const std::exception& e) {
      log_error_fmt("[App #{}] Cannot parse expensive port range: {}", id, e.what());
    }
  }

  expensive_ports.reserve(
      static_cast<std::size_t>(m.ports_disallowed_for_expensive_bridges_size()));
  for (const uint32_t value : m.ports_disallowed_for_expensive_bridges()) {
    try {
      expensive_ports.insert(to_port(value));
    } catch (const std::exception& e) {
      log_error_fmt("[App #{}] Cannot parse expensive port: {}", id, e.what());
    }
  }

  measure_quality = m.measure_quality();

  info_ports.reserve(static_cast<std::size_t>(m.ports_size()));
  for (const pb::App_InfoPort& port_message : m.ports()) {
    InfoPort info;
    if (port_message.has_protocol()) {
      const int protocol = static_cast<int>(port_message.protocol());
      if (protocol == pb::App_InfoPort_Protocol_APP_INFO_PORT_PROTOCOL_TCP) {
        info.protocol = 0;
      } else if (protocol == pb::App_InfoPort_Protocol_APP_INFO_PORT_PROTOCOL_UDP) {
        info.protocol = 1;
      } else {
        log_error_fmt("[App #{}] Unknown info port protocol: {}", id, protocol);
        continue;
      }
    }
    info.port_ranges.reserve(static_cast<std::size_t>(port_message.port_ranges_size()));
    for (const auto& range : port_message.port_ranges()) {
      InfoPortRange copy;
      if (range.has_first()) copy.first = range.first();
      if (range.has_last()) copy.last = range.last();
      info.port_ranges.push_back(copy);
    }
    info_ports.push_back(std::move(info));
  }
}

bool App::is_bridge_tier_allowed(uint32_t tier, bool acceptable) const noexcept {
  if (tier == 0) return true;
  for (const ExcludedTier& excluded : excluded_tiers) {
    if (excluded.tier != tier) continue;
    if (excluded.type == 0) return false;
    if (excluded.type == 1) return acceptable;
  }
  return true;
}

bool App::is_port_allowed_for_expensive_bridges(Port port) const noexcept {
  if (expensive_ports.contains(port)) return false;
  for (const PortRange& range : expensive_port_ranges) {
    if (range.first <= port && port <= range.last) return false;
  }
  return true;
}

}  // namespace libvelquor
