// Ranked initial routes of a connection and spare routes after a bridge failure.
#include "libvelquor/network_map/best_routes.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/community_server.h"
#include "libvelquor/network_map/interface_description.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/network_map/network_map_owner.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "libvelquor/network_map/thread_random.h"

namespace libvelquor {

// The tag is always three characters wide, with an underscore for each flag that is not set, so
// log columns line up. A local IPv6 route without the expensive flag gives "_L6".
std::string route_flags_tag(uint8_t flags) {
  std::string tag(3, '_');
  if ((flags & Route::kExpensiveBridgesAllowed) != 0) tag[0] = 'E';
  if ((flags & Route::kLocal) != 0) tag[1] = 'L';
  if ((flags & Route::kIpv6) != 0) tag[2] = '6';
  return tag;
}

namespace {

// Five regular routes are gathered although at most four are written, so there is still a spare
// when a special route takes the place of one of them.
constexpr std::size_t kListCapacity = 5;
constexpr std::size_t kMaxRoutes = 4;

using ShuffledBridges =
    std::vector<std::pair<BridgeServerID, const std::shared_ptr<BridgeServer>*>>;

// Bridges in the map's order, shuffled so that equal estimates fall to a random bridge.
void shuffle_bridges(const BridgeServerMap& bridges, ShuffledBridges& order) {
  // The order holds pointers to the map's own shared pointers, so it is valid only while the
  // bridge map stays unchanged. Null bridges are dropped here, which is why callers dereference
  // the entries without a check.
  order.clear();
  order.reserve(bridges.size());
  for (const auto& entry : bridges) {
    if (entry.second) order.emplace_back(entry.first, &entry.second);
  }
  ThreadRandom& random = ThreadRandom::current();
  // A Fisher-Yates shuffle: at step i, j is drawn from 0 to i, so i = 3 swaps with one of the
  // places 0, 1, 2 or 3. Drawing from a different range would make some orders likelier than
  // others.
  for (std::size_t i = 1; i < order.size(); ++i) {
    const std::size_t j = random.uniform(static_cast<uint32_t>(i + 1));
    if (i != j) std::swap(order[i], order[j]);
  }
}

// Route pings are 16-bit; a sum past the ceiling stays at the ceiling instead of wrapping round
// to a small, attractive value.
uint16_t route_ping(RouteEstimate sum) {
  // A negative sum becomes 0 and a large one stops at the ceiling, so 70000 gives 65535 and not
  // the 4464 that a plain cast would leave.
  if (sum < 0) return 0;
  return static_cast<uint16_t>(std::min<RouteEstimate>(sum, std::numeric_limits<uint16_t>::max()));
}

bool is_expensive(const Route& route) {
  return (route.flags & Route::kExpensiveBridgesAllowed) != 0;
}
bool is_local(const Route& route) { return (route.flags & Route::kLocal) != 0; }
bool is_ipv6(const Route& route) { return (route.flags & Route::kIpv6) != 0; }

// A list of at most five routes that, once full, replaces its worst route by a better one.
struct BoundedList {
  std::array<Route, kListCapacity> items = {};
  std::size_t size = 0;

