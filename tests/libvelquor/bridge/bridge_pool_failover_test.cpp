// Bridge failures handled by the pool's tick: which replacement a failed socket gets, how the
// list of bridges excluded from the spare search evolves, and when the failed socket stays.
#include <cstring>
#include <functional>
#include <optional>
#include <set>

#include "libvelquor/network_map/remote_pings.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"
#include "pool_fixture.h"
#include "pool_tick_fixture.h"

namespace libvelquor::tick_testing {
namespace {

constexpr int32_t kFinalServer = 1;
constexpr int32_t kAppId = 7;

class PoolFailoverTest : public PoolTickTest {
 protected:
  void SetUp() override {
    PoolTickTest::SetUp();
    map_->remote_pings = std::make_shared<RemotePings>();
    Velquor_WebService_Protocol_L2::App message;
    message.set_id(kAppId);
    message.set_category("game");
    app_ = std::make_shared<App>(&message, FinalServerMap{}, DatacenterMap{});
    (*apps_)[app_->id] = app_;
    env_->map = map_;
    env_->apps = apps_;
    fs_->id = FinalServerID(kFinalServer);
  }

  // A loopback bridge with a client ping from the default interface and a ping to the final
  // server (none: the spare search never proposes it).
  BridgeServer& add_bridge(int32_t id, Ping client_ping, std::optional<Ping> to_final,
                           bool ipv4 = true, bool ipv6 = false) {
    auto server = std::make_shared<BridgeServer>();
    server->id = BridgeServerID(id);
    if (ipv4) server->ipv4 = 0x7F000001;
    if (ipv6) server->ipv6[15] = 1;
    server->tcp_port = Port(9);
    server->udp_port = Port(9);
    DualStackPing ping;
    ping.ipv4_valid = true;
    ping.ipv4 = client_ping;
    server->client_pings[NetworkInterfaceID(0)] = ping;
    map_->bridges[server->id] = server;
    if (to_final) {
      map_->remote_pings->m_final_to_bridge.map[FinalServerID(kFinalServer)][server->id] =
          *to_final;
    }
    return *server;
  }

  void make_failover_pool(int32_t protocol, std::size_t slots) {
    make_pool(protocol, slots, {0, static_cast<uint8_t>(slots), 0, 0}, app_, fs_);
  }

  std::shared_ptr<BridgePoolSocket> add_socket(int32_t bridge,
                                               uint8_t family = BridgePoolSocket::kIpv4,
                                               Route route = {}) {
    return add_idle_socket(bridge, family, route, BridgeProtocol::UDP, default_interface_);
  }

  // Marks `socket` failed and runs one tick; returns the replacement created in it, if any.
  std::shared_ptr<BridgePoolSocket> fail(const std::shared_ptr<BridgePoolSocket>& socket) {
    const std::size_t before = events_.created.size();
    socket->set_flag(BridgePoolSocket::kFailed);
    pool_->process_timer_tick(env_->clock);
    if (events_.created.size() == before) return nullptr;
    return events_.created.back().socket;
  }

  int32_t bridge_of(const std::shared_ptr<BridgePoolSocket>& socket) const {
    return socket->get_bridge()->id.value();
  }

