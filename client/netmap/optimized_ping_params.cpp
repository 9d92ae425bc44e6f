#include "client/netmap/optimized_ping_params.h"

#include <unordered_map>

#include "client/log/log.h"
#include "client/netmap/network_map_view.h"

using libvelquor::FinalServerID;
using libvelquor::Ping;

std::optional<std::pair<FinalServerID, Ping>> OptimizedPingParams::calculate(
    const OptimizedPingParams& params, const NetworkMapView* network_map) {
  if (network_map == nullptr) {
    log_error("[OptimizedPingParams] Cannot get optimized ping because network map is unavailable");
    return std::nullopt;
  }
  if (params.datacenters.empty()) {
    log_error(
        "[OptimizedPingParams] Cannot get optimized ping because no datacenters are associated "
        "with the app");
    return std::nullopt;
  }
  if (params.allowed_fs_ids.empty()) {
    log_error(
        "[OptimizedPingParams] Cannot get optimized ping because no FS is allowed for the "
        "app");
    return std::nullopt;
  }

  // 0: not asked yet.
  std::unordered_map<FinalServerID, Ping> pings;
  for (FinalServerID id : params.allowed_fs_ids) pings.emplace(id, 0);

  std::optional<std::pair<FinalServerID, Ping>> best;
  for (const auto& [datacenter, final_servers] : params.datacenters) {
    for (const Datacenter::FinalServerOffset& entry : final_servers) {
      if (params.continent) {
        const auto fs = network_map->find_fs(entry.final_server);
        if (fs && fs->continent != *params.continent) continue;
      }
      const auto cached = pings.find(entry.final_server);
      if (cached == pings.end()) continue;
      if (cached->second == 0) {
        const std::optional<Ping> ping =
            network_map->find_best_ping_to_fs(params, entry.final_server, libvelquor::Port(50000));
        if (!ping) {
          log_debug("[OptimizedPingParams] Cannot get ping to FS #" +
                    std::to_string(entry.final_server.value()));
          continue;
        }
        cached->second = *ping;
      }
      const Ping optimized = cached->second + entry.latency_offset;
      log_debug_format(make_log_format("[OptimizedPingParams] Optimized ping to FS #%1% in DC "
                                       "#%2%: #%3% ms") %
                       entry.final_server.value() % datacenter.value() % optimized);
      if (!best || optimized < best->second) best.emplace(entry.final_server, optimized);
    }
  }
  if (best) {
    log_info_format(
        make_log_format("[OptimizedPingParams] Best optimized ping is #%1% ms via FS #%2%") %
        best->second % best->first.value());
    return best;
  }
  log_info(
      "[OptimizedPingParams] Could not determine any optimized ping because no allowed FS "
      "has ping information");
  return std::nullopt;
}
