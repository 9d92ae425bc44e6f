// A game's flows end to end on the simulated flow-filter driver: a game process of the
// simulated host, the capture's flow-filter back-end, the local server, a bridge pool of the
// routing library logged in to velquor-testbed, the testbed's bridges, and the game's server,
// which the testbed's final server reaches through a map onto a loopback echo peer. Disabled,
// the game's flows go straight to its server (a loopback peer the driver maps the server onto).
// Also: a bridge socket closed in the middle of a transfer, which the pool's other bridge
// carries on.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <future>
#include <mutex>
#include <regex>
#include <thread>

#include "client/proxy/local_server.h"
#include "libvelquor/api/log.h"
#include "tests/client/capture/capture_harness.h"
#include "tests/client/proxy/e2e/game_server.h"
#include "tests/client/proxy/routing_library_fixture.h"
#include "tests/client/support/log_capture.h"

namespace {

using namespace proxy_test;
namespace asio = boost::asio;
using H = CaptureHarness;

const asio::ip::address kServer = asio::ip::make_address("11.0.0.2");
constexpr std::uint16_t kServerTcp = 7000;
constexpr std::uint16_t kServerUdp = 7001;
constexpr std::size_t kMiB = 1 << 20;

std::vector<std::uint8_t> pattern(std::size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> data(size);
  for (std::size_t i = 0; i < size; ++i)
    data[i] = static_cast<std::uint8_t>(i * 31 + seed + i / 251);
  return data;
}

class ProxyFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    velquor_log_set_debug_handler(
        [](const char* line) { log_debug(std::string("[libvelquor] ") + line); });
    velquor_log_set_warning_handler(
        [](const char* line) { log_warning(std::string("[libvelquor] ") + line); });
    velquor_log_set_error_handler(
        [](const char* line) { log_error(std::string("[libvelquor] ") + line); });
    library = std::make_unique<RoutingLibrary>(
        mapped_testbed(peers, kServer.to_string(), kServerTcp, kServerUdp));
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
    harness.flow->map_tcp_destination({kServer, kServerTcp}, direct.tcp());
    harness.flow->map_udp_destination({kServer, kServerUdp}, direct.udp());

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

  void TearDown() override {
    if (HasFailure()) {
      for (const auto& [level, line] : log.writer->lines) {
        std::cerr << static_cast<int>(level) << " " << line << "\n";
      }
    }
    harness.stop();
    if (local_server) {
      local_server->stop();
      library->on_io([] {});
    }
    velquor_log_set_debug_handler(nullptr);
    velquor_log_set_warning_handler(nullptr);
    velquor_log_set_error_handler(nullptr);
  }

  void set_enabled(bool enabled) {
    if (enabled) {
      ASSERT_TRUE(game->enable());
    } else {
      game->disable();
    }
    harness.capture->on_app_status_changed(game);
  }

  // A TCP request of the game: `request` out, the game's end of stream, everything back until
  // the other end's. `midway` runs once half of the request has gone.
  std::vector<std::uint8_t> exchange(const std::vector<std::uint8_t>& request,
                                     std::function<void()> midway = {}) {
    asio::io_context context;
    asio::ip::tcp::socket socket(context);
    const auto connect = harness.flow->connect_tcp(H::kGamePid, socket, {kServer, kServerTcp});
    EXPECT_FALSE(connect.error) << connect.error.message();
    if (connect.error) return {};
    auto writer = std::async(std::launch::async, [&] {
      const std::size_t half = request.size() / 2;
      asio::write(socket, asio::buffer(request.data(), half));
      if (midway) midway();
      asio::write(socket, asio::buffer(request.data() + half, request.size() - half));
      socket.shutdown(asio::ip::tcp::socket::shutdown_send);
    });
    std::vector<std::uint8_t> answer;
    std::array<std::uint8_t, 65536> buffer;
    boost::system::error_code error;
    for (;;) {
      const std::size_t n = socket.read_some(asio::buffer(buffer), error);
      answer.insert(answer.end(), buffer.begin(), buffer.begin() + n);
      if (error) break;
    }
    writer.get();
    harness.flow->close_tcp(connect.id);
    return answer;
  }

  std::string datagram_exchange(const std::string& text) {
    const FlowEndpointId socket = harness.flow->open_udp(H::kGamePid);
    harness.flow->send_udp(socket, {kServer, kServerUdp},
                           std::vector<std::uint8_t>(text.begin(), text.end()));
    const auto answer = harness.flow->receive_udp(socket, 30s);
    harness.flow->close_udp(socket);
    if (!answer) return "no answer";
    EXPECT_EQ(answer->from, asio::ip::udp::endpoint(kServer, kServerUdp));
    return {answer->data.begin(), answer->data.end()};
  }

  ScopedCapturedLog log;
  EchoPeers peers;
  GameServer direct{asio::ip::address_v4::loopback(), 0, 0};
  std::unique_ptr<RoutingLibrary> library;
  H harness;
  std::shared_ptr<LocalServer> local_server;
  std::atomic<int> created{0};
  App* game = nullptr;
};

