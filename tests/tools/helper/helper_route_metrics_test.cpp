// velquor-helper's order of the network interfaces: the metrics of an interface's default routes
// (IPv4 and IPv6) take the order's values for the program that asked, in every order the user can
// give (swaps, rotations, equal priorities), each route with everything else it had; the order
// stays when the program's session ends and goes back only when the program gives it back, to
// the system's own routes; nothing outside the order's range or this namespace's interfaces is
// taken. The real helper runs in a network namespace of its own with three uplinks, and the
// kernel's tables are read as `ip` lists them. Needs root (CI runs as root); elsewhere it skips
// and says why.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <net/if.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"
#include "tests/support/network_orders.h"
#include "tests/tools/helper/helper_test_client.h"

namespace {

using namespace velquor_helper;
using helper_test::Client;

class HelperRouteMetricsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    std::string error;
    ns = testns::Namespace::create(error);
    peer = testns::Namespace::create(error);
    ASSERT_TRUE(ns && peer) << error;
    ASSERT_TRUE(testns::add_three_uplinks(*ns, *peer, error)) << error;
    ns->run([&] {
      for (int i = 0; i < 3; ++i) {
        up[i] = static_cast<int>(if_nametoindex(("up" + std::to_string(i)).c_str()));
      }
    });
    helper = velquor_test::HelperProcess::start(*ns, error);
    ASSERT_TRUE(helper) << error;
  }

  Status order(Client& client, int index, std::uint32_t metric) {
    RouteMetricBody body;
    body.index = index;
    body.metric = metric;
    return client.call(Command::set_route_metric, body).status;
  }

  // The default routes of up0 as `ip` details them, with the metric and the time left taken out.
  std::vector<std::string> up0_routes(int family) {
    std::vector<std::string> lines;
    for (std::string line :
         testns::command_lines(*ns, {"/usr/sbin/ip", family == 6 ? "-6" : "-4", "-o", "-d", "route",
                                     "show", "default", "dev", "up0"})) {
      line = std::regex_replace(line, std::regex(" metric [0-9]+"), " metric M");
      line = std::regex_replace(line, std::regex(" expires [0-9]+sec"), " expires");
      lines.push_back(line);
    }
    return lines;
  }

  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<testns::Namespace> peer;
  std::unique_ptr<velquor_test::HelperProcess> helper;
  int up[3] = {};
};

TEST_F(HelperRouteMetricsTest, EveryOrderTakesAndStaysUntilTheProgramGivesItBack) {
  {
    Client client = helper_test::connect_in(*ns, helper->socket_path());
    ASSERT_TRUE(client.connected());
    const helper_test::Answer hello = client.call(Command::hello, HelloBody{});
    ASSERT_EQ(hello.status, Status::ok);
    HelloReply features;
    ASSERT_EQ(hello.payload.size(), sizeof(features));
    std::memcpy(&features, hello.payload.data(), sizeof(features));
    EXPECT_NE(features.features & kFeatureRouteMetrics, 0u);

    for (const testns::NetworkOrderStep& step : testns::network_order_steps()) {
      SCOPED_TRACE(step.name);
      for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(order(client, up[i], static_cast<std::uint32_t>(step.metrics[i])), Status::ok)
            << "up" << i;
      }
      EXPECT_EQ(testns::default_route_table(*ns, 4), step.ipv4);
      EXPECT_EQ(testns::default_route_table(*ns, 6), step.ipv6);
    }
    // The same again changes nothing.
    ASSERT_EQ(order(client, up[0], 11), Status::ok);
    EXPECT_EQ(testns::default_route_table(*ns, 4), testns::network_order_steps().back().ipv4);
  }
  // The program has gone; the next one is served once the helper has ended the first session,
  // and finds the order as it was left. Its give-back restores the system's own metrics.
  Client later = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(later.connected());
  ASSERT_EQ(later.call(Command::hello, HelloBody{}).status, Status::ok);
  EXPECT_EQ(testns::default_route_table(*ns, 4), testns::network_order_steps().back().ipv4);
  EXPECT_EQ(testns::default_route_table(*ns, 6), testns::network_order_steps().back().ipv6);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(order(later, up[i], 0), Status::ok) << "up" << i;
  EXPECT_EQ(testns::default_route_table(*ns, 4), testns::system_default_routes());
  EXPECT_EQ(testns::default_route_table(*ns, 6), testns::system_default_routes());
}

