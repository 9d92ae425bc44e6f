// A real game routed end to end on this system's flow-filter driver: the program's core (logged
// in to velquor-testbed, its proxy on the flow-filter driver) with the real driver of this system
// and velquor-helper in a network namespace "host", beside the testbed, its bridges and the echo
// peer that the testbed's final server reaches; the game's server itself in a second namespace
// across a veth wire. The game is a process started from an executable named as the data set's
// game names it; another program talks to the same server the whole time. Needs root (CI runs
// as root); elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <QObject>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "client/app/client_core.h"
#include "client/pingers/rtt_samples.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/linux_flow_divert.h"
#include "client/platform/linux/linux_socket_tables.h"
#include "client/platform/platform.h"
#include "tests/client/platform/flow_netns_fixture.h"
#include "tests/client/proxy/e2e/game_server.h"
#include "tests/client/proxy/e2e/program_core.h"
#include "tests/support/netns_gtest.h"

namespace {

using namespace proxy_test;

constexpr std::uint16_t kArenaTcpPort = 7000;
constexpr std::uint16_t kArenaUdpPort = 7001;

class ProxyFlowNetnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    std::string error;
    ASSERT_TRUE(spaces.make("vqe0", "vqe1", error)) << error;
    spaces.server->run([&] {
      direct = std::make_unique<GameServer>(asio::ip::make_address(flow_test::kServerAddress),
                                            kArenaTcpPort, kArenaUdpPort);
    });
    direct->run();
    // The program's thread lives in "host" for the case: its sockets, the helper's table and the
    // testbed all belong there.
    original = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::setns(spaces.host->fd(), CLONE_NEWNET), 0);
    helper = velquor_test::HelperProcess::start(*spaces.host, error);
    ASSERT_TRUE(helper) << error;
    peers = std::make_unique<EchoPeers>();

    folder = std::filesystem::temp_directory_path() / ("vq-arena-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Relay Arena");
    game_program = (folder / "Relay Arena" / ProgramCore::kGameExecutable).string();
    other_program = (folder / "other_game").string();
    for (const std::string& copy : {game_program, other_program}) {
      std::filesystem::copy_file(VQ_FLOW_TEST_GAME, copy,
                                 std::filesystem::copy_options::overwrite_existing);
    }

    auto testbed = mapped_testbed(*peers, flow_test::kServerAddress, kArenaTcpPort, kArenaUdpPort);
    testbed.netns_fd = spaces.host->fd();
    HelperLink::Options link;
    link.socket_path = helper->socket_path();
    LinuxFlowDivert::Options divert;
    divert.scan_interval = std::chrono::milliseconds(50);
    core = std::make_unique<ProgramCore>(testbed, [&](Platform& platform) {
      platform.flow_divert =
          std::make_shared<LinuxFlowDivert>(std::make_shared<HelperLink>(link), divert);
      platform.socket_tables = std::make_shared<LinuxSocketTables>();
    });
    ASSERT_EQ(core->start(), "");
    ASSERT_EQ(core->enable_game(), "");
  }

  void TearDown() override {
    game.reset();
    other.reset();
    core.reset();
    peers.reset();
    helper.reset();
    if (original >= 0) {
      ::setns(original, CLONE_NEWNET);
      ::close(original);
    }
    direct.reset();
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }

  std::string ask(testns::Child& child, const std::string& command) {
    return core->run([&] {
      if (!child.send_line(command)) return std::string("error cannot write");
      return child.read_line().value_or("error no answer");
    });
  }
  bool steered(int pid) {
    return core->settle(
        [&] { return flow_test::cgroup_of(pid).find("/velquor-") != std::string::npos; });
  }

  flow_test::Namespaces spaces;
  int original = -1;
  std::unique_ptr<GameServer> direct;
  std::unique_ptr<velquor_test::HelperProcess> helper;
  std::unique_ptr<EchoPeers> peers;
  std::unique_ptr<ProgramCore> core;
  std::filesystem::path folder;
  std::string game_program;
  std::string other_program;
  std::unique_ptr<testns::Child> game;
  std::unique_ptr<testns::Child> other;
};

const std::string kArenaUdp =
    std::string(flow_test::kServerAddress) + " " + std::to_string(kArenaUdpPort);
const std::string kArenaTcp =
    std::string(flow_test::kServerAddress) + " " + std::to_string(kArenaTcpPort);
const std::string kFromArenaServer = std::string(flow_test::kServerAddress) + " 7001";

