// The traffic shaper of this system for real: the program's core (logged in to velquor-testbed,
// its capture on this system's flow-filter driver and velquor-helper) in a network namespace
// "host", the game's server across a veth wire in a second one. The game is socat copied under
// the catalogue's executable name and not routed; the shaper is on with a limit of its own on the
// game. Its upload and download, measured at the far end, keep to the limit. Needs root (CI runs
// as root); elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "client/app/client_core.h"
#include "client/apps/app.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/linux_flow_divert.h"
#include "client/platform/linux/linux_process_table.h"
#include "client/platform/linux/linux_socket_tables.h"
#include "client/platform/platform.h"
#include "client/shaper/traffic_shaper.h"
#include "tests/client/platform/flow_netns_fixture.h"
#include "tests/client/proxy/e2e/program_core.h"
#include "tests/support/netns_gtest.h"

namespace {

using proxy_test::ProgramCore;

constexpr char kStockSender[] = "/usr/bin/socat";
// The game's limits, kbit/s; the global ones lie well above them.
constexpr std::uint64_t kUploadKbps = 3000;
constexpr std::uint64_t kDownloadKbps = 6000;
constexpr std::uint64_t kGlobalKbps = 200000;

// What `command` prints, run in the calling thread's network namespace.
std::string output_of(const std::string& command) {
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof(buffer), pipe)) text += buffer;
    ::pclose(pipe);
  }
  return text;
}

class ShaperNetnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    if (::access(kStockSender, X_OK) != 0) GTEST_SKIP() << kStockSender << " is not installed";
    std::string error;
    ASSERT_TRUE(spaces.make("vqs0", "vqs1", error)) << error;
    bulk = std::make_unique<flow_test::BulkServer>(*spaces.server, flow_test::kServerAddress);
    original = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::setns(spaces.host->fd(), CLONE_NEWNET), 0);
    helper = velquor_test::HelperProcess::start(*spaces.host, error);
    ASSERT_TRUE(helper) << error;

    folder = std::filesystem::temp_directory_path() / ("vq-shaped-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Relay Arena");
    game_program = (folder / "Relay Arena" / ProgramCore::kGameExecutable).string();
    std::filesystem::copy_file(kStockSender, game_program,
                               std::filesystem::copy_options::overwrite_existing);
    gate = (folder / "gate").string();
    ASSERT_EQ(::mkfifo(gate.c_str(), 0600), 0);

    velquor_test::TestbedProcess::Options testbed;
    testbed.netns_fd = spaces.host->fd();
    HelperLink::Options link;
    link.socket_path = helper->socket_path();
    LinuxFlowDivert::Options divert;
    divert.scan_interval = std::chrono::milliseconds(50);
    core = std::make_unique<ProgramCore>(testbed, [&](Platform& platform) {
      platform.flow_divert =
          std::make_shared<LinuxFlowDivert>(std::make_shared<HelperLink>(link), divert);
      platform.socket_tables = std::make_shared<LinuxSocketTables>();
      // The shaper's classes are the executables of this system's processes.
      platform.process_table = std::make_unique<LinuxProcessTable>();
    });
    ASSERT_EQ(core->start(), "");
    shaper = core->core().trafficShaper();
    ASSERT_TRUE(shaper);
  }

  void TearDown() override {
    game.reset();
    shaper.reset();
    core.reset();
    helper.reset();
    if (original >= 0) {
      ::setns(original, CLONE_NEWNET);
      ::close(original);
    }
    bulk.reset();
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }

  // The shaper on, as its page sets it: global limits, then the game's own.
  void shape_the_game() {
    shaper->set_download_limit(kGlobalKbps);
    shaper->set_upload_limit(kGlobalKbps);
    ASSERT_TRUE(shaper->set_enabled(true));
    ShapingRule rule;
    rule.policy = ShapingPolicy::CustomLimit;
    rule.download_limit = kDownloadKbps;
    rule.upload_limit = kUploadKbps;
    ASSERT_TRUE(shaper->set_rule(QString::fromStdString(game_program), rule, "Relay Arena"));
  }

  // Starts the game as a user's shell does (its processes are then a class of their own); it
  // waits on the gate before it connects, so that its connection is made once the program has
  // it in view.
  void start_game(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{"/bin/sh", "-c", "\"$0\" \"$@\"; :", game_program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::string error;
    game = spaces.host->spawn(argv, error);
    ASSERT_TRUE(game) << error;
    ASSERT_TRUE(core->settle([&] {
      const pid_t pid = game_pid();
      return pid != 0 && flow_test::cgroup_of(pid).find("/velquor-") != std::string::npos;
    })) << "the shaped game was never brought into view";
  }

  // The game's process: the shell's child.
  pid_t game_pid() const {
    std::ifstream children("/proc/" + std::to_string(game->pid()) + "/task/" +
                           std::to_string(game->pid()) + "/children");
    pid_t pid = 0;
    children >> pid;
    return pid;
  }

  std::string server(int port) const {
    return std::string("TCP:") + flow_test::kServerAddress + ":" + std::to_string(port);
  }

  flow_test::Namespaces spaces;
  std::unique_ptr<flow_test::BulkServer> bulk;
  int original = -1;
  std::unique_ptr<velquor_test::HelperProcess> helper;
  std::unique_ptr<ProgramCore> core;
  std::shared_ptr<TrafficShaper> shaper;
  std::filesystem::path folder;
  std::string game_program;
  std::string gate;
  std::unique_ptr<testns::Child> game;
};

