// The flow-filter driver's records and the simulated driver: rules, handler threads, TCP
// connects that become real loopback connections, UDP datagrams that are lost unless posted.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "client/platform/sim/sim_flow_divert.h"

namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;

constexpr std::uint32_t kGamePid = 4242;
constexpr std::uint32_t kOtherPid = 5000;

std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }
std::string text(const std::vector<std::uint8_t>& data) { return {data.begin(), data.end()}; }

TEST(FlowSocketAddress, RecordsReadBackWhatWasWritten) {
  struct Case {
    const char* address;
    std::uint16_t port;
    std::uint16_t family;
  };
  const Case cases[] = {
      {"11.0.0.2", 7000, kFlowFamilyIpv4},
      {"0.0.0.0", 0, kFlowFamilyIpv4},
      {"2001:db8::2", 443, kFlowFamilyIpv6},
      {"::ffff:11.0.0.2", 65535, kFlowFamilyIpv6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    const auto address = asio::ip::make_address(c.address);
    const FlowSocketAddress record = make_flow_socket_address(address, c.port);
    EXPECT_EQ(flow_socket_address_family(record), c.family);
    EXPECT_EQ(flow_socket_address_port(record), c.port);
    EXPECT_EQ(flow_socket_address_ip(record), address);
    // The port is in network order at byte 2.
    EXPECT_EQ(record[2], c.port >> 8);
  }
  // A scope id survives; re-addressing keeps the port and switches the family.
  auto scoped = asio::ip::make_address_v6("fe80::1");
  scoped.scope_id(3);
  FlowSocketAddress record = make_flow_socket_address(scoped, 53);
  EXPECT_EQ(flow_socket_address_ip(record).to_v6().scope_id(), 3u);
  set_flow_socket_address_ip(record, asio::ip::make_address("127.0.0.1"));
  EXPECT_EQ(flow_socket_address_family(record), kFlowFamilyIpv4);
  EXPECT_EQ(flow_socket_address_port(record), 53);
  EXPECT_EQ(flow_socket_address_ip(record), asio::ip::make_address("127.0.0.1"));
}

TEST(FlowStatus, NamesOfStatuses) {
  EXPECT_STREQ(flow_status_name(FlowStatus::success), "SUCCESS");
  EXPECT_STREQ(flow_status_name(FlowStatus::reboot_required), "REBOOT_REQUIRED");
  EXPECT_STREQ(flow_status_name(-6), "UNKNOWN");
}

// A handler that records what it is called with and acts as the test says.
class RecordingHandler : public FlowEventHandler {
 public:
  void thread_start() override { ++threads_started; }
  void thread_end() override { ++threads_ended; }
  void tcp_connect_request(FlowEndpointId id, FlowTcpConnInfo& info) override {
    record("tcp_connect_request", id);
    if (on_connect) on_connect(info);
  }
  void tcp_connected(FlowEndpointId id, const FlowTcpConnInfo&) override {
    record("tcp_connected", id);
  }
  void tcp_closed(FlowEndpointId id, const FlowTcpConnInfo&) override { record("tcp_closed", id); }
  void udp_created(FlowEndpointId id, const FlowUdpConnInfo&) override {
    record("udp_created", id);
  }
  void udp_connect_request(FlowEndpointId id, FlowUdpConnRequest& request) override {
    record("udp_connect_request", id);
    if (on_udp_connect) on_udp_connect(request);
  }
  void udp_closed(FlowEndpointId id, const FlowUdpConnInfo&) override { record("udp_closed", id); }
  void udp_send(FlowEndpointId id, const FlowSocketAddress& remote,
                std::span<const std::uint8_t> data, FlowUdpOptions options) override {
    record("udp_send:" + std::string(data.begin(), data.end()), id);
    if (post_sends) driver->udp_post_send(id, remote, data, options);
  }
  void udp_receive(FlowEndpointId id, const FlowSocketAddress& remote,
                   std::span<const std::uint8_t> data, FlowUdpOptions options) override {
    record("udp_receive:" + std::string(data.begin(), data.end()), id);
    if (post_receives) driver->udp_post_receive(id, remote, data, options);
  }

  std::vector<std::string> calls() {
    std::lock_guard lock(mutex);
    return calls_;
  }

  FlowDivert* driver = nullptr;
  std::function<void(FlowTcpConnInfo&)> on_connect;
  std::function<void(FlowUdpConnRequest&)> on_udp_connect;
  std::atomic<bool> post_sends{true};
  std::atomic<bool> post_receives{true};
  std::atomic<int> threads_started{0};
  std::atomic<int> threads_ended{0};

 private:
  void record(const std::string& call, FlowEndpointId) {
    std::lock_guard lock(mutex);
    calls_.push_back(call);
  }
  std::mutex mutex;
  std::vector<std::string> calls_;
};

// The rule list the program installs, in its essentials: loopback allowed, TCP connects and
// UDP both ways shown to the handler.
std::vector<FlowRule> program_rules() {
  std::vector<FlowRule> rules(5);
  rules[0].family = kFlowFamilyIpv4;
  rules[0].remote_address = asio::ip::make_address("127.0.0.1");
  rules[1].family = kFlowFamilyIpv6;
  rules[1].remote_address = asio::ip::make_address("::1");
  rules[2].protocol = 6;
  rules[2].direction = kFlowDirectionOut;
  rules[2].filtering_flag = kFlowIndicateConnectRequests;
  rules[3].protocol = 17;
  rules[3].direction = kFlowDirectionOut;
  rules[3].filtering_flag = kFlowFilter | kFlowIndicateConnectRequests;
  rules[4].protocol = 17;
  rules[4].direction = kFlowDirectionIn;
  rules[4].filtering_flag = kFlowFilter;
  return rules;
}

class SimFlowDivertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    handler.driver = &driver;
    driver.set_process(kGamePid, "C:\\Games\\Game.exe");
    driver.set_process(kOtherPid, "/usr/bin/other");
    ASSERT_EQ(driver.init(handler), FlowStatus::success);
    const auto rules = program_rules();
    ASSERT_EQ(driver.set_rules(rules), FlowStatus::success);
  }

  // The driver's threads call the handler until the driver is gone: the handler is made first
  // and so destroyed last.
  RecordingHandler handler;
  SimFlowDivert driver;
  asio::io_context context;
};

