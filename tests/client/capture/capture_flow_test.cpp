// The flow-filter back-end on the simulated flow-filter driver: start and rules, TCP connects
// re-addressed to the local server, UDP datagrams queued for it or handed back, the upstream
// queue's bounds, detached connections, closing on app changes, the IP packet watcher.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include "client/capture/packet_sniffer.h"
#include "tests/client/capture/capture_harness.h"
#include "tests/client/support/log_capture.h"

namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;
using H = CaptureHarness;

const asio::ip::udp::endpoint kFlowServerUdp{asio::ip::make_address("93.1.2.3"), 27015};
const asio::ip::tcp::endpoint kFlowServerTcp{asio::ip::make_address("93.1.2.3"), 443};

std::vector<std::uint8_t> flow_bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A relayed connection as the local server would register it.
class Relay : public ConnectionMarks {
 public:
  explicit Relay(App* app, asio::ip::address address, std::uint16_t port)
      : app_(app), address_(address), port_(port) {}
  App* relayed_app() const override { return app_; }
  asio::ip::address remote_address() const override { return address_; }
  std::uint16_t remote_port() const override { return port_; }
  void take_over_source(const asio::ip::address&, std::uint16_t port) override {
    taken_over_port = port;
  }
  std::uint16_t taken_over_port = 0;

 private:
  App* app_;
  asio::ip::address address_;
  std::uint16_t port_;
};

class CaptureFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.driver = DivertDriver::NetFilterSdk;
    game = harness.add_app(7, "proxify { file: game.exe; }");
  }

  // Starts the capture with the local server's IPv4 listener at `listener`.
  bool start(std::uint16_t tcp4_port = H::kLocalTcp4) {
    harness.create();
    harness.capture->set_local_tcp_server_port(tcp4_port, H::kLocalTcp6);
    return harness.capture->start();
  }

  std::size_t queued() {
    std::lock_guard lock(harness.blocks->upstream_mutex);
    return harness.blocks->upstream_datagrams.size();
  }

  UdpControlBlock* udp_block(std::uint16_t port, const asio::ip::udp::endpoint& server) {
    auto& blocks = harness.blocks->udp_blocks;
    const auto found = blocks.find(UdpControlBlockKey{port, server.address(), server.port()});
    return found == blocks.end() ? nullptr : &found->second;
  }

  // A socket of the game whose first datagram made a flow, and the relay the local server
  // registered for it.
  std::pair<FlowEndpointId, std::shared_ptr<Relay>> relayed_game_socket() {
    const FlowEndpointId socket = harness.flow->open_udp(H::kGamePid);
    harness.flow->send_udp(socket, kFlowServerUdp, flow_bytes("up"));
    EXPECT_TRUE(harness.flow->wait_until_idle());
    auto relay = std::make_shared<Relay>(game, kFlowServerUdp.address(), kFlowServerUdp.port());
    std::lock_guard lock(harness.blocks->udp_mutex);
    UdpControlBlock* block = udp_block(harness.flow->udp_local_port(socket), kFlowServerUdp);
    EXPECT_NE(block, nullptr);
    if (block) block->connection = relay;
    return {socket, relay};
  }

  ScopedCapturedLog log;
  H harness;
  App* game = nullptr;
  asio::io_context context;
};

TEST_F(CaptureFlowTest, TheStartInstallsTheRulesAndTheStopReleasesTheDriver) {
  ASSERT_TRUE(start());
  EXPECT_TRUE(harness.flow->initialised());
  const std::vector<FlowRule> rules = harness.flow->rules();
  ASSERT_EQ(rules.size(), 15u);
  // Loopback first, then the excluded processes, then what the callbacks see.
  EXPECT_EQ(rules[0].remote_address, asio::ip::make_address("127.0.0.1"));
  EXPECT_EQ(rules[2].remote_address, asio::ip::make_address("::ffff:127.0.0.1"));
  EXPECT_EQ(rules[3].process_name, "fc24.exe");
  EXPECT_EQ(rules[11].process_name, "ealocalhostsvc.exe");
  EXPECT_EQ(rules[12].filtering_flag, kFlowIndicateConnectRequests);
  EXPECT_EQ(rules[13].filtering_flag, kFlowFilter | kFlowIndicateConnectRequests);
  EXPECT_EQ(rules[14].filtering_flag, kFlowFilter);
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[Proxy] Process routing started"));

  // Notifications add the rule that shows every packet, and the watcher.
  harness.capture->set_intercepted_packet_notifications(true);
  EXPECT_EQ(harness.flow->rules().size(), 16u);
  EXPECT_EQ(harness.flow->rules()[0].filtering_flag, kFlowFilterAsIpPackets | kFlowReadOnly);
  EXPECT_TRUE(harness.flow->has_ip_event_handler());

  harness.capture->stop(true);
  EXPECT_FALSE(harness.flow->initialised());
  EXPECT_EQ(harness.events.stopped.load(), 1);
}