TEST_F(ProxyFlowTest, AGamesFlowsGoThroughTheBridgesWhileItIsEnabledAndDirectAfter) {
  const auto before = exchange({'h', 'i'});
  EXPECT_EQ(std::string(before.begin(), before.end()), "direct:hi");

  set_enabled(true);
  // 1 MiB each way through capture, local server, pool and bridges to the echo peer the map
  // leads to, and back as if from the game's server.
  const auto request = pattern(kMiB, 7);
  const auto answer = exchange(request);
  EXPECT_EQ(answer.size(), request.size());
  EXPECT_TRUE(answer == request);
  // Datagrams of one socket, answered one by one.
  const FlowEndpointId socket = harness.flow->open_udp(H::kGamePid);
  for (int i = 0; i < 20; ++i) {
    const std::string text = "ping " + std::to_string(i);
    harness.flow->send_udp(socket, {kServer, kServerUdp},
                           std::vector<std::uint8_t>(text.begin(), text.end()));
    const auto echo = harness.flow->receive_udp(socket, 30s);
    ASSERT_TRUE(echo) << i;
    EXPECT_EQ(std::string(echo->data.begin(), echo->data.end()), text);
    EXPECT_EQ(echo->from, asio::ip::udp::endpoint(kServer, kServerUdp));
  }
  harness.flow->close_udp(socket);
  EXPECT_EQ(created.load(), 2);
  EXPECT_EQ(peers.tcp_accepted(), 1);
  // The bridges were asked for the game's own destination.
  const auto setups = library->testbed.bridge_control("setups");
  EXPECT_NE(setups.body.find(kServer.to_string()), std::string::npos) << setups.body;

  set_enabled(false);
  const auto after = exchange({'a', 'f', 't', 'e', 'r'});
  EXPECT_EQ(std::string(after.begin(), after.end()), "direct:after");
  EXPECT_EQ(datagram_exchange("later"), "direct-udp:later");
  EXPECT_EQ(created.load(), 2);
}

// Off until the routing library's failover carries a TCP stream on: with one of the pool's two
// bridge sockets closed by its bridge, the upstream packets sent after that are never confirmed
// through the other socket, the game's end of stream reaches the server early and the echo
// comes back cut short (about a quarter of it).
TEST_F(ProxyFlowTest, DISABLED_ATcpStreamStaysWholeWhenABridgeSocketGoesInTheMiddle) {
  set_enabled(true);
  const auto request = pattern(kMiB, 11);
  const auto answer = exchange(request, [this] {
    // One of the pool's bridge sockets is closed by its bridge.
    const auto connections = library->testbed.bridge_control("connections");
    // A bridge socket of a session that is open.
    const std::regex number(
        R"re(\{"connection":(\d+),"bridge":\d+,"transport":[^,]*,"session":"[^"]+",)re"
        R"re("accepted":true,"closed":false)re");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(connections.body, match, number)) << connections.body;
    const auto closed = library->testbed.bridge_control(
        "close", std::string(R"({"connection":)") + match[1].str() + "}");
    EXPECT_EQ(closed.status, 200) << closed.body;
  });
  EXPECT_EQ(answer.size(), request.size());
  EXPECT_TRUE(answer == request);
}

TEST_F(ProxyFlowTest, ANewSocketOfTheGameTakesOverTheConnectionItsClosedSocketLeft) {
  harness.reuse_timeouts[{static_cast<int>(kGameId), kServerUdp}] = 60;
  set_enabled(true);
  const auto echo = [this](FlowEndpointId socket, const std::string& text) -> std::string {
    harness.flow->send_udp(socket, {kServer, kServerUdp},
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

TEST_F(ProxyFlowTest, RefusedSetupsAreReportedAndResetsAtOnceLeaveTheServerServing) {
  std::mutex mutex;
  std::vector<std::string> rejections;
  local_server->notify_connection_rejected = [&](const LocalServer::ConnectionPtr&,
                                                 const char* reason) {
    std::lock_guard lock(mutex);
    rejections.emplace_back(reason);
  };
  set_enabled(true);
  // The game resets its connection as soon as it is made.
  for (int i = 0; i < 3; ++i) {
    asio::io_context context;
    asio::ip::tcp::socket socket(context);
    const auto connect = harness.flow->connect_tcp(H::kGamePid, socket, {kServer, kServerTcp});
    ASSERT_FALSE(connect.error) << connect.error.message();
    socket.set_option(asio::socket_base::linger(true, 0));
    socket.close();
    harness.flow->close_tcp(connect.id);
  }
  const auto answer = exchange({'o', 'k'});
  EXPECT_EQ(std::string(answer.begin(), answer.end()), "ok");

  // Every bridge refuses the next setups: the program hears why.
  ASSERT_EQ(library->testbed.bridge_control("refuse", R"({"status":9,"count":-1})").status, 200);
  const FlowEndpointId socket = harness.flow->open_udp(H::kGamePid);
  const std::string text = "refused";
  harness.flow->send_udp(socket, {kServer, kServerUdp},
                         std::vector<std::uint8_t>(text.begin(), text.end()));
  EXPECT_TRUE(wait_for([&] {
    std::lock_guard lock(mutex);
    return !rejections.empty();
  }));
  EXPECT_FALSE(harness.flow->receive_udp(socket, 0ms));
  harness.flow->close_udp(socket);
}

}  // namespace