TEST_F(SimFlowDivertTest, ARewrittenConnectReachesTheNewAddressAsARealConnection) {
  asio::ip::tcp::acceptor listener(context, {asio::ip::address_v4::loopback(), 0});
  const std::uint16_t port = listener.local_endpoint().port();
  std::thread::id callback_thread;
  handler.on_connect = [&](FlowTcpConnInfo& info) {
    callback_thread = std::this_thread::get_id();
    EXPECT_EQ(info.process_id, kGamePid);
    EXPECT_EQ(flow_socket_address_ip(info.remote_address), asio::ip::make_address("11.0.0.2"));
    set_flow_socket_address_ip(info.remote_address, asio::ip::address_v4::loopback());
    set_flow_socket_address_port(info.remote_address, port);
  };
  asio::ip::tcp::socket game(context);
  const auto connect = driver.connect_tcp(kGamePid, game, {asio::ip::make_address("11.0.0.2"), 80});
  ASSERT_FALSE(connect.error) << connect.error.message();
  EXPECT_NE(callback_thread, std::this_thread::get_id());

  // The listener sees the game's own port as its peer's.
  asio::ip::tcp::socket accepted = listener.accept();
  EXPECT_EQ(accepted.remote_endpoint().port(), game.local_endpoint().port());
  asio::write(game, asio::buffer(std::string("hello")));
  std::string got(5, '\0');
  asio::read(accepted, asio::buffer(got));
  EXPECT_EQ(got, "hello");

  driver.close_tcp(connect.id);
  ASSERT_TRUE(driver.wait_until_idle());
  EXPECT_EQ(handler.calls(),
            (std::vector<std::string>{"tcp_connect_request", "tcp_connected", "tcp_closed"}));
}

