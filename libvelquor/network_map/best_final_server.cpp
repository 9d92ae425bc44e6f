// Choice of the final server for a new proxied connection.
#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <limits>
#include <vector>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/community_server.h"
#include "libvelquor/network_map/datacenter.h"
#include "libvelquor/network_map/ip_group.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/network_map/region_to_discover.h"
#include "libvelquor/network_map/thread_random.h"

namespace libvelquor {

namespace {

// A region the application does not list: a code without a text of its own.
constexpr int kRegionNotAllowed = 31;

struct Candidate {
  FinalServerID final_server;
  Ping destination_ping = 0;
};

using Candidates = boost::container::small_vector<Candidate, 16>;
using Records = boost::container::small_vector<const RegionToDiscover*, 8>;

std::optional<uint32_t> ipv4_key(const VELQUOR_HOST_ADDRESS& destination) {
  if (destination.version == 4) return destination.ipv4;
  if (destination.version != 6) return std::nullopt;
  const uint8_t* bytes = destination.ipv6;
  for (int i = 0; i < 10; ++i) {
    if (bytes[i] != 0) return std::nullopt;
  }
  if (bytes[10] != 0xFF || bytes[11] != 0xFF) return std::nullopt;
  return (uint32_t{bytes[12]} << 24) | (uint32_t{bytes[13]} << 16) | (uint32_t{bytes[14]} << 8) |
         uint32_t{bytes[15]};
}

bool on_allowed_continent(const FinalServer& server, const uint8_t* continents) {
  return continents == nullptr || (static_cast<uint8_t>(server.continent) & *continents) != 0;
}

// Appends {final server, ping} for every group of the records that owns `key`.
template <typename Groups, typename Table>
void collect_registered(const Records& records, const Table& table,
                        const Groups RegionToDiscover::*groups, uint32_t key,
                        const uint8_t* continents, std::size_t connection_number,
                        Candidates& candidates) {
  const BorrowCell::Immutable borrow = table.cell.borrow();
  for (const RegionToDiscover* record : records) {
    for (const auto& group : record->*groups) {
      if (!group || !group->owns_ipv4(key)) continue;
      for (const std::shared_ptr<FinalServer>& server : record->final_servers) {
        if (!server) continue;
        if (!on_allowed_continent(*server, continents)) {
          log_debug_fmt("[Connection #{}] Skip FS #{} ({}) because it is not on allowed continent",
                        connection_number, server->id, server->name);
          continue;
        }
        const auto outer = table.map.find(group->id);
        if (outer == table.map.end()) continue;
        const auto inner = outer->second.find(server->id);
        if (inner == outer->second.end()) continue;
        candidates.push_back({server->id, inner->second});
      }
    }
  }
}

}  // namespace

Error NetworkMap::get_best_fs(const App& app, const CommunityServer* community_server,
                              const RegionID* region, const uint8_t* continents,
                              const VELQUOR_HOST_ADDRESS& destination, Port port,
                              std::size_t connection_number, FinalServerID* final_server,
                              bool* route_registered) const {
  // Step 1: the records to search.
  Records records;
  bool own_targets = false;
  if (community_server != nullptr) {
    records.push_back(&community_server->targets);
    own_targets = true;
  } else if (app.regions.empty()) {
    if (region != nullptr) {
      printf_error_line(
          "[Connection #%zu] Specified target region, but application #%u does not have any "
          "regions",
          connection_number, static_cast<unsigned>(app.id.value()));
      return Error::from_code(VELQUOR_E_APP_HAS_NO_REGIONS);
    }
    records.push_back(&app.targets);
    own_targets = true;
  } else if (region != nullptr) {
    if (continents != nullptr) {
      printf_warning_line(
          "[Connection #%zu] Discard continental filter because defined regional filter",
          connection_number);
      continents = nullptr;
    }
    for (const AppRegion& app_region : app.regions) {
      if (app_region.id == *region) {
        records.push_back(&app_region.targets);
        break;
      }
    }
    if (records.empty()) {
      printf_error_line("[Connection #%zu] Region %u is not allowed for application #%u",
                        connection_number, static_cast<unsigned>(region->value()),
                        static_cast<unsigned>(app.id.value()));
      return Error::from_code(kRegionNotAllowed);
    }
  } else {
    for (const AppRegion& app_region : app.regions) records.push_back(&app_region.targets);
  }
  if (records.empty()) {
    log_error_line("Region to discover is undefined");
    return Error::from_code(VELQUOR_E_ASSERTION_FAILED);
  }

  // Step 2: keep our own reference, so a refresh cannot change the tables under us.
  const std::shared_ptr<RemotePings> pings = remote_pings;
  if (!pings) {
    log_error_line("Remote pings is undefined");
    return Error::from_code(VELQUOR_E_ASSERTION_FAILED);
  }

  // Steps 3 and 4: candidates of a registered route.
  Candidates candidates;
  if (const std::optional<uint32_t> key = ipv4_key(destination)) {
    if (records.size() == 1 && own_targets && !records.front()->ip_groups.empty()) {
      collect_registered(records, pings->m_ip_group_to_final, &RegionToDiscover::ip_groups, *key,
                         continents, connection_number, candidates);
    } else {
      collect_registered(records, pings->m_datacenter_to_final, &RegionToDiscover::datacenters,
                         *key, continents, connection_number, candidates);
    }
  }

  if (!candidates.empty()) {
    printf_debug_line("[Connection #%zu] Route is registered", connection_number);
    if (route_registered != nullptr) *route_registered = true;
    if (candidates.size() == 1) {
      if (final_server != nullptr) *final_server = candidates.front().final_server;
      log_debug_fmt("[Connection #{}] Available only one FS: #{}", connection_number,
                    candidates.front().final_server);
      return Error::success();
    }
  } else {
    printf_warning_line("[Connection #%zu] Route is not registered", connection_number);
    if (route_registered != nullptr) *route_registered = false;
    for (int attempt = 1; attempt <= 2 && candidates.empty(); ++attempt) {
      printf_debug_line(
          "[Connection #%zu] Attempt %d to find the closest FS to add to candidates collection...",
          connection_number, attempt);
      for (const RegionToDiscover* record : records) {
        for (const std::shared_ptr<FinalServer>& server : record->final_servers) {
          if (!server) continue;
          if (destination.version == 6 && !server->can_proxify_ipv6) continue;
          if (attempt == 1 && !on_allowed_continent(*server, continents)) {
            log_debug_fmt("[Connection #{}] Skip FS #{} because it is not in allowed continent",
                          connection_number, server->id);
            continue;
          }
          log_debug_fmt("[Connection #{}] Use FS #{} as candidate fot the best FS",
                        connection_number, server->id);
          candidates.push_back({server->id, 0});
        }
      }
    }
    if (candidates.empty()) {
      printf_warning_line(
          "[Connection #%zu] This connection must be intercepted but there is no a IPv6 FS that "
          "can provide it",
          connection_number);
      return Error::from_code(VELQUOR_E_NOT_FOUND);
    }
    if (candidates.size() == 1) {
      if (final_server != nullptr) *final_server = candidates.front().final_server;
      return Error::success();
    }
  }

  // Step 7: scoring. Sums are taken in 64 bits; an estimate at or above the 32-bit ceiling
  // (a remote ping stored as "no value") never wins.
  constexpr RouteEstimate kNone = std::numeric_limits<Ping>::max();
  RouteEstimate best = kNone;
  uint32_t ties = 0;
  FinalServerID chosen;
  ThreadRandom& random = ThreadRandom::current();
  const auto& final_to_bridge = pings->m_final_to_bridge;
  const BorrowCell::Immutable table_borrow = final_to_bridge.cell.borrow();
  const bool expensive_allowed = app.is_port_allowed_for_expensive_bridges(port);
  const BorrowCell::Immutable interfaces_borrow = interfaces_cell.borrow();

  // Each usable bridge's lowest client ping over the interfaces and how many interfaces reach
  // it, computed once instead of once per candidate. Only the lowest interface of a bridge can
  // reach the minimum, and counting those interfaces keeps every minimal (candidate, bridge,
  // interface) combination equally likely. The buffer is kept per thread, so a call does not
  // allocate once it has grown.
  struct BridgeScore {
    BridgeServerID id;
    Ping client_ping;
    uint32_t interfaces;
  };
  thread_local std::vector<BridgeScore> scores;
  scores.clear();
  for (const auto& [bridge_id, bridge] : bridges) {
    if (!bridge || !app.is_bridge_tier_allowed(bridge->tier_id, expensive_allowed)) continue;
    BridgeScore score{bridge_id, 0, 0};
    for (const std::shared_ptr<NetworkInterface>& interface : interfaces) {
      const auto client = bridge->client_pings.find(interface->id);
      if (client == bridge->client_pings.end()) continue;
      const std::optional<Ping> client_ping = client->second.best();
      if (!client_ping) continue;
      if (score.interfaces == 0 || *client_ping < score.client_ping) {
        score.client_ping = *client_ping;
        score.interfaces = 1;
      } else if (*client_ping == score.client_ping) {
        ++score.interfaces;
      }
    }
    if (score.interfaces != 0) scores.push_back(score);
  }
  std::sort(scores.begin(), scores.end(),
            [](const BridgeScore& a, const BridgeScore& b) { return a.id < b.id; });

  // A (candidate, bridge) estimate at or under the best so far: the lowest wins, and among equal
  // ones every (candidate, bridge, interface) is equally likely.
  const auto offer = [&](RouteEstimate estimate, uint32_t reach, FinalServerID server) {
    if (estimate < best) {
      best = estimate;
      ties = reach;
      chosen = server;
    } else if (estimate == best) {
      ties += reach;
      if (random.uniform(ties) < reach) chosen = server;
    }
  };

  // Where the usable bridges' ids are dense (ids_dense_enough), their client pings go into a table
  // indexed by id, and each final server's bridges are looked up in it; a bridge the table does not
  // hold has kUnreachable, which no sum of 32-bit pings brings under kNone. Otherwise the two
  // lists, both sorted by bridge id, are walked side by side. Both visit the bridges in the same
  // order.
  constexpr RouteEstimate kUnreachable = RouteEstimate{1} << 40;
  thread_local std::vector<RouteEstimate> client_by_id;
  thread_local std::vector<uint32_t> reach_by_id;
  const int64_t low_id = scores.empty() ? 0 : scores.front().id.value();
  const uint64_t id_span =
      scores.empty() ? 0 : static_cast<uint64_t>(int64_t{scores.back().id.value()} - low_id + 1);
  const bool dense = !scores.empty() && ids_dense_enough(id_span, scores.size());
  if (dense) {
    client_by_id.assign(id_span, kUnreachable);
    reach_by_id.assign(id_span, 0);
    for (const BridgeScore& score : scores) {
      const auto index = static_cast<std::size_t>(score.id.value() - low_id);
      client_by_id[index] = score.client_ping;
      reach_by_id[index] = score.interfaces;
    }
  }
  // Plain pointers: through the thread-local vectors the compiler would reload their bounds at
  // every step.
  const RouteEstimate* const clients = client_by_id.data();
  const uint32_t* const reach = reach_by_id.data();
  const BridgeScore* const scores_begin = scores.data();
  const BridgeScore* const scores_end = scores_begin + scores.size();
  for (const Candidate& candidate : candidates) {
    const auto entry = final_to_bridge.map.find(candidate.final_server);
    if (entry == final_to_bridge.map.end()) continue;
    if (dense) {
      const RouteEstimate to_destination = candidate.destination_ping;
      for (const auto& [bridge_id, to_final] : entry->second) {
        const auto index = static_cast<uint64_t>(int64_t{bridge_id.value()} - low_id);
        if (index >= id_span) continue;
        const RouteEstimate estimate = clients[index] + to_destination + to_final;
        if (estimate > best || estimate >= kNone) continue;
        offer(estimate, reach[index], candidate.final_server);
      }
      continue;
    }
    const BridgeScore* score = scores_begin;
    for (const auto& [bridge_id, to_final] : entry->second) {
      while (score != scores_end && score->id < bridge_id) ++score;
      if (score == scores_end) break;
      if (score->id != bridge_id) continue;
      const RouteEstimate estimate =
          route_estimate(score->client_ping, candidate.destination_ping, to_final);
      if (estimate >= kNone) continue;
      offer(estimate, score->interfaces, candidate.final_server);
    }
  }
  if (best >= kNone) return Error::from_code(VELQUOR_E_NOT_FOUND);
  if (final_server != nullptr) *final_server = chosen;
  return Error::success();
}

}  // namespace libvelquor
