// The program's calls to velquor-helper as the window's thread makes them, over a stand-in of the
// helper that answers as the test says and can hang: the close of a user's TCP connection never
// waits for the helper there (the window's timer ticks through a helper that hangs), and a call
// that finds the connection ended tells whoever waits for the helper's notices.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/ip/address.hpp>

#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "client/platform/linux/linux_flow_divert.h"
#include "client/platform/linux/linux_socket_tables.h"
#include "tests/client/support/dropped_capability.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/stand_in_link.h"
#include "tests/client/support/window_ticks.h"

namespace {

namespace vh = velquor_helper;

class HelperCallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!stand_in.helper) GTEST_SKIP() << stand_in.error;
  }

  StandInLink stand_in;
  std::unique_ptr<velquor_test::HelperStandIn>& helper = stand_in.helper;
  std::shared_ptr<HelperLink>& link = stand_in.link;
};

// The flow divert waits on the connection's descriptor for notices and for its end; a call of
// another thread that reads the end first closes that descriptor, and the divert would never
// learn that its helper has gone (and never take a new one up).
TEST_F(HelperCallsTest, ACallThatFindsTheConnectionEndedTellsWhoeverWaitsForNotices) {
  int told = 0;
  link->set_notice_waiting([&] { ++told; });
  helper->hang_up();
  ASSERT_TRUE(wait_for([&] {
    link->call(vh::Command::class_stats);
    return !link->connected();
  }));
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(link->take_notices().lost);
}

// The program ends while a call waits for a helper that hangs (a job the user interface's end
// waits for): the call answers at once, without the helper's answer, and so does every later one;
// the connection stays, for the helper to undo what it set up when the link goes.
TEST_F(HelperCallsTest, TheProgramsEndCallsOffACallThatWaitsForTheHelper) {
  helper->stall(vh::Command::class_stats);
  std::optional<HelperLink::Result> answer;
  std::thread job([&] { answer = link->call(vh::Command::class_stats); });
  ASSERT_TRUE(helper->wait_until_held(1, std::chrono::seconds(10)));
  link->call_off_waits();
  job.join();
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(answer->ok());
  EXPECT_EQ(answer->detail, ECANCELED);
  EXPECT_EQ(helper->held(), 1) << "the helper answered first";
  EXPECT_TRUE(link->connected());
  EXPECT_EQ(link->call(vh::Command::class_stats).detail, ECANCELED);
  EXPECT_EQ(helper->received(vh::Command::class_stats), 1) << "a later call reached the helper";
  helper->release();
}

// A loopback TCP connection of this process: its client's end as the system's table lists it.
struct LoopbackConnection {
  int listener = -1;
  int client = -1;
  int server = -1;
  SocketRow row;

  bool open() {
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener, 1) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return false;
    }
    client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(client, reinterpret_cast<sockaddr*>(&address), length) != 0) return false;
    server = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    sockaddr_in local{};
    socklen_t local_length = sizeof(local);
    ::getsockname(client, reinterpret_cast<sockaddr*>(&local), &local_length);
    row.local_address = boost::asio::ip::make_address_v4("127.0.0.1");
    row.local_port = ntohs(local.sin_port);
    row.remote_address = row.local_address;
    row.remote_port = ntohs(address.sin_port);
    row.state = TcpRowState::established;
    return server >= 0;
  }
  ~LoopbackConnection() {
    for (int fd : {client, server, listener}) {
      if (fd >= 0) ::close(fd);
    }
  }
};

// The tunnel kick and a game's enabling close a user's connections on the window's thread; the
// kernel lets only the helper destroy them, and the helper may hang.
TEST_F(HelperCallsTest, ClosingAUsersConnectionHandsItToTheHelperAndWaitsForNoAnswer) {
  LoopbackConnection connection;
  ASSERT_TRUE(connection.open());
  LinuxSocketTables tables(link);
  helper->stall(vh::Command::close_tcp);
  WithoutCapability user(CAP_NET_ADMIN);
  ASSERT_TRUE(user.ok());
  TcpCloseResult result = TcpCloseResult::failed;
  std::string error;
  EXPECT_TRUE(window_ticks_through(
      *helper, [&] { result = tables.close_tcp_connection_checked(connection.row, error); }));
  EXPECT_EQ(result, TcpCloseResult::handed_over) << error;
  EXPECT_EQ(helper->received(vh::Command::close_tcp), 1);
}

// The flow-filter driver's calls that the window's thread makes, over a stand-in that hangs: a
// change of the routed games hands the helper the games' names on the scanner's thread, a change
// that only adds or drops the watcher of IP packets (the game-request form's) asks the helper
// nothing, since the rules it holds stay the same, and the close's stop of routing at the
// program's end, after the program has called its waits off, waits for no answer.
TEST_F(HelperCallsTest, TheWindowsCallsOfTheFlowFilterDriverWaitForNoHelper) {
  class Handler : public FlowEventHandler {
  } handler;
  LinuxFlowDivert divert(link);
  std::mutex mutex;
  std::vector<std::string> names{"arena.exe"};
  divert.set_game_names([&] {
    std::lock_guard lock(mutex);
    return names;
  });
  ASSERT_EQ(divert.init(handler), FlowStatus::success) << divert.failure_text();
  ASSERT_TRUE(wait_for([&] { return helper->received(vh::Command::set_game_names) == 1; }));

  helper->stall(vh::Command::set_game_names);
  {
    std::lock_guard lock(mutex);
    names.push_back("other.exe");
  }
  EXPECT_TRUE(window_ticks_through(*helper, [&] { divert.selection_changed({}); }));
  EXPECT_EQ(helper->received(vh::Command::set_game_names), 2);

  FlowRule udp;
  udp.protocol = 17;
  udp.direction = kFlowDirectionOut;
  udp.filtering_flag = kFlowFilter | kFlowIndicateConnectRequests;
  FlowRule every_packet;
  every_packet.filtering_flag = kFlowFilterAsIpPackets | kFlowReadOnly;
  const std::vector<FlowRule> rules{udp};
  const std::vector<FlowRule> watched{every_packet, udp};
  ASSERT_EQ(divert.set_rules(rules), FlowStatus::success);
  helper->stall(vh::Command::set_rules);
  EXPECT_EQ(divert.set_rules(watched), FlowStatus::success);
  EXPECT_EQ(divert.set_rules(rules), FlowStatus::success);
  EXPECT_EQ(helper->received(vh::Command::set_rules), 1)
      << "the helper was asked for the same rules";
  helper->release();

  helper->stall(vh::Command::routing_stop);
  link->call_off_waits();
  EXPECT_TRUE(window_ticks_through([](std::chrono::milliseconds) { return true; }, [] {},
                                   [&] { divert.release(); }));
  EXPECT_EQ(helper->held(), 0) << "the stop waited for the helper's answer";
}

}  // namespace
