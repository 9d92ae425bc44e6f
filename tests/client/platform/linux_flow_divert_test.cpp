// The flow-filter driver of this system for real: velquor-helper in a network namespace of the
// test's own, its nftables table, policy route and control group, a game process of this user
// that the process filter selects, and its server in a second namespace across a veth wire. A
// scripted handler plays the capture: it passes, answers, drops, blocks or redirects what the
// driver shows. Needs root (CI runs as root); elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <boost/asio/ip/address.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "client/platform/linux/flow_process_scanner.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/linux_flow_divert.h"
#include "tests/client/platform/flow_netns_fixture.h"
#include "tests/support/netns_gtest.h"

namespace {

using namespace flow_test;
namespace asio = boost::asio;

bool eventually(const std::function<bool()>& done, int limit_ms = 5000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Plays the capture: what it does with each connection and datagram is set by the test.
class ScriptedHandler : public FlowEventHandler {
 public:
  enum class Udp { pass, pass_and_offload, answer, drop };
  enum class Tcp { pass, block, redirect };

  FlowDivert* divert = nullptr;
  // Runs for every connection once the verdict stands (the shaper attaches it there). Set under
  // the mutex: the driver's thread may be showing a connection meanwhile.
  std::function<void(FlowEndpointId, const FlowTcpConnInfo&)> on_connect;
  std::atomic<Udp> udp{Udp::pass};
  std::atomic<Tcp> tcp{Tcp::pass};
  asio::ip::address redirect_address;
  std::uint16_t redirect_port = 0;

  void tcp_connect_request(FlowEndpointId id, FlowTcpConnInfo& info) override {
    std::function<void(FlowEndpointId, const FlowTcpConnInfo&)> attach;
    {
      std::lock_guard lock(mutex);
      connects[id] = info;
      attach = on_connect;
    }
    switch (tcp.load()) {
      case Tcp::block:
        info.filtering_flag |= kFlowBlock;
        break;
      case Tcp::redirect:
        set_flow_socket_address_ip(info.remote_address, redirect_address);
        set_flow_socket_address_port(info.remote_address, redirect_port);
        break;
      case Tcp::pass:
        break;
    }
    if (attach) attach(id, info);
  }
  void tcp_closed(FlowEndpointId id, const FlowTcpConnInfo&) override {
    std::lock_guard lock(mutex);
    tcp_closed_ids.insert(id);
  }
  void udp_created(FlowEndpointId id, const FlowUdpConnInfo& info) override {
    std::lock_guard lock(mutex);
    created[id] = info;
  }
  void udp_closed(FlowEndpointId id, const FlowUdpConnInfo&) override {
    std::lock_guard lock(mutex);
    udp_closed_ids.insert(id);
  }
  void udp_send(FlowEndpointId id, const FlowSocketAddress& remote,
                std::span<const std::uint8_t> data, FlowUdpOptions options) override {
    ++sent;
    {
      std::lock_guard lock(mutex);
      sent_texts[id].emplace_back(data.begin(), data.end());
    }
    switch (udp.load()) {
      case Udp::pass:
        divert->udp_post_send(id, remote, data, options);
        break;
      case Udp::pass_and_offload:
        divert->udp_post_send(id, remote, data, options);
        divert->udp_add_remote_address_rule(id, flow_socket_address_ip(remote),
                                            flow_socket_address_port(remote));
        break;
      case Udp::answer: {
        // As the local server does: the answer comes from the server the game addressed.
        std::string answer = "proxied:" + std::string(data.begin(), data.end());
        divert->udp_post_receive(
            id, remote, {reinterpret_cast<const std::uint8_t*>(answer.data()), answer.size()},
            options);
        break;
      }
      case Udp::drop:
        break;
    }
  }
  void udp_receive(FlowEndpointId id, const FlowSocketAddress& remote,
                   std::span<const std::uint8_t> data, FlowUdpOptions options) override {
    ++received;
    divert->udp_post_receive(id, remote, data, options);
  }

  std::mutex mutex;
  std::map<FlowEndpointId, FlowTcpConnInfo> connects;
  std::map<FlowEndpointId, FlowUdpConnInfo> created;
  std::set<FlowEndpointId> tcp_closed_ids;
  std::set<FlowEndpointId> udp_closed_ids;
  // What each socket sent, in the order the handler was shown it.
  std::map<FlowEndpointId, std::vector<std::string>> sent_texts;
  std::atomic<int> sent{0};
  std::atomic<int> received{0};
};

// Holds the owner lookups of new sockets while closed, as a /proc of many processes slows them.
class LookupGate {
 public:
  void close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  void open() {
    {
      std::lock_guard lock(mutex_);
      closed_ = false;
    }
    opened_.notify_all();
  }
  // On the lookup's thread; never longer than a test's patience.
  void pass() {
    std::unique_lock lock(mutex_);
    if (!closed_) return;
    ++held_;
    opened_.wait_for(lock, std::chrono::seconds(20), [this] { return !closed_; });
  }
  int held() {
    std::lock_guard lock(mutex_);
    return held_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool closed_ = false;
  int held_ = 0;
};

// The rule list the capture gives: loopback never, everything else of TCP and UDP shown.
std::vector<FlowRule> capture_rules() {
  std::vector<FlowRule> rules;
  for (const char* loopback : {"127.0.0.1", "::1"}) {
    FlowRule rule;
    rule.remote_address = asio::ip::make_address(loopback);
    rule.family = rule.remote_address->is_v4() ? kFlowFamilyIpv4 : kFlowFamilyIpv6;
    rules.push_back(rule);
  }
  FlowRule tcp_out;
  tcp_out.protocol = 6;
  tcp_out.direction = kFlowDirectionOut;
  tcp_out.filtering_flag = kFlowIndicateConnectRequests;
  rules.push_back(tcp_out);
  FlowRule udp_out;
  udp_out.protocol = 17;
  udp_out.direction = kFlowDirectionOut;
  udp_out.filtering_flag = kFlowFilter | kFlowIndicateConnectRequests;
  rules.push_back(udp_out);
  FlowRule udp_in;
  udp_in.protocol = 17;
  udp_in.direction = kFlowDirectionIn;
  udp_in.filtering_flag = kFlowFilter;
  rules.push_back(udp_in);
  return rules;
}

class LinuxFlowDivertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    std::string error;
    ASSERT_TRUE(spaces.make("vqd0", "vqd1", error)) << error;
    server =
        std::make_unique<EchoServer>(*spaces.server, "server", kServerAddress, kTcpPort, kUdpPort);
    server6 = std::make_unique<EchoServer>(*spaces.server, "server6", kServerAddress6, kTcpPort,
                                           kUdpPort);
    helper = velquor_test::HelperProcess::start(*spaces.host, error);
    ASSERT_TRUE(helper) << error;
    HelperLink::Options options;
    options.socket_path = helper->socket_path();
    link = std::make_shared<HelperLink>(options);
    LinuxFlowDivert::Options divert_options;
    divert_options.scan_interval = std::chrono::milliseconds(50);
    divert_options.sweep_interval = std::chrono::milliseconds(0);
    divert_options.owner_lookup_started = [this] { lookups.pass(); };
    divert = std::make_shared<LinuxFlowDivert>(link, divert_options);
    handler.divert = divert.get();
    // Only the games this test started: other tests run the same program meanwhile.
    divert->set_process_filter([this](std::uint32_t pid, const std::string&) {
      std::lock_guard lock(games_mutex);
      return selected.count(static_cast<int>(pid)) != 0;
    });
  }

  void TearDown() override {
    lookups.open();
    for (auto& game : games) game.reset();
    if (divert) spaces.host->run([&] { divert->release(); });
  }

  FlowStatus start_routing() {
    FlowStatus status = FlowStatus::fail;
    spaces.host->run([&] {
      status = divert->init(handler);
      if (status == FlowStatus::success) status = divert->set_rules(capture_rules());
    });
    return status;
  }

  // A game in the host namespace; selected unless told otherwise.
  testns::Child& start_game(bool select = true, const std::string& program = VQ_FLOW_TEST_GAME) {
    std::string error;
    games.push_back(spaces.host->spawn({program}, error));
    EXPECT_TRUE(games.back()) << error;
    if (select) choose(games.back()->pid());
    return *games.back();
  }
  void choose(int pid) {
    std::lock_guard lock(games_mutex);
    selected.insert(pid);
  }
  void unchoose(int pid) {
    std::lock_guard lock(games_mutex);
    selected.erase(pid);
  }
  bool steered(int pid) {
    return eventually([&] { return cgroup_of(pid).find("/velquor-") != std::string::npos; });
  }

  static std::string ask(testns::Child& game, const std::string& command) {
    if (!game.send_line(command)) return "error cannot write";
    return game.read_line().value_or("error no answer");
  }

  std::string tables() { return kernel_tables(*spaces.host); }
  int rules_of_mark() { return policy_rules_of_helper(*spaces.host); }

  Namespaces spaces;
  std::unique_ptr<EchoServer> server;
  std::unique_ptr<EchoServer> server6;
  std::unique_ptr<velquor_test::HelperProcess> helper;
  std::shared_ptr<HelperLink> link;
  std::shared_ptr<LinuxFlowDivert> divert;
  ScriptedHandler handler;
  LookupGate lookups;
  std::mutex games_mutex;
  std::set<int> selected;
  std::vector<std::unique_ptr<testns::Child>> games;
};

const std::string kUdpTarget = std::string(kServerAddress) + " " + std::to_string(kUdpPort);
const std::string kTcpTarget = std::string(kServerAddress) + " " + std::to_string(kTcpPort);
const std::string kServerUdpSource = std::string("from ") + kServerAddress + " 7001";

TEST_F(LinuxFlowDivertTest, APostedDatagramReachesItsServerAndTheAnswerComesBackShown) {
  ASSERT_EQ(start_routing(), FlowStatus::success) << divert->failure_text();
  EXPECT_EQ(divert->driver_version(), std::optional<std::string>("1.7.1.6"));
  testns::Child& game = start_game();
  // Started after routing began: caught within a scan.
  ASSERT_TRUE(steered(game.pid()));

  EXPECT_EQ(ask(game, "udp " + kUdpTarget + " hello"),
            "reply server-udp:hello " + kServerUdpSource);
  EXPECT_EQ(handler.sent.load(), 1);
  EXPECT_EQ(handler.received.load(), 1);
  EXPECT_EQ(server->datagrams(), 1);
  std::lock_guard lock(handler.mutex);
  ASSERT_EQ(handler.created.size(), 1u);
  EXPECT_EQ(handler.created.begin()->second.process_id, static_cast<std::uint32_t>(game.pid()));
  EXPECT_EQ(divert->process_path(game.pid()), std::string(VQ_FLOW_TEST_GAME));
}

TEST_F(LinuxFlowDivertTest, AnAnsweredDatagramNeverLeavesAndTheGameSeesItsServerAnswer) {
  ASSERT_EQ(start_routing(), FlowStatus::success) << divert->failure_text();
  handler.udp = ScriptedHandler::Udp::answer;
  testns::Child& game = start_game();
  ASSERT_TRUE(steered(game.pid()));
  EXPECT_EQ(ask(game, "udp " + kUdpTarget + " ping"), "reply proxied:ping " + kServerUdpSource);
  // IPv6 alike.
  EXPECT_EQ(ask(game, std::string("udp ") + kServerAddress6 + " 7001 ping6"),
            std::string("reply proxied:ping6 from ") + kServerAddress6 + " 7001");
  EXPECT_EQ(server->datagrams(), 0);
  EXPECT_EQ(server6->datagrams(), 0);
}

// A game's queries to a resolver of this machine (a stub resolver on 127.0.0.53 or ::1) are
// shown with their answers, which the program's DNS handling reads, and an answer the handler
// gives itself comes from the resolver asked; the game's other traffic on this machine goes its
// way unshown.
TEST_F(LinuxFlowDivertTest, QueriesToALocalResolverAndTheirAnswersAreShown) {
  EchoServer stub(*spaces.host, "stub", "127.0.0.53", 0, 53);
  EchoServer stub6(*spaces.host, "stub6", "::1", 0, 53);
  EchoServer local(*spaces.host, "local", "127.0.0.1", 0, 7005);
  ASSERT_EQ(start_routing(), FlowStatus::success) << divert->failure_text();
  testns::Child& game = start_game();
  ASSERT_TRUE(steered(game.pid()));

  EXPECT_EQ(ask(game, "udp 127.0.0.53 53 query"), "reply stub-udp:query from 127.0.0.53 53");
  EXPECT_EQ(ask(game, "udp ::1 53 query6"), "reply stub6-udp:query6 from ::1 53");
  EXPECT_EQ(handler.sent.load(), 2);
  EXPECT_EQ(handler.received.load(), 2);
  EXPECT_EQ(ask(game, "udp 127.0.0.1 7005 other"), "reply local-udp:other from 127.0.0.1 7005");
  EXPECT_EQ(handler.sent.load(), 2);
  EXPECT_EQ(handler.received.load(), 2);

  handler.udp = ScriptedHandler::Udp::answer;
  EXPECT_EQ(ask(game, "udp 127.0.0.53 53 again"), "reply proxied:again from 127.0.0.53 53");
  EXPECT_EQ(ask(game, "udp ::1 53 again6"), "reply proxied:again6 from ::1 53");
  EXPECT_EQ(stub.datagrams(), 1);
  EXPECT_EQ(stub6.datagrams(), 1);
}

// What a watcher of IP packets was shown: the UDP datagrams, their direction and family.
class PacketRecorder : public FlowIpEventHandler {
 public:
  struct Datagram {
    bool outbound = false;
    std::uint16_t family = 0;
    std::string source;
    std::string destination;
    std::string payload;
  };
  void ip_receive(std::span<const std::uint8_t> packet, const FlowIpOptions& options) override {
    record(false, packet, options);
  }
  void ip_send(std::span<const std::uint8_t> packet, const FlowIpOptions& options) override {
    record(true, packet, options);
  }
  // Whether an IPv4 datagram of that direction, with that payload, was shown between this host
  // and `remote` ("address port").
  bool saw(bool outbound, const std::string& remote, const std::string& payload) {
    std::lock_guard lock(mutex_);
    return std::any_of(seen_.begin(), seen_.end(), [&](const Datagram& d) {
      return d.outbound == outbound && d.family == kFlowFamilyIpv4 &&
             (outbound ? d.destination : d.source) == remote && d.payload == payload;
    });
  }
  // The same of a datagram the helper relayed: its headers and length, `size` bytes of payload
  // that it was not given (zeros).
  bool saw_headers_alone(bool outbound, const std::string& remote, std::size_t size) {
    std::lock_guard lock(mutex_);
    return std::any_of(seen_.begin(), seen_.end(), [&](const Datagram& d) {
      return d.outbound == outbound && d.family == kFlowFamilyIpv4 &&
             (outbound ? d.destination : d.source) == remote &&
             d.payload == std::string(size, '\0');
    });
  }
  std::size_t count() {
    std::lock_guard lock(mutex_);
    return seen_.size();
  }