TEST_F(ProxyFlowNetnsTest, AGamesFlowsGoThroughTheBridgesAndComeBackFromItsServer) {
  std::string error;
  // Started after routing began: caught by its executable's name.
  game = spaces.host->spawn({game_program}, error);
  other = spaces.host->spawn({other_program}, error);
  ASSERT_TRUE(game && other) << error;
  ASSERT_TRUE(steered(game->pid()));

  // 2 s of a game's datagrams at 128 Hz: all answered, through pool, bridges and the echo peer,
  // as if by its server.
  const std::string stream = ask(*game, "stream " + kArenaUdp + " 256");
  std::istringstream words(stream);
  std::string word, sent, got_word, from_word, address, port, last_word, last;
  int got = 0;
  words >> word >> sent >> sent >> got_word >> got >> from_word >> address >> port >> last_word >>
      last;
  EXPECT_GE(got, 250) << stream;
  EXPECT_EQ(address + " " + port, kFromArenaServer) << stream;
  // The echo peer answered, not the server itself.
  EXPECT_EQ(last, "seq255") << stream;
  EXPECT_EQ(ask(*game, "tcp " + kArenaTcp + " hello"),
            std::string("reply hello peer ") + flow_test::kServerAddress + " 7000");
  EXPECT_EQ(peers->tcp_accepted(), 1);
  // The bridges were asked for the game's own server.
  const auto setups = core->testbed().bridge_control("setups");
  EXPECT_NE(setups.body.find(flow_test::kServerAddress), std::string::npos) << setups.body;
  // The core hears of each connection through the event loop: the TCP one can still be on its
  // way when its reply is in.
  EXPECT_TRUE(core->settle([&] { return core->connections_created() >= 2; }))
      << core->connections_created();

  // Another program's flows to the same server go straight to it.
  EXPECT_EQ(ask(*other, "udp " + kArenaUdp + " mine"),
            "reply direct-udp:mine from " + kFromArenaServer);
  EXPECT_EQ(ask(*other, "tcp " + kArenaTcp + " mine"),
            std::string("reply direct:mine peer ") + flow_test::kServerAddress + " 7000");
  EXPECT_EQ(flow_test::cgroup_of(other->pid()).find("/velquor-"), std::string::npos);

  // Every bridge socket of the game's connections keeps a series of the round trips it measures,
  // which the route charts draw. Round trips on loopback take under a millisecond, which a
  // series does not keep: with the bridges' packets held back 5 ms, a second stream fills them.
  const auto series_of = [&](const std::shared_ptr<Connection>& connection) {
    std::vector<RTT_SamplesGenerator*> series;
    for (const auto& socket : core->core().connectionSockets(connection->id.value())) {
      series.push_back(socket->rtt_generator);
    }
    return series;
  };
  ASSERT_FALSE(core->core().connections().empty());
  for (const auto& connection : core->core().connections()) {
    for (RTT_SamplesGenerator* series : series_of(connection)) EXPECT_NE(series, nullptr);
  }
  const auto held = core->testbed().bridge_control("faults", R"({"delay":"100","delay_ms":"5"})");
  ASSERT_EQ(held.status, 200) << held.body;
  // The sockets' first 2 s are a warm-up that the series leaves out.
  ask(*game, "stream " + kArenaUdp + " 448");
  EXPECT_TRUE(core->settle([&] {
    for (const auto& connection : core->core().connections()) {
      for (RTT_SamplesGenerator* series : series_of(connection)) {
        if (series != nullptr && series->countForLastSeconds(3600) > 0) return true;
      }
    }
    return false;
  })) << "no bridge socket's round-trip series holds a sample";
}

TEST_F(ProxyFlowNetnsTest, StoppingRoutingSendsTheGameDirectAndLeavesNothingBehind) {
  std::string error;
  // The game starts in this program's group, which it is forked from. Routing is on, so that
  // the helper can move it as soon as it runs: its own group, read after the start, may already
  // be the steered one.
  const std::string before = flow_test::cgroup_of(::getpid());
  game = spaces.host->spawn({game_program}, error);
  ASSERT_TRUE(game) << error;
  ASSERT_TRUE(steered(game->pid()));
  const std::string steered_group = flow_test::cgroup_of(game->pid());
  EXPECT_EQ(ask(*game, "udp " + kArenaUdp + " routed"), "reply routed from " + kFromArenaServer);
  EXPECT_NE(flow_test::kernel_tables(*spaces.host).find("velquor_"), std::string::npos);

  bool stopped = false;
  QObject::connect(&core->core(), &ClientCore::proxy_stopped, [&] { stopped = true; });
  const auto start = std::chrono::steady_clock::now();
  core->core().stopProxy(false);
  ASSERT_TRUE(core->settle([&] { return stopped; }));
  const auto took = std::chrono::steady_clock::now() - start;
  std::printf("routing stopped in %.0f ms\n",
              std::chrono::duration<double, std::milli>(took).count());
  // The first datagram after the stop already goes direct.
  EXPECT_EQ(ask(*game, "udp " + kArenaUdp + " after"),
            "reply direct-udp:after from " + kFromArenaServer);
  EXPECT_EQ(flow_test::kernel_tables(*spaces.host).find("velquor_"), std::string::npos);
  EXPECT_EQ(flow_test::policy_rules_of_helper(*spaces.host), 0);
  EXPECT_EQ(flow_test::cgroup_of(game->pid()), before);
  EXPECT_FALSE(std::filesystem::exists(flow_test::cgroup_mount() + steered_group));
}

}  // namespace