TEST_F(SimFlowDivertTest, ConnectsEndAsTheRulesAndTheHandlerSay) {
  asio::ip::tcp::acceptor peer(context, {asio::ip::address_v4::loopback(), 0});
  const asio::ip::tcp::endpoint mapped{asio::ip::make_address("11.0.0.3"), 443};
  driver.map_tcp_destination(mapped, peer.local_endpoint());
  struct Case {
    const char* name;
    asio::ip::tcp::endpoint destination;
    bool block;
    boost::system::error_code error;
  };
  const Case cases[] = {
      {"mapped destination", mapped, false, {}},
      {"blocked by the handler", mapped, true, asio::error::connection_refused},
      {"nothing leads there",
       {asio::ip::make_address("11.0.0.4"), 443},
       false,
       asio::error::network_unreachable},
      {"loopback bypasses the handler", peer.local_endpoint(), true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    handler.on_connect = [&](FlowTcpConnInfo& info) {
      if (c.block) info.filtering_flag |= kFlowBlock;
    };
    asio::ip::tcp::socket game(context);
    const auto connect = driver.connect_tcp(kGamePid, game, c.destination);
    EXPECT_EQ(connect.error, c.error);
    if (!connect.error) peer.accept().close();
  }
}

TEST_F(SimFlowDivertTest, ADatagramIsLostUnlessTheHandlerPostsIt) {
  asio::ip::udp::socket server(context, {asio::ip::address_v4::loopback(), 0});
  const asio::ip::udp::endpoint destination{asio::ip::make_address("11.0.0.2"), 7001};
  driver.map_udp_destination(destination, server.local_endpoint());
  const FlowEndpointId socket = driver.open_udp(kGamePid);

  handler.post_sends = false;
  driver.send_udp(socket, destination, bytes("lost"));
  ASSERT_TRUE(driver.wait_until_idle());
  handler.post_sends = true;
  driver.send_udp(socket, destination, bytes("posted"));
  ASSERT_TRUE(driver.wait_until_idle());

  // Only the posted one reached the server, from the socket's own port.
  std::array<char, 64> buffer{};
  asio::ip::udp::endpoint sender;
  const std::size_t n = server.receive_from(asio::buffer(buffer), sender);
  EXPECT_EQ(std::string(buffer.data(), n), "posted");
  EXPECT_EQ(sender.port(), driver.udp_local_port(socket));
  EXPECT_EQ(server.available(), 0u);

  // The answer comes from the destination as the game knows it, through the handler.
  server.send_to(asio::buffer(std::string("answer")), sender);
  const auto answer = driver.receive_udp(socket, 30s);
  ASSERT_TRUE(answer);
  EXPECT_EQ(text(answer->data), "answer");
  EXPECT_EQ(answer->from, destination);

  // An answer the handler does not post never reaches the socket.
  handler.post_receives = false;
  driver.deliver_udp(socket, destination, bytes("dropped"));
  ASSERT_TRUE(driver.wait_until_idle());
  EXPECT_FALSE(driver.receive_udp(socket, 0ms));

  driver.close_udp(socket);
  ASSERT_TRUE(driver.wait_until_idle());
  EXPECT_EQ(handler.calls(),
            (std::vector<std::string>{"udp_created", "udp_send:lost", "udp_send:posted",
                                      "udp_receive:answer", "udp_receive:dropped", "udp_closed"}));
}

TEST_F(SimFlowDivertTest, OffloadedEndpointsAndUnfilteredSocketsBypassTheHandler) {
  asio::ip::udp::socket server(context, {asio::ip::address_v4::loopback(), 0});
  const asio::ip::udp::endpoint destination{asio::ip::make_address("11.0.0.2"), 7001};
  driver.map_udp_destination(destination, server.local_endpoint());
  const FlowEndpointId offloaded = driver.open_udp(kGamePid);
  const FlowEndpointId unfiltered = driver.open_udp(kGamePid);
  ASSERT_EQ(
      driver.udp_add_remote_address_rule(offloaded, destination.address(), destination.port()),
      FlowStatus::success);
  ASSERT_EQ(driver.udp_disable_filtering(unfiltered), FlowStatus::success);
  EXPECT_EQ(driver.udp_remote_address_rules(offloaded), 1u);
  EXPECT_FALSE(driver.udp_filtering_enabled(unfiltered));

  driver.send_udp(offloaded, destination, bytes("a"));
  driver.send_udp(unfiltered, destination, bytes("b"));
  ASSERT_TRUE(driver.wait_until_idle());
  std::array<char, 16> buffer{};
  asio::ip::udp::endpoint sender;
  std::string got;
  got += std::string(buffer.data(), server.receive_from(asio::buffer(buffer), sender));
  got += std::string(buffer.data(), server.receive_from(asio::buffer(buffer), sender));
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, "ab");
  for (const auto& call : handler.calls()) EXPECT_EQ(call.rfind("udp_send", 0), std::string::npos);

  // Enabling filtering again forgets the socket's remote-address rules.
  ASSERT_EQ(driver.udp_enable_filtering(offloaded), FlowStatus::success);
  EXPECT_EQ(driver.udp_remote_address_rules(offloaded), 0u);
  driver.send_udp(offloaded, destination, bytes("c"));
  ASSERT_TRUE(driver.wait_until_idle());
  EXPECT_EQ(handler.calls().back(), "udp_send:c");
}