 private:
  void record(bool outbound, std::span<const std::uint8_t> packet, const FlowIpOptions& options) {
    if (options.family != kFlowFamilyIpv4 || packet.size() < 28 || packet[9] != 17) return;
    const std::size_t header = static_cast<std::size_t>(packet[0] & 0x0f) * 4;
    if (packet.size() < header + 8) return;
    const auto endpoint = [&](std::size_t address, std::size_t port) {
      char text[INET_ADDRSTRLEN];
      ::inet_ntop(AF_INET, packet.data() + address, text, sizeof(text));
      return std::string(text) + " " + std::to_string(packet[port] << 8 | packet[port + 1]);
    };
    Datagram d;
    d.outbound = outbound;
    d.family = options.family;
    d.source = endpoint(12, header);
    d.destination = endpoint(16, header + 2);
    d.payload.assign(packet.begin() + static_cast<std::ptrdiff_t>(header + 8), packet.end());
    std::lock_guard lock(mutex_);
    seen_.push_back(std::move(d));
  }

  std::mutex mutex_;
  std::vector<Datagram> seen_;
};

// The IP packets of the host are watched read only, beside the routing: the watcher is shown the
// game's datagram leaving for its server and the server's answer arriving; removed, it is shown
// nothing more. A program without CAP_NET_RAW, as a user's runs, gets no packet socket: the helper
// reads the packets of the user's own sockets for it, and the same datagrams are shown again, by
// their headers and lengths alone.
TEST_F(LinuxFlowDivertTest, IpPacketsAreWatchedWhereThePacketSocketIsGiven) {
  ASSERT_EQ(start_routing(), FlowStatus::success) << divert->failure_text();
  PacketRecorder recorder;
  FlowStatus status = FlowStatus::fail;
  spaces.host->run([&] { status = divert->set_ip_event_handler(&recorder); });
  ASSERT_EQ(status, FlowStatus::success) << divert->ip_events_failure_text();
  EXPECT_EQ(divert->ip_events_failure_text(), "");
  testns::Child& game = start_game();
  ASSERT_TRUE(steered(game.pid()));
  EXPECT_EQ(ask(game, "udp " + kUdpTarget + " watched"),
            "reply server-udp:watched " + kServerUdpSource);
  const std::string server_end = std::string(kServerAddress) + " 7001";
  EXPECT_TRUE(eventually([&] { return recorder.saw(true, server_end, "watched"); }));
  EXPECT_TRUE(eventually([&] { return recorder.saw(false, server_end, "server-udp:watched"); }));
  spaces.host->run([&] { divert->set_ip_event_handler(nullptr); });
  const std::size_t shown = recorder.count();
  EXPECT_EQ(ask(game, "udp " + kUdpTarget + " unwatched"),
            "reply server-udp:unwatched " + kServerUdpSource);
  EXPECT_EQ(recorder.count(), shown);

  FlowStatus as_user = FlowStatus::fail;
  ASSERT_TRUE(
      spaces.host->run_as(65534, [&] { as_user = divert->set_ip_event_handler(&recorder); }));
  EXPECT_EQ(as_user, FlowStatus::success);
  ASSERT_TRUE(eventually([&] { return tables().find("velquor_watch_") != std::string::npos; }))
      << divert->ip_events_failure_text();
  // The helper relays an inbound packet while the socket it reaches is the user's: this one
  // stays open.
  EXPECT_EQ(ask(game, "open-udp " + kUdpTarget), "reply opened");
  EXPECT_EQ(ask(game, "send-udp relayed"), "reply server-udp:relayed " + kServerUdpSource);
  EXPECT_TRUE(eventually(
      [&] { return recorder.saw_headers_alone(true, server_end, std::strlen("relayed")); }));
  EXPECT_TRUE(eventually([&] {
    return recorder.saw_headers_alone(false, server_end, std::strlen("server-udp:relayed"));
  }));
  EXPECT_EQ(divert->ip_events_failure_text(), "");
  spaces.host->run([&] { divert->set_ip_event_handler(nullptr); });
  EXPECT_TRUE(eventually([&] { return tables().find("velquor_watch_") == std::string::npos; }))
      << tables();
}

TEST_F(LinuxFlowDivertTest, ANewSocketsOwnerLookupHoldsNoOtherFlowAndItsDatagramsFollowInOrder) {
  ASSERT_EQ(start_routing(), FlowStatus::success) << divert->failure_text();
  handler.udp = ScriptedHandler::Udp::answer;
  testns::Child& known = start_game();
  testns::Child& newcomer = start_game();
  ASSERT_TRUE(steered(known.pid()));
  ASSERT_TRUE(steered(newcomer.pid()));
  ASSERT_EQ(ask(known, "open-udp " + kUdpTarget), "reply opened");
  EXPECT_EQ(ask(known, "send-udp before"), "reply proxied:before " + kServerUdpSource);

  // A new socket's datagrams at 128 Hz from its first, its owner's lookup held meanwhile.
  lookups.close();
  ASSERT_TRUE(newcomer.send_line("stream " + kUdpTarget + " 128"));
  ASSERT_TRUE(eventually([&] { return lookups.held() == 1; }));
  EXPECT_EQ(ask(known, "send-udp during"), "reply proxied:during " + kServerUdpSource)
      << "a known socket's datagram waited for another socket's lookup";
  lookups.open();
  EXPECT_EQ(
      newcomer.read_line(10000).value_or("no answer"),
      "stream sent 128 got 128 from " + std::string(kServerAddress) + " 7001 last proxied:seq127");
  EXPECT_EQ(server->datagrams(), 0) << "a datagram went past the handler";

  std::vector<std::string> expected;
  for (int i = 0; i < 128; ++i) expected.push_back("seq" + std::to_string(i));
  std::lock_guard lock(handler.mutex);
  const auto created =
      std::find_if(handler.created.begin(), handler.created.end(), [&](const auto& socket) {
        return socket.second.process_id == static_cast<std::uint32_t>(newcomer.pid());
      });
  ASSERT_NE(created, handler.created.end()) << "the new socket's owner was not found";
  EXPECT_EQ(handler.sent_texts[created->first], expected);
}

TEST_F(LinuxFlowDivertTest, AnOffloadedFlowIsNoLongerShownAndStillWorks) {
  ASSERT_EQ(start_routing(), FlowStatus::success) << divert->failure_text();
  handler.udp = ScriptedHandler::Udp::pass_and_offload;
  testns::Child& game = start_game();
  ASSERT_TRUE(steered(game.pid()));
  EXPECT_EQ(ask(game, "open-udp " + kUdpTarget), "reply opened");
  EXPECT_EQ(ask(game, "send-udp one"), "reply server-udp:one " + kServerUdpSource);
  EXPECT_GE(handler.sent.load(), 1) << "the first datagram is shown";
  // The rule that lets the kernel pass the flow itself is asked for as the first datagram goes
  // out; on a loaded machine a few more may be shown before it is in place. Once a datagram
  // goes by unseen, none after it is shown, and the game gets every answer either way.
  int sends = 1;
  int shown = handler.sent.load();
  bool passed_by = false;
  for (int i = 0; i < 50 && !passed_by; ++i) {
    const std::string payload = "settle" + std::to_string(i);
    ASSERT_EQ(ask(game, "send-udp " + payload),
              "reply server-udp:" + payload + " " + kServerUdpSource);
    ++sends;
    passed_by = handler.sent.load() == shown;
    shown = handler.sent.load();
  }
  ASSERT_TRUE(passed_by) << "the flow was never passed by the kernel";
  EXPECT_EQ(ask(game, "send-udp two"), "reply server-udp:two " + kServerUdpSource);
  EXPECT_EQ(ask(game, "send-udp three"), "reply server-udp:three " + kServerUdpSource);
  sends += 2;
  EXPECT_EQ(handler.sent.load(), shown);
  EXPECT_LE(handler.received.load(), shown);
  EXPECT_EQ(server->datagrams(), sends);
}

TEST_F(LinuxFlowDivertTest, TcpConnectionsAreShownAndGoWhereTheConnectRequestSays) {
  ASSERT_EQ(start_routing(), FlowStatus::success) << divert->failure_text();
  EchoServer local(*spaces.host, "local", "127.0.0.1", 0, 0);
  handler.redirect_address = asio::ip::make_address("127.0.0.1");
  handler.redirect_port = static_cast<std::uint16_t>(local.tcp_port());
  testns::Child& game = start_game();
  ASSERT_TRUE(steered(game.pid()));

  struct Case {
    ScriptedHandler::Tcp verdict;
    std::string target;
    std::string answer;
  };
  const std::string peer4 = std::string(" peer ") + kServerAddress + " 7000";
  const Case cases[] = {
      {ScriptedHandler::Tcp::pass, kTcpTarget, "reply server-tcp:a" + peer4},
      // The game still sees its server, while the local listener served it.
      {ScriptedHandler::Tcp::redirect, kTcpTarget, "reply local-tcp:b" + peer4},
      {ScriptedHandler::Tcp::pass, std::string(kServerAddress6) + " 7000",
       std::string("reply server6-tcp:c peer ") + kServerAddress6 + " 7000"},
  };
  const char* texts[] = {"a", "b", "c"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    handler.tcp = cases[i].verdict;
    EXPECT_EQ(ask(game, "tcp " + cases[i].target + " " + texts[i]), cases[i].answer) << i;
  }
  EXPECT_EQ(server->connections(), 1);
  EXPECT_EQ(local.connections(), 1);
  EXPECT_TRUE(eventually([&] { return divert->tcp_connections() == 0; }));
  // A connection leaves the driver's table before its close reaches the handler.
  EXPECT_TRUE(eventually([&] {
    std::lock_guard lock(handler.mutex);
    return handler.tcp_closed_ids.size() == 3u;
  })) << "every connection's close is shown";
  std::lock_guard lock(handler.mutex);
  ASSERT_EQ(handler.connects.size(), 3u);
  for (const auto& [id, info] : handler.connects) {
    EXPECT_EQ(info.process_id, static_cast<std::uint32_t>(game.pid()));
  }
  // The local listener saw the game's own port: that is how the local server finds the flow.
  const FlowTcpConnInfo& redirected = std::next(handler.connects.begin())->second;
  EXPECT_EQ(local.last_peer_port(), flow_socket_address_port(redirected.local_address));
  for (const auto& [id, info] : handler.connects) EXPECT_EQ(handler.tcp_closed_ids.count(id), 1u);
}

TEST_F(LinuxFlowDivertTest, ABlockedConnectionIsResetAndNeverReachesTheServer) {
  ASSERT_EQ(start_routing(), FlowStatus::success) << divert->failure_text();
  handler.tcp = ScriptedHandler::Tcp::block;
  testns::Child& game = start_game();
  ASSERT_TRUE(steered(game.pid()));
  const std::string answer = ask(game, "tcp " + kTcpTarget + " x");
  EXPECT_EQ(answer.rfind("error", 0), 0u) << answer;
  EXPECT_EQ(server->connections(), 0);
}

TEST_F(LinuxFlowDivertTest, AProcessTheFilterDoesNotSelectGoesDirect) {
  ASSERT_EQ(start_routing(), FlowStatus::success) << divert->failure_text();
  handler.udp = ScriptedHandler::Udp::drop;
  testns::Child& other = start_game(false);
  divert->scan_now();
  EXPECT_EQ(ask(other, "udp " + kUdpTarget + " direct"),
            "reply server-udp:direct " + kServerUdpSource);
  EXPECT_EQ(ask(other, "tcp " + kTcpTarget + " direct"),
            std::string("reply server-tcp:direct peer ") + kServerAddress + " 7000");
  EXPECT_EQ(handler.sent.load(), 0);
  EXPECT_TRUE(handler.connects.empty());
  EXPECT_EQ(cgroup_of(other.pid()).find("/velquor-"), std::string::npos);
}

TEST_F(LinuxFlowDivertTest, ASocketMadeBeforeTheProcessWasSelectedIsShownToo) {
  ASSERT_EQ(start_routing(), FlowStatus::success) << divert->failure_text();
  handler.udp = ScriptedHandler::Udp::answer;
  testns::Child& game = start_game(false);
  ASSERT_EQ(ask(game, "open-udp " + kUdpTarget), "reply opened");
  EXPECT_EQ(ask(game, "send-udp before"), "reply server-udp:before " + kServerUdpSource);
  choose(game.pid());
  ASSERT_TRUE(steered(game.pid()));
  divert->scan_now();
  EXPECT_EQ(ask(game, "send-udp after"), "reply proxied:after " + kServerUdpSource);
  // Released, the old socket goes direct again.
  unchoose(game.pid());
  divert->scan_now();
  EXPECT_TRUE(
      eventually([&] { return cgroup_of(game.pid()).find("/velquor-") == std::string::npos; }));
  EXPECT_EQ(ask(game, "send-udp released"), "reply server-udp:released " + kServerUdpSource);
}

TEST_F(LinuxFlowDivertTest, AClosedSocketAndAGameThatExitsMidFlowAreReportedClosed) {
  ASSERT_EQ(start_routing(), FlowStatus::success) << divert->failure_text();
  testns::Child& game = start_game();
  ASSERT_TRUE(steered(game.pid()));
  EXPECT_EQ(ask(game, "udp " + kUdpTarget + " once"), "reply server-udp:once " + kServerUdpSource);
  ASSERT_EQ(ask(game, "open-udp " + kUdpTarget), "reply opened");
  EXPECT_EQ(ask(game, "send-udp kept"), "reply server-udp:kept " + kServerUdpSource);
  // The first socket is closed; the kept one goes with the game, killed mid-flow.
  EXPECT_TRUE(eventually([&] {
    divert->scan_now();
    std::lock_guard lock(handler.mutex);
    return handler.udp_closed_ids.size() == 1;
  }));
  ::kill(game.pid(), SIGKILL);
  game.wait();
  EXPECT_TRUE(eventually([&] {
    divert->scan_now();
    std::lock_guard lock(handler.mutex);
    return handler.udp_closed_ids.size() == 2;
  }));
  EXPECT_EQ(divert->udp_sockets(), 0u);
}

TEST_F(LinuxFlowDivertTest, AGameWhosePathHasSpacesAndNewlinesIsSteered) {
  const std::string folder = "/tmp/vq game \n" + std::to_string(::getpid());
  std::filesystem::create_directories(folder);
  const std::string program = folder + "/flow test game";
  std::filesystem::copy_file(VQ_FLOW_TEST_GAME, program,
                             std::filesystem::copy_options::overwrite_existing);
  ASSERT_EQ(start_routing(), FlowStatus::success) << divert->failure_text();
  handler.udp = ScriptedHandler::Udp::answer;
  testns::Child& game = start_game(true, program);
  ASSERT_TRUE(steered(game.pid()));
  EXPECT_EQ(divert->process_path(game.pid()), program);
  EXPECT_EQ(ask(game, "udp " + kUdpTarget + " odd"), "reply proxied:odd " + kServerUdpSource);
  game.send_line("exit");
  game.wait();
  std::filesystem::remove_all(folder);
}

TEST_F(LinuxFlowDivertTest, RulesDecideWhatIsShown) {
  ASSERT_EQ(start_routing(), FlowStatus::success) << divert->failure_text();
  handler.udp = ScriptedHandler::Udp::answer;
  testns::Child& game = start_game();
  ASSERT_TRUE(steered(game.pid()));
  // An allow rule for the server's UDP port before the catch-all: the kernel passes it; a rule
  // naming a process that does not run changes nothing for the others.
  std::vector<FlowRule> rules = capture_rules();
  FlowRule allow;
  allow.protocol = 17;
  allow.remote_address = asio::ip::make_address(kServerAddress);
  allow.family = kFlowFamilyIpv4;
  allow.remote_port = kUdpPort;
  rules.insert(rules.begin(), allow);
  FlowRule missing;
  missing.protocol = 17;
  missing.process_name = "NoSuchGame.exe";
  rules.insert(rules.begin(), missing);
  FlowStatus status = FlowStatus::fail;
  spaces.host->run([&] { status = divert->set_rules(rules); });
  ASSERT_EQ(status, FlowStatus::success);
  EXPECT_EQ(ask(game, "udp " + kUdpTarget + " allowed"),
            "reply server-udp:allowed " + kServerUdpSource);
  EXPECT_EQ(ask(game, std::string("udp ") + kServerAddress + " 7009 shown"),
            std::string("reply proxied:shown from ") + kServerAddress + " 7009");
  EXPECT_EQ(handler.sent.load(), 1);
}

TEST_F(LinuxFlowDivertTest, ReleaseLeavesNoTableRouteOrControlGroupAndTheGameGoesDirect) {
  ASSERT_EQ(start_routing(), FlowStatus::success) << divert->failure_text();
  handler.udp = ScriptedHandler::Udp::answer;
  testns::Child& game = start_game();
  const std::string before = cgroup_of(game.pid());
  ASSERT_TRUE(steered(game.pid()));
  const std::string folder = cgroup_mount() + cgroup_of(game.pid());
  EXPECT_NE(tables().find("velquor_"), std::string::npos);
  EXPECT_EQ(rules_of_mark(), 2);
  EXPECT_EQ(ask(game, "udp " + kUdpTarget + " routed"), "reply proxied:routed " + kServerUdpSource);

  spaces.host->run([&] { divert->release(); });
  EXPECT_EQ(tables().find("velquor_"), std::string::npos) << tables();
  EXPECT_EQ(rules_of_mark(), 0);
  EXPECT_EQ(cgroup_of(game.pid()), before);
  struct stat info {};
  EXPECT_NE(::stat(folder.c_str(), &info), 0) << folder;
  EXPECT_EQ(ask(game, "udp " + kUdpTarget + " direct"),
            "reply server-udp:direct " + kServerUdpSource);
  // And again: a second run of routing in the same session works as the first.
  ASSERT_EQ(start_routing(), FlowStatus::success) << divert->failure_text();
  ASSERT_TRUE(steered(game.pid()));
  EXPECT_EQ(ask(game, "udp " + kUdpTarget + " again"), "reply proxied:again " + kServerUdpSource);
}

TEST_F(LinuxFlowDivertTest, AClassLimitHoldsBothWaysAnExceptionRunsFreeAndTheLimitLifts) {
  ASSERT_EQ(start_routing(), FlowStatus::success) << divert->failure_text();
  BulkServer bulk(*spaces.server, kServerAddress);
  // The traffic shaper's tree: the global flow control, the primary queue under it, the
  // secondary under that, and the game's class under the secondary: 1 Mbit/s down, 256 kbit/s up.
  auto queue = [](std::uint32_t parent) {
    FlowControlQueue q;
    q.parent = parent;
    q.queue_flag = 1;
    return q;
  };
  std::uint32_t global = 0, primary = 0, secondary = 0, game_class = 0;
  ASSERT_EQ(divert->add_flow_control({}, &global), 0);
  ASSERT_EQ(divert->add_flow_control({}, &primary), 0);
  ASSERT_EQ(divert->add_flow_control({}, &secondary), 0);
  ASSERT_EQ(divert->set_flow_control_queue(global, queue(0)), 0);
  ASSERT_EQ(divert->set_flow_control_queue(primary, queue(global)), 0);
  ASSERT_EQ(divert->set_flow_control_queue(secondary, queue(primary)), 0);
  ASSERT_EQ(divert->add_flow_control({1'000'000 / 8, 256'000 / 8}, &game_class), 0);
  FlowControlQueue under;
  under.parent = secondary;
  ASSERT_EQ(divert->set_flow_control_queue(game_class, under), 0);

  testns::Child& uploader = start_game();
  testns::Child& downloader = start_game();
  testns::Child& exception = start_game();
  for (auto* game : {&uploader, &downloader, &exception}) ASSERT_TRUE(steered(game->pid()));
  // The exception's connections stay out of every class.
  const auto exempt = static_cast<std::uint32_t>(exception.pid());
  std::atomic<int> attach_failures{0};
  {
    std::lock_guard lock(handler.mutex);
    handler.on_connect = [&](FlowEndpointId id, const FlowTcpConnInfo& info) {
      if (info.process_id != exempt && divert->set_tcp_flow_control(id, game_class) != 0) {
        ++attach_failures;
      }
    };
  }
  const std::string sink = std::string(kServerAddress) + " " + std::to_string(bulk.sink_port());
  const std::string source = std::string(kServerAddress) + " " + std::to_string(bulk.source_port());
  auto rate_of = [](const std::optional<std::string>& line) {
    // "received BYTES SECONDS STEADY": the rate after the first second.
    std::istringstream in(line.value_or(""));
    std::string word;
    double bytes = 0, seconds = 0, steady = 0;
    in >> word >> bytes >> seconds >> steady;
    return steady;
  };
  // One direction at a time: this kernel has no fair queueing, and a class's upload would hold
  // back the acknowledgements of its download. The exception alone after: at full speed it would
  // take the machine's time from the shaped transfers.
  uploader.send_line("upload " + sink + " 10");
  uploader.read_line(30000);
  ASSERT_TRUE(eventually([&] { return !bulk.sink_rates().empty(); }, 15000));
  const double up = bulk.sink_rates().front();
  downloader.send_line("download " + source + " 10");
  const double down = rate_of(downloader.read_line(30000));
  exception.send_line("download " + source + " 2");
  const double free_down = rate_of(exception.read_line(30000));
  exception.send_line("upload " + sink + " 2");
  exception.read_line(30000);
  ASSERT_TRUE(eventually([&] { return bulk.sink_rates().size() == 2; }, 15000));
  const double free_up = bulk.sink_rates().back();
  if (std::getenv("VQ_DEBUG_TC")) {
    const std::string ns = "nsenter --net=/proc/" + std::to_string(helper->pid()) + "/ns/net ";
    std::system((ns + "tc -s class show dev vqi0; " + ns + "tc -s qdisc show dev vqi0; " + ns +
                 "tc -s class show dev vqd0; " + ns + "tc -s qdisc show dev vqd0")
                    .c_str());
  }
  std::printf(
      "shaped: up %.0f bit/s (limit 256000), down %.0f bit/s (limit 1000000); "
      "exception: up %.0f, down %.0f bit/s\n",
      up, down, free_up, free_down);
  EXPECT_EQ(attach_failures.load(), 0) << divert->failure_text();
  // A limit is a ceiling: no more than it gets through. A machine busy with other work can carry
  // less than the limit (the transfer's own processes wait for their turn), never more.
  EXPECT_LE(up, 256'000 * 1.1);
  EXPECT_GE(up, 256'000 * 0.75);
  EXPECT_LE(down, 1'000'000 * 1.1);
  EXPECT_GE(down, 1'000'000 * 0.75);
  EXPECT_GT(free_down, 10'000'000);
  EXPECT_GT(free_up, 10'000'000);
  FlowControlStats stats;
  ASSERT_EQ(divert->flow_control_stats(game_class, &stats), 0);
  // The class counted what it carried, frames with their headers: at least the payload.
  EXPECT_GT(stats.inbound_bytes, static_cast<std::uint64_t>(down / 8 * 9));
  EXPECT_GT(stats.outbound_bytes, static_cast<std::uint64_t>(up / 8 * 8));

  // Limits changed in place: the same class, unlimited, lets the next download run free.
  ASSERT_EQ(divert->modify_flow_control(game_class, {}), 0);
  downloader.send_line("download " + source + " 2");
  EXPECT_GT(rate_of(downloader.read_line(30000)), 10'000'000);
}

// The helper gone, the divert takes a new one up through polkit: while the system asks for the
// password, neither the divert's lock nor its release waits for the answer (the window's thread
// stops routing through it).
TEST_F(LinuxFlowDivertTest, ANewHelpersPasswordQuestionHoldsNeitherTheDivertNorItsRelease) {
  const std::filesystem::path work =
      std::filesystem::temp_directory_path() / ("vq-resume-" + std::to_string(::getpid()));
  std::filesystem::create_directories(work);
  const std::filesystem::path asking = work / "asking";
  const std::filesystem::path answer = work / "answer";
  const std::filesystem::path pkexec = work / "pkexec";
  // It asks until answered, then is refused.
  std::ofstream(pkexec) << "#!/bin/sh\necho $$ >'" << asking.string() << "'\nwhile [ ! -e '"
                        << answer.string() << "' ]; do sleep 0.05; done\nexit 126\n";
  ::chmod(pkexec.c_str(), 0755);
  HelperLink::Options options;
  options.socket_path = helper->socket_path();
  options.helper_program = velquor_test::helper_program();
  options.pkexec_program = pkexec.string();
  auto starting = std::make_shared<LinuxFlowDivert>(std::make_shared<HelperLink>(options));
  starting->set_process_filter([](std::uint32_t, const std::string&) { return false; });
  FlowStatus status = FlowStatus::fail;
  spaces.host->run([&] { status = starting->init(handler); });
  ASSERT_EQ(status, FlowStatus::success) << starting->failure_text();

  helper->kill_hard();
  pid_t asker = 0;
  ASSERT_TRUE(eventually(
      [&] {
        std::ifstream in(asking);
        return static_cast<bool>(in >> asker) && asker > 0;
      },
      30000));
  // The answer comes once the release has returned (or after a hang guard).
  std::atomic<bool> released{false};
  std::atomic<bool> answered_first{false};
  std::thread answering([&] {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!released && std::chrono::steady_clock::now() < guard) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    answered_first = !released;
    std::ofstream(answer) << "no";
  });
  // What the window's thread asks of the divert meanwhile: a changed selection, the stop.
  starting->selection_changed({});
  spaces.host->run([&] { starting->release(); });
  released = true;
  answering.join();
  EXPECT_FALSE(answered_first) << "the release waited for the password";
  // Routing switched off, the system's question went with it.
  EXPECT_TRUE(eventually([&] { return ::kill(asker, 0) != 0 && errno == ESRCH; }, 5000))
      << "pkexec still asks after the release";
  starting.reset();
  std::filesystem::remove_all(work);
}

// Records what the divert tells the window of a new helper's start.
class ResumeRecorder : public ScriptedHandler {
 public:
  void driver_resume_refused(const std::string& why) override {
    std::lock_guard lock(mutex);
    refusals.push_back(why);
  }
  std::vector<std::string> told() {
    std::lock_guard lock(mutex);
    return refusals;
  }
  std::vector<std::string> refusals;
};

// While no new helper can be started, every start is tried again after its interval, and the
// window is told of a refused start once for each reason: a start refused as the last was adds
// nothing; one refused for another reason is told, and so is the first reason when it comes back.
TEST_F(LinuxFlowDivertTest, ARefusedStartOfANewHelperIsToldOnceForEachReason) {
  const std::filesystem::path work =
      std::filesystem::temp_directory_path() / ("vq-refused-" + std::to_string(::getpid()));
  std::filesystem::create_directories(work);
  const std::filesystem::path reason = work / "reason";
  const std::filesystem::path starts = work / "starts";
  const std::filesystem::path pkexec = work / "pkexec";
  // It counts its starts and refuses each at once, dismissed or with no agent to ask.
  std::ofstream(pkexec)
      << "#!/bin/sh\necho start >>'" << starts.string() << "'\n"
      << "if [ \"$(cat '" << reason.string() << "')\" = agent ]; then\n"
      << "  echo 'Error creating textual authentication agent' >&2; exit 127\nfi\n"
      << "echo 'Error executing command as another user: Request dismissed' >&2\n"
      << "exit 126\n";
  ::chmod(pkexec.c_str(), 0755);
  const auto say = [&](const char* why) { std::ofstream(reason) << why; };
  say("dismissed");
  HelperLink::Options options;
  options.socket_path = helper->socket_path();
  options.helper_program = velquor_test::helper_program();
  options.pkexec_program = pkexec.string();
  // Longer than the divert's half-second look, which sees each failed start held back.
  options.start_retry = std::chrono::milliseconds(700);
  auto starting_link = std::make_shared<HelperLink>(options);
  auto starting = std::make_shared<LinuxFlowDivert>(starting_link);
  starting->set_process_filter([](std::uint32_t, const std::string&) { return false; });
  ResumeRecorder recorder;
  FlowStatus status = FlowStatus::fail;
  spaces.host->run([&] { status = starting->init(recorder); });
  ASSERT_EQ(status, FlowStatus::success) << starting->failure_text();

  helper->kill_hard();
  // A start counts as failed once the divert has looked at it: the next one comes after.
  const auto failed_starts_seen = [&](std::uint64_t n) {
    return eventually([&] { return starting_link->failed_starts() >= n + 1; }, 30000);
  };
  ASSERT_TRUE(failed_starts_seen(3)) << starting_link->failed_starts();
  std::vector<std::string> told = recorder.told();
  ASSERT_EQ(told.size(), 1u) << "three starts refused alike are told once";
  EXPECT_NE(told[0].find("The authorisation for the helper was refused"), std::string::npos)
      << told[0];

  say("agent");
  ASSERT_TRUE(failed_starts_seen(starting_link->failed_starts() + 2));
  told = recorder.told();
  ASSERT_EQ(told.size(), 2u) << "another reason is told, once";
  EXPECT_NE(told[1].find("No polkit authentication agent"), std::string::npos) << told[1];

  say("dismissed");
  ASSERT_TRUE(failed_starts_seen(starting_link->failed_starts() + 2));
  told = recorder.told();
  ASSERT_EQ(told.size(), 3u) << "the first reason, back, is told again";
  EXPECT_EQ(told[2], told[0]);

  spaces.host->run([&] { starting->release(); });
  starting.reset();
  std::filesystem::remove_all(work);
}

TEST_F(LinuxFlowDivertTest, AProgramOfAnotherNetworkNamespaceIsToldWhyTheHelperTurnsItAway) {
  // The test's own thread is of another namespace than the helper's.
  EXPECT_EQ(divert->init(handler), FlowStatus::fail);
  EXPECT_NE(divert->failure_text().find("serves only the programs of its own network namespace"),
            std::string::npos)
      << divert->failure_text();
  EXPECT_FALSE(link->connected());
  EXPECT_EQ(tables().find("velquor_"), std::string::npos);
  // From the helper's namespace the same program is served.
  EXPECT_EQ(start_routing(), FlowStatus::success);
}

// The helper ends while the shaper's classes are in the kernel: the flow controls say that the
// helper is gone, and once a new helper serves the program the classes are made again, as they
// were asked for.
TEST_F(LinuxFlowDivertTest, TrafficClassesGoneWithTheHelperAreSaidAndMadeAgainForTheNext) {
  ASSERT_EQ(start_routing(), FlowStatus::success) << divert->failure_text();
  std::uint32_t queue = 0, game_class = 0;
  ASSERT_EQ(divert->add_flow_control({}, &queue), 0);
  FlowControlQueue top;
  top.queue_flag = 1;
  ASSERT_EQ(divert->set_flow_control_queue(queue, top), 0);
  ASSERT_EQ(divert->add_flow_control({1'000'000 / 8, 256'000 / 8}, &game_class), 0);
  FlowControlQueue under;
  under.parent = queue;
  ASSERT_EQ(divert->set_flow_control_queue(game_class, under), 0);
  // A flow attached: the helper sets shaping up.
  ASSERT_EQ(divert->set_tcp_flow_control(9999, game_class), 0);
  ASSERT_TRUE(eventually([&] { return divert->in_force(game_class); }));
  FlowControlStats stats;
  EXPECT_EQ(divert->flow_control_stats(game_class, &stats), 0);

  helper->kill_hard();
  ASSERT_TRUE(eventually(
      [&] { return divert->failure_text().find("helper is not running") != std::string::npos; },
      15000))
      << divert->failure_text();
  EXPECT_FALSE(divert->in_force(game_class));

  std::string error;
  auto next = velquor_test::HelperProcess::restart(*spaces.host, *helper, error);
  ASSERT_TRUE(next) << error;
  EXPECT_TRUE(eventually(
      [&] {
        return divert->in_force(game_class) && divert->failure_text().empty() &&
               divert->flow_control_stats(game_class, &stats) == 0;
      },
      30000))
      << divert->failure_text();
  spaces.host->run([&] { divert->release(); });
}

TEST(LinuxFlowDivertWithoutHelper, InitFailsWithAClearReasonAndNothingElse) {
  HelperLink::Options options;
  options.socket_path = "/nonexistent/velquor/helper.socket";
  auto divert = std::make_shared<LinuxFlowDivert>(std::make_shared<HelperLink>(options));
  ScriptedHandler handler;
  EXPECT_EQ(divert->init(handler), FlowStatus::fail);
  EXPECT_NE(divert->failure_text().find("helper is not running"), std::string::npos)
      << divert->failure_text();
  EXPECT_EQ(divert->driver_version(), std::nullopt);
  EXPECT_EQ(divert->set_rules({}), FlowStatus::not_initialized);

  options.helper_program = "/nonexistent/velquor-helper";
  divert = std::make_shared<LinuxFlowDivert>(std::make_shared<HelperLink>(options));
  EXPECT_EQ(divert->init(handler), FlowStatus::fail);
  EXPECT_NE(divert->failure_text().find("not installed"), std::string::npos)
      << divert->failure_text();
}

TEST(ProcessImagePath, NamesTheWindowsProgramOfTheCompatibilityLayer) {
  // A fake /proc: a process whose executable is the layer's preloader.
  const std::string root = "/tmp/vq-proc-" + std::to_string(::getpid());
  struct Case {
    const char* exe;
    std::string cmdline;
    const char* path;
  };
  const Case cases[] = {
      {"/usr/bin/game", std::string("game\0-x\0", 8), "/usr/bin/game"},
      {"/opt/layer/bin/wine64-preloader", std::string("C:\\Games\\Arena\\arena.exe\0", 25),
       "C:\\Games\\Arena\\arena.exe"},
      {"/opt/layer/bin/wine-preloader", std::string("Z:\\home\\u\\g.EXE\0", 17),
       "Z:\\home\\u\\g.EXE"},
      // The preloader with no Windows program: the preloader itself.
      {"/opt/layer/bin/wine64-preloader", std::string("--version\0", 10),
       "/opt/layer/bin/wine64-preloader"},
      {"/usr/bin/updated (deleted)", std::string("x\0", 2), "/usr/bin/updated"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string folder = root + "/" + std::to_string(100 + i);
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder + "/exe");
    std::filesystem::create_symlink(cases[i].exe, folder + "/exe");
    std::ofstream(folder + "/cmdline", std::ios::binary) << cases[i].cmdline;
    EXPECT_EQ(process_image_path(static_cast<std::uint32_t>(100 + i), root), cases[i].path) << i;
  }
  EXPECT_EQ(process_image_path(99, root), "");
  std::filesystem::remove_all(root);
}

}  // namespace