  // Returns whether the route was kept. The items are unsorted while the list fills, so the worst
  // one is searched for each time. With pings 10, 20, 30, 40 and 50 held, a 45 replaces the 50,
  // while another 50 is turned away because ties keep the earlier route.
  bool offer(const Route& route) {
    if (size < kListCapacity) {
      items[size++] = route;
      return true;
    }
    std::size_t worst = 0;
    for (std::size_t i = 1; i < size; ++i) {
      if (items[i].expected_ping > items[worst].expected_ping) worst = i;
    }
    if (route.expected_ping >= items[worst].expected_ping) return false;
    items[worst] = route;
    return true;
  }
  // The sort is stable, so routes of equal ping keep their places from the shuffled bridge order
  // and no bridge id is favoured.
  void sort() {
    std::stable_sort(items.begin(), items.begin() + size, [](const Route& a, const Route& b) {
      return a.expected_ping < b.expected_ping;
    });
  }
  // Bridge id 0 marks an entry as deleted. Callers zero first_bridge and then call this, which
  // closes the gaps, keeps the order of the rest and shrinks the size.
  void compact() {
    const auto end = std::remove_if(items.begin(), items.begin() + size,
                                    [](const Route& r) { return r.first_bridge.value() == 0; });
    size = static_cast<std::size_t>(end - items.begin());
  }
};

// The best route of one kind: the first of equal pings stays.
struct BestRecord {
  std::optional<Route> route;
  void offer(const Route& candidate) {
    if (!route || candidate.expected_ping < route->expected_ping) route = candidate;
  }
};

using FinalPingList = RemotePingTable<FinalServerID, BridgeServerID>::Inner;

// A final server's pings by bridge id, asked for every first and second bridge of every
// interface: a table indexed by id where the list's ids are dense, else the sorted list's search.
class FinalPings {
 public:
  // Keeps a reference to the list and pointers to its pings, so the list must outlive this object
  // and must not change meanwhile. Callers ensure this by holding the RemotePings pointer and the
  // table borrow for longer.
  explicit FinalPings(const FinalPingList& list) : list_(list) {
    if (list.empty()) return;
    low_id_ = list.begin()->first.value();
    // The list is sorted by id, so its first and last keys give the range: ids 100 to 109 need 10
    // slots. The subtraction is done in 64 bits so that ids far apart cannot overflow.
    const auto span = static_cast<uint64_t>(int64_t{list.rbegin()->first.value()} - low_id_ + 1);
    if (!ids_dense_enough(span, list.size())) return;
    // Ids inside the range that the list lacks stay null, which find returns as "no ping".
    table_.assign(span, nullptr);
    for (const auto& [bridge, ping] : list) {
      table_[static_cast<std::size_t>(bridge.value() - low_id_)] = &ping;
    }
  }

  // The ping from `bridge`, or nullptr when the list has none.
  const Ping* find(BridgeServerID bridge) const {
    // An empty table means that the list is empty or its ids are too sparse, and the search in the
    // list answers instead.
    if (!table_.empty()) {
      // An id below the lowest one turns into a huge unsigned number, so one comparison rejects
      // both sides. With a lowest id of 100, id 98 gives -2, which wraps far past the table size.
      const auto index = static_cast<uint64_t>(int64_t{bridge.value()} - low_id_);
      return index < table_.size() ? table_[index] : nullptr;
    }
    const auto found = list_.find(bridge);
    return found == list_.end() ? nullptr : &found->second;
  }