TEST_F(SimFlowDivertTest, AConnectedSocketSendsWhereTheHandlerLeftItsConnect) {
  const asio::ip::udp::endpoint asked{asio::ip::make_address("8.8.8.8"), 53};
  const asio::ip::udp::endpoint instead{asio::ip::make_address("9.9.9.9"), 53};
  handler.on_udp_connect = [&](FlowUdpConnRequest& request) {
    set_flow_socket_address_ip(request.remote_address, instead.address());
  };
  const FlowEndpointId socket = driver.open_udp(kGamePid);
  EXPECT_EQ(driver.connect_udp(socket, asked), instead);
  handler.post_sends = false;
  driver.send_udp(socket, asked, bytes("query"));
  ASSERT_TRUE(driver.wait_until_idle());
  EXPECT_EQ(handler.calls().back(), "udp_send:query");
}

TEST_F(SimFlowDivertTest, EventsOfOneSocketKeepTheirOrderAcrossSeveralDriverThreads) {
  handler.post_sends = false;
  std::vector<FlowEndpointId> sockets;
  for (int i = 0; i < 4; ++i) sockets.push_back(driver.open_udp(kGamePid));
  const asio::ip::udp::endpoint destination{asio::ip::make_address("11.0.0.2"), 7001};
  for (int n = 0; n < 50; ++n) {
    for (const FlowEndpointId socket : sockets) {
      driver.send_udp(socket, destination, bytes(std::to_string(socket) + "." + std::to_string(n)));
    }
  }
  ASSERT_TRUE(driver.wait_until_idle());
  std::map<std::string, int> next;
  for (const std::string& call : handler.calls()) {
    if (call.rfind("udp_send:", 0) != 0) continue;
    const auto dot = call.find('.');
    const std::string socket = call.substr(9, dot - 9);
    EXPECT_EQ(std::stoi(call.substr(dot + 1)), next[socket]++) << call;
  }
  EXPECT_GE(driver.handler_threads_seen(), 2u);
}

TEST_F(SimFlowDivertTest, NoHandlerCallFollowsRelease) {
  const FlowEndpointId socket = driver.open_udp(kGamePid);
  ASSERT_TRUE(driver.wait_until_idle());
  driver.release();
  EXPECT_EQ(handler.threads_started.load(), handler.threads_ended.load());
  EXPECT_GE(handler.threads_started.load(), 2);
  const auto before = handler.calls().size();
  driver.send_udp(socket, {asio::ip::make_address("11.0.0.2"), 7001}, bytes("x"));
  driver.close_udp(socket);
  EXPECT_TRUE(driver.wait_until_idle());
  EXPECT_EQ(handler.calls().size(), before);
  EXPECT_EQ(driver.set_rules({}), FlowStatus::not_initialized);
  // A second connection may follow.
  EXPECT_EQ(driver.init(handler), FlowStatus::success);
}

class RecordingWatcher : public FlowIpEventHandler {
 public:
  void ip_receive(std::span<const std::uint8_t> packet, const FlowIpOptions& options) override {
    add("in", packet, options);
  }
  void ip_send(std::span<const std::uint8_t> packet, const FlowIpOptions& options) override {
    add("out", packet, options);
  }
  std::vector<std::string> seen() {
    std::lock_guard lock(mutex);
    return seen_;
  }

 private:
  void add(const char* direction, std::span<const std::uint8_t> packet,
           const FlowIpOptions& options) {
    std::lock_guard lock(mutex);
    // Direction, family, IP protocol and the UDP payload.
    const std::size_t header = options.family == kFlowFamilyIpv4 ? 20 : 40;
    const std::uint8_t protocol = options.family == kFlowFamilyIpv4 ? packet[9] : packet[6];
    seen_.push_back(std::string(direction) + " " + std::to_string(options.family) + " " +
                    std::to_string(protocol) + " " +
                    std::string(packet.begin() + header + 8, packet.end()));
  }
  std::mutex mutex;
  std::vector<std::string> seen_;
};