  std::shared_ptr<NetworkMap> map_ = std::make_shared<NetworkMap>();
  std::shared_ptr<AppMap> apps_ = std::make_shared<AppMap>();
  std::shared_ptr<App> app_;
  std::shared_ptr<FinalServer> fs_ = std::make_shared<FinalServer>();
  std::shared_ptr<NetworkInterface> default_interface_ = std::make_shared<NetworkInterface>();
};

// The exclusion list collects the pool's other bridges, every failed one and every one found;
// when it leaves nothing to find it is emptied and the search runs once more.
TEST_F(PoolFailoverTest, SpareSearchExcludesUsedBridgesUntilNothingIsLeft) {
  for (int32_t id : {1, 2, 3}) add_bridge(id, 5, 10);
  add_bridge(4, 10, 10);
  add_bridge(5, 20, 10);
  make_failover_pool(4, 3);
  auto first = add_socket(1);
  add_socket(2);
  add_socket(3);

  auto replacement = fail(first);
  ASSERT_TRUE(replacement);
  EXPECT_EQ(bridge_of(replacement), 4);  // 2 and 3 are in use, 1 has failed
  EXPECT_TRUE(events_.logged("Found spare route via bridge #4 (127.0.0.1)"));
  EXPECT_EQ(events_.created.back().route.first_bridge.value(), 4);
  EXPECT_TRUE(first->has_flag(BridgePoolSocket::kClosed));
  EXPECT_FALSE(holds(first));
  EXPECT_TRUE(holds(replacement));
  EXPECT_EQ(pool_->get_sockets().size(), 3u);

  replacement = fail(replacement);
  ASSERT_TRUE(replacement);
  EXPECT_EQ(bridge_of(replacement), 5);
  EXPECT_FALSE(events_.logged("Clear ignored bridges"));

  // Every bridge is excluded now: the list is emptied and the best bridge overall is found.
  replacement = fail(replacement);
  ASSERT_TRUE(replacement);
  EXPECT_EQ(events_.count("Clear ignored bridges to try again..."), 1u);
  EXPECT_EQ(events_.count("Search for spare bridge to replace socket of bridge #5..."), 2u);
  EXPECT_TRUE((std::set<int32_t>{1, 2, 3}.count(bridge_of(replacement)) == 1));
  EXPECT_FALSE(events_.logged("No spare route found"));
  EXPECT_EQ(pool_->get_sockets().size(), 3u);
}

// Nothing to find even with an empty list: the same bridge is connected anew, route flags 0.
TEST_F(PoolFailoverTest, NoSpareRouteReusesFailedBridge) {
  add_bridge(1, 5, std::nullopt);
  add_bridge(2, 5, std::nullopt);
  make_failover_pool(4, 2);
  Route route;
  route.first_bridge = BridgeServerID(1);
  route.expected_ping = 33;
  route.flags = Route::kExpensiveBridgesAllowed;
  auto first = add_socket(1, BridgePoolSocket::kIpv4, route);
  add_socket(2);

  auto replacement = fail(first);
  ASSERT_TRUE(replacement);
  // One round with the list of bridges in use, one with an empty list.
  EXPECT_EQ(events_.count("Clear ignored bridges to try again..."), 2u);
  EXPECT_TRUE(events_.logged("No spare route found, current route will be reused..."));
  const Route& reused = events_.created.back().route;
  EXPECT_EQ(reused.first_bridge.value(), 1);
  EXPECT_EQ(reused.second_bridge.value(), 0);
  EXPECT_EQ(reused.expected_ping, 0u);
  EXPECT_EQ(reused.flags, 0);
  EXPECT_TRUE(holds(replacement));
  EXPECT_FALSE(holds(first));
}

// A socket that used IPv6 gets the same route over IPv4, without a spare search; when that one
// fails, the spare search runs.
TEST_F(PoolFailoverTest, FailedIpv6SocketIsRetriedOverIpv4) {
  add_bridge(1, 5, 10, /*ipv4=*/true, /*ipv6=*/true);
  add_bridge(2, 20, 10);
  make_failover_pool(4, 1);
  Route route;
  route.first_bridge = BridgeServerID(1);
  route.flags = Route::kIpv6;
  auto first = add_socket(1, BridgePoolSocket::kIpv6, route);

  auto over_ipv4 = fail(first);
  ASSERT_TRUE(over_ipv4);
  EXPECT_TRUE(events_.logged("Attempt to use IPv4 for bridge 1..."));
  EXPECT_FALSE(events_.logged("Search for spare bridge"));
  EXPECT_EQ(events_.created.back().ip_version, 4);
  EXPECT_EQ(events_.created.back().route.first_bridge.value(), 1);
  EXPECT_EQ(events_.created.back().route.flags, Route::kIpv6);
  EXPECT_TRUE(over_ipv4->has_flag(BridgePoolSocket::kIpv4));

  auto spare = fail(over_ipv4);
  ASSERT_TRUE(spare);
  EXPECT_TRUE(events_.logged("Search for spare bridge to replace socket of bridge #1..."));
  EXPECT_EQ(bridge_of(spare), 2);
}

// A failed IPv6 socket whose bridge has no IPv4 address is never replaced; it is retried every
// tick.
TEST_F(PoolFailoverTest, Ipv6SocketWithoutIpv4BridgeStays) {
  add_bridge(1, 5, 10, /*ipv4=*/false, /*ipv6=*/true);
  add_bridge(2, 5, 10);
  make_failover_pool(4, 1);
  auto first = add_socket(1, BridgePoolSocket::kIpv6);
  for (int tick = 1; tick <= 2; ++tick) {
    fail(first);
    EXPECT_EQ(events_.count("Cannot initiate spare bridge connection"),
              static_cast<std::size_t>(tick));
  }
  EXPECT_TRUE(holds(first));
  EXPECT_FALSE(events_.logged("Search for spare bridge"));
  EXPECT_EQ(std::count(events_.order.begin(), events_.order.end(), "socket 0"), 1);
}

// Every failure path gives the closed socket its slot back; the next tick handles it again.
TEST_F(PoolFailoverTest, FailedSocketIsPutBackWhenNoReplacementCanStart) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* line;
  };
  const std::vector<Case> cases = {
      {"no network map", [this] { env_->map.reset(); },
       "Pointer to the network map is undefined or expired."},
      {"no applications", [this] { env_->apps.reset(); }, "Applications do not exist"},
      {"application not in the current catalogue", [this] { apps_->clear(); },
       "Referenced application was not found"},
      {"interface address gone",
       [this] {
         // 192.0.2.1 (a documentation address) is not assigned to any local interface.
         const uint8_t address[4] = {192, 0, 2, 1};
         std::memcpy(&default_interface_->ipv4, address, 4);
       },
       "used network interface 192.0.2.1, but now the interface is not available"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    reset_pool();
    env_->map = map_;
    env_->apps = apps_;
    (*apps_)[app_->id] = app_;
    default_interface_->ipv4 = 0;
    add_bridge(1, 5, 10);
    add_bridge(2, 5, 10);
    test.arrange();
    make_failover_pool(4, 1);
    auto first = add_socket(1);
    EXPECT_FALSE(fail(first));
    EXPECT_TRUE(events_.logged(test.line));
    EXPECT_TRUE(holds(first));
    EXPECT_TRUE(first->has_flag(BridgePoolSocket::kClosed));
    EXPECT_FALSE(fail(first));
    EXPECT_EQ(events_.count(test.line), 2u);
    EXPECT_TRUE(holds(first));
    EXPECT_EQ(events_.order, std::vector<std::string>{"socket 0"});
    EXPECT_FALSE(pool_->is_closed());
  }
}

// The interface test passes for an address that can still be bound.
TEST_F(PoolFailoverTest, BindableInterfaceAllowsSpareSearch) {
  add_bridge(1, 5, 10);
  add_bridge(2, 5, 10);
  const uint8_t loopback[4] = {127, 0, 0, 1};
  std::memcpy(&default_interface_->ipv4, loopback, 4);
  make_failover_pool(4, 1);
  auto replacement = fail(add_socket(1));
  ASSERT_TRUE(replacement);
  EXPECT_EQ(bridge_of(replacement), 2);
  EXPECT_FALSE(events_.logged("interface is not available"));
}

// Without the pool's owner of the API the failure is logged with code 79 and the socket stays.
TEST_F(PoolFailoverTest, EnvironmentGoneKeepsSocket) {
  add_bridge(1, 5, 10);
  make_failover_pool(4, 1);
  auto first = add_socket(1);
  const TimePoint now = env_->clock;
  env_.reset();
  first->set_flag(BridgePoolSocket::kFailed);
  pool_->process_timer_tick(now);
  EXPECT_TRUE(events_.created.empty());
  EXPECT_TRUE(events_.logged("[BridgePool #42] Pointer to the API is undefined or expired.: "));
  EXPECT_TRUE(holds(first));
}

}  // namespace
}  // namespace libvelquor::tick_testing

