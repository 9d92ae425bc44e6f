// Construction of the network map from the initial data and its periodic driver.
#include <boost/algorithm/string/trim.hpp>
#include <boost/asio/thread_pool.hpp>
#include <chrono>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/network_map/initial_data.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/network_map/network_map_options.h"
#include "libvelquor/network_map/network_map_owner.h"
#include "libvelquor/network_map/remote_pings_refresh.h"
#include "libvelquor/network_map/server_info.h"

namespace libvelquor {

namespace {

constexpr int64_t kBackgroundPingPeriodNs = 2'000'000'000;

// Whether a server tagged with the comma-separated `branches` text is kept. Without a usage
// mode the options hold no branches (checked before).
bool git_branch_accepted(const std::string& branches, const NetworkMapOptions& options) {
  // Example in `use` mode with `dev` listed: the tag text " main, dev " is trimmed and split at
  // the comma; "main" is not listed, "dev" is once its own leading space is trimmed, so the server
  // is kept.
  const std::string trimmed = boost::algorithm::trim_copy(branches);
  if (!options.git_branch_usage_mode) return trimmed.empty();
  // An untagged server passes only in `add` mode; in `use` mode it reaches the loop, which does
  // not run on empty text, and is rejected. A tagged server needs a listed branch in both modes.
  if (trimmed.empty() && *options.git_branch_usage_mode == GitBranchUsageMode::add) return true;
  // `rest` is a view into `trimmed`, which must stay alive and unchanged during the loop. The last
  // item has no comma: substr(0, npos) takes the whole remainder, and the break avoids stepping
  // past its end.
  std::string_view rest(trimmed);
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const std::string item = boost::algorithm::trim_copy(std::string(rest.substr(0, comma)));
    if (options.git_branches.contains(item)) return true;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return false;
}

// Branches without a usage mode cannot be applied; they matter once there is a server to filter.
bool git_branch_filter_undefined(const NetworkMapOptions& options,
                                 const VELQUOR_INITIAL_DATA& initial_data) {
  if (options.git_branch_usage_mode || options.git_branches.empty()) return false;
  // Null entries do not count as servers, as `build` skips them too; a catalogue of null entries
  // alone raises no error.
  for (const auto& bridge : initial_data.bridges) {
    if (bridge) return true;
  }
  for (const auto& [id, server] : initial_data.final_servers) {
    if (server) return true;
  }
  return false;
}

// Copies no text: the view points into `text` and is valid only while that string lives unchanged.
VELQUOR_TEXT_VIEW view_of(const std::string& text) { return {text.data(), text.size()}; }

// Group alias -> the id kept of that group: the member at position t mod n, in collection order.
template <typename ID, typename Servers, typename GetServer>
std::unordered_map<std::string, ID> choose_group_members(const Servers& servers, GetServer get,
                                                         uint64_t t) {
  // A group is created together with its first member, so none is empty and the modulo below never
  // divides by zero. Servers without a group alias are left out; `build` keeps them without a
  // lookup here. With t = 7 and three members, 7 mod 3 = 1 keeps the second one.
  std::unordered_map<std::string, std::vector<ID>> groups;
  for (const auto& entry : servers) {
    const auto& server = get(entry);
    if (!server.group_alias.empty()) groups[server.group_alias].push_back(server.id);
  }
  std::unordered_map<std::string, ID> kept;
  for (const auto& [alias, members] : groups) kept.emplace(alias, members[t % members.size()]);
  return kept;
}

}  // namespace

// The branch filter makes the candidate lists first, and one member per group is then chosen among
// the candidates, so a member from a rejected branch is never the one kept. Final servers are
// reported before bridges. The usage-mode check precedes every callback, so that error leaves
// nothing reported to the program.
Result<std::shared_ptr<NetworkMap>> NetworkMap::build(
    const std::shared_ptr<NetworkMapOwner>& owner_, const NetworkMapOptions& options,
    const VELQUOR_INITIAL_DATA& initial_data, std::shared_ptr<WebService> web_service_) {
  if (git_branch_filter_undefined(options, initial_data)) {
    return Error::fixed(VELQUOR_E_INVALID_INPUT, "Git branch usage mode is undefined.");
  }
  auto map = std::make_shared<NetworkMap>();
  map->owner = owner_;
  map->io_context = owner_ ? owner_->get_io_context() : nullptr;
  map->web_service = std::move(web_service_);
  auto& final_servers = map->final_servers;
  auto& bridges = map->bridges;

  // Git-branch filter over copies of the shared records' pointers.
  std::vector<std::shared_ptr<BridgeServer>> candidate_bridges;
  // Only pointers are copied: the map shares its server objects with the initial data, so client
  // pings later stored in a bridge are visible through both.
  for (const auto& bridge : initial_data.bridges) {
    if (bridge && git_branch_accepted(bridge->git_branch, options)) {
      candidate_bridges.push_back(bridge);
    }
  }
  std::vector<std::shared_ptr<FinalServer>> candidate_finals;
  for (const auto& [id, server] : initial_data.final_servers) {
    if (server && git_branch_accepted(server->git_branch, options)) {
      candidate_finals.push_back(server);
    }
  }

  // One member of each server group is used; the choice rotates with the clock between starts.
  const uint64_t t = static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
          std::chrono::system_clock::now().time_since_epoch())
          .count());
  // `t` counts 100 ns ticks of the system clock and serves both catalogues, so a final-server
  // group and a bridge group of equal size keep the member at the same position.
  const auto kept_finals = choose_group_members<FinalServerID>(
      candidate_finals, [](const auto& p) -> const FinalServer& { return *p; }, t);
  for (const auto& server : candidate_finals) {
    if (!server->group_alias.empty()) {
      // `at` finds an entry for each alias, because `kept_finals` was built from this same
      // candidate list.
      const FinalServerID kept = kept_finals.at(server->group_alias);
      if (kept != server->id) {
        log_debug_fmt("[NetworkMap] Skip FS #{} because it is not selected for group '{}'",
                      server->id, server->group_alias);
        continue;
      }
      log_debug_fmt("[NetworkMap] Construct FS #{} because it is selected for group '{}'",
                    server->id, server->group_alias);
    }
    final_servers[server->id] = server;
    if (options.on_final_server != nullptr) {
      const VELQUOR_FINAL_SERVER_INFO info{server->id,
                                           view_of(server->name),
                                           view_of(server->alias),
                                           view_of(server->group_alias),
                                           view_of(server->country_code),
                                           server->continent,
                                           static_cast<uint8_t>(server->can_proxify_ipv6 ? 1 : 0)};
      // `info` is a local and its texts are views into the server's strings, so the callback has
      // to copy whatever it wants to keep.
      options.on_final_server(&info, options.user_data);
    }
  }

  const auto kept_bridges = choose_group_members<BridgeServerID>(
      candidate_bridges, [](const auto& p) -> const BridgeServer& { return *p; }, t);
  for (const auto& bridge : candidate_bridges) {
    if (!options.allowed_bridge_ids.empty() && !options.allowed_bridge_ids.contains(bridge->id)) {
      log_debug_fmt("[NetworkMap] Ignore BS #{} because it is not in allowed list", bridge->id);
      continue;
    }
    if (!bridge->group_alias.empty()) {
      const BridgeServerID kept = kept_bridges.at(bridge->group_alias);
      if (kept != bridge->id) {
        log_debug_fmt("Skip BS #{} because it is not selected for group '{}'", bridge->id,
                      bridge->group_alias);
        continue;
      }
      log_debug_fmt("Construct BS #{} because it is selected for group '{}'", bridge->id,
                    bridge->group_alias);
    }
    bridges[bridge->id] = bridge;
    if (options.on_bridge_server != nullptr) {
      // Starts zeroed, so an address family that the bridge lacks keeps version 0.
      VELQUOR_BRIDGE_SERVER_INFO info{};
      info.id = bridge->id;
      info.name = view_of(bridge->name);
      if (bridge->has_ipv4()) {
        info.ipv4.version = 4;
        info.ipv4.ipv4 = bridge->ipv4;
      }
      if (bridge->has_ipv6()) {
        info.ipv6.version = 6;
        std::copy(bridge->ipv6.begin(), bridge->ipv6.end(), info.ipv6.ipv6);
      }
      info.tcp_port = bridge->tcp_port;
      info.udp_port = bridge->udp_port;
      info.country_code = {bridge->country_code.data(), bridge->country_code.size()};
      info.continent = bridge->continent;
      options.on_bridge_server(&info, options.user_data);
    }
  }
  if (log_debug_enabled()) {
    printf_debug_line("Initial network map: BS=%zu, FS=%zu", bridges.size(), final_servers.size());
  }

  if (!initial_data.remote_pings3) {
    return Error::fixed(VELQUOR_E_REQUIRED_FIELD_MISSING, "Remote pings is not defined.");
  }
  map->remote_pings = std::make_shared<RemotePings>(*initial_data.remote_pings3);
  map->print_remote_pings("Initial remote pings");
  map->remote_pings_listener = options.remote_pings_listener;
  // The listener gets the initial pings before `build` returns, when the caller does not have the
  // map yet.
  if (map->remote_pings_listener) map->remote_pings_listener(map->remote_pings);
  return map;
}

