/*
 * Pings bridges over the network interfaces and reports the outcome through the options'
 * callbacks. `ping_routes` picks the bridges, creates pingers for each round and interface, and
 * links them into chains; a pinger that finishes starts the next one, so the number of chains
 * bounds the parallel work. The pingers share one `Session`, which gathers measurements and
 * counts. When its last reference is dropped, its destructor writes the pings to the bridges and
 * calls `on_done`.
 */
#include "libvelquor/network_map/ping_session.h"

#include <algorithm>
#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>
#include <boost/endian/conversion.hpp>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/network_map/bridge_server.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/network_map/network_map_owner.h"

namespace libvelquor::ping_routes_ns {

namespace {

constexpr int kOperationCancelled = 58;  // "Operation cancelled."

Session& session_of(BridgePinger& pinger) {
  auto* session = dynamic_cast<Session*>(pinger.m_user_data.get());
  if (session == nullptr) throw std::logic_error("Bad ping session cast");
  return *session;
}

// " via <address>" when the interface has an address of the version, else nothing.
std::string via_text(const NetworkInterface* network_interface, uint8_t ip_version) {
  if (network_interface == nullptr) return {};
  std::string text;
  if (ip_version == 4 && network_interface->ipv4 != 0) {
    // Stored in network order.
    text = boost::asio::ip::address_v4(boost::endian::big_to_native(network_interface->ipv4))
               .to_string();
  } else if (ip_version == 6 &&
             std::any_of(network_interface->ipv6.begin(), network_interface->ipv6.end(),
                         [](uint8_t byte) { return byte != 0; })) {
    boost::asio::ip::address_v6::bytes_type bytes;
    std::copy(network_interface->ipv6.begin(), network_interface->ipv6.end(), bytes.begin());
    text = boost::asio::ip::address_v6(bytes).to_string();
  } else {
    return {};
  }
  return std::string(" via ") + text;
}

void on_measured(BridgePinger& pinger, int protocol, uint8_t ip_version, Ping milliseconds) {
  Session& session = session_of(pinger);
  const BridgeServerID bridge_id = pinger.m_bridge->id;
  const NetworkInterfaceID interface_id =
      pinger.m_network_interface ? pinger.m_network_interface->id : NetworkInterfaceID();
  // Measurements stay in the session until its destructor runs, so a cancelled session leaves the
  // bridges' stored pings as they were.
  Session::BridgeResult& result = session.results[interface_id][bridge_id];
  if (!result.bridge) {
    const auto bridge = session.bridges.find(bridge_id);
    if (bridge != session.bridges.end()) result.bridge = bridge->second;
  }
  if (log_debug_enabled()) {
    log_debug_fmt("Ping to bridge #{} using {}{} is {} ms.", bridge_id,
                  BridgePinger::protocol_text(protocol, ip_version),
                  via_text(pinger.m_network_interface.get(), ip_version), milliseconds);
  }
  Ping* slot;
  bool* valid;
  if (ip_version == 4) {
    slot = &result.ping.ipv4;
    valid = &result.ping.ipv4_valid;
  } else if (ip_version == 6) {
    slot = &result.ping.ipv6;
    valid = &result.ping.ipv6_valid;
  } else {
    printf_error_line("Cannot process measured ping: %s", "Invalid IP-address version");
    return;
  }
  // The smallest ping wins; the first is taken whatever the slot holds, since an invalid slot has
  // no meaningful value. Measurements of 48, 35 and 60 ms leave 48, then 35, then still 35.
  if (!*valid || milliseconds < *slot) {
    if (*valid) {
      log_debug_fmt("... improved ping to bridge #{}: {} -> {} (ms)", bridge_id, *slot,
                    milliseconds);
    }
    *slot = milliseconds;
    *valid = true;
  }
  if (session.options.on_ping_measured) {
    session.options.on_ping_measured(bridge_id, protocol, ip_version, milliseconds,
                                     session.options.user_data);
  }
}

void on_chain_step_finished(BridgePinger& pinger) {
  Session& session = session_of(pinger);
  // Counted before the stop check, so a pinger that ends during a stop still reaches the progress
  // callbacks, while the rest of its chain is not started.
  session.count_finished(pinger.m_bridge->continent, pinger.m_reachable);
  if (session.stop_flag.is_stop_requested()) return;
  // A pinger that cannot start is passed over so that the rest of its chain still runs.
  for (std::shared_ptr<BridgePinger> next = pinger.m_next; next; next = next->m_next) {
    const std::shared_ptr<NetworkMapOwner> owner =
        session.map ? session.map->owner.lock() : nullptr;
    if (!owner) {
      printf_error_line("Cannot start next chained pinger: %s",
                        "Pointer to the API is undefined or expired");
      return;
    }
    const Error error = next->start(owner, session.stop_flag);
    // One successful start is enough: the pinger started here runs this same handler when it
    // finishes and takes the chain further.
    if (!error) return;
    printf_error_line("Cannot start next chained pinger: %s", error.c_str());
  }
}

}  // namespace

Session::Session(BorrowedStopFlag stop_flag, std::shared_ptr<NetworkMap> map)
    : stop_flag(std::move(stop_flag)), map(std::move(map)) {}

// Pingers hold the session through `m_user_data`, so this runs once the last of them and
// `ping_routes` have let go, on the thread that does so. Destructors are noexcept by default, so
// an exception leaving one of these callbacks ends the program.
Session::~Session() {
  log_debug_raw("Destruct ping session...");
  // Unset when `ping_routes` failed early; the caller has that error as the return value, so
  // `on_done` must not run as well.
  if (!started) return;
  if (stop_flag.is_stop_requested()) {
    if (options.on_done) {
      const VELQUOR_PING_RATE_LIMIT_DETECTOR_STATISTIC statistic = {0, 0, false, 0};
      options.on_done(kOperationCancelled, &statistic, options.user_data);
    }
    return;
  }
  for (const auto& [interface_id, by_bridge] : results) {
    for (const auto& [bridge_id, result] : by_bridge) {
      if (result.bridge) result.bridge->client_pings[interface_id] = result.ping;
    }
  }
  bool rate_limit_detected = false;
  uint64_t limit_at = 0;
  // The minimum of 25 experiments also rules out a division by zero. The cast drops the fraction:
  // 10 failures in 30 give 33.33, so 33, which reaches a threshold of 33 but not one of 34.
  if (experiments >= 25 &&
      static_cast<uint64_t>(static_cast<double>(failed_experiments) * 100.0 /
                            static_cast<double>(experiments)) >= rate_limit_threshold) {
    if (options.on_ping_limit_reached) options.on_ping_limit_reached(options.user_data);
    rate_limit_detected = true;
    // Positions count from 0, because `count_finished` stores the position before it increments
    // the counter. If the first 20 of 30 succeeded and the rest failed, the last success is at 19
    // and the limit is reported at 20.
    limit_at = last_successful_experiment + 1;
  }
  if (options.on_done) {
    const VELQUOR_PING_RATE_LIMIT_DETECTOR_STATISTIC statistic = {
        experiments - failed_experiments, experiments, rate_limit_detected, limit_at};
    options.on_done(VELQUOR_E_SUCCESS, &statistic, options.user_data);
  }
}

void Session::count_finished(VELQUOR_CONTINENT continents, bool successful) {
  if (successful) {
    last_successful_experiment = experiments;
  } else {
    ++failed_experiments;
  }
  ++experiments;
  ++finished_experiments;
  if (expected_experiments != 0) {
    // Integer division rounds down: with 400 expected, 3 finished give 0 and 4 give 1.
    // `on_progress` is called only when the value changes, so here about one experiment in four
    // triggers it.
    const uint64_t percentage = finished_experiments * 100 / expected_experiments;
    const auto clamped =
        static_cast<int64_t>(std::min<uint64_t>(percentage, std::numeric_limits<int32_t>::max()));
    if (clamped != last_percentage) {
      last_percentage = clamped;
      if (options.on_progress) {
        options.on_progress(static_cast<int32_t>(clamped), options.user_data);
      }
    }
  }
  if (options.on_route_analyzed) options.on_route_analyzed(continents, options.user_data);
}

std::size_t get_number_of_ping_experiments(const PingRoutesOptions& options,
                                           UpperPingProtocols::Effective effective) {
  if (options.experiments != 0) return options.experiments;
  switch (effective.code) {
    case UpperPingProtocols::not_set:
      throw std::logic_error(
          "Must be provided concrete protocol (not automatic) to get number of ping experiments");
    case UpperPingProtocols::icmp:
      return 3;
    case UpperPingProtocols::tcp:
    case UpperPingProtocols::udp:
    case UpperPingProtocols::tcp_and_udp:
      return 1;
  }
  // Reached only by a value outside the enumeration. Zero rounds mean that `ping_routes` creates
  // no pinger.
  log_warning_line("Undefined ping protocol");
  return 0;
}

Error ping_routes(const std::shared_ptr<NetworkMap>& map, const PingRoutesOptions& options) {
  const std::shared_ptr<NetworkMapOwner> owner = map ? map->owner.lock() : nullptr;
  if (!owner)
    return Error::fixed(VELQUOR_E_NULL_POINTER, "Pointer to the API is undefined or expired");

  if (options.threads > PingRoutesOptions::kMaxThreads) {
    return Error::fixed(VELQUOR_E_INVALID_INPUT, "Too many ping threads");
  }
  // Read once, so that the rounds and the default chain count below follow the same protocol even
  // if the program changes it meanwhile.
  const UpperPingProtocols::Effective effective = UpperPingProtocols::effective();
  const std::size_t experiments = get_number_of_ping_experiments(options, effective);

  auto session = std::make_shared<Session>(owner->get_stop_flag(), map);
  // Callbacks can run after this call has returned, so the session needs its own copy of the
  // options. Whatever `user_data` refers to has to last until `on_done`.
  session->options = options;
  if (options.rate_limit_threshold) session->rate_limit_threshold = *options.rate_limit_threshold;

  std::vector<std::shared_ptr<BridgeServer>> collected;
  VELQUOR_CONTINENT continents = VELQUOR_CONTINENT_NONE;
  try {
    // All flags false means no continent filter, not that no continent is wanted.
    const bool filter = std::any_of(options.continents.begin(), options.continents.end(),
                                    [](bool wanted) { return wanted; });
    const VELQUOR_CONTINENT user_continent = owner->get_user_continent();
    auto collect = [&](const std::shared_ptr<BridgeServer>& bridge) {
      if (filter &&
          !is_bridge_continent_relevant(user_continent, bridge->continent, options.continents)) {
        log_debug_fmt("Skip bridge #{} due to location ({})", bridge->id,
                      continent_abbreviation(bridge->continent));
        return;
      }
      continents |= bridge->continent;
      // An id listed twice is collected and pinged twice, while the session's lookup by id keeps
      // one entry.
      collected.push_back(bridge);
      session->bridges[bridge->id] = bridge;
    };
    if (options.bridge_count == 0) {
      for (const auto& [id, bridge] : map->bridges) collect(bridge);
    } else {
      for (std::size_t i = 0; i < options.bridge_count; ++i) {
        const BridgeServerID id = options.bridge_ids[i];
        const auto found = map->bridges.find(id);
        if (found == map->bridges.end()) {
          log_warning_fmt("Bridge #%{} does not exist, ignore", id);
          continue;
        }
        collect(found->second);
      }
    }
  } catch (const std::exception&) {
    return Error::fixed(VELQUOR_E_NO_MEMORY, "Cannot create the collection of bridges to ping");
  }
  if (options.on_continents_defined) options.on_continents_defined(continents, options.user_data);

  const BorrowCell::Immutable interfaces_borrow = map->interfaces_cell.borrow();
  const std::vector<std::shared_ptr<NetworkInterface>>& interfaces = map->interfaces;

  std::size_t chains = options.threads;
  if (chains == 0) {
    switch (effective.code) {
      case UpperPingProtocols::icmp:
        chains = 30;
        break;
      case UpperPingProtocols::tcp:
      case UpperPingProtocols::tcp_and_udp:
        chains = 20;
        break;
      case UpperPingProtocols::udp:
        chains = 10;
        break;
      default:
        // With zero chains the building loop below is skipped; its position is taken modulo this
        // count.
        chains = 0;
        break;
    }
  }
  // One row per interface, holding the last pinger of each chain: 2 interfaces with 30 chains run
  // at most 60 pingers at a time.
  std::vector<std::vector<std::shared_ptr<BridgePinger>>> slots(
      interfaces.size(), std::vector<std::shared_ptr<BridgePinger>>(chains));

  if (options.on_ranges_defined) {
    options.on_ranges_defined(collected.size(), interfaces.size() * experiments, chains,
                              options.user_data);
  }
  // `m_attempts` is set through a cast to uint8_t, in which 256 would become 0. Zero itself is
  // allowed and leaves the pinger's own value.
  if (options.pings_per_connection >= 256)
    return Error::fixed(VELQUOR_E_INVALID_INPUT, "Too many pings per connection");
  log_debug_fmt("Ping experiments: {} for each of {} network interfaces", experiments,
                interfaces.size());

  const BorrowedStopFlag stop_flag = session->stop_flag;
  for (std::size_t index = 0; chains != 0 && index < interfaces.size(); ++index) {
    const std::shared_ptr<NetworkInterface>& network_interface = interfaces[index];
    std::vector<std::shared_ptr<BridgePinger>>& row = slots[index];
    std::size_t position = 0;
    // With the rounds as the outer loop, the whole list of bridges is gone through once before any
    // experiment is repeated.
    for (std::size_t round = 0; round < experiments; ++round) {
      for (const std::shared_ptr<BridgeServer>& bridge : collected) {
        ++session->expected_experiments;
        if (options.use_measured_pings) {
          const auto measured = bridge->client_pings.find(network_interface->id);
          if (measured != bridge->client_pings.end() &&
              (measured->second.ipv4_valid || measured->second.ipv6_valid)) {
            const DualStackPing& ping = measured->second;
            // A stored ping at or above `kNoAnswerPing` is valid yet counts as no answer; an
            // answer over either IP version is enough for success.
            const bool answered = (ping.ipv4_valid && ping.ipv4 < kNoAnswerPing) ||
                                  (ping.ipv6_valid && ping.ipv6 < kNoAnswerPing);
            session->count_finished(bridge->continent, answered);
            continue;
          }
        }
        auto pinger = std::make_shared<BridgePinger>(bridge, network_interface);
        if (options.pings_per_connection != 0) {
          pinger->m_attempts = static_cast<uint8_t>(options.pings_per_connection);
        }
        pinger->m_user_data = session;
        pinger->m_result_handlers[1] = &on_measured;
        pinger->m_on_finished = &on_chain_step_finished;
        // New pingers go round the chains. With 3 chains and bridges A to E, A, B and C start at
        // once, D is linked after A and E after B. A head is started before its successor is
        // linked, so its finish handler must not run until the linking is done.
        if (row[position]) {
          row[position]->m_next = pinger;
        } else if (const Error error = pinger->start(owner, stop_flag)) {
          printf_error_line("Cannot start first chained pinger: %s", error.c_str());
          continue;
        }
        row[position] = std::move(pinger);
        position = (position + 1) % chains;
      }
    }
  }
  // Set last, so that the early returns above end without `on_done`. If stored pings covered
  // everything and no pinger was made, the session is destroyed on return and `on_done` runs
  // before the caller gets the result.
  session->started = true;
  return Error::success();
}

}  // namespace libvelquor::ping_routes_ns

namespace libvelquor {

// The session holds a shared reference to the map, so the map must already be owned by a shared
// pointer; otherwise `shared_from_this` throws.
Error NetworkMap::ping_routes(const PingRoutesOptions& options) {
  return ping_routes_ns::ping_routes(shared_from_this(), options);
}

std::size_t NetworkMap::get_number_of_ping_experiments(const PingRoutesOptions& options,
                                                       UpperPingProtocols::Effective effective) {
  return ping_routes_ns::get_number_of_ping_experiments(options, effective);
}

}  // namespace libvelquor
