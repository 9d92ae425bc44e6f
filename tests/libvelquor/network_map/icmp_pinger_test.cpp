#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "libvelquor/network_map/icmp_pinger.h"
#include "libvelquor/platform/linux_icmp_echo.h"
#include "libvelquor/platform/scripted_icmp_echo.h"
#include "tests/libvelquor/network_map/log_capture.h"
#include "tests/support/netns_gtest.h"
#include "tests/support/test_netns.h"

namespace libvelquor {
namespace {

VELQUOR_HOST_ADDRESS ipv4_target(uint32_t address) {
  VELQUOR_HOST_ADDRESS target = {};
  target.version = 4;
  target.ipv4 = address;
  return target;
}

VELQUOR_HOST_ADDRESS ipv6_loopback() {
  VELQUOR_HOST_ADDRESS target = {};
  target.version = 6;
  target.ipv6[15] = 1;
  return target;
}

struct Outcome {
  int code;
  Ping round_trip;
};

class IcmpPingerTest : public ::testing::Test {
 protected:
  IcmpPingerTest() : script(IcmpEchoScript::create()) { set_icmp_echo_factory(script->factory()); }
  ~IcmpPingerTest() override { set_icmp_echo_factory(nullptr); }

  // Sends one echo; `started` receives send_echo's code.
  std::vector<Outcome> ping(const VELQUOR_HOST_ADDRESS& target, int& started,
                            std::shared_ptr<NetworkInterface> source = nullptr) {
    std::vector<Outcome> outcomes;
    auto pinger = std::make_shared<IcmpPinger>(io_context);
    if (!source) source = std::make_shared<NetworkInterface>();
    started = pinger
                  ->send_echo(pinger, source, target,
                              [&](const Error& outcome, Ping round_trip) {
                                outcomes.push_back({outcome.code(), round_trip});
                              })
                  .code();
    pinger.reset();
    io_context.run();
    io_context.restart();
    return outcomes;
  }

  static IcmpEchoScript::Step reply(IcmpReplyStatus status, uint32_t round_trip) {
    IcmpEchoScript::Step step;
    step.result.has_reply = true;
    step.result.status = status;
    step.result.round_trip_ms = round_trip;
    return step;
  }

  testing::LogCapture log;
  boost::asio::io_context io_context;
  std::shared_ptr<IcmpEchoScript> script;
};

TEST_F(IcmpPingerTest, ResultOfEchoBecomesCodeAndRoundTrip) {
  struct Case {
    const char* name;
    IcmpEchoScript::Step step;
    int code;
    Ping round_trip;
  };
  IcmpEchoScript::Step no_reply;
  IcmpEchoScript::Step wait_failed;
  wait_failed.result.wait_error = "Bad file descriptor";
  const Case cases[] = {
      {"answer", reply(IcmpReplyStatus::success, 12), 0, 12},
      {"no answer", no_reply, 13, 1000},
      {"network unreachable keeps its time",
       reply(IcmpReplyStatus::destination_network_unreachable, 7), 49, 7},
      {"time to live expired", reply(IcmpReplyStatus::ttl_expired, 30), 13, 30},
      {"timed out status", reply(IcmpReplyStatus::timed_out, 999), 13, 999},
      {"other status", reply(IcmpReplyStatus::other, 5), 9, 5},
      {"wait failed", wait_failed, 9, 1000},
  };
  for (const Case& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    script->push(test_case.step);
    int started = -1;
    const auto outcomes = ping(ipv4_target(0x7F000001), started);
    EXPECT_EQ(started, 0);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].code, test_case.code);
    EXPECT_EQ(outcomes[0].round_trip, test_case.round_trip);
  }
  EXPECT_EQ(log.errors(),
            std::vector<std::string>{"Cannot wait for ICMP-event: Bad file descriptor"});
}

