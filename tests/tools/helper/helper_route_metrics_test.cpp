// velquor-helper's order of the network interfaces: the metrics of an interface's default routes
// (IPv4 and IPv6) take the order's values for the program that asked, go back when asked or when
// its session ends, and nothing outside the order's range or this namespace's interfaces is taken.
// The real helper runs in a network namespace of its own with two uplinks. Needs root (CI runs as
// root); elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <net/if.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"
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
    ASSERT_TRUE(
        testns::add_uplink(*ns, "up0", *peer, "gw0", "10.61.0.2/24", "10.61.0.1", 100, error) &&
        testns::add_uplink(*ns, "up1", *peer, "gw1", "10.62.0.2/24", "10.62.0.1", 600, error))
        << error;
    const std::vector<std::vector<std::string>> commands{
        {"/usr/sbin/ip", "-6", "addr", "add", "2001:db8:62::2/64", "dev", "up1", "nodad"},
        {"/usr/sbin/ip", "-6", "route", "add", "default", "via", "2001:db8:62::1", "dev", "up1",
         "metric", "1024"},
    };
    for (const auto& command : commands) ASSERT_TRUE(testns::run_command(*ns, command));
    ns->run([&] {
      up0 = static_cast<int>(if_nametoindex("up0"));
      up1 = static_cast<int>(if_nametoindex("up1"));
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

  // Waits for the helper to undo what the session set (it sees the connection end).
  bool settles_at(int family, const char* device, std::vector<int> wanted) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (testns::default_route_metrics(*ns, family, device) != wanted) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<testns::Namespace> peer;
  std::unique_ptr<velquor_test::HelperProcess> helper;
  int up0 = 0;
  int up1 = 0;
};

TEST_F(HelperRouteMetricsTest, TheOrderTakesEveryDefaultRouteAndTheSessionsEndGivesItBack) {
  {
    Client client = helper_test::connect_in(*ns, helper->socket_path());
    ASSERT_TRUE(client.connected());
    const helper_test::Answer hello = client.call(Command::hello, HelloBody{});
    ASSERT_EQ(hello.status, Status::ok);
    HelloReply features;
    ASSERT_EQ(hello.payload.size(), sizeof(features));
    std::memcpy(&features, hello.payload.data(), sizeof(features));
    EXPECT_NE(features.features & kFeatureRouteMetrics, 0u);

    ASSERT_EQ(order(client, up0, 11), Status::ok);
    ASSERT_EQ(order(client, up1, 10), Status::ok);
    EXPECT_EQ(testns::default_route_metrics(*ns, 4, "up0"), std::vector<int>{11});
    EXPECT_EQ(testns::default_route_metrics(*ns, 4, "up1"), std::vector<int>{10});
    EXPECT_EQ(testns::default_route_metrics(*ns, 6, "up1"), std::vector<int>{10});
    // The same again changes nothing; metric 0 gives the interface its own back.
    ASSERT_EQ(order(client, up0, 11), Status::ok);
    EXPECT_EQ(testns::default_route_metrics(*ns, 4, "up0"), std::vector<int>{11});
    ASSERT_EQ(order(client, up0, 0), Status::ok);
    EXPECT_EQ(testns::default_route_metrics(*ns, 4, "up0"), std::vector<int>{100});
    ASSERT_EQ(order(client, up0, 12), Status::ok);
    EXPECT_EQ(testns::default_route_metrics(*ns, 4, "up0"), std::vector<int>{12});
  }
  // The program has gone: every route has the metric it had before.
  EXPECT_TRUE(settles_at(4, "up0", {100}));
  EXPECT_TRUE(settles_at(4, "up1", {600}));
  EXPECT_TRUE(settles_at(6, "up1", {1024}));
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
      {"a metric before the order's", up0, kFirstOrderMetric - 1, Status::bad_arguments},
      {"a metric past the order's", up0, kLastOrderMetric + 1, Status::bad_arguments},
      {"metric 1, above every other route", up0, 1, Status::bad_arguments},
      {"an interface this namespace does not have", 4242, 10, Status::failed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(order(client, c.index, c.metric), c.status) << c.name;
  }
  const std::vector<std::uint8_t> short_body(sizeof(RouteMetricBody) - 1);
  EXPECT_EQ(client.call(Command::set_route_metric, short_body).status, Status::bad_arguments);
  EXPECT_EQ(testns::default_route_metrics(*ns, 4, "up0"), std::vector<int>{100});
  // The session goes on.
  EXPECT_EQ(order(client, up0, kLastOrderMetric), Status::ok);
}

// A route the connection manager has made again since the order was set (its own metric, after
// a restart of the connections) is its own: the session's end leaves it as it is.
TEST_F(HelperRouteMetricsTest, ARouteMadeAgainSinceIsLeftAtTheSessionsEnd) {
  {
    Client client = helper_test::connect_in(*ns, helper->socket_path());
    ASSERT_TRUE(client.connected());
    ASSERT_EQ(order(client, up0, 10), Status::ok);
    ASSERT_TRUE(testns::run_command(
        *ns, {"/usr/sbin/ip", "route", "del", "default", "dev", "up0", "metric", "10"}));
    ASSERT_TRUE(testns::run_command(*ns, {"/usr/sbin/ip", "route", "add", "default", "via",
                                          "10.61.0.1", "dev", "up0", "metric", "20"}));
    ASSERT_EQ(order(client, up1, 11), Status::ok);
  }
  EXPECT_TRUE(settles_at(4, "up1", {600}));
  EXPECT_EQ(testns::default_route_metrics(*ns, 4, "up0"), std::vector<int>{20});
}

}  // namespace
