// A game's flows end to end on this OS's packet-filter driver: a real client process in the
// program's network namespace, the capture on its TAP device, the local server, a bridge pool
// of the routing library logged in to velquor-testbed, the testbed's bridges, and the game's
// server, which the testbed's final server reaches through a map onto a loopback echo peer.
// Disabled, the game's flows go straight to its server in another namespace. Needs root (CI
// runs as root); elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <thread>

#include "client/platform/linux/linux_socket_tables.h"
#include "client/platform/linux/net_offload.h"
#include "client/platform/linux/tap_packet_divert.h"
#include "client/proxy/local_server.h"
#include "tests/client/capture/capture_harness.h"
#include "tests/client/proxy/e2e/e2e_support.h"
#include "tests/client/proxy/e2e/game_server.h"
#include "tests/client/proxy/routing_library_fixture.h"
#include "tests/support/netns_gtest.h"

namespace {

using namespace proxy_test;
namespace asio = boost::asio;

constexpr char kNetnsServer[] = "11.0.0.2";
constexpr std::uint16_t kNetnsServerTcp = 7000;
constexpr std::uint16_t kNetnsServerUdp = 7001;

class ProxyNetnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    library = std::make_unique<RoutingLibrary>(
        mapped_testbed(peers, kNetnsServer, kNetnsServerTcp, kNetnsServerUdp));
    ASSERT_TRUE(library->logged_in && library->pinged) << library->failure;

    std::string e;
    host = testns::Namespace::create(e);
    server = testns::Namespace::create(e);
    ASSERT_TRUE(host && server) << e;
    ASSERT_TRUE(host->add_tap("vqt0", e) && host->set_link_up("vqt0", e) &&
                host->add_address("vqt0", "11.0.0.1/24", e) &&
                testns::add_veth_pair(*host, "vqw0", *server, "vqs0", e) &&
                host->disable_ipv6("vqw0", e) && server->add_address("vqs0", "11.0.0.2/24", e))
        << e;
    bool offloads = false;
    server->run([&] {
      offloads = disable_interface_offloads("vqs0", e);
      direct = std::make_unique<GameServer>(asio::ip::make_address(kNetnsServer), kNetnsServerTcp,
                                            kNetnsServerUdp);
    });
    ASSERT_TRUE(offloads) << e;
    direct->run();

    harness.device.reset();
    tap = TapPacketDivertDevice::create({{"vqt0", "vqw0"}});
    harness.tables.reset();
    game = harness.add_app(kGameId, "proxify { file: capture_test_client; }", false);
    harness.env.map->add_fs(kFinalServerId, 4, "fra", "eu", false);
    harness.env.map->routes_per_fs[kFinalServerId] = 2;
    game->set_allowed_fs({libvelquor::FinalServerID(kFinalServerId)});
    game->switch_to_static_fs(libvelquor::FinalServerID(kFinalServerId));
    game->set_routes_for_tcp_connection(1, 0);
    game->set_routes_for_udp_connection(0, 2);

    host->run([&] {
      // The driver's devices, the local server's sockets and the capture thread live in the
      // program's namespace; the library's bridge sockets on its I/O thread stay beside the
      // testbed.
      ASSERT_TRUE(tap->open()->is_driver_loaded()) << tap->last_error();
      local_server =
          std::make_shared<LocalServer>(DivertDriver::WinpkFilter, harness.blocks, library->host);
      local_server->notify_connection_created = [this](const LocalServer::ConnectionPtr&) {
        ++created;
      };
      const LocalServerPorts ports = local_server->start();
      CaptureServices services = harness.services();
      services.packet_divert = tap;
      services.socket_tables = std::make_shared<LinuxSocketTables>();
      harness.create(std::move(services));
      harness.capture->set_local_tcp_server_port(ports.tcp4_port, ports.tcp6_port);
      harness.capture->add_local_udp_server_port(ports.udp_port);
      ASSERT_TRUE(harness.capture->start());
      // The capture thread starts on its own: flows before its adapters are in tunnel mode would
      // pass it by.
      ASSERT_TRUE(tap->wait_until_waiting());
    });
  }

  void TearDown() override {
    tear_down_relay(log, harness, local_server, library.get());
    game_process.reset();
    direct.reset();
  }

  std::string ask(testns::Child& child, const std::string& command) {
    if (!child.send_line(command)) return "error cannot write";
    return child.read_line().value_or("error no answer");
  }

  CaseLog log;
  EchoPeers peers;
  std::unique_ptr<RoutingLibrary> library;
  CaptureHarness harness;
  std::unique_ptr<testns::Namespace> host;
  std::unique_ptr<testns::Namespace> server;
  std::shared_ptr<TapPacketDivertDevice> tap;
  std::unique_ptr<GameServer> direct;
  std::shared_ptr<LocalServer> local_server;
  std::atomic<int> created{0};
  App* game = nullptr;
  std::unique_ptr<testns::Child> game_process;
};

TEST_F(ProxyNetnsTest, AGamesFlowsGoThroughTheBridgesWhileItIsEnabledAndDirectAfter) {
  std::string e;
  game_process = host->spawn({VQ_CAPTURE_TEST_CLIENT}, e);
  ASSERT_TRUE(game_process) << e;
  const std::string tcp = std::string(kNetnsServer) + " " + std::to_string(kNetnsServerTcp);
  const std::string udp = std::string(kNetnsServer) + " " + std::to_string(kNetnsServerUdp);

  EXPECT_EQ(ask(*game_process, "tcp " + tcp + " before"), "reply direct:before");

  ASSERT_TRUE(game->enable());
  // Through capture, local server, pool and bridges to the echo peer the map leads to, and back
  // as if from the game's server.
  EXPECT_EQ(ask(*game_process, "tcp " + tcp + " hello"), "reply hello");
  EXPECT_EQ(ask(*game_process, "udp " + udp + " ping"), "reply ping");
  EXPECT_EQ(created.load(), 2);
  EXPECT_EQ(peers.tcp_accepted(), 1);
  // The bridges were asked for the game's own destination.
  const auto setups = library->testbed.bridge_control("setups");
  EXPECT_NE(setups.body.find(kNetnsServer), std::string::npos) << setups.body;

  game->disable();
  EXPECT_EQ(ask(*game_process, "tcp " + tcp + " after"), "reply direct:after");
  EXPECT_EQ(ask(*game_process, "udp " + udp + " later"), "reply direct-udp:later");
  EXPECT_EQ(created.load(), 2);
}

}  // namespace