// A route keeps its source address, its metrics (MTU, advertised MSS), the onlink flag, its
// protocol, its preference and its time left, moved and given back.
TEST_F(HelperRouteMetricsTest, ARouteKeepsEverythingButItsMetric) {
  ASSERT_TRUE(testns::run_command(
      *ns,
      {"/usr/sbin/ip", "route", "replace", "default", "via", "10.61.0.1", "dev", "up0", "metric",
       "100", "proto", "dhcp", "src", "10.61.0.2", "mtu", "1400", "advmss", "1360", "onlink"}));
  ASSERT_TRUE(testns::run_command(*ns, {"/usr/sbin/ip", "-6", "route", "replace", "default", "via",
                                        "2001:db8:61::1", "dev", "up0", "metric", "100", "proto",
                                        "ra", "pref", "high", "expires", "900", "mtu", "1380"}));
  const std::vector<std::string> ipv4 = up0_routes(4);
  const std::vector<std::string> ipv6 = up0_routes(6);
  ASSERT_EQ(ipv4.size(), 1u);
  ASSERT_EQ(ipv6.size(), 1u);
  for (const char* part : {"src 10.61.0.2", "onlink", "mtu 1400", "advmss 1360", "proto dhcp"}) {
    ASSERT_NE(ipv4.front().find(part), std::string::npos) << ipv4.front();
  }
  ASSERT_NE(ipv6.front().find("expires"), std::string::npos) << ipv6.front();
  Client client = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(client.connected());
  ASSERT_EQ(order(client, up[0], 10), Status::ok);
  EXPECT_EQ(testns::default_route_metrics(*ns, 4, "up0"), std::vector<int>{10});
  EXPECT_EQ(testns::default_route_metrics(*ns, 6, "up0"), std::vector<int>{10});
  EXPECT_EQ(up0_routes(4), ipv4);
  EXPECT_EQ(up0_routes(6), ipv6);
  ASSERT_EQ(order(client, up[0], 0), Status::ok);
  EXPECT_EQ(testns::default_route_metrics(*ns, 4, "up0"), std::vector<int>{100});
  EXPECT_EQ(testns::default_route_metrics(*ns, 6, "up0"), std::vector<int>{100});
  EXPECT_EQ(up0_routes(4), ipv4);
  EXPECT_EQ(up0_routes(6), ipv6);
}