void NetworkMap::process_1s_timer_event(int64_t now_ns, const BorrowedStopFlag& stop_flag) {
  if (stop_flag.is_stop_requested()) return;
  // The limit itself counts: with the last cycle at 3'000'000'000 ns, a tick at 4'000'000'000
  // starts nothing and one at 5'000'000'000 does.
  if (background_ping_enabled && now_ns - last_background_ping >= kBackgroundPingPeriodNs) {
    (void)run_background_ping_cycle(stop_flag);  // a failed cycle is retried at the next tick
  }
  if (remote_pings_refresh_enabled) refresh_remote_pings(now_ns, stop_flag);
}

void NetworkMap::refresh_remote_pings(int64_t now_ns, const BorrowedStopFlag& stop_flag) {
  // The replacement is called without a check for a web service or an I/O context; the download
  // needs both, and if one is missing nothing happens.
  if (remote_pings_refresh) {
    remote_pings_refresh(now_ns, stop_flag);
  } else if (web_service && io_context) {
    async_update_remote_pings_if_obsolete(*this, now_ns, stop_flag);
  }
}

void NetworkMap::stop_background_update() {
  // Clearing the flags only keeps later timer ticks from starting work; a cycle or refresh already
  // under way is not cancelled here.
  background_ping_enabled = false;
  remote_pings_refresh_enabled = false;
}

void NetworkMap::stop() {
  // The flags are cleared before the wait so that later ticks start no new background work. `join`
  // blocks until the pool's outstanding tasks are done, so a task must not wait for the thread
  // that calls `stop`.
  stop_background_update();
  if (unpack_pool) {
    log_debug_line("[WebService] Waiting for outstanding work end...");
    unpack_pool->join();
    log_debug_line("[WebService] Joined");
    // With the pool gone, a second `stop` skips the wait.
    unpack_pool.reset();
  }
}

void NetworkMap::print_remote_pings(const char* title) const {
  const std::shared_ptr<RemotePings> pings = remote_pings;
  if (!pings) {
    log_warning_line("[NetworkMap] No remote pings");
    return;
  }
  log_debug_fmt("[NetworkMap] {}: BB={}, BF={}, FD={} (connections)", title,
                pings->m_bridge_to_bridge.pair_count(), pings->m_final_to_bridge.pair_count(),
                pings->m_datacenter_to_final.pair_count());
}

}  // namespace libvelquor
