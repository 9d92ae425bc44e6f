// Bridge failures of a pool: a failed or silent bridge socket is closed and replaced in its slot,
// over IPv4 on the same route, on a spare route via another bridge, or anew to the same bridge.
#include <algorithm>
#include <cstring>
#include <optional>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_environment.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/bridge_server.h"
#include "libvelquor/network_map/community_server.h"
#include "libvelquor/network_map/final_server.h"
#include "libvelquor/network_map/network_interface.h"
#include "libvelquor/network_map/network_map.h"

namespace libvelquor {

namespace asio = boost::asio;

namespace {

// The interface's address of the socket's family, or nothing when it has none.
std::optional<asio::ip::address> interface_address(const NetworkInterface* network_interface,
                                                   bool ipv6) {
  if (network_interface == nullptr) return std::nullopt;
  if (!ipv6) {
    if (network_interface->ipv4 == 0) return std::nullopt;
    asio::ip::address_v4::bytes_type bytes;
    std::memcpy(bytes.data(), &network_interface->ipv4, bytes.size());  // network byte order
    return asio::ip::address(asio::ip::address_v4(bytes));
  }
  if (std::all_of(network_interface->ipv6.begin(), network_interface->ipv6.end(),
                  [](uint8_t byte) { return byte == 0; })) {
    return std::nullopt;
  }
  asio::ip::address_v6::bytes_type bytes;
  std::copy(network_interface->ipv6.begin(), network_interface->ipv6.end(), bytes.begin());
  return asio::ip::address(asio::ip::address_v6(bytes, network_interface->ipv6_scope_id));
}

// Whether a socket of the address's family can still be bound to it: the interface still exists.
boost::system::error_code try_bind(const asio::ip::address& address) {
  asio::io_context context;
  asio::ip::tcp::socket probe(context);
  const asio::ip::tcp::endpoint endpoint(address, 0);
  boost::system::error_code error;
  probe.open(endpoint.protocol(), error);
  if (!error) probe.bind(endpoint, error);
  boost::system::error_code ignored;
  probe.close(ignored);
  return error;
}

}  // namespace

Error BridgePool::disallow_to_use_bridge_as_spare(BridgeServerID bridge) {
  if (std::find(bridges_disallowed_as_spare.begin(), bridges_disallowed_as_spare.end(), bridge) !=
      bridges_disallowed_as_spare.end()) {
    return Error::success();
  }
  try {
    bridges_disallowed_as_spare.push_back(bridge);
  } catch (const std::exception&) {
    return Error::from_code(VELQUOR_E_NO_MEMORY);
  }
  return Error::success();
}

void BridgePool::process_bridge_failure(uint64_t index, TimePoint now) {
  std::shared_ptr<BridgePoolSocket> failed = sockets.take(index);
  if (!failed) return;
  // Every way out but a started replacement gives the failed socket its slot back; the timer
  // then hands it over again on its next tick.
  const auto put_back = [&] { sockets.put(index, failed); };

  if (is_original_conn_udp() && now - last_udp_upstream_payload_at >= kUdpSilence &&
      now - last_udp_downstream_payload_at >= kUdpSilence) {
    // Back in its slot first, so that the close closes this socket too, between the pool's
    // close callbacks, instead of leaving it open outside the closed pool.
    put_back();
    close("No UDP payload");
    return;
  }
  if (is_closed()) {
    put_back();
    return;
  }

  failed->close();

  const bool used_ipv6 = failed->has_flag(BridgePoolSocket::kIpv6);
  const std::shared_ptr<NetworkInterface>& network_interface = failed->get_network_interface();
  if (const auto address = interface_address(network_interface.get(), used_ipv6)) {
    if (const boost::system::error_code error = try_bind(*address)) {
      log_warning_fmt(
          "[BridgePool #{}] Broken socket {} used network interface {}, but now the interface is "
          "not available (underlying error: \"{}\"), therefore no attempt will be made to find a "
          "spare bridge for now.",
          id.value(), static_cast<const void*>(failed.get()), address->to_string(),
          error.message());
      put_back();
      return;
    }
  }

  const std::shared_ptr<BridgePoolEnvironment> env = environment.lock();
  if (!env) {
    log_error("Pointer to the API is undefined or expired.",
              Error::from_code(VELQUOR_E_NULL_POINTER));
    put_back();
    return;
  }
  const std::shared_ptr<NetworkMap> network_map = env->get_nullable_network_map();
  if (!network_map) {
    log_error_line("Pointer to the network map is undefined or expired.");
    put_back();
    return;
  }

  const BridgeServerID failed_bridge =
      failed->get_bridge() ? failed->get_bridge()->id : failed->get_route().first_bridge;
  Route replacement;
  const VELQUOR_IP_VERSION forced_version = VELQUOR_IP_VERSION_4;
  const VELQUOR_IP_VERSION* ip_version = nullptr;

  if (used_ipv6) {
    log_debug_fmt("[BridgePool #{}] Attempt to use IPv4 for bridge {}...", id.value(),
                  failed_bridge);
    replacement = failed->get_route();
    ip_version = &forced_version;
  } else {
    if (bridges_disallowed_as_spare.empty()) {
      try {
        bridges_disallowed_as_spare.reserve(2 * sockets.size());
      } catch (const std::exception& exception) {
        log_exception("Cannot reserve buffer for spare bridges", exception);
        put_back();
        return;
      }
      // The failed socket is out of its slot: only the bridges still in use are added here.
      for (const auto& socket : sockets) {
        if (!socket || !socket->get_bridge()) continue;
        if (const Error error = disallow_to_use_bridge_as_spare(socket->get_bridge()->id)) {
          log_error("Cannot disallow to use active bridge as spare", error);
          put_back();
          return;
        }
      }
    }
    if (const Error error = disallow_to_use_bridge_as_spare(failed_bridge)) {
      log_error("Cannot disallow to use broken bridge as spare", error);
      put_back();
      return;
    }

    const std::shared_ptr<const AppMap> apps = env->get_nullable_apps();
    if (!apps) {
      log_error_line("Applications do not exist");
      put_back();
      return;
    }
    // The current catalogue's entry, not the pool's own copy of the application.
    std::shared_ptr<App> current_app;
    if (community_server) {
      if (auto found = apps->find(community_server->original_app_id); found != apps->end()) {
        current_app = found->second;
      }
    } else if (app) {
      if (auto found = apps->find(app->id); found != apps->end()) current_app = found->second;
    }
    if (!current_app) {
      log_error_line("Referenced application was not found");
      put_back();
      return;
    }

    const bool expensive_allowed =
        (failed->get_route().flags & Route::kExpensiveBridgesAllowed) != 0;
    const FinalServerID final_server = fs ? fs->id : FinalServerID();
    bool found = false;
    for (;;) {
      log_debug_fmt("[BridgePool #{}] Search for spare bridge to replace socket of bridge #{}...",
                    id.value(), failed_bridge);
      const Result<Route> result = network_map->get_best_spare_route(
          current_app.get(), final_server, bridges_disallowed_as_spare.data(),
          bridges_disallowed_as_spare.size(), expensive_allowed, network_interface);
      if (const Route* found_route = std::get_if<Route>(&result)) {
        const Route& spare = *found_route;
        if (log_debug_enabled()) {
          const std::shared_ptr<BridgeServer> bridge = network_map->find_bs(spare.first_bridge);
          log_debug_fmt("[BridgePool #{}] Found spare route via bridge #{} ({})", id.value(),
                        spare.first_bridge, bridge ? bridge->address_to_string() : std::string());
        }
        if (const Error error = disallow_to_use_bridge_as_spare(spare.first_bridge)) {
          log_error("Cannot disallow to use found bridge as spare", error);
          put_back();
          return;
        }
        replacement = spare;
        found = true;
        break;
      }
      if (std::get<Error>(result).code() != VELQUOR_E_NOT_FOUND) break;
      log_warning_fmt("[BridgePool #{}] Clear ignored bridges to try again...", id.value());
      if (bridges_disallowed_as_spare.empty()) break;
      bridges_disallowed_as_spare.clear();
    }
    if (!found) {
      log_warning_fmt("[BridgePool #{}] No spare route found, current route will be reused...",
                      id.value());
      replacement = Route{failed_bridge, BridgeServerID(), 0, 0};
    }
  }

  if (replacement.first_bridge.value() == 0) {
    log_error_fmt("[BridgePool #{}] Spare route does not contain bridges", id.value());
    put_back();
    return;
  }
  if (const Error error = initiate_new_bridge_connection(
          *network_map, replacement, failed->get_protocol(), ip_version, network_interface);
      error) {
    log_error("Cannot initiate spare bridge connection", error);
    put_back();
    return;
  }
  // The replacement sits in the first empty slot; the failed socket goes with this call.
}

}  // namespace libvelquor