TEST_F(HelperRouteMetricsTest, OnlyTheOrdersMetricsOfThisNamespacesInterfacesAreTaken) {
  Client client = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(client.connected());
  struct Case {
    const char* name;
    int index;
    std::uint32_t metric;
    Status status;
  };
  const Case cases[] = {
      {"no interface index", 0, 10, Status::bad_arguments},
      {"a negative index", -1, 10, Status::bad_arguments},
      {"a metric before the order's", up[0], kFirstOrderMetric - 1, Status::bad_arguments},
      {"a metric past the order's", up[0], kLastOrderMetric + 1, Status::bad_arguments},
      {"metric 1, above every other route", up[0], 1, Status::bad_arguments},
      {"an interface this namespace does not have", 4242, 10, Status::failed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(order(client, c.index, c.metric), c.status) << c.name;
  }
  const std::vector<std::uint8_t> short_body(sizeof(RouteMetricBody) - 1);
  EXPECT_EQ(client.call(Command::set_route_metric, short_body).status, Status::bad_arguments);
  EXPECT_EQ(testns::default_route_metrics(*ns, 4, "up0"), std::vector<int>{100});
  // The session goes on.
  EXPECT_EQ(order(client, up[0], kLastOrderMetric), Status::ok);
}

// An interface whose IPv4 default route is a path of a multipath route and whose IPv6 one is its
// own: the order would move the IPv6 one alone, so it moves neither and fails.
TEST_F(HelperRouteMetricsTest, AnOrderThatWouldMoveOneFamilyOnlyMovesNone) {
  ASSERT_TRUE(testns::run_command(
      *ns, {"/usr/sbin/ip", "route", "del", "default", "via", "10.61.0.1", "dev", "up0"}));
  ASSERT_TRUE(testns::run_command(
      *ns, {"/usr/sbin/ip", "route", "add", "default", "metric", "50", "nexthop", "via",
            "10.61.0.1", "dev", "up0", "nexthop", "via", "10.62.0.1", "dev", "up1"}));
  Client client = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(client.connected());
  EXPECT_EQ(order(client, up[0], 10), Status::failed);
  EXPECT_EQ(testns::default_route_metrics(*ns, 6, "up0"), std::vector<int>{100});
  EXPECT_EQ(testns::default_route_table(*ns, 4),
            (std::vector<std::string>{"up0+up1 50", "up1 600", "up2 700"}));
  // An interface with a route of its own in each family still takes its order.
  EXPECT_EQ(order(client, up[2], 10), Status::ok);
}

// The connection manager has made its own route again (after a restart of the connections) while
// the order's route is still there: the give-back ends with the system's route and none of ours.
TEST_F(HelperRouteMetricsTest, AGiveBackLeavesTheRouteTheSystemMadeAgain) {
  Client client = helper_test::connect_in(*ns, helper->socket_path());
  ASSERT_TRUE(client.connected());
  ASSERT_EQ(order(client, up[0], 10), Status::ok);
  ASSERT_EQ(order(client, up[1], 11), Status::ok);
  ASSERT_TRUE(testns::run_command(
      *ns, {"/usr/sbin/ip", "route", "add", "default", "via", "10.61.0.1", "dev", "up0", "metric",
            "100", "proto", "dhcp", "src", "10.61.0.2"}));
  // Made again without the source address: still the same way out.
  ASSERT_TRUE(
      testns::run_command(*ns, {"/usr/sbin/ip", "-6", "route", "add", "default", "via",
                                "2001:db8:61::1", "dev", "up0", "metric", "100", "proto", "ra"}));
  ASSERT_EQ(order(client, up[0], 0), Status::ok);
  ASSERT_EQ(order(client, up[1], 0), Status::ok);
  EXPECT_EQ(testns::default_route_table(*ns, 4), testns::system_default_routes());
  EXPECT_EQ(testns::default_route_table(*ns, 6), testns::system_default_routes());
}

// What a stopped helper leaves is what it says it leaves: the order stays and is named, and
// "undone" alone only when nothing stays.
TEST_F(HelperRouteMetricsTest, AStoppedHelperSaysThatTheOrderStays) {
  helper->stop();
  struct Case {
    const char* name;
    bool ordered;
    const char* says;
  };
  const Case cases[] = {
      {"an order set", true,
       "stopping: everything set up is undone, but the order of the network interfaces, which "
       "stays until the program gives it back: interface #"},
      {"no order", false, "stopping: everything set up is undone\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    helper_test::HelperLog log;
    std::string error;
    auto second = log.start(*ns, error);
    ASSERT_TRUE(second) << error;
    if (c.ordered) {
      Client client = helper_test::connect_in(*ns, second->socket_path());
      ASSERT_TRUE(client.connected());
      ASSERT_EQ(order(client, up[0], 10), Status::ok);
    }
    second->stop();
    const std::string text = log.text();
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    if (c.ordered) {
      EXPECT_NE(text.find("'s IPv4 default route via 10.61.0.1 has metric 10 (was 100)"),
                std::string::npos)
          << text;
    }
  }
}

}  // namespace