// Notifications whose packets the driver cannot show say why, and show no rule for them; once
// the driver can, they are watched, and switched off they are not watched any more.
TEST_F(CaptureFlowTest, NotificationsWhosePacketsCannotBeWatchedSayWhy) {
  ASSERT_TRUE(start());
  harness.flow->refuse_ip_events("no packet socket");
  harness.capture->set_intercepted_packet_notifications(true);
  EXPECT_EQ(harness.capture->intercepted_packets_refusal(), "no packet socket");
  EXPECT_FALSE(harness.flow->has_ip_event_handler());
  EXPECT_EQ(harness.flow->rules().size(), 15u);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning,
      "[Proxy] The packets of the notifications cannot be watched: no packet socket"));

  harness.flow->refuse_ip_events("");
  harness.capture->set_intercepted_packet_notifications(true);
  EXPECT_EQ(harness.capture->intercepted_packets_refusal(), "");
  EXPECT_TRUE(harness.flow->has_ip_event_handler());
  harness.capture->set_intercepted_packet_notifications(false);
  EXPECT_FALSE(harness.flow->has_ip_event_handler());
  EXPECT_EQ(harness.flow->rules().size(), 15u);
}

TEST_F(CaptureFlowTest, AStartThatFailsSaysWhyAndLeavesTheDriverFree) {
  struct Case {
    const char* name;
    std::function<void(SimFlowDivert&)> fault;
    std::optional<ProxyErrorCode> code;
    QString text;
  };
  const Case cases[] = {
      {"driver cannot be reached",
       [](SimFlowDivert& d) { d.fail_init(FlowStatus::io_error); },
       ProxyErrorCode::DriverNotLoaded,
       {}},
      {"no version",
       [](SimFlowDivert& d) { d.set_driver_version(std::nullopt, 8); },
       ProxyErrorCode::BadDriverVersion,
       {}},
      {"old extensions",
       [](SimFlowDivert& d) { d.set_driver_version("1.7.1.6", 7); },
       ProxyErrorCode::BadDriverVersion,
       {}},
      {"other version",
       [](SimFlowDivert& d) { d.set_driver_version("1.7.1.5", 8); },
       ProxyErrorCode::BadDriverVersion,
       {}},
      {"rules refused", [](SimFlowDivert& d) { d.fail_set_rules(FlowStatus::fail); }, std::nullopt,
       QStringLiteral("Cannot update filter rules")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    H harness;
    harness.driver = DivertDriver::NetFilterSdk;
    c.fault(*harness.flow);
    harness.create();
    EXPECT_FALSE(harness.capture->start());
    EXPECT_FALSE(harness.flow->initialised());
    {
      std::lock_guard lock(harness.events.mutex);
      if (c.code) {
        EXPECT_EQ(harness.events.specific_errors, std::vector<ProxyErrorCode>{*c.code});
      } else {
        EXPECT_EQ(harness.events.generic_errors, std::vector<QString>{c.text});
      }
    }
    // The owner's stop after a failed start still runs the stop work once.
    harness.capture->stop(true);
    EXPECT_EQ(harness.events.stopped.load(), 1);
  }
  EXPECT_GT(log.writer->countContaining(LogLevel::Warning,
                                        "than this program's (1.7.1.6, extensions v8)"),
            0u);
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Error, "[Proxy] Process routing's rules were refused: FAIL"));
}