TEST_F(SimFlowDivertTest, TheWatcherSeesDatagramsOnlyWhileARuleAsksForIpPackets) {
  RecordingWatcher watcher;
  ASSERT_EQ(driver.set_ip_event_handler(&watcher), FlowStatus::success);
  asio::ip::udp::socket server(context, {asio::ip::address_v4::loopback(), 0});
  const asio::ip::udp::endpoint destination{asio::ip::make_address("11.0.0.2"), 7001};
  driver.map_udp_destination(destination, server.local_endpoint());
  const FlowEndpointId socket = driver.open_udp(kGamePid);
  driver.send_udp(socket, destination, bytes("unseen"));
  ASSERT_TRUE(driver.wait_until_idle());
  EXPECT_TRUE(watcher.seen().empty());

  auto rules = program_rules();
  FlowRule every_packet;
  every_packet.filtering_flag = kFlowFilterAsIpPackets | kFlowReadOnly;
  rules.insert(rules.begin(), every_packet);
  ASSERT_EQ(driver.set_rules(rules), FlowStatus::success);
  driver.send_udp(socket, destination, bytes("seen"));
  ASSERT_TRUE(driver.wait_until_idle());
  driver.deliver_udp(socket, destination, bytes("back"));
  ASSERT_TRUE(driver.wait_until_idle());
  EXPECT_EQ(watcher.seen(), (std::vector<std::string>{"out 2 17 seen", "in 2 17 back"}));
}

TEST_F(SimFlowDivertTest, RulesMatchProcessNamesWithoutRegardToCase) {
  auto rules = program_rules();
  FlowRule excluded;
  excluded.protocol = 6;
  excluded.direction = kFlowDirectionOut;
  excluded.process_name = "game.exe";
  rules.insert(rules.begin() + 2, excluded);
  ASSERT_EQ(driver.set_rules(rules), FlowStatus::success);
  asio::ip::tcp::acceptor peer(context, {asio::ip::address_v4::loopback(), 0});
  const asio::ip::tcp::endpoint destination{asio::ip::make_address("11.0.0.3"), 443};
  driver.map_tcp_destination(destination, peer.local_endpoint());
  for (const std::uint32_t pid : {kGamePid, kOtherPid}) {
    asio::ip::tcp::socket socket(context);
    ASSERT_FALSE(driver.connect_tcp(pid, socket, destination).error);
    peer.accept().close();
  }
  ASSERT_TRUE(driver.wait_until_idle());
  // Only the other process's connect was shown.
  EXPECT_EQ(handler.calls(), (std::vector<std::string>{"tcp_connect_request", "tcp_connected"}));
}

// --- flow controls on the host's traffic --------------------------------------------------------

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(SimFlowDivertTest, ConnectionDataRunsAtItsFlowControlsRateEachWay) {
  constexpr std::uint64_t kRate = 400'000;  // bytes per second
  constexpr std::size_t kBytes = 400'000;
  struct Case {
    const char* name;
    bool inbound;
  };
  for (const Case& c : {Case{"download", true}, Case{"upload", false}}) {
    SCOPED_TRACE(c.name);
    asio::ip::tcp::acceptor listener(context, {asio::ip::address_v4::loopback(), 0});
    asio::ip::tcp::socket game(context);
    const auto connect = driver.connect_tcp(kGamePid, game, listener.local_endpoint());
    ASSERT_FALSE(connect.error) << connect.error.message();
    asio::ip::tcp::socket peer = listener.accept();
    std::uint32_t handle = 0;
    ASSERT_EQ(driver.add_flow_control(
                  c.inbound ? FlowControlLimits{kRate, 0} : FlowControlLimits{0, kRate}, &handle),
              0);
    ASSERT_EQ(driver.set_tcp_flow_control(connect.id, handle), 0);

    const auto started = std::chrono::steady_clock::now();
    std::size_t carried = 0;
    std::size_t peer_count = 0;
    std::thread other_end([&] {
      boost::system::error_code error;
      if (c.inbound) {
        const std::vector<std::uint8_t> data(kBytes, 0x5a);
        asio::write(peer, asio::buffer(data), error);
        peer.shutdown(asio::ip::tcp::socket::shutdown_send, error);
      } else {
        std::vector<std::uint8_t> buffer(16 * 1024);
        while (!error) peer_count += peer.read_some(asio::buffer(buffer), error);
      }
    });
    boost::system::error_code error;
    std::vector<std::uint8_t> buffer(16 * 1024, 0x5a);
    if (c.inbound) {
      while (!error) carried += driver.receive_tcp(connect.id, game, buffer, error);
      EXPECT_EQ(error, asio::error::eof);
    } else {
      while (carried < kBytes && !error) {
        const std::size_t piece = std::min(buffer.size(), kBytes - carried);
        carried += driver.send_tcp(connect.id, game, {buffer.data(), piece}, error);
      }
      EXPECT_FALSE(error) << error.message();
    }
    const double elapsed = seconds_since(started);
    game.shutdown(asio::ip::tcp::socket::shutdown_send, error);
    other_end.join();
    EXPECT_EQ(carried, kBytes);
    if (!c.inbound) {
      EXPECT_EQ(peer_count, kBytes);
    }
    // The bucket lets a twentieth of a second through at once; the rest goes at the rate.
    EXPECT_GE(elapsed, 0.85 * static_cast<double>(kBytes) / kRate) << elapsed;
    FlowControlStats stats;
    ASSERT_EQ(driver.flow_control_stats(handle, &stats), 0);
    EXPECT_EQ(c.inbound ? stats.inbound_bytes : stats.outbound_bytes, kBytes);
    EXPECT_EQ(c.inbound ? stats.outbound_bytes : stats.inbound_bytes, 0u);
    driver.close_tcp(connect.id);
  }
}

