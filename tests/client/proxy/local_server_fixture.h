#pragma once

// A local server on the host of a logged-in routing library, with one game of the testbed's
// catalogue and a game process played by the test: the test records flows in the
// address-translation table as the capture side would and opens the game's sockets itself.

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/apps/app.h"
#include "client/apps/app_rules.h"
#include "client/capture/protocol_control_blocks.h"
#include "client/proxy/local_server.h"
#include "tests/client/apps/apps_test_environment.h"
#include "tests/client/proxy/routing_library_fixture.h"

namespace proxy_test {

// What the local server reported, from the I/O thread.
struct Reports {
  std::mutex mutex;
  std::vector<std::shared_ptr<Connection>> created;
  std::vector<std::shared_ptr<Connection>> closing;
  std::vector<std::shared_ptr<Connection>> closed;
  std::vector<std::string> rejected;
  int high_rtt = 0;
  // Flow-filter answers: endpoint id and payload.
  std::vector<std::pair<std::uint64_t, std::string>> posted;

  std::size_t count(const std::vector<std::shared_ptr<Connection>>& list) {
    std::lock_guard lock(mutex);
    return list.size();
  }
};

class GameFixture {
 public:
  GameFixture() {
    env.map = std::make_shared<FakeNetworkMap>();
    env.map->add_fs(kFinalServerId, 4, "fra", "eu", false);
    env.map->routes_per_fs = {{kFinalServerId, 2}};
    env.names = std::make_shared<FakeDomainNames>();
    game = make_app(kGameId, "proxify { file: game.exe; }");
    owner = std::make_shared<ProxyConnOwner>();
    owner->pid = 4242;
    owner->name = "game.exe";
    rule = std::make_shared<ProxyRule>();
    rule->type = ProxyRule::Proxify;
  }

  std::unique_ptr<App> make_app(std::uint32_t id, const char* rules) {
    AppDescriptor descriptor;
    descriptor.id = libvelquor::AppID(id);
    descriptor.name = QStringLiteral("Game %1").arg(id);
    descriptor.library_flags.game = true;
    descriptor.library_flags.tcp = true;
    descriptor.library_flags.udp = true;
    descriptor.allowed_fs_ids = {libvelquor::FinalServerID(kFinalServerId)};
    auto app =
        std::make_unique<App>(descriptor, datacenters,
                              parse_app_proxy_rules(libvelquor::AppID(id), QString::fromUtf8(rules),
                                                    datacenters, nullptr, &env),
                              env);
    app->switch_to_static_fs(libvelquor::FinalServerID(kFinalServerId));
    app->set_routes_for_tcp_connection(1, 0);
    app->set_routes_for_udp_connection(0, 2);
    app->enable();
    return app;
  }

  TestEnvironment env;
  std::shared_ptr<DatacenterTable> datacenters = std::make_shared<DatacenterTable>();
  std::unique_ptr<App> game;
  std::shared_ptr<ProxyConnOwner> owner;
  std::shared_ptr<ProxyRule> rule;
};

// A started local server of one back-end, its table and its reports.
class ServerUnderTest {
 public:
  // `closed_grace`: how long a closed connection keeps the game's socket and its block.
  ServerUnderTest(RoutingLibrary& library, DivertDriver driver,
                  std::chrono::milliseconds closed_grace = LocalServer::kClosedConnectionGrace)
      : library_(library) {
    server = std::make_shared<LocalServer>(driver, blocks, library.host);
    server->closed_connection_grace = closed_grace;
    server->notify_connection_created = [this](const LocalServer::ConnectionPtr& c) {
      std::lock_guard lock(reports.mutex);
      reports.created.push_back(c);
    };
    server->notify_connection_closing = [this](const LocalServer::ConnectionPtr& c) {
      std::lock_guard lock(reports.mutex);
      reports.closing.push_back(c);
    };
    server->notify_connection_closed = [this](const LocalServer::ConnectionPtr& c) {
      std::lock_guard lock(reports.mutex);
      reports.closed.push_back(c);
    };
    server->notify_connection_rejected = [this](const LocalServer::ConnectionPtr&,
                                                const char* reason) {
      std::lock_guard lock(reports.mutex);
      reports.rejected.emplace_back(reason);
    };
    server->notify_high_rtt = [this] {
      std::lock_guard lock(reports.mutex);
      ++reports.high_rtt;
    };
    server->udp_post_receive = [this](std::uint64_t id, const std::array<std::uint8_t, 28>&,
                                      const std::uint8_t* data, std::size_t size,
                                      const std::shared_ptr<std::vector<std::uint8_t>>&) {
      std::lock_guard lock(reports.mutex);
      reports.posted.emplace_back(id, std::string(reinterpret_cast<const char*>(data), size));
    };
    ports = server->start();
  }
  ~ServerUnderTest() {
    if (server) {
      server->stop();
      // The teardown has run once a task queued after it has.
      library_.on_io([] {});
    }
  }