 private:
  const FinalPingList& list_;
  std::vector<const Ping*> table_;
  int64_t low_id_ = 0;
};

// Used for log lines only, so an unknown bridge yields an empty name and not an error.
std::string bridge_name(const BridgeServerMap& bridges, BridgeServerID id) {
  const auto found = bridges.find(id);
  return found == bridges.end() || !found->second ? std::string() : found->second->name;
}

}  // namespace

// Each interface is handled on its own: pass 1 ranks single-bridge routes, an optional pass 2
// looks for one dual-bridge route, and then the special routes and the remaining regular ones are
// written in that order. All the lookups that can fail for the whole request come before the
// interface loop, so such an error leaves the output map untouched.
Error NetworkMap::get_best_initial_routes(const std::variant<AppID, CommunityServerID>& target,
                                          FinalServerID final_server, Port port,
                                          GetBestInitialRoutesFlags flags, std::size_t count,
                                          BestInitialRoutesMap& routes) const {
  // Preparation: the application, the API's settings and the final server's bridge list.
  AppID app_id;
  // A community server only stands in for its original application here. The tier, port and game
  // rules below are all read from that application.
  if (const auto* community_id = std::get_if<CommunityServerID>(&target)) {
    const auto found = community_servers.find(*community_id);
    if (found == community_servers.end() || !found->second) {
      return Error(VELQUOR_E_NOT_FOUND, "Community server #{} not found", *community_id);
    }
    app_id = found->second->original_app_id;
    log_debug_fmt("Community server #{} points to application #{}", *community_id, app_id);
  } else if (const auto* id = std::get_if<AppID>(&target)) {
    app_id = *id;
  } else {
    return Error::fixed(VELQUOR_E_INVALID_INPUT, "ID of app or community server must be defined");
  }

  const std::shared_ptr<NetworkMapOwner> holder = owner.lock();
  if (!holder)
    return Error::fixed(VELQUOR_E_NULL_POINTER, "Pointer to the API is undefined or expired.");
  // This shared pointer keeps the application map alive, and with it the app reference taken
  // below, until the method returns.
  const std::shared_ptr<const AppMap> apps = holder->get_nullable_apps();
  if (!apps) return Error::fixed(VELQUOR_E_NOT_INITIALIZED, "Applications have not been loaded");
  const auto app_entry = apps->find(app_id);
  if (app_entry == apps->end() || !app_entry->second) {
    return Error(VELQUOR_E_NOT_FOUND, "Application #{} not found", app_id);
  }
  const App& app = *app_entry->second;
  log_debug_fmt("Find the best routes for application #{} and FS #{}", app_id, final_server);

  // The flags were passed by value, so clearing the preference affects this call only. With it
  // off, the IPv6 records stay empty and IPv6 routes compete just as regular ones.
  if (flags.prefer_ipv6_routes &&
      LowerPingProtocols::effective() != LowerPingProtocols::ipv4_and_ipv6) {
    log_debug_line("IPv6-route will not be found because global IPv6 flag is disabled");
    flags.prefer_ipv6_routes = false;
  }

  int passes = 1;
  // Pass 2 runs only if the setting is on and the application is a game; otherwise no dual-bridge
  // route is considered.
  if (holder->get_settings().multibridge_routes.load()) {
    if (app.is_game) {
      passes = 2;
    } else {
      log_debug_line("Find only single bridge routes because it is not a game");
    }
  }

  const std::shared_ptr<RemotePings> pings = remote_pings;
  if (!pings) return Error::fixed(VELQUOR_E_NOT_INITIALIZED, "Remote pings does not exist");
  // Held until the method returns, because final_list points into this table.
  const BorrowCell::Immutable final_borrow = pings->m_final_to_bridge.cell.borrow();
  const auto final_entry = pings->m_final_to_bridge.map.find(final_server);
  if (final_entry == pings->m_final_to_bridge.map.end()) {
    return Error(VELQUOR_E_NOT_FOUND, "There are no pings from FS #{}", final_server);
  }
  const FinalPings final_list(final_entry->second);

  const bool expensive_allowed = app.is_port_allowed_for_expensive_bridges(port);
  log_debug_fmt("Expensive routes {}", expensive_allowed ? "allowed" : "disallowed");

  const BorrowCell::Immutable interfaces_borrow = interfaces_cell.borrow();
  // Having no interfaces is not an error: the call succeeds and adds nothing to the map.
  if (interfaces.empty()) return Error::success();

  const bool log_on = log_debug_enabled();
  ShuffledBridges order;
  for (const std::shared_ptr<NetworkInterface>& interface : interfaces) {
    // Shuffled anew for each interface, so equal pings may be settled differently on each of them.
    shuffle_bridges(bridges, order);
    BoundedList regular;
    BoundedList cheap;
    BestRecord local, cheap_local, ipv6, cheap_ipv6;
    std::optional<Route> dual;
    // The lowest single-bridge ping so far. Pass 2 uses it as a bound to give up early on
    // dual-bridge routes that cannot win.
    RouteEstimate best = std::numeric_limits<Ping>::max();

    for (int pass = 1; pass <= passes; ++pass) {
      std::optional<BorrowCell::Immutable> b2b_borrow;
      // The bridge-to-bridge table is borrowed for pass 2 only, and the borrow ends with that
      // pass.
      if (pass == 2) b2b_borrow.emplace(pings->m_bridge_to_bridge.cell.borrow());
      for (const auto& [b1_id, b1_ptr] : order) {
        const BridgeServer& b1 = **b1_ptr;
        const auto client = b1.client_pings.find(interface->id);
        if (client == b1.client_pings.end()) continue;
        // Works on a copy, so marking a protocol as unusable does not touch the bridge's stored
        // pings. A value at or above kNoAnswerPing counts as no answer, and best() then chooses
        // from what is left.
        DualStackPing usable = client->second;
        usable.ipv4_valid = usable.ipv4_valid && usable.ipv4 < kNoAnswerPing;
        usable.ipv6_valid = usable.ipv6_valid && usable.ipv6 < kNoAnswerPing;
        const std::optional<Ping> best_client = usable.best();
        if (!best_client) continue;
        const Ping h = *best_client;
        // The first leg alone is already no better than the best single-bridge route, so adding
        // two more legs is pointless.
        if (pass == 2 && h >= best) continue;
        if (!app.is_bridge_tier_allowed(b1.tier_id, expensive_allowed)) continue;
        uint8_t route_flags = 0;
        if (b1.same_country_as_user) route_flags |= Route::kLocal;
        // The route counts as IPv6 only when the IPv6 ping is the one that was chosen. A tie
        // qualifies: 30 ms on both protocols sets the flag, while 28 ms on IPv4 against 30 ms on
        // IPv6 does not.
        if (b1.has_ipv6() && usable.ipv6_valid && h == usable.ipv6) route_flags |= Route::kIpv6;
        if (b1.tier_id != 0) route_flags |= Route::kExpensiveBridgesAllowed;

        if (pass == 1) {
          const Ping* to_final = final_list.find(b1_id);
          if (to_final == nullptr) continue;
          if (flags.log_candidates && log_on) {
            char line[300];
            std::snprintf(
                line, sizeof line, "Available route: [You] %.3d ms [%s #%.4d %-16s] %.3d ms [FS]",
                h, route_flags_tag(route_flags).c_str(), b1_id.value(), b1.name.c_str(), *to_final);
            log_debug_line(line);
          }
          Route route;
          route.first_bridge = b1_id;
          route.expected_ping = route_ping(route_estimate(h, std::nullopt, *to_final));
          route.flags = route_flags;
          // The bound moves only when the list accepts the route; a rejected route is no better
          // than the worst one held, so it could not lower the bound.
          if (regular.offer(route)) best = std::min<RouteEstimate>(best, route.expected_ping);
          // Non-expensive routes are also collected separately, since expensive ones may fill the
          // regular list and push them out. The cheap records for local and IPv6 routes serve as
          // fallbacks in the same way.
          if (!is_expensive(route)) cheap.offer(route);
          if (flags.prefer_local_bridges && is_local(route)) {
            local.offer(route);
            if (!is_expensive(route)) cheap_local.offer(route);
          }
          if (flags.prefer_ipv6_routes && is_ipv6(route)) {
            ipv6.offer(route);
            if (!is_expensive(route)) cheap_ipv6.offer(route);
          }
          continue;
        }

        const auto& b2b = pings->m_bridge_to_bridge.map;
        const auto b1_entry = b2b.find(b1_id);
        if (b1_entry == b2b.end()) continue;
        for (const auto& [b2_id, p12] : b1_entry->second) {
          // The sum up to the second bridge is checked before the last leg is looked up. With 10
          // ms to the first bridge, 15 ms between the bridges and 12 ms to the final server, s is
          // 25 and t is 37; a best of 25 or less would stop at s.
          const uint16_t s = route_ping(route_estimate(h, std::nullopt, p12));
          if (s >= best) continue;
          const Ping* p2 = final_list.find(b2_id);
          if (p2 == nullptr) continue;
          const uint16_t t = route_ping(RouteEstimate{s} + *p2);
          // Only a strictly lower total replaces the current one, so the first of equal routes
          // stays. The bridge and tier lookups come after this test and run only for totals that
          // would improve the result.
          if (dual && t >= dual->expected_ping) continue;
          const auto b2 = bridges.find(b2_id);
          if (b2 == bridges.end() || !b2->second) continue;
          if (!app.is_bridge_tier_allowed(b2->second->tier_id, expensive_allowed)) continue;
          dual = Route{b1_id, b2_id, t, route_flags};
          if (flags.log_candidates) {
            log_debug_fmt(
                "Better dual-bridge route: [You] {} ms [{} #{} {}] {} ms [#{} {}] {} ms [FS]", h,
                route_flags_tag(route_flags), b1_id, b1.name, p12, b2_id, b2->second->name, *p2);
          }
        }
      }

      if (pass == 1) {
        if (regular.size == 0) return Error::fixed(VELQUOR_E_NOT_FOUND, "Not found");
        regular.sort();
        best = regular.items[0].expected_ping;
        // At most one expensive route survives, and only in first place. Later ones are marked
        // with id 0, compacted away and replaced from the cheap list as far as it reaches.
        for (std::size_t i = 1; i < regular.size; ++i) {
          if (is_expensive(regular.items[i])) regular.items[i].first_bridge = BridgeServerID();
        }
        regular.compact();
        if (regular.size < kListCapacity && cheap.size != 0) {
          cheap.sort();
          for (std::size_t i = 0; i < cheap.size; ++i) {
            // A cheap route may already be in the regular list, so duplicates are marked and
            // removed before the free places are filled; otherwise one bridge could be written
            // twice.
            for (std::size_t k = 0; k < regular.size; ++k) {
              if (regular.items[k].first_bridge == cheap.items[i].first_bridge) {
                cheap.items[i].first_bridge = BridgeServerID();
                break;
              }
            }
          }
          cheap.compact();
          for (std::size_t i = 0; i < cheap.size && regular.size < kListCapacity; ++i) {
            regular.items[regular.size++] = cheap.items[i];
          }
          regular.sort();
          best = regular.items[0].expected_ping;
        }
      }
    }

    // Special routes: a dual-bridge route must beat every single-bridge route by 2 ms.
    bool first_removed = false;
    // With a best single-bridge ping of 40, a dual-bridge route of 39 is dropped because 41 is
    // more than 40, while one of 38 is kept.
    if (dual && dual->expected_ping + 2 > regular.items[0].expected_ping) {
      if (flags.log_candidates) {
        printf_debug_line("Do not use dual-bridge routes because ping is %hu ms",
                          static_cast<unsigned short>(dual->expected_ping));
      }
      dual.reset();
    } else if (dual) {
      // Once a dual-bridge route is kept, the expensive single-bridge choices give way: the first
      // regular route is struck out, and expensive local and IPv6 picks fall back to their cheap
      // records, which may be empty.
      if (is_expensive(regular.items[0])) first_removed = true;
      if (local.route && is_expensive(*local.route)) local.route = cheap_local.route;
      if (ipv6.route && is_expensive(*ipv6.route)) ipv6.route = cheap_ipv6.route;
    }
    // This copy lets the IPv6 test below see the local route as it was before the next line may
    // clear it.
    const std::optional<Route> local_after_cheap = local.route;
    if ((dual && is_local(*dual)) || (ipv6.route && is_local(*ipv6.route))) local.route.reset();
    if ((dual && is_ipv6(*dual)) || (local_after_cheap && is_ipv6(*local_after_cheap))) {
      ipv6.route.reset();
    }
    // Runs parallel to regular.items. Routes are flagged and not erased, so that the indexes and
    // the checks on items[0] stay valid until writing.
    std::array<bool, kListCapacity> removed = {};
    removed[0] = first_removed;
    for (std::size_t i = 0; i < regular.size; ++i) {
      const BridgeServerID first = regular.items[i].first_bridge;
      // A regular route is left out if its bridge already serves a special route, including as the
      // second bridge of the dual route, so the written routes do not lean on the same bridge
      // twice.
      if ((dual && (first == dual->first_bridge || first == dual->second_bridge)) ||
          (local.route && first == local.route->first_bridge) ||
          (ipv6.route && first == ipv6.route->first_bridge)) {
        removed[i] = true;
      }
    }
    // Keeps the limit of one expensive route across both groups: if a special route is expensive,
    // the expensive first regular route goes.
    if (is_expensive(regular.items[0]) &&
        ((dual && is_expensive(*dual)) || (local.route && is_expensive(*local.route)) ||
         (ipv6.route && is_expensive(*ipv6.route)))) {
      removed[0] = true;
    }

    BestInitialRoutes& entry = routes[interface->id];
    // Clears whatever an earlier call left for this interface, since write appends at entry.count.
    entry = BestInitialRoutes();
    const std::size_t wanted = std::min(count, kMaxRoutes);
    // Routes beyond the wanted number are dropped silently, so the order of the calls below is the
    // priority. A count of 0 leaves an empty entry.
    auto write = [&](const Route& route) {
      if (entry.count < wanted) entry.routes[entry.count++] = route;
    };
    if (dual) write(*dual);
    if (local.route) write(*local.route);
    if (ipv6.route) write(*ipv6.route);
    for (std::size_t i = 0; i < regular.size; ++i) {
      if (!removed[i]) write(regular.items[i]);
    }

    if (log_on) {
      log_debug_fmt("Found {} routes for {}:", entry.count, describe_network_interface(*interface));
      for (std::size_t i = 0; i < entry.count; ++i) {
        const Route& route = entry.routes[i];
        if (route.second_bridge.value() == 0) {
          log_debug_fmt("  Route {} ({} ms): {} #{} {}", i + 1, route.expected_ping,
                        route_flags_tag(route.flags), route.first_bridge,
                        bridge_name(bridges, route.first_bridge));
        } else {
          log_debug_fmt("  Route {} ({} ms): {} #{} {} -> #{}", i + 1, route.expected_ping,
                        route_flags_tag(route.flags), route.first_bridge,
                        bridge_name(bridges, route.first_bridge), route.second_bridge);
        }
      }
    }
  }
  return Error::success();
}

// Picks the single bridge with the lowest sum of client and final-server pings, leaving out the
// excluded ones. The shuffled order together with the strict comparison lets chance decide between
// equal sums.
Result<Route> NetworkMap::get_best_spare_route(const App* app, FinalServerID final_server,
                                               const BridgeServerID* excluded_bridges,
                                               std::size_t excluded_count, bool expensive_allowed,
                                               const std::shared_ptr<NetworkInterface>& interface) {
  const std::shared_ptr<RemotePings> pings = remote_pings;
  if (!pings || !interface) return Error::from_code(VELQUOR_E_NOT_FOUND);
  const BorrowCell::Immutable final_borrow = pings->m_final_to_bridge.cell.borrow();
  const auto final_entry = pings->m_final_to_bridge.map.find(final_server);
  if (final_entry == pings->m_final_to_bridge.map.end())
    return Error::from_code(VELQUOR_E_NOT_FOUND);

  const FinalPings final_list(final_entry->second);

  Route route;
  ShuffledBridges order;
  shuffle_bridges(bridges, order);
  RouteEstimate best = std::numeric_limits<Ping>::max();
  // With a null list both ends are null, so the search below finds nothing and no bridge is
  // excluded, whatever the count says.
  const BridgeServerID* excluded_end =
      excluded_bridges == nullptr ? excluded_bridges : excluded_bridges + excluded_count;
  for (const auto& [id, bridge_ptr] : order) {
    const BridgeServer& bridge = **bridge_ptr;
    const auto client = bridge.client_pings.find(interface->id);
    if (client == bridge.client_pings.end()) continue;
    const std::optional<Ping> client_ping = client->second.best();
    if (!client_ping) continue;
    if (std::find(excluded_bridges, excluded_end, id) != excluded_end) continue;
    // Tier 0 bridges are open to every caller. Any other tier needs the caller's permission, a
    // known application and that application's consent, so a null app restricts the search to tier
    // 0.
    if (bridge.tier_id != 0 && !(expensive_allowed && app != nullptr &&
                                 app->is_bridge_tier_allowed(bridge.tier_id, true))) {
      continue;
    }
    const Ping* to_final = final_list.find(id);
    if (to_final == nullptr) continue;
    const RouteEstimate estimate = route_estimate(*client_ping, std::nullopt, *to_final);
    if (estimate < best) {
      best = estimate;
      route.first_bridge = id;
    }
  }
  // Id 0 means that no bridge passed all the checks, as the loop is the only place that sets it.
  if (route.first_bridge.value() == 0) return Error::from_code(VELQUOR_E_NOT_FOUND);
  return route;
}

void NetworkMap::set_multi_internet_interfaces(
    std::vector<std::shared_ptr<NetworkInterface>> list) {
  // An empty list falls back to the default interface, so the stored list always has at least one
  // entry. This is done before the mutable borrow, which then covers only the replacement that
  // must not overlap with route searches reading the list.
  if (list.empty()) list.push_back(default_interface);
  BorrowCell::Mutable guard = interfaces_cell.borrow_mut();
  interfaces = std::move(list);
}

}  // namespace libvelquor
