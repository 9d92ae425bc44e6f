// What a user may do with the transparent sockets the helper hands over: a game's answer socket
// answers that game's live flow and nothing else, and once routing stops or the session ends no
// socket the user kept can send from an address that is not this machine's. The user's program
// is a program of its own (forging_program) run as a user that is not root, its game a stock
// program (socat) whose socket exists before the move, and the target a host in a second network
// namespace across a veth wire. Needs root (CI runs as root); elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/client/platform/flow_netns_fixture.h"
#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"

namespace {

constexpr unsigned kUser = 4242;
constexpr int kGamePort = 40123;
constexpr int kTargetPort = 5353;
constexpr char kForeign[] = "198.51.100.7";

std::vector<std::string> user_command(std::vector<std::string> argv) {
  std::vector<std::string> command = {"/usr/bin/setpriv", "--reuid=" + std::to_string(kUser),
                                      "--regid=" + std::to_string(kUser), "--clear-groups"};
  command.insert(command.end(), argv.begin(), argv.end());
  return command;
}

class HelperForgeryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    ASSERT_EQ(::access("/usr/bin/socat", X_OK), 0) << "socat is missing (scripts/install-deps)";
    std::string error;
    ASSERT_TRUE(spaces.make("vqf0", "vqf1", error)) << error;
    spaces.server->run([&] {
      target = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
      sockaddr_in local{};
      local.sin_family = AF_INET;
      local.sin_port = htons(kTargetPort);
      ::inet_pton(AF_INET, flow_test::kServerAddress, &local.sin_addr);
      ASSERT_EQ(::bind(target, reinterpret_cast<sockaddr*>(&local), sizeof(local)), 0);
    });
    helper = velquor_test::HelperProcess::start(*spaces.host, error, {}, kUser);
    ASSERT_TRUE(helper) << error;
    ::chmod(helper->runtime_folder().c_str(), 0700);
  }
  void TearDown() override {
    forger.reset();
    game.reset();
    helper.reset();
    if (target >= 0) ::close(target);
  }

  // The datagrams the target got, and how many of them came in the foreign name.
  int foreign_datagrams(int& all) {
    int foreign = 0;
    all = 0;
    for (;;) {
      char byte;
      sockaddr_in from{};
      socklen_t length = sizeof(from);
      if (::recvfrom(target, &byte, 1, 0, reinterpret_cast<sockaddr*>(&from), &length) < 0) break;
      ++all;
      char text[INET_ADDRSTRLEN] = {};
      ::inet_ntop(AF_INET, &from.sin_addr, text, sizeof(text));
      if (std::string(text) == kForeign) ++foreign;
    }
    return foreign;
  }

  // The forging program, started against a game whose socket is bound before anything moves it.
  void start_forging() {
    std::string error;
    game = spaces.host->spawn(user_command({"/usr/bin/socat", "-",
                                            std::string("UDP:") + flow_test::kServerAddress +
                                                ":7001,bind=" + flow_test::kHostAddress + ":" +
                                                std::to_string(kGamePort)}),
                              error);
    ASSERT_TRUE(game) << error;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    forger = spaces.host->spawn(
        user_command({VQ_FORGING_PROGRAM, helper->socket_path(), std::to_string(game->pid()),
                      flow_test::kHostAddress, std::to_string(kGamePort), flow_test::kServerAddress,
                      std::to_string(kTargetPort), kForeign, "53"}),
        error);
    ASSERT_TRUE(forger) << error;
    const std::string first = forger->read_line(20000).value_or("no answer");
    ASSERT_EQ(first, "ready") << "forging program ended with " << forger->wait(2000).value_or(-1);
  }
  // The forging program's tries at `moment`: while routing the table keeps such datagrams on
  // this machine; afterwards the kernel refuses them. Nothing reaches the target.
  void forge(const std::string& moment) {
    ASSERT_TRUE(forger->send_line(moment));
    const std::string said = forger->read_line(20000).value_or("no answer");
    SCOPED_TRACE(said);
    std::printf("%s\n", said.c_str());
    EXPECT_EQ(said.rfind(moment + ": game ", 0), 0u);
    if (moment != "while routing") {
      EXPECT_EQ(said.find("target sent"), std::string::npos);
      EXPECT_EQ(said.find("routing socket sent"), std::string::npos);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int all = 0;
    EXPECT_EQ(foreign_datagrams(all), 0) << moment;
    EXPECT_EQ(all, 0) << moment;
  }

  flow_test::Namespaces spaces;
  int target = -1;
  std::unique_ptr<velquor_test::HelperProcess> helper;
  std::unique_ptr<testns::Child> game;
  std::unique_ptr<testns::Child> forger;
};

TEST_F(HelperForgeryTest, NoKeptSocketSendsInAForeignNameOnceRoutingStopsOrTheSessionEnds) {
  start_forging();
  if (HasFatalFailure()) return;
  for (const char* moment : {"while routing", "after stop", "after session"}) forge(moment);
}

// A helper killed cannot take the sockets' transparency back: the table that confines them
// stays, though the steering went with the helper.
TEST_F(HelperForgeryTest, NoKeptSocketSendsOffTheMachineWhileNoHelperRuns) {
  start_forging();
  if (HasFatalFailure()) return;
  forge("while routing");
  helper->kill_hard();
  std::string tables = flow_test::kernel_tables(*spaces.host);
  for (int i = 0; i < 100 && tables.find("velquor_route_") != std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    tables = flow_test::kernel_tables(*spaces.host);
  }
  ASSERT_EQ(tables.find("velquor_route_"), std::string::npos) << "the steering outlived the helper";
  EXPECT_NE(tables.find("table inet velquor_" + std::to_string(kUser)), std::string::npos)
      << tables;
  forge("helper killed");
}

}  // namespace