TEST_F(CaptureFlowTest, TcpConnectsGoWhereTheirVerdictSays) {
  harness.add_app(8, "drop { file: other.exe; }");
  asio::ip::tcp::acceptor local_server(context, {asio::ip::address_v4::loopback(), 0});
  asio::ip::tcp::acceptor server(context, {asio::ip::address_v4::loopback(), 0});
  harness.flow->map_tcp_destination(kFlowServerTcp, server.local_endpoint());
  ASSERT_TRUE(start(local_server.local_endpoint().port()));

  struct Case {
    const char* name;
    std::uint32_t pid;
    // Where the connection ends: the local server, the server itself, or refused.
    enum { local, direct, refused } end;
  };
  const Case cases[] = {
      {"the game is proxified", H::kGamePid, Case::local},
      {"a dropped process is refused", H::kOtherPid, Case::refused},
      {"this program is never touched", H::kOwnPid, Case::direct},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    asio::ip::tcp::socket socket(context);
    const auto connect = harness.flow->connect_tcp(c.pid, socket, kFlowServerTcp);
    if (c.end == Case::refused) {
      EXPECT_EQ(connect.error, asio::error::connection_refused);
      continue;
    }
    ASSERT_FALSE(connect.error) << connect.error.message();
    asio::ip::tcp::socket accepted = (c.end == Case::local ? local_server : server).accept();
    EXPECT_EQ(accepted.remote_endpoint().port(), socket.local_endpoint().port());
    if (c.end == Case::local) {
      // The block is there for the local server to find by the game's port.
      std::unique_lock lock(harness.blocks->tcp_mutex);
      const auto& blocks = harness.blocks->tcp_blocks;
      const auto found = blocks.find(TcpControlBlockKey{true, socket.local_endpoint().port()});
      ASSERT_NE(found, blocks.end());
      EXPECT_EQ(found->second.app, game);
      EXPECT_EQ(found->second.nf_endpoint_id, connect.id);
      EXPECT_EQ(found->second.conn_info.dst_address, kFlowServerTcp.address());
      EXPECT_EQ(found->second.owner->name, "game.exe");
    }
  }
  EXPECT_EQ(harness.blocks->tcp_blocks.size(), 1u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "from PID 100 "), 0u);
}

TEST_F(CaptureFlowTest, ProxifiedDatagramsAreQueuedForTheLocalServerOnce) {
  std::atomic<int> wakes{0};
  harness.blocks->on_upstream_datagram = [&] { ++wakes; };
  asio::ip::udp::socket server(context, {asio::ip::address_v4::loopback(), 0});
  harness.flow->map_udp_destination(kFlowServerUdp, server.local_endpoint());
  ASSERT_TRUE(start());
  const FlowEndpointId socket = harness.flow->open_udp(H::kGamePid);
  harness.flow->send_udp(socket, kFlowServerUdp, flow_bytes("one"));
  harness.flow->send_udp(socket, kFlowServerUdp, flow_bytes("two"));
  ASSERT_TRUE(harness.flow->wait_until_idle());

  // Nothing left the host; both wait in order, and the local server was woken once.
  EXPECT_EQ(harness.flow->posted_sends(), 0u);
  EXPECT_EQ(queued(), 2u);
  EXPECT_EQ(wakes.load(), 1);
  {
    std::lock_guard lock(harness.blocks->upstream_mutex);
    const UpstreamDatagram& first = *harness.blocks->upstream_datagrams.front();
    EXPECT_EQ(std::string(first.payload, first.payload + first.payload_size), "one");
    EXPECT_EQ(first.ip_version, 4);
    EXPECT_EQ(first.local_port, harness.flow->udp_local_port(socket));
  }
  std::lock_guard lock(harness.blocks->udp_mutex);
  const UdpControlBlock* block = udp_block(harness.flow->udp_local_port(socket), kFlowServerUdp);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->app, game);
  EXPECT_EQ(block->nf_endpoint_id, socket);
  ASSERT_TRUE(block->nf_udp_options);
  // One verdict line for the endpoint, not one per datagram.
  EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "-> proxify"), 1u);
}

TEST_F(CaptureFlowTest, PassedDatagramsAreSentAndOffloadedUnlessTheyAreDnsQueries) {
  asio::ip::udp::socket server(context, {asio::ip::address_v4::loopback(), 0});
  const asio::ip::udp::endpoint dns{asio::ip::make_address("93.1.2.9"), 53};
  harness.flow->map_udp_destination(kFlowServerUdp, server.local_endpoint());
  harness.flow->map_udp_destination(dns, server.local_endpoint());
  ASSERT_TRUE(start());
  const FlowEndpointId socket = harness.flow->open_udp(H::kOtherPid);
  harness.flow->send_udp(socket, kFlowServerUdp, flow_bytes("plain"));
  // A query: id, flags 0 (QR clear), one question, no answers.
  const std::vector<std::uint8_t> query{0x12, 0x34, 0x01, 0x00, 0, 1, 0, 0, 0, 0, 0, 0};
  harness.flow->send_udp(socket, dns, query);
  harness.flow->send_udp(socket, dns, query);
  ASSERT_TRUE(harness.flow->wait_until_idle());
  EXPECT_EQ(harness.flow->posted_sends(), 3u);
  EXPECT_EQ(harness.flow->udp_remote_address_rules(socket), 1u);
  EXPECT_EQ(queued(), 0u);
}