  // The capture side's record of a TCP flow from `game_port` to `server`.
  void register_tcp(GameFixture& fixture, std::uint16_t game_port,
                    const boost::asio::ip::tcp::endpoint& server_end,
                    const std::string& game_address = "127.0.0.1", bool with_owner = true) {
    TcpControlBlock block;
    block.app = fixture.game.get();
    block.conn_info =
        ConnectionInfo(6, game_port, server_end.port(), boost::asio::ip::make_address(game_address),
                       server_end.address());
    block.conn_info.normalize_destination();
    if (with_owner) block.owner = fixture.owner;
    block.rule = fixture.rule;
    std::unique_lock lock(blocks->tcp_mutex);
    blocks->tcp_blocks[{server_end.address().is_v4(), game_port}] = block;
  }

  // The capture side's record of a UDP flow; `remote_port` only with the flow-filter back-end.
  void register_udp(GameFixture& fixture, std::uint16_t game_port,
                    const boost::asio::ip::udp::endpoint& server_end, std::uint16_t key_port,
                    std::uint64_t endpoint_id = 0) {
    UdpControlBlock block;
    block.app = fixture.game.get();
    block.conn_info =
        ConnectionInfo(17, game_port, server_end.port(), boost::asio::ip::make_address("127.0.0.1"),
                       server_end.address());
    block.owner = fixture.owner;
    block.rule = fixture.rule;
    block.nf_endpoint_id = endpoint_id;
    block.creation_started = std::chrono::steady_clock::now();
    UdpControlBlockKey key{game_port, server_end.address(), key_port};
    std::lock_guard lock(blocks->udp_mutex);
    auto& stored = blocks->udp_blocks[key];
    const auto connection = stored.connection;
    stored = block;
    stored.connection = connection;
  }

  std::size_t tcp_blocks() {
    std::unique_lock lock(blocks->tcp_mutex);
    return blocks->tcp_blocks.size();
  }
  std::size_t udp_blocks() {
    std::lock_guard lock(blocks->udp_mutex);
    return blocks->udp_blocks.size();
  }

  // The flow-filter capture side's hand-off of one datagram.
  void queue_datagram(std::uint16_t game_port, const boost::asio::ip::udp::endpoint& remote,
                      const std::string& payload) {
    auto* raw =
        static_cast<UpstreamDatagram*>(std::malloc(sizeof(UpstreamDatagram) + payload.size()));
    new (raw) UpstreamDatagram();
    raw->ip_version = 4;
    raw->local_port = game_port;
    raw->remote_address[0] = 2;
    raw->remote_address[2] = static_cast<std::uint8_t>(remote.port() >> 8);
    raw->remote_address[3] = static_cast<std::uint8_t>(remote.port() & 0xff);
    const auto bytes = remote.address().to_v4().to_bytes();
    std::memcpy(raw->remote_address.data() + 4, bytes.data(), 4);
    raw->payload = reinterpret_cast<std::uint8_t*>(raw + 1);
    std::memcpy(raw->payload, payload.data(), payload.size());
    raw->payload_size = static_cast<std::int32_t>(payload.size());
    bool was_empty;
    {
      std::lock_guard lock(blocks->upstream_mutex);
      was_empty = blocks->upstream_datagrams.empty();
      blocks->upstream_datagrams.emplace_back(raw);
    }
    if (was_empty && blocks->on_upstream_datagram) blocks->on_upstream_datagram();
  }

  std::shared_ptr<ProtocolControlBlocks> blocks = std::make_shared<ProtocolControlBlocks>();
  std::shared_ptr<LocalServer> server;
  LocalServerPorts ports;
  Reports reports;

 private:
  RoutingLibrary& library_;
};

}  // namespace proxy_test