TEST_F(IcmpPingerTest, FailuresBeforeTheEchoNeverCallBack) {
  IcmpEchoScript::Step cannot_open;
  cannot_open.open_error = EMFILE;
  IcmpEchoScript::Step unreachable;
  unreachable.outcome = {IcmpSendOutcome::network_unreachable, ENETUNREACH};
  IcmpEchoScript::Step send_failed;
  send_failed.outcome = {IcmpSendOutcome::failed, EINVAL};
  struct Case {
    const char* name;
    IcmpEchoScript::Step step;
    int code;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"open", cannot_open, 9, {"Cannot create ICMP-ping: error 24"}},
      {"unreachable, silently", unreachable, 49, {}},
      {"send", send_failed, 9, {"Cannot send ICMP-echo: error 22"}},
  };
  for (const Case& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    log.clear();
    script->push(test_case.step);
    int started = -1;
    EXPECT_TRUE(ping(ipv4_target(0x7F000001), started).empty());
    EXPECT_EQ(started, test_case.code);
    EXPECT_EQ(log.errors(), test_case.errors);
  }
}

TEST_F(IcmpPingerTest, SecondEchoOnOnePingerIsRefusedAndFirstStillCompletes) {
  IcmpEchoScript::Step held = reply(IcmpReplyStatus::success, 4);
  held.hold = true;
  script->push(held);
  auto pinger = std::make_shared<IcmpPinger>(io_context);
  auto source = std::make_shared<NetworkInterface>();
  std::vector<Outcome> outcomes;
  auto record = [&](const Error& outcome, Ping round_trip) {
    outcomes.push_back({outcome.code(), round_trip});
  };
  EXPECT_EQ(pinger->send_echo(pinger, source, ipv4_target(0x7F000001), record).code(), 0);
  EXPECT_EQ(pinger->send_echo(pinger, source, ipv4_target(0x7F000001), record).code(), 35);
  EXPECT_EQ(log.errors(), std::vector<std::string>{"ICMP-pinger has been already started"});
  std::weak_ptr<IcmpPinger> weak = pinger;
  pinger.reset();
  EXPECT_FALSE(weak.expired());  // the pending echo keeps it
  script->release_held();
  io_context.run();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].code, 0);
  EXPECT_EQ(outcomes[0].round_trip, 4);
  EXPECT_TRUE(weak.expired());
}

TEST_F(IcmpPingerTest, SendsFixedPayloadFromInterfaceAddressOrLetsSystemChoose) {
  auto with_address = std::make_shared<NetworkInterface>();
  with_address->ipv4 = htonl(0x7F000002);
  with_address->ipv6[15] = 1;
  with_address->ipv6_scope_id = 3;
  auto without_address = std::make_shared<NetworkInterface>();
  int started = -1;
  ping(ipv4_target(0x7F000001), started, with_address);
  ping(ipv4_target(0x7F000001), started, without_address);
  ping(ipv6_loopback(), started, with_address);
  ping(ipv6_loopback(), started, without_address);

  const auto& recorded = script->recorded();
  ASSERT_EQ(recorded.size(), 4u);
  EXPECT_EQ(recorded[0].opened_version, 4);
  EXPECT_EQ(recorded[0].source.version, 4);
  EXPECT_EQ(recorded[0].source.ipv4, 0x7F000002u);
  EXPECT_EQ(recorded[0].target.ipv4, 0x7F000001u);
  EXPECT_EQ(recorded[0].payload, "abcdefghijklmnopqrstuvwabcdefghi");
  EXPECT_EQ(recorded[0].timeout_ms, 1000u);
  EXPECT_EQ(recorded[1].source.version, 0);
  EXPECT_EQ(recorded[2].opened_version, 6);
  EXPECT_EQ(recorded[2].source.version, 6);
  EXPECT_EQ(recorded[2].source.ipv6[15], 1);
  EXPECT_EQ(recorded[2].target.ipv6[15], 1);
  EXPECT_EQ(recorded[3].source.version, 0);
}

TEST(IcmpPingerLoopbackTest, KernelAnswersLoopbackEcho) {
  testing::LogCapture log;
  IcmpSocketProvider probe(&::socket);
  const IcmpSocketProvider::Opened opened = probe.open(AF_INET);
  if (opened.fd < 0) GTEST_SKIP() << "neither ICMP datagram nor raw sockets allowed";
  ::close(opened.fd);

  boost::asio::io_context io_context;
  auto pinger = std::make_shared<IcmpPinger>(io_context);
  std::vector<Outcome> outcomes;
  ASSERT_EQ(pinger
                ->send_echo(pinger, std::make_shared<NetworkInterface>(), ipv4_target(0x7F000001),
                            [&](const Error& outcome, Ping round_trip) {
                              outcomes.push_back({outcome.code(), round_trip});
                            })
                .code(),
            0);
  pinger.reset();
  io_context.run();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].code, 0);
  EXPECT_GE(outcomes[0].round_trip, 0);
  EXPECT_LT(outcomes[0].round_trip, 1000);
}