TEST_F(CaptureFlowTest, TheUpstreamQueueKeepsItsBounds) {
  ASSERT_TRUE(start());
  const FlowEndpointId socket = harness.flow->open_udp(H::kGamePid);
  harness.flow->send_udp(socket, kFlowServerUdp,
                         std::vector<std::uint8_t>(kMaxUpstreamPayload + 1));
  harness.flow->send_udp(socket, kFlowServerUdp, std::vector<std::uint8_t>(kMaxUpstreamPayload));
  ASSERT_TRUE(harness.flow->wait_until_idle());
  EXPECT_EQ(queued(), 1u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "discarding datagram with size 16385"),
            1u);
  for (std::size_t i = 1; i < kMaxUpstreamDatagrams + 3; ++i) {
    harness.flow->send_udp(socket, kFlowServerUdp, flow_bytes("x"));
  }
  ASSERT_TRUE(harness.flow->wait_until_idle());
  EXPECT_EQ(queued(), kMaxUpstreamDatagrams);
  EXPECT_EQ(harness.capture->dropped_upstream_datagrams(), 3u);
  EXPECT_EQ(log.writer->count(LogLevel::Warning, "[Proxy] Upstream queue full, dropping datagrams"),
            1u);
}

TEST_F(CaptureFlowTest, ANewFlowWaitsWhileTheLocalServerBuildsOneForTheSameEndpoints) {
  ASSERT_TRUE(start());
  const FlowEndpointId socket = harness.flow->open_udp(H::kGamePid);
  harness.flow->send_udp(socket, kFlowServerUdp, flow_bytes("first"));
  ASSERT_TRUE(harness.flow->wait_until_idle());
  std::shared_ptr<std::mutex> creating;
  {
    std::lock_guard lock(harness.blocks->udp_mutex);
    creating = udp_block(harness.flow->udp_local_port(socket), kFlowServerUdp)
                   ->is_connection_being_created;
  }
  {
    std::lock_guard building(*creating);
    harness.flow->send_udp(socket, kFlowServerUdp, flow_bytes("refused"));
    ASSERT_TRUE(harness.flow->wait_until_idle());
  }
  EXPECT_EQ(queued(), 1u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "under construction"), 1u);
}

TEST_F(CaptureFlowTest, InboundDatagramsOfARelayedFlowAreDroppedWhileItsConnectionLives) {
  ASSERT_TRUE(start());
  const auto [socket, relay] = relayed_game_socket();
  harness.flow->deliver_udp(socket, kFlowServerUdp, flow_bytes("direct"));
  ASSERT_TRUE(harness.flow->wait_until_idle());
  EXPECT_FALSE(harness.flow->receive_udp(socket, 0ms));

  relay->closed = true;
  harness.flow->deliver_udp(socket, kFlowServerUdp, flow_bytes("after"));
  harness.flow->deliver_udp(socket, kFlowServerUdp, {});
  ASSERT_TRUE(harness.flow->wait_until_idle());
  const auto got = harness.flow->receive_udp(socket, 0ms);
  ASSERT_TRUE(got);
  EXPECT_EQ(std::string(got->data.begin(), got->data.end()), "after");
  // An empty datagram is handed on at once.
  ASSERT_TRUE(harness.flow->receive_udp(socket, 0ms));
}

