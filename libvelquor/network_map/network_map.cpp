#include "libvelquor/network_map/network_map.h"

#include <algorithm>

#include "libvelquor/base/error_codes.h"

namespace libvelquor {

namespace {
constexpr const char* kNoRemotePings = "Remote pings does not exist (not started?)";
}  // namespace

NetworkMap::NetworkMap()
    : default_interface(std::make_shared<NetworkInterface>()), interfaces{default_interface} {}

NetworkMap::~NetworkMap() = default;

std::shared_ptr<BridgeServer> NetworkMap::find_bs(BridgeServerID id) const {
  const auto found = bridges.find(id);
  return found == bridges.end() ? nullptr : found->second;
}

std::shared_ptr<FinalServer> NetworkMap::find_fs(FinalServerID id) const {
  const auto found = final_servers.find(id);
  return found == final_servers.end() ? nullptr : found->second;
}

Result<DualStackPing> NetworkMap::get_ping_from_client_to_bridge(NetworkInterfaceID interface_id,
                                                                 BridgeServerID bridge_id) const {
  const std::shared_ptr<BridgeServer> bridge = find_bs(bridge_id);
  if (!bridge) {
    return Error::fixed(VELQUOR_E_NOT_FOUND, "Bridge not found");
  }
  const auto found = bridge->client_pings.lower_bound(interface_id);
  if (found == bridge->client_pings.end() || found->first != interface_id) {
    return Error(VELQUOR_E_NOT_FOUND, "No ping for specified network interface");
  }
  return found->second;
}

Result<Ping> NetworkMap::get_ping_from_bridge_to_bridge(BridgeServerID first,
                                                        BridgeServerID second) const {
  const std::shared_ptr<RemotePings> pings = remote_pings;
  if (!pings) {
    return Error::fixed(VELQUOR_E_NOT_INITIALIZED, kNoRemotePings);
  }
  if (const auto ping = pings->find_bridge_to_bridge(first, second)) return *ping;
  if (const auto ping = pings->find_bridge_to_bridge(second, first)) return *ping;
  return Error::fixed(VELQUOR_E_NOT_FOUND, "Not found");
}

Result<Ping> NetworkMap::get_ping_from_bridge_to_final(BridgeServerID bridge,
                                                       FinalServerID final_server) const {
  const std::shared_ptr<RemotePings> pings = remote_pings;
  if (!pings) {
    return Error::fixed(VELQUOR_E_NOT_INITIALIZED, kNoRemotePings);
  }
  if (const auto ping = pings->find_final_to_bridge(final_server, bridge)) return *ping;
  return Error::fixed(VELQUOR_E_NOT_FOUND, "Not found");
}

Result<RouteEstimate> NetworkMap::get_route_estimate(NetworkInterfaceID interface_id,
                                                     BridgeServerID first_bridge,
                                                     std::optional<BridgeServerID> second_bridge,
                                                     FinalServerID final_server) const {
  auto client = get_ping_from_client_to_bridge(interface_id, first_bridge);
  if (auto* error = std::get_if<Error>(&client)) return std::move(*error);
  const std::optional<Ping> best = std::get<DualStackPing>(client).best();
  if (!best) {
    return Error(VELQUOR_E_NOT_FOUND, "No ping for specified network interface");
  }
  std::optional<Ping> between;
  if (second_bridge) {
    auto ping = get_ping_from_bridge_to_bridge(first_bridge, *second_bridge);
    if (auto* error = std::get_if<Error>(&ping)) return std::move(*error);
    between = std::get<Ping>(ping);
  }
  auto to_final = get_ping_from_bridge_to_final(second_bridge.value_or(first_bridge), final_server);
  if (auto* error = std::get_if<Error>(&to_final)) return std::move(*error);
  return route_estimate(*best, between, std::get<Ping>(to_final));
}

}  // namespace libvelquor
