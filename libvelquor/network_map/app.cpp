#include "libvelquor/network_map/app.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "libvelquor/base/error.h"
#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/network_map/record_index.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor {
namespace pb = Velquor_WebService_Protocol_L2;

namespace {

// A port number from its 32-bit field; above 65535 it fails with the text of a checked numeric
// conversion.
Result<Port> to_port(uint32_t value) {
  if (value > std::numeric_limits<uint16_t>::max()) {
    return Error::fixed(VELQUOR_E_BAD_NARROWING, "bad numeric conversion: positive overflow");
  }
  return Port(static_cast<uint16_t>(value));
}

// Resolves the ids of `kind` ("FS", "Datacenter") through `records` into `linked`, in order; an
// unknown id is logged with its owner ("App", "Region") and left out.
template <typename Id, typename Record, typename OwnerID, typename Ids, typename Links>
void link_records(const char* owner, OwnerID owner_id, const char* kind, const Ids& ids,
                  const RecordIndex<Id, Record>& records, Links& linked) {
  linked.reserve(static_cast<std::size_t>(ids.size()));
  for (const auto raw_id : ids) {
    const Id id(raw_id);
    if (const std::shared_ptr<Record>* found = records.find(id)) {
      linked.push_back(*found);
    } else {
      log_error_fmt("[{} #{}] {} #{} not found", owner, owner_id, kind, id);
    }
  }
}

// One region of an application, or why it cannot be used: BAD_ENUM_VALUE "Bad continent: " and
// that code's text for a continent outside 1 to 6.
Result<AppRegion> read_region(const pb::App_Region& message, const FinalServerIndex& final_servers,
                              const DatacenterIndex& datacenters) {
  Result<AppRegion> result(std::in_place_type<AppRegion>);
  AppRegion& region = std::get<AppRegion>(result);
  region.id = RegionID(message.id());
  region.name = message.name();
  const int continent_value = static_cast<int>(message.continent());
  region.continent = continent_from_message_value(continent_value);
  if (region.continent == VELQUOR_CONTINENT_NONE) {
    printf_error_line("Unknown continent: %d", continent_value);
    return Error(VELQUOR_E_BAD_ENUM_VALUE, "Bad continent: {}",
                 velquor_error_to_string(VELQUOR_E_BAD_ENUM_VALUE));
  }
  link_records("Region", region.id, "FS", message.allowed_fs_ids(), final_servers,
               region.targets.final_servers);
  link_records("Region", region.id, "Datacenter", message.datacenter_ids(), datacenters,
               region.targets.datacenters);
  return result;
}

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
         const DatacenterMap& datacenters)
    : App(message, FinalServerIndex(final_servers), DatacenterIndex(datacenters)) {}

App::App(const pb::App* message, const FinalServerIndex& final_servers,
         const DatacenterIndex& datacenters) {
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

  link_records("App", id, "FS", m.allowed_fs_ids(), final_servers, targets.final_servers);
  link_records("App", id, "Datacenter", m.datacenter_ids(), datacenters, targets.datacenters);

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
    Result<AppRegion> region = read_region(region_message, final_servers, datacenters);
    if (const Error* error = std::get_if<Error>(&region)) {
      log_error_fmt("[App #{}] Cannot parse region #{}: {}", id, RegionID(region_message.id()),
                    *error);
      continue;
    }
    regions.push_back(std::move(std::get<AppRegion>(region)));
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
    const Result<Port> first = to_port(range.first());
    const Result<Port> last = to_port(range.last());
    const Error* error = std::get_if<Error>(&first);
    if (error == nullptr) error = std::get_if<Error>(&last);
    if (error != nullptr) {
      log_error_fmt("[App #{}] Cannot parse expensive port range: {}", id, *error);
      continue;
    }
    expensive_port_ranges.push_back(PortRange{std::get<Port>(first), std::get<Port>(last)});
  }

  expensive_ports.reserve(
      static_cast<std::size_t>(m.ports_disallowed_for_expensive_bridges_size()));
  for (const uint32_t value : m.ports_disallowed_for_expensive_bridges()) {
    const Result<Port> port = to_port(value);
    if (const Error* error = std::get_if<Error>(&port)) {
      log_error_fmt("[App #{}] Cannot parse expensive port: {}", id, *error);
      continue;
    }
    expensive_ports.insert(std::get<Port>(port));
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