TEST_F(CaptureFlowTest, AClosedSocketsConnectionWaitsForReuseWhereTheConfigurationSaysSo) {
  harness.reuse_timeouts[{7, kFlowServerUdp.port()}] = 60;
  ASSERT_TRUE(start());
  const auto [first, relay] = relayed_game_socket();
  harness.flow->close_udp(first);
  ASSERT_TRUE(harness.flow->wait_until_idle());
  EXPECT_TRUE(relay->detached.load());
  EXPECT_TRUE(
      (log.writer->countContaining(LogLevel::Debug, "Connection detached (socket closed)") > 0));

  // A new socket of the game to the same server takes it over.
  const FlowEndpointId second = harness.flow->open_udp(H::kGamePid);
  harness.flow->send_udp(second, kFlowServerUdp, flow_bytes("again"));
  ASSERT_TRUE(harness.flow->wait_until_idle());
  EXPECT_TRUE(relay->reattached.load());
  EXPECT_EQ(relay->taken_over_port, harness.flow->udp_local_port(second));
  std::lock_guard lock(harness.blocks->udp_mutex);
  const UdpControlBlock* block = udp_block(harness.flow->udp_local_port(second), kFlowServerUdp);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->connection.lock(), relay);
  EXPECT_EQ(block->nf_endpoint_id, second);
}

TEST_F(CaptureFlowTest, AnotherAppsSocketDoesNotTakeADetachedConnectionOver) {
  App* other = harness.add_app(8, "proxify { file: other.exe; }");
  harness.reuse_timeouts[{7, kFlowServerUdp.port()}] = 60;
  harness.reuse_timeouts[{8, kFlowServerUdp.port()}] = 60;
  ASSERT_TRUE(start());
  const auto [first, relay] = relayed_game_socket();
  harness.flow->close_udp(first);
  const FlowEndpointId second = harness.flow->open_udp(H::kOtherPid);
  harness.flow->send_udp(second, kFlowServerUdp, flow_bytes("other"));
  ASSERT_TRUE(harness.flow->wait_until_idle());
  EXPECT_FALSE(relay->reattached.load());
  std::lock_guard lock(harness.blocks->udp_mutex);
  const UdpControlBlock* block = udp_block(harness.flow->udp_local_port(second), kFlowServerUdp);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->app, other);
  EXPECT_TRUE(block->connection.expired());
}

TEST_F(CaptureFlowTest, DisablingAnAppClosesItsFlowsAndClassifiesItsSocketsAgain) {
  asio::ip::tcp::acceptor local_server(context, {asio::ip::address_v4::loopback(), 0});
  ASSERT_TRUE(start(local_server.local_endpoint().port()));
  const FlowEndpointId socket = harness.flow->open_udp(H::kGamePid);
  harness.flow->send_udp(socket, kFlowServerUdp, flow_bytes("up"));
  asio::ip::tcp::socket tcp(context);
  ASSERT_FALSE(harness.flow->connect_tcp(H::kGamePid, tcp, kFlowServerTcp).error);
  local_server.accept();
  ASSERT_TRUE(harness.flow->wait_until_idle());
  const std::uint16_t game_port = tcp.local_endpoint().port();
  // The system's table: the game's connection, a listener and another address on its port.
  harness.add_socket(6, "127.0.0.1", game_port, "127.0.0.1", local_server.local_endpoint().port());
  harness.tables->add_tcp({asio::ip::make_address("0.0.0.0"), game_port,
                           asio::ip::make_address("0.0.0.0"), 0, TcpRowState::listen, H::kGamePid});
  harness.add_socket(6, "10.0.0.5", game_port, "93.1.2.4", 80);

  game->disable();
  harness.capture->on_app_status_changed(game);
  const auto closed = harness.tables->closed_tcp_connections();
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].local_address, asio::ip::make_address("127.0.0.1"));
  EXPECT_TRUE((log.writer->countContaining(LogLevel::Debug, "Reset UDP socket #") > 0));

  // The socket's next datagram is classified again: the game is off, so it passes.
  harness.flow->send_udp(socket, kFlowServerUdp, flow_bytes("later"));
  ASSERT_TRUE(harness.flow->wait_until_idle());
  EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "-> pass"), 1u);
}

TEST_F(CaptureFlowTest, EnablingAnAppClosesTheSystemConnectionsItsRulesWouldTake) {
  game->disable();
  ASSERT_TRUE(start());
  harness.add_socket(6, "10.0.0.5", 50001, "93.1.2.3", 443);                // the game's
  harness.add_socket(6, "10.0.0.5", 50002, "93.1.2.3", 443, H::kOtherPid);  // not the game's
  harness.add_socket(6, "10.0.0.5", 50003, "93.1.2.3", 443, H::kOwnPid);    // this program's
  game->enable();
  harness.capture->on_app_status_changed(game);
  const auto closed = harness.tables->closed_tcp_connections();
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].local_port, 50001);
}