TEST_F(ShaperNetnsTest, AnUnroutedGamesLimitHoldsItsUploadAndDownload) {
  shape_the_game();
  ASSERT_FALSE(core->game()->is_enabled());

  // Upload: everything the test pours through the gate for 10 s goes to the server's sink, which
  // measures the rate from the first to the ninth second.
  ASSERT_NO_FATAL_FAILURE(
      start_game({"-u", "OPEN:" + gate + ",rdonly", server(bulk->sink_port())}));
  core->run([&] {
    const int fd = ::open(gate.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return;
    const std::string block(65536, 'u');
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
      if (::write(fd, block.data(), block.size()) <= 0) break;
    }
    ::close(fd);
  });
  ASSERT_TRUE(core->settle([&] { return !bulk->sink_rates().empty(); }));
  const double up = bulk->sink_rates().front();
  // The shaping the helper set up: HTB on the uplink, an IFB device for what comes in.
  const std::string uplink = output_of("tc qdisc show dev vqs0");
  const std::string ifb = "vqi" + std::to_string(::getuid());
  const bool ifb_made = ::if_nametoindex(ifb.c_str()) != 0;
  game->wait(5000);
  game.reset();

  // Download: the server's source sends as fast as it may; the game writes what it receives to a
  // file, whose growth from the second to the eighth second is the rate.
  const std::string received = (folder / "received").string();
  ASSERT_NO_FATAL_FAILURE(
      start_game({"OPEN:" + gate + ",rdonly!!OPEN:" + received + ",creat,wronly,trunc",
                  server(bulk->source_port())}));
  const double down = core->run([&] {
    const int fd = ::open(gate.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return 0.0;
    auto size_at = [&](int second, std::chrono::steady_clock::time_point start) {
      std::this_thread::sleep_until(start + std::chrono::seconds(second));
      std::error_code ignored;
      return static_cast<double>(std::filesystem::file_size(received, ignored));
    };
    const auto start = std::chrono::steady_clock::now();
    const double first = size_at(2, start);
    const double last = size_at(8, start);
    ::close(fd);
    return (last - first) * 8 / 6;
  });
  game.reset();

  std::printf("shaped: up %.0f bit/s (limit %llu), down %.0f bit/s (limit %llu)\n", up,
              static_cast<unsigned long long>(kUploadKbps * 1000), down,
              static_cast<unsigned long long>(kDownloadKbps * 1000));
  EXPECT_NE(uplink.find("htb"), std::string::npos) << uplink;
  EXPECT_TRUE(ifb_made) << "no IFB device " << ifb;
  EXPECT_GE(up, kUploadKbps * 1000 * 0.75);
  EXPECT_LE(up, kUploadKbps * 1000 * 1.1);
  EXPECT_GE(down, kDownloadKbps * 1000 * 0.75);
  EXPECT_LE(down, kDownloadKbps * 1000 * 1.1);
}

// Switched off, the shaper leaves nothing of its shaping in the system: the uplink's HTB root,
// the IFB device and the helper's netdev table go, and a rule changed, the priorities reset or a
// limit changed while it is off bring none of them back. Switched on, the game is shaped again.
TEST_F(ShaperNetnsTest, SwitchedOffTheUplinkIsNoLongerShaped) {
  shape_the_game();
  ASSERT_NO_FATAL_FAILURE(
      start_game({"-u", "OPEN:" + gate + ",rdonly", server(bulk->sink_port())}));
  // The gate stays open for writing: the game connects and keeps its connection.
  const int writer = core->run([&] { return ::open(gate.c_str(), O_WRONLY | O_CLOEXEC); });
  ASSERT_GE(writer, 0);
  const std::string ifb = "vqi" + std::to_string(::getuid());
  const auto shaping_in_the_system = [&] {
    std::string found;
    if (output_of("tc qdisc show dev vqs0").find("htb") != std::string::npos) found += "htb ";
    if (::if_nametoindex(ifb.c_str()) != 0) found += ifb + " ";
    if (flow_test::kernel_tables(*spaces.host).find("netdev velquor_shape_") != std::string::npos) {
      found += "table";
    }
    return found;
  };
  ASSERT_TRUE(core->settle([&] { return shaping_in_the_system() == "htb " + ifb + " table"; }))
      << shaping_in_the_system();

  EXPECT_FALSE(shaper->set_enabled(false));
  // The helper takes it down on the flow controls' own thread, shortly after.
  core->settle([&] { return shaping_in_the_system().empty(); });
  EXPECT_EQ(shaping_in_the_system(), "");
  ShapingRule slower;
  slower.policy = ShapingPolicy::CustomLimit;
  slower.download_limit = kDownloadKbps / 2;
  slower.upload_limit = kUploadKbps / 2;
  EXPECT_TRUE(shaper->set_rule(QString::fromStdString(game_program), slower, "Relay Arena"));
  EXPECT_EQ(shaping_in_the_system(), "") << "after a rule change";
  shaper->clear_rules();
  EXPECT_EQ(shaping_in_the_system(), "") << "after the priorities' reset";
  shaper->set_upload_limit(kGlobalKbps / 2);
  EXPECT_EQ(shaping_in_the_system(), "") << "after a limit's change";
  // Nor later, once the flow controls' thread has had its turn.
  core->run([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
  EXPECT_EQ(shaping_in_the_system(), "") << "a while after the changes";

  EXPECT_TRUE(shaper->set_enabled(true));
  EXPECT_TRUE(core->settle([&] { return shaping_in_the_system() == "htb " + ifb + " table"; }))
      << shaping_in_the_system();
  ::close(writer);
}

TEST_F(ShaperNetnsTest, WithTheShaperOffTheGameIsLeftAloneAndRunsFree) {
  ShapingRule rule;
  rule.policy = ShapingPolicy::CustomLimit;
  rule.download_limit = kDownloadKbps;
  rule.upload_limit = kUploadKbps;
  shaper->set_upload_limit(kGlobalKbps);
  shaper->set_download_limit(kGlobalKbps);
  ASSERT_TRUE(shaper->set_rule(QString::fromStdString(game_program), rule, "Relay Arena"));
  std::string error;
  game = spaces.host->spawn(
      {game_program, "-u", "OPEN:" + gate + ",rdonly", server(bulk->sink_port())}, error);
  ASSERT_TRUE(game) << error;
  // Several scans of the processes pass: the game stays where it is.
  core->run([] { std::this_thread::sleep_for(std::chrono::milliseconds(500)); });
  EXPECT_EQ(flow_test::cgroup_of(game->pid()).find("/velquor-"), std::string::npos);
  core->run([&] {
    const int fd = ::open(gate.c_str(), O_WRONLY | O_CLOEXEC);
    const std::string block(65536, 'u');
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (fd >= 0 && std::chrono::steady_clock::now() < until) {
      if (::write(fd, block.data(), block.size()) <= 0) break;
    }
    if (fd >= 0) ::close(fd);
  });
  ASSERT_TRUE(core->settle([&] { return !bulk->sink_rates().empty(); }));
  EXPECT_GT(bulk->sink_rates().front(), kUploadKbps * 1000 * 10);
  EXPECT_EQ(output_of("tc qdisc show dev vqs0").find("htb"), std::string::npos);
}

}  // namespace
