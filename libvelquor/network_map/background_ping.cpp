// Background pinging: one bridge per cycle, from every network interface, five pingers in a row.
#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>
#include <stdexcept>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/base/steady_clock.h"
#include "libvelquor/network_map/bridge_pinger.h"
#include "libvelquor/network_map/continent.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/network_map/network_map_owner.h"

namespace libvelquor {

namespace {

constexpr int kPingersPerInterface = 5;

// Shared by the pingers of one cycle; the last one to let go writes the results into the bridge.
class Session : public BridgePinger::UserData {
 public:
  explicit Session(std::shared_ptr<BridgeServer> bridge) : bridge(std::move(bridge)) {}
  // Replaces the bridge's whole map, so an interface without a result in this cycle drops out of
  // it. The bridge is still alive here because the member that holds it is released only after
  // this body.
  ~Session() override { bridge->client_pings = std::move(pings); }

  std::shared_ptr<BridgeServer> bridge;
  ClientPings pings;
};

std::string interface_address(const NetworkInterface& interface, uint8_t ip_version) {
  if (ip_version == 4) {
    // Stored in network byte order.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&interface.ipv4);
    return boost::asio::ip::address_v4({bytes[0], bytes[1], bytes[2], bytes[3]}).to_string();
  }
  boost::asio::ip::address_v6::bytes_type bytes;
  std::copy(interface.ipv6.begin(), interface.ipv6.end(), bytes.begin());
  return boost::asio::ip::address_v6(bytes, interface.ipv6_scope_id).to_string();
}

// Keeps the shortest round trip for each interface and IP version: results of 30, 24 and 27 ms
// leave 24. The protocol is only logged, so results of different protocols compete for the same
// value.
void on_background_ping(BridgePinger& pinger, int protocol, uint8_t ip_version, Ping round_trip) {
  auto* session = dynamic_cast<Session*>(pinger.m_user_data.get());
  if (session == nullptr) throw std::logic_error("Bad ping session cast");
  // Checked up front, because the choices below take everything that is not 4 for IPv6.
  if (ip_version != 4 && ip_version != 6) throw std::logic_error("Invalid IP-address version");
  if (log_enabled()) {
    log_debug_fmt("Background ping to bridge #{} ({}) using {} via {} is {} ms.",
                  session->bridge->id, continent_name(session->bridge->continent),
                  BridgePinger::protocol_text(protocol, ip_version),
                  interface_address(*pinger.m_network_interface, ip_version), round_trip);
  }
  // The first result of an interface creates its entry.
  DualStackPing& entry = session->pings[pinger.m_network_interface->id];
  Ping& value = ip_version == 4 ? entry.ipv4 : entry.ipv6;
  bool& valid = ip_version == 4 ? entry.ipv4_valid : entry.ipv6_valid;
  // The flag lets the first result in whatever the value held before; from then on only a shorter
  // one replaces it.
  if (!valid || round_trip < value) {
    value = round_trip;
    valid = true;
  }
}

}  // namespace

Error NetworkMap::start_background_update(const BorrowedStopFlag& stop_flag) {
  background_ping_enabled = true;
  // The first cycle runs right here, and the refresh of remote pings is enabled only after it has
  // succeeded.
  if (Error error = run_background_ping_cycle(stop_flag)) {
    return Error(error.code(), "{} (on ping the first available bridge)", error.view());
  }
  remote_pings_refresh_enabled = true;
  refresh_remote_pings(steady_clock ? steady_clock() : velquor_steady_clock_now(), stop_flag);
  return Error::success();
}

Error NetworkMap::run_background_ping_cycle(const BorrowedStopFlag& stop_flag) {
  // A cycle function that has been set takes the place of the built-in one.
  if (background_ping_cycle) return background_ping_cycle(stop_flag);
  return async_ping_next_available_bridge(stop_flag);
}

Error NetworkMap::async_ping_next_available_bridge(const BorrowedStopFlag& stop_flag) {
  if (stop_flag.is_stop_requested()) return Error::success();
  // Keeps the owner alive during the cycle; the copy in the continuation does so for the pingers
  // started later.
  const std::shared_ptr<NetworkMapOwner> holder = owner.lock();
  if (!holder)
    return Error::fixed(VELQUOR_E_NULL_POINTER, "Pointer to the API is undefined or expired");
  if (!holder->get_settings().background_routes_update.load()) return Error::success();

  // Keeps the map alive until this function ends. It is declared before `outcome`, so it is
  // released after the destructor there has used the map.
  const std::shared_ptr<NetworkMap> self = shared_from_this();
  // Reports the cycle's outcome however it is left.
  struct Outcome {
    NetworkMap& map;
    Error error = Error::fixed(velquor_error_to_string(3));
    ~Outcome() {
      if (!error) {
        // Success means that the pingers were started, not that their results are in.
        map.last_background_ping =
            map.steady_clock ? map.steady_clock() : velquor_steady_clock_now();
      } else if (log_error_enabled()) {
        printf_error_line("Cannot ping routes in background: %s", error.message());
      }
    }
  } outcome{*this};

  Continents wanted = {};
  const auto filter = holder->get_background_ping_smart_optimization_filter_threadsafe();
  const bool filtered = filter && filter->enabled.load() != 0;
  if (filtered) {
    // Only zero or not zero counts: a change from 3 to 5 keeps the collection, one from 1 to 0
    // rebuilds it.
    for (std::size_t i = 0; i < kContinentCount; ++i) wanted[i] = filter->counts[i].load() != 0;
  }
  if (!background_continents_valid || wanted != background_continents) {
    log_debug_line("Rebuild the collection of bridges to ping in background...");
    const VELQUOR_CONTINENT user_continent = holder->get_user_continent();
    // Ends with this block, before the shared borrow of the same cell is taken below.
    BorrowCell::Mutable guard = background_bridges_cell.borrow_mut();
    background_bridges.clear();
    background_bridges.reserve(bridges.size());
    for (const auto& [id, bridge] : bridges) {
      if (!bridge) continue;
      if (filtered && !is_bridge_continent_relevant(user_continent, bridge->continent, wanted)) {
        continue;
      }
      background_bridges.push_back(bridge);
    }
    log_debug_fmt("... collected {} bridges", background_bridges.size());
    background_continents = wanted;
    background_continents_valid = true;
  }

  const BorrowCell::Immutable collection = background_bridges_cell.borrow();
  if (background_bridges.empty()) return Error::success();
  std::size_t position = next_background_bridge;
  // With 3 bridges the positions run 0, 1, 2 and then 0 again; the test also covers a rebuilt
  // collection that is shorter than the old position.
  if (position >= background_bridges.size()) position = 0;
  // Moved on before any pinger starts, so a bridge whose start fails is not tried again in the
  // very next cycle.
  next_background_bridge = position + 1;
  auto session = std::make_shared<Session>(background_bridges[position]);

  using StartFunction = decltype(start_pinger);
  StartFunction start = start_pinger;
  if (!start) {
    start = [](BridgePinger& pinger, const std::shared_ptr<NetworkMapOwner>& holder,
               const BorrowedStopFlag& flag) { return pinger.start(holder, flag); };
  }
  // Captures by value, because it runs when a pinger finishes, which can be after this function
  // has returned.
  auto continuation = [holder, stop_flag, start](BridgePinger& finished) {
    const std::shared_ptr<BridgePinger> next = finished.m_next;
    if (!next) return;
    if (Error error = start(*next, holder, stop_flag)) {
      printf_error_line("Cannot start next background pinger: %s", error.message());
    }
  };

  const BorrowCell::Immutable interfaces_borrow = interfaces_cell.borrow();
  for (const std::shared_ptr<NetworkInterface>& interface : interfaces) {
    std::shared_ptr<BridgePinger> chain;
    for (int i = 0; i < kPingersPerInterface; ++i) {
      auto pinger = std::make_shared<BridgePinger>(session->bridge, interface);
      pinger->m_user_data = session;
      pinger->m_result_handlers[1] = &on_background_ping;
      pinger->m_on_finished = continuation;
      // The chain is built from its end: each new pinger owns the one made before it, so the last
      // one made is the head. Only the head is started below, and the continuation starts the
      // others in turn.
      pinger->m_next = std::move(chain);
      chain = std::move(pinger);
    }
    if (Error error = start(*chain, holder, stop_flag)) {
      // Kept for the report in Outcome, while the caller gets a text of its own. Chains already
      // started on earlier interfaces are not stopped here, and later interfaces are not tried.
      outcome.error = error.clone();
      return Error(error.code(), "{} (on the first pinger start)", error.view());
    }
  }
  outcome.error = Error::success();
  return Error::success();
}

}  // namespace libvelquor