// A driver that steers the game a moment after it was enabled (one that moves its processes on a
// thread of its own): its open connection is closed only then, or the game's next one would go
// past the proxy. Disabled before the driver steered it, and at the stop, nothing of it waits on.
TEST_F(CaptureFlowTest, EnablingAnAppClosesItsConnectionsOnceTheDriverSteersIt) {
  game->disable();
  ASSERT_TRUE(start());
  harness.add_socket(6, "10.0.0.5", 50001, "93.1.2.3", 443);
  harness.flow->hold_steering(true);
  game->enable();
  harness.capture->on_app_status_changed(game);
  EXPECT_TRUE(harness.tables->closed_tcp_connections().empty());
  ASSERT_TRUE(harness.flow->steer());
  const auto closed = harness.tables->closed_tcp_connections();
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].local_port, 50001);

  harness.add_socket(6, "10.0.0.5", 50004, "93.1.2.3", 443);
  game->disable();
  harness.capture->on_app_status_changed(game);
  game->enable();
  harness.capture->on_app_status_changed(game);
  harness.capture->stop(true);
  EXPECT_FALSE(harness.flow->steer());
  EXPECT_EQ(harness.tables->closed_tcp_connections().size(), 1u);
}

TEST(PacketSniffer, ReportsTcpAndUdpPacketsOfOtherProcesses) {
  auto tables = std::make_shared<SimSocketTables>();
  tables->set_current_process_id(H::kOwnPid);
  tables->set_process(H::kGamePid, {"game.exe", 1});
  tables->add_udp({asio::ip::make_address("0.0.0.0"), 5000, asio::ip::address_v4(), 0,
                   TcpRowState::none, H::kGamePid});
  tables->add_udp({asio::ip::make_address("0.0.0.0"), 5001, asio::ip::address_v4(), 0,
                   TcpRowState::none, H::kOwnPid});
  tables->add_tcp({asio::ip::make_address("10.0.0.5"), 5002, asio::ip::make_address("93.1.2.3"),
                   443, TcpRowState::established, H::kGamePid});
  struct Report {
    bool outbound;
    std::uint16_t port;
    int payload;
  };
  std::vector<Report> reports;
  PacketSniffer sniffer(tables, [&](bool outbound, const ConnectionInfo& flow,
                                    std::shared_ptr<ProxyConnOwner>, int payload) {
    reports.push_back({outbound, flow.src_port, payload});
  });
  const auto packet = [](std::uint8_t protocol, std::uint16_t source, std::uint16_t destination,
                         std::size_t payload, std::size_t claimed) {
    testframes::FrameSpec spec;
    spec.protocol = protocol;
    spec.source = "10.0.0.5";
    spec.source_port = source;
    spec.destination = "93.1.2.3";
    spec.destination_port = destination;
    spec.payload.assign(payload, 'p');
    auto frame = testframes::build(spec);
    std::vector<std::uint8_t> ip(frame.begin() + 14, frame.end());
    if (claimed != payload) {
      const std::size_t total = ip.size() + claimed - payload;
      ip[2] = static_cast<std::uint8_t>(total >> 8);
      ip[3] = static_cast<std::uint8_t>(total);
    }
    return ip;
  };
  const FlowIpOptions v4{kFlowFamilyIpv4};
  sniffer.ip_send(packet(17, 5000, 27015, 30, 30), v4);
  sniffer.ip_send(packet(17, 5001, 27015, 30, 30), v4);  // this program's
  // A segment that claims more than the buffer holds.
  sniffer.ip_send(packet(6, 5002, 443, 100, 400), v4);
  // Inbound: the flow is oriented from the local end.
  auto inbound = packet(17, 27015, 5000, 12, 12);
  std::swap_ranges(inbound.begin() + 12, inbound.begin() + 16, inbound.begin() + 16);
  sniffer.ip_receive(inbound, v4);
  sniffer.ip_send(std::vector<std::uint8_t>(19, 0x45), v4);
  sniffer.ip_send(packet(1, 0, 0, 8, 8), v4);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_TRUE(reports[0].outbound);
  EXPECT_EQ(reports[0].port, 5000);
  EXPECT_EQ(reports[0].payload, 30);
  EXPECT_EQ(reports[1].port, 5002);
  EXPECT_EQ(reports[1].payload, 100);
  EXPECT_FALSE(reports[2].outbound);
  EXPECT_EQ(reports[2].port, 5000);
  EXPECT_EQ(reports[2].payload, 12);
}

}  // namespace