TEST_F(SimFlowDivertTest, ArrivalsFromTheNetworkArePacedWithoutHoldingOtherSockets) {
  constexpr int kDatagrams = 25;
  constexpr std::size_t kSize = 1000;
  const FlowEndpointId slow = driver.open_udp(kGamePid);
  const FlowEndpointId fast = driver.open_udp(kOtherPid);
  std::uint32_t handle = 0;
  ASSERT_EQ(driver.add_flow_control({20'000, 0}, &handle), 0);
  ASSERT_EQ(driver.set_udp_flow_control(slow, handle), 0);

  asio::ip::udp::socket network(context, {asio::ip::address_v4::loopback(), 0});
  const auto to = [&](FlowEndpointId id) {
    return asio::ip::udp::endpoint(asio::ip::address_v4::loopback(), driver.udp_local_port(id));
  };
  const auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < kDatagrams; ++i) {
    std::vector<std::uint8_t> datagram(kSize, static_cast<std::uint8_t>(i));
    network.send_to(asio::buffer(datagram), to(slow));
  }
  network.send_to(asio::buffer(bytes("quick")), to(fast));
  const auto quick = driver.receive_udp(fast, 10s);
  ASSERT_TRUE(quick);
  EXPECT_EQ(text(quick->data), "quick");

  // The other socket's datagram came while most of the limited socket's were still held.
  std::vector<int> order;
  while (auto early = driver.receive_udp(slow, 0ms)) order.push_back(early->data.front());
  EXPECT_LT(order.size(), static_cast<std::size_t>(kDatagrams));
  while (order.size() < static_cast<std::size_t>(kDatagrams)) {
    const auto next = driver.receive_udp(slow, 10s);
    ASSERT_TRUE(next) << "after " << order.size();
    EXPECT_EQ(next->data.size(), kSize);
    order.push_back(next->data.front());
  }
  const double elapsed = seconds_since(started);
  for (int i = 0; i < kDatagrams; ++i) EXPECT_EQ(order[i], i);
  // 25,000 bytes at 20,000 per second, less the bucket's first 4 KiB.
  EXPECT_GE(elapsed, 0.85 * (kDatagrams * kSize - 4096) / 20'000.0) << elapsed;
  FlowControlStats stats;
  ASSERT_EQ(driver.flow_control_stats(handle, &stats), 0);
  EXPECT_EQ(stats.inbound_bytes, kDatagrams * kSize);
}

TEST(SimFlowDivert, TheDriverAnswersWhatTheTestInstalled) {
  // Made before the driver, whose threads call it until the driver is gone.
  FlowEventHandler handler;
  SimFlowDivert driver;
  EXPECT_EQ(driver.driver_version(), "1.7.1.6");
  EXPECT_EQ(driver.extensions_version(), 8);
  driver.set_driver_version(std::nullopt, 7);
  EXPECT_FALSE(driver.driver_version());
  driver.set_process(1, "C:\\Windows\\a.exe", false);
  EXPECT_EQ(driver.process_path(1), "");
  driver.fail_init(FlowStatus::io_error);
  EXPECT_EQ(driver.init(handler), FlowStatus::io_error);
  driver.fail_init(FlowStatus::success);
  ASSERT_EQ(driver.init(handler), FlowStatus::success);
  driver.fail_set_rules(FlowStatus::fail);
  EXPECT_EQ(driver.set_rules({}), FlowStatus::fail);
}

}  // namespace
