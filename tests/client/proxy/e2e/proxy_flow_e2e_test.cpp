// A game's flows end to end on the simulated flow-filter driver, with the relay's parts made by
// hand (the core's own run is in proxy_core_e2e_test.cpp): a game process of the simulated
// host, the capture's flow-filter back-end, the local server, a bridge pool of the routing
// library logged in to velquor-testbed, the testbed's bridges, and the game's server, which the
// testbed's final server reaches through a map onto a loopback echo peer. Cases: a new socket
// taking over the connection a closed one left (a remote-configuration time the test sets), and
// a bridge socket closed in the middle of a transfer, which the pool's other bridge carries on.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <QDeadlineTimer>

#include <chrono>
#include <future>
#include <iterator>
#include <mutex>
#include <regex>
#include <thread>

#include "client/proxy/local_server.h"
#include "tests/client/capture/capture_harness.h"
#include "tests/client/proxy/e2e/e2e_support.h"
#include "tests/client/proxy/e2e/game_server.h"
#include "tests/client/proxy/routing_library_fixture.h"

namespace {

using namespace proxy_test;
namespace asio = boost::asio;
using H = CaptureHarness;

const asio::ip::address kFlowServer = asio::ip::make_address("11.0.0.2");
constexpr std::uint16_t kFlowServerTcp = 7000;
constexpr std::uint16_t kFlowServerUdp = 7001;
constexpr std::size_t kFlowMiB = 1 << 20;

class ProxyFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library = std::make_unique<RoutingLibrary>(
        mapped_testbed(peers, kFlowServer.to_string(), kFlowServerTcp, kFlowServerUdp));
    direct.run();
    ASSERT_TRUE(library->logged_in && library->pinged) << library->failure;

    harness.driver = DivertDriver::NetFilterSdk;
    game = harness.add_app(kGameId, "proxify { file: game.exe; }", false);
    harness.env.map->add_fs(kFinalServerId, 4, "fra", "eu", false);
    harness.env.map->routes_per_fs[kFinalServerId] = 2;
    game->set_allowed_fs({libvelquor::FinalServerID(kFinalServerId)});
    game->switch_to_static_fs(libvelquor::FinalServerID(kFinalServerId));
    // Two bridge sockets per pool, so that one can go.
    game->set_routes_for_tcp_connection(2, 0);
    game->set_routes_for_udp_connection(0, 2);
    harness.flow->map_tcp_destination({kFlowServer, kFlowServerTcp}, direct.tcp());
    harness.flow->map_udp_destination({kFlowServer, kFlowServerUdp}, direct.udp());

    local_server =
        std::make_shared<LocalServer>(DivertDriver::NetFilterSdk, harness.blocks, library->host);
    local_server->notify_connection_created = [this](const LocalServer::ConnectionPtr&) {
      ++created;
    };
    local_server->udp_post_receive =
        [flow = harness.flow](std::uint64_t id, const std::array<std::uint8_t, 28>& remote,
                              const std::uint8_t* data, std::size_t size,
                              const std::shared_ptr<std::vector<std::uint8_t>>& options) {
          flow->udp_post_receive(id, remote, {data, size},
                                 options ? FlowUdpOptions(*options) : FlowUdpOptions());
        };
    const LocalServerPorts ports = local_server->start();
    CaptureServices services = harness.services();
    services.client_base = library->host;
    harness.create(std::move(services));
    harness.capture->set_local_tcp_server_port(ports.tcp4_port, ports.tcp6_port);
    ASSERT_TRUE(harness.capture->start());
  }

  void TearDown() override { tear_down_relay(log, harness, local_server, library.get()); }

  void set_enabled(bool enabled) {
    if (enabled) {
      ASSERT_TRUE(game->enable());
    } else {
      game->disable();
    }
    harness.capture->on_app_status_changed(game);
  }

  CaseLog log;
  EchoPeers peers;
  GameServer direct{asio::ip::address_v4::loopback(), 0, 0};
  std::unique_ptr<RoutingLibrary> library;
  H harness;
  std::shared_ptr<LocalServer> local_server;
  std::atomic<int> created{0};
  App* game = nullptr;
};

// One of the pool's two bridge sockets is closed by its bridge in the middle of the stream: the
// upstream packets go on through the other socket and the echo comes back whole.
TEST_F(ProxyFlowTest, ATcpStreamStaysWholeWhenABridgeSocketGoesInTheMiddle) {
  set_enabled(true);
  const auto request = pattern(kFlowMiB, 11);
  const auto answer =
      tcp_exchange(*harness.flow, H::kGamePid, {kFlowServer, kFlowServerTcp}, request, [this] {
        // A bridge socket of a session that is open.
        const std::regex number(
            R"re(\{"connection":(\d+),"bridge":\d+,"transport":[^,]*,"session":"[^"]+",)re"
            R"re("accepted":true,"closed":false)re");
        // Half the stream may be out before a bridge has accepted its socket's session (the
        // first payload waits in the pool meanwhile): the step waits for both of the pool's
        // sockets, or at least one once a generous guard has passed.
        auto connections = library->testbed.bridge_control("connections");
        const auto open_sockets = [&] {
          const std::string& body = connections.body;
          return std::distance(std::sregex_iterator(body.begin(), body.end(), number),
                               std::sregex_iterator());
        };
        QDeadlineTimer guard(20000);
        while (open_sockets() < 2 && !guard.hasExpired()) {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          connections = library->testbed.bridge_control("connections");
        }
        std::smatch match;
        ASSERT_TRUE(std::regex_search(connections.body, match, number)) << connections.body;
        // One of the pool's bridge sockets is closed by its bridge.
        const auto closed = library->testbed.bridge_control(
            "close", std::string(R"({"connection":)") + match[1].str() + "}");
        EXPECT_EQ(closed.status, 200) << closed.body;
      });
  EXPECT_EQ(answer.size(), request.size());
  EXPECT_TRUE(answer == request);
}

TEST_F(ProxyFlowTest, ANewSocketOfTheGameTakesOverTheConnectionItsClosedSocketLeft) {
  harness.reuse_timeouts[{static_cast<int>(kGameId), kFlowServerUdp}] = 60;
  set_enabled(true);
  const auto echo = [this](FlowEndpointId socket, const std::string& text) -> std::string {
    harness.flow->send_udp(socket, {kFlowServer, kFlowServerUdp},
                           std::vector<std::uint8_t>(text.begin(), text.end()));
    const auto answer = harness.flow->receive_udp(socket, 30s);
    return answer ? std::string(answer->data.begin(), answer->data.end()) : "no answer";
  };
  const FlowEndpointId first = harness.flow->open_udp(H::kGamePid);
  EXPECT_EQ(echo(first, "before"), "before");
  harness.flow->close_udp(first);
  ASSERT_TRUE(harness.flow->wait_until_idle());
  // The answers of the kept connection now reach the new socket; no second pool is made.
  const FlowEndpointId second = harness.flow->open_udp(H::kGamePid);
  EXPECT_EQ(echo(second, "after"), "after");
  EXPECT_EQ(created.load(), 1);
  harness.flow->close_udp(second);
}

}  // namespace