// The user's program may open ICMP datagram sockets, not raw ones.
int refuse_raw_sockets(int domain, int type, int protocol) {
  if ((type & SOCK_RAW) == SOCK_RAW) {
    errno = EPERM;
    return -1;
  }
  return ::socket(domain, type, protocol);
}

// A host behind a router, and a second router behind that one, each in a namespace of the test's
// own. The first router answers echoes towards a network it has no route to with "network
// unreachable"; echoes towards 10.98.0.0/16 circle between the two routers until their time to
// live runs out. The pinger reports what the routers answered with the answer's time (a time-out
// reports 1000), as a user's program sees it: through an ICMP datagram socket.
TEST(IcmpPingerRouterTest, RouterAnswersReachTheCallerWithTheirTime) {
  VQ_NEED_NETWORK_NAMESPACES();
  std::string error;
  const auto host = testns::Namespace::create(error);
  ASSERT_TRUE(host) << error;
  const auto router = testns::Namespace::create(error);
  ASSERT_TRUE(router) << error;
  const auto far_router = testns::Namespace::create(error);
  ASSERT_TRUE(far_router) << error;
  ASSERT_TRUE(testns::add_veth_pair(*host, "vqhost", *router, "vqrouter", error)) << error;
  ASSERT_TRUE(testns::add_veth_pair(*router, "vqnear", *far_router, "vqfar", error)) << error;
  ASSERT_TRUE(host->add_address("vqhost", "10.77.13.2/24", error)) << error;
  ASSERT_TRUE(router->add_address("vqrouter", "10.77.13.1/24", error)) << error;
  ASSERT_TRUE(router->add_address("vqnear", "10.77.14.1/24", error)) << error;
  ASSERT_TRUE(far_router->add_address("vqfar", "10.77.14.2/24", error)) << error;
  ASSERT_TRUE(host->add_default_route("10.77.13.1", error)) << error;
  ASSERT_TRUE(far_router->add_default_route("10.77.14.1", error)) << error;
  ASSERT_TRUE(testns::run_command(
      *router, {"/usr/sbin/ip", "route", "add", "10.98.0.0/16", "via", "10.77.14.2"}));
  for (const testns::Namespace* ns : {router.get(), far_router.get()}) {
    ASSERT_TRUE(testns::run_command(*ns, {"/usr/sbin/sysctl", "-qw", "net.ipv4.ip_forward=1"}));
  }
  ASSERT_TRUE(testns::run_command(
      *host, {"/usr/sbin/sysctl", "-qw", "net.ipv4.ping_group_range=0 2147483647"}));

  IcmpSocketProvider provider(&refuse_raw_sockets);
  set_icmp_echo_factory([&](boost::asio::io_context& io_context) {
    return std::make_unique<LinuxIcmpEcho>(io_context, provider);
  });
  struct Case {
    const char* name;
    uint32_t target;
    int code;
  };
  const Case cases[] = {
      {"no route at the router", 0x0A630001, 49},  // 10.99.0.1
      {"routed in a circle", 0x0A620001, 13},      // 10.98.0.1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Outcome> outcomes;
    int started = -1;
    host->run([&] {
      boost::asio::io_context io_context;
      auto pinger = std::make_shared<IcmpPinger>(io_context);
      started = pinger
                    ->send_echo(pinger, std::make_shared<NetworkInterface>(), ipv4_target(c.target),
                                [&](const Error& outcome, Ping round_trip) {
                                  outcomes.push_back({outcome.code(), round_trip});
                                })
                    .code();
      pinger.reset();
      io_context.run();
    });
    ASSERT_EQ(started, 0);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].code, c.code);
    EXPECT_GE(outcomes[0].round_trip, 0);
    EXPECT_LT(outcomes[0].round_trip, 1000);
  }
  set_icmp_echo_factory(nullptr);
}

}  // namespace
}  // namespace libvelquor