// ---------------------------------------------------------------------------------------------
// The same over loopback with testbed bridges and an echo destination, the pool started as the
// program starts it, so that its own timer loop drives the failures.

#include "pool_fixture.h"

namespace libvelquor::pool_testing {
namespace {

std::vector<uint8_t> pattern(std::size_t size) {
  std::vector<uint8_t> data(size);
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<uint8_t>((i * 131 + i / 251) & 0xFF);
  return data;
}

bool socket_closed(const PoolHarness& harness, const BridgePoolSocket* socket) {
  std::lock_guard lock(harness.events.mutex);
  return std::find(harness.events.closed_sockets.begin(), harness.events.closed_sockets.end(),
                   socket) != harness.events.closed_sockets.end();
}

// Bridge 1 and the environment's clock held at `t0`, and a TCP game's pool through the bridge
// started with `first_payload`; null when the bridge does not accept it in time.
std::shared_ptr<BridgePool> start_with_held_clock(PoolHarness& harness, Clock::time_point t0,
                                                  const std::string& first_payload) {
  harness.add_bridge(1);
  harness.api->manual_now = t0;
  auto pool = harness.start_pool(PoolArgs{.protocol = 2, .tcp = 1}, first_payload);
  if (!harness.wait_accepted(pool, 1)) return nullptr;
  return pool;
}

// The only bridge drops the pool's connection mid-transfer: the failure handling finds no other
// bridge, searches again with an emptied list, reconnects to the same bridge, and the TCP stream
// reaches the destination and comes back intact.
TEST(PoolFailoverIntegration, BridgeFailureMidTransferKeepsTcpStreamIntact) {
  PoolHarness harness(HarnessOptions{.debug_log = true});
  harness.add_bridge(1);
  auto pool = harness.start_pool(PoolArgs{.protocol = 2, .tcp = 1}, "");
  ASSERT_TRUE(harness.wait_accepted(pool, 1));
  const auto first_socket = harness.events.created_for(pool.get()).at(0).address;

  // The first quarter goes through the first connection; the bridge then drops it, and the rest
  // is sent only once the failure handling has replaced the socket, so the stream really crosses
  // the failover however fast the machine is.
  const std::vector<uint8_t> data = pattern(400 * 1024);
  const std::size_t quarter = data.size() / 4;
  const std::vector<uint8_t> head(data.begin(), data.begin() + quarter);
  const std::vector<uint8_t> rest(data.begin() + quarter, data.end());
  PoolHarness::UpstreamFeeder head_feeder(pool, head, 4096);
  ASSERT_TRUE(harness.run_until([&] {
    head_feeder.step();
    return harness.tcp_echo->received_size() >= quarter;
  }));
  const auto session = harness.session(1, pool);
  ASSERT_TRUE(session && !session->connection_ids.empty());
  ASSERT_TRUE(harness.peer(1).close_connection(session->connection_ids.front()));
  ASSERT_TRUE(harness.run_until(
      [&] {
        return socket_closed(harness, first_socket) &&
               harness.events.created_for(pool.get()).size() >= 2;
      },
      20s));

  PoolHarness::UpstreamFeeder rest_feeder(pool, rest, 4096);
  ASSERT_TRUE(harness.run_until(
      [&] {
        rest_feeder.step();
        return harness.tcp_echo->received_size() == data.size() &&
               harness.events_of(pool).payload.size() == data.size();
      },
      40s));
  EXPECT_EQ(harness.tcp_echo->connection_count(), 1u);
  EXPECT_TRUE(harness.tcp_echo->received() == data);
  const std::string echoed = harness.events_of(pool).payload;
  EXPECT_TRUE(std::equal(echoed.begin(), echoed.end(), data.begin(), data.end(),
                         [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }));
  EXPECT_TRUE(socket_closed(harness, first_socket));
  EXPECT_GE(harness.events.created_for(pool.get()).size(), 2u);
  EXPECT_TRUE(harness.events.logged("Clear ignored bridges to try again..."));
  EXPECT_TRUE(harness.events.logged("Found spare route via bridge #1"));
  EXPECT_FALSE(pool->is_closed());
}

// A failed bridge is replaced by a spare one via another bridge; the UDP game's datagrams go on
// through it.
TEST(PoolFailoverIntegration, SpareBridgeTakesOverUdpFlow) {
  PoolHarness harness;
  harness.add_bridge(1, BridgeOptions{.ipv4_ping = 5});
  harness.add_bridge(2, BridgeOptions{.ipv4_ping = 50});
  auto pool = harness.start_pool(PoolArgs{.protocol = 4, .tcp = 0, .udp = 1}, "first");
  ASSERT_TRUE(harness.wait_accepted(pool, 1));
  ASSERT_EQ(harness.events.created_for(pool.get()).at(0).route.first_bridge.value(), 1);
  ASSERT_TRUE(harness.run_until([&] { return harness.events_of(pool).datagrams.size() == 1; }));

  harness.peer(1).stop();  // the bridge goes away; its UDP socket just falls silent
  harness.api->manual_now = Clock::now() + 7s;
  ASSERT_TRUE(
      harness.run_until([&] { return harness.events.created_for(pool.get()).size() == 2; }));
  EXPECT_EQ(harness.events.created_for(pool.get()).at(1).route.first_bridge.value(), 2);
  ASSERT_TRUE(harness.wait_accepted(pool, 1));
  const std::string again = "second";
  ASSERT_EQ(pool->send_payload(reinterpret_cast<const uint8_t*>(again.data()), again.size()), 0);
  // The spare bridge is another testbed bridge with its own path to the destination.
  ASSERT_TRUE(harness.run_until([&] {
    const auto received = harness.udp_echo->received();
    return std::find(received.begin(), received.end(), again) != received.end();
  }));
  EXPECT_FALSE(pool->is_closed());
}

// With the environment's clock: a silent bridge's socket is handed over at 6 s and the pool ends
// at 10 s without anything from any bridge, with both close callbacks once.
TEST(PoolFailoverIntegration, SilentBridgeClosesSocketAtSixAndPoolAtTenSeconds) {
  PoolHarness harness;
  const auto t0 = Clock::now();
  auto pool = start_with_held_clock(harness, t0, "hello");
  ASSERT_TRUE(pool);
  ASSERT_TRUE(harness.run_until([&] { return harness.events_of(pool).payload == "hello"; }));
  harness.peer(1).set_silent(true);
  const auto first_socket = harness.events.created_for(pool.get()).at(0).address;

  harness.api->manual_now = t0 + 6s;
  ASSERT_TRUE(harness.run_until([&] { return socket_closed(harness, first_socket); }));
  EXPECT_TRUE(harness.events.logged("is inactive 6 seconds"));
  EXPECT_FALSE(pool->is_closed());

  harness.api->manual_now = t0 + 10s;
  ASSERT_TRUE(harness.run_until([&] { return pool->is_closed(); }));
  EXPECT_TRUE(harness.events.logged("Close: No alive bridges"));
  harness.drain();
  const PoolEvents events = harness.events_of(pool);
  EXPECT_EQ(events.close_initiated, 1);
  EXPECT_EQ(events.closed, 1);
  EXPECT_TRUE(pool->get_sockets().empty());
  for (const auto& record : harness.events.created_for(pool.get())) {
    EXPECT_TRUE(socket_closed(harness, record.address));
  }
}

// Flow control: a silent bridge leaves 100 packets unconfirmed and the program is paused; the
// silent socket is replaced at 6 s, the bridge speaks again, and the confirmations of the packets
// the replacement resends resume the program.
TEST(PoolFailoverIntegration, UpstreamPausedAtHundredUnconfirmedAndResumed) {
  PoolHarness harness;
  const auto t0 = Clock::now();
  auto pool = start_with_held_clock(harness, t0, "");
  ASSERT_TRUE(pool);
  harness.peer(1).set_silent(true);

  const uint8_t byte = 'f';
  for (int i = 0; i < 99; ++i) ASSERT_EQ(pool->send_payload(&byte, 1), 0);
  EXPECT_TRUE(harness.events_of(pool).buffer_states.empty());
  ASSERT_EQ(pool->send_payload(&byte, 1), 0);
  EXPECT_EQ(harness.events_of(pool).buffer_states, std::vector<bool>{false});
  EXPECT_NE(pool->get_flags() & BridgePool::kUpstreamPaused, 0);
  // The silent bridge takes all of them but confirms none.
  ASSERT_TRUE(harness.run_until([&] {
    const auto session = harness.session(1, pool);
    return session && session->upstream_packets == 100;
  }));
  harness.drain();
  EXPECT_EQ(harness.events_of(pool).buffer_states, std::vector<bool>{false});
  EXPECT_EQ(pool->get_unconfirmed_data_packets(), 100u);

  // At 6 s the silent socket is replaced; the bridge speaks again from the moment the replacement
  // exists, so the resent packets get their confirmations.
  harness.events.on_socket_created = [&](const BridgePoolSocketStartupInfo&) {
    harness.peer(1).set_silent(false);
  };
  harness.api->manual_now = t0 + 6s;
  ASSERT_TRUE(harness.run_until([&] { return harness.events_of(pool).buffer_states.size() == 2; }));
  EXPECT_EQ(harness.events_of(pool).buffer_states, (std::vector<bool>{false, true}));
  EXPECT_EQ(pool->get_flags() & BridgePool::kUpstreamPaused, 0);
  ASSERT_TRUE(harness.run_until([&] { return harness.tcp_echo->received_size() == 100; }));
  EXPECT_EQ(harness.tcp_echo->received(), std::vector<uint8_t>(100, 'f'));
}

// A TCP game's pool over two bridge sockets into one session: the bridge drops one socket
// mid-transfer, and the stream goes on through the other one. Whether the game's FIN is sent
// before or after the pool has read the dropped socket's end of stream, every byte reaches the
// destination and comes back in order, and the pool ends only with both FINs.
TEST(PoolFailoverIntegration, StreamGoesOnThroughTheOtherSocketWhenOneIsDropped) {
  struct Case {
    const char* name;
    std::size_t total;
    std::size_t chunk;
    // The game's FIN right behind the rest, before the pool has run again (the dropped socket's
    // end of stream is read after it), or only once the pool has seen the drop.
    bool fin_before_the_drop_is_seen;
  };
  const std::vector<Case> cases = {
      {"32 KiB payloads, FIN before the drop is seen", 1024 * 1024, 32 * 1024, true},
      {"32 KiB payloads, FIN after the drop is seen", 1024 * 1024, 32 * 1024, false},
      {"4 KiB payloads, FIN before the drop is seen", 256 * 1024, 4096, true},
      {"4 KiB payloads, FIN after the drop is seen", 256 * 1024, 4096, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    PoolHarness harness(HarnessOptions{.debug_log = false});
    harness.add_bridge(1, BridgeOptions{.ipv4_ping = 11});
    harness.add_bridge(2, BridgeOptions{.ipv4_ping = 12, .peer_of = 1});
    auto pool = harness.start_pool(PoolArgs{.protocol = 2, .tcp = 2}, "");
    ASSERT_TRUE(harness.wait_accepted(pool, 2));

    const std::vector<uint8_t> data = pattern(test.total);
    const std::size_t quarter = data.size() / 4;
    const std::vector<uint8_t> head(data.begin(), data.begin() + quarter);
    const std::vector<uint8_t> rest(data.begin() + quarter, data.end());
    PoolHarness::UpstreamFeeder head_feeder(pool, head, test.chunk);
    ASSERT_TRUE(harness.run_until([&] {
      head_feeder.step();
      return harness.tcp_echo->received_size() >= quarter;
    }));
    const auto session = harness.session(1, pool);
    ASSERT_TRUE(session && session->connection_ids.size() == 2);
    ASSERT_TRUE(harness.peer(1).close_connection(session->connection_ids.front()));

    PoolHarness::UpstreamFeeder rest_feeder(pool, rest, test.chunk);
    bool fin_sent = false;
    const auto send_fin_once_all_is_in = [&] {
      if (!fin_sent && rest_feeder.step()) {
        pool->send_tcp_fin();
        fin_sent = true;
      }
    };
    if (test.fin_before_the_drop_is_seen) {
      // Less than the pool's pause threshold: all of it is taken without running the pool.
      ASSERT_TRUE(rest_feeder.step());
      send_fin_once_all_is_in();
    } else {
      ASSERT_TRUE(harness.run_until([&] {
        for (const auto& socket : pool->get_sockets()) {
          if (socket && socket->has_flag(BridgePoolSocket::kFailed)) return true;
        }
        return harness.events.created_for(pool.get()).size() > 2;
      }));
    }

    const bool whole = harness.run_until(
        [&] {
          send_fin_once_all_is_in();
          return harness.tcp_echo->received_size() == data.size() &&
                 harness.events_of(pool).payload.size() == data.size() &&
                 harness.events_of(pool).fin == 1;
        },
        60s);
    ASSERT_TRUE(whole) << "destination " << harness.tcp_echo->received_size() << ", program "
                       << harness.events_of(pool).payload.size() << " of " << data.size()
                       << ", fin sent " << fin_sent << ", pool closed " << pool->is_closed()
                       << ", unconfirmed " << pool->get_unconfirmed_data_packets();
    EXPECT_TRUE(harness.tcp_echo->received() == data);
    const std::string echoed = harness.events_of(pool).payload;
    EXPECT_TRUE(std::equal(echoed.begin(), echoed.end(), data.begin(), data.end(),
                           [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }));
    EXPECT_TRUE(harness.tcp_echo->eof());
    EXPECT_EQ(harness.tcp_echo->connection_count(), 1u);
    ASSERT_TRUE(harness.run_until([&] { return pool->is_closed(); }));
    EXPECT_EQ(harness.events_of(pool).closed, 1);
    EXPECT_FALSE(harness.events.logged("Bridge closed connection with TCP FIN"));
  }
}

}  // namespace
}  // namespace libvelquor::pool_testing
