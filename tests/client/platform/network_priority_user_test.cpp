// The order of the network interfaces as the program sets it: where it may change routes itself
// (root) it takes every order on the kernel, as the helper does; a normal user is refused a change
// of a default route's metric, so velquor-helper makes it, and the order stays when the program
// ends until a later run gives it back; without a helper to ask, the refusal says what it takes.
// The helper runs in a network namespace for an unprivileged uid, and the program is a process of
// that uid in the same namespace. Needs root (CI runs as root); elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <net/if.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/rtnetlink_tables.h"
#include "client/platform/make_platform.h"
#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"
#include "tests/support/network_orders.h"

namespace {

constexpr uid_t kPlayer = 65534;

int default_route_metric(const testns::Namespace& ns, const char* device) {
  const std::vector<int> metrics = testns::default_route_metrics(ns, 4, device);
  return metrics.size() == 1 ? metrics.front() : -1;
}

class NetworkPriorityUserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    std::string error;
    ns = testns::Namespace::create(error);
    peer = testns::Namespace::create(error);
    ASSERT_TRUE(ns && peer) << error;
    ASSERT_TRUE(testns::add_three_uplinks(*ns, *peer, error)) << error;
    ns->run([&] {
      up0 = static_cast<int>(if_nametoindex("up0"));
      up1 = static_cast<int>(if_nametoindex("up1"));
      up2 = static_cast<int>(if_nametoindex("up2"));
    });
    helper = velquor_test::HelperProcess::start(*ns, error, {}, kPlayer);
    ASSERT_TRUE(helper) << error;
  }

  // Runs `steps` as the program: a process of the user's in the namespace, with its own tables
  // and, unless `helperless`, its link to the helper. The number of the step that failed, or 0;
  // the program's session ends with it.
  int as_program(const std::function<int(RtnetlinkNetworkTables&)>& steps,
                 bool helperless = false) {
    const pid_t program = ::fork();
    if (program == 0) {
      if (::setns(ns->fd(), CLONE_NEWNET) != 0) ::_exit(100);
      if (::setgid(kPlayer) != 0 || ::setuid(kPlayer) != 0) ::_exit(101);
      RtnetlinkNetworkTables tables;
      if (!helperless) {
        HelperLink::Options options;
        options.socket_path = helper->socket_path();
        auto link = std::make_shared<HelperLink>(options);
        // Connected here where a helper listens, as the program's link is by the time it sets an
        // order: a connection made in the background would start a thread in this forked child,
        // which the thread sanitizer's build does not take. Where none listens, the steps see so.
        link->connect();
        tables.setHelper(link);
      }
      ::_exit(steps(tables));
    }
    int status = 0;
    ::waitpid(program, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
  }

  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<testns::Namespace> peer;
  std::unique_ptr<velquor_test::HelperProcess> helper;
  int up0 = 0;
  int up1 = 0;
  int up2 = 0;
};

TEST_F(NetworkPriorityUserTest, TheHelperSetsTheOrderForTheUserAndItStaysAfterTheProgram) {
  int failed = as_program([&](RtnetlinkNetworkTables& tables) {
    QString error;
    if (!tables.setInterfaceMetric(up0, 10, error)) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      return 1;
    }
    QHash<int, int> metrics;
    if (!tables.interfaceMetrics(metrics, error) || metrics.value(up0) != 10) return 2;
    // The undo of a refused order gives the interface its own metric back.
    if (!tables.restoreInterfaceMetric(up0, 100, error)) return 3;
    if (!tables.interfaceMetrics(metrics, error) || metrics.value(up0) != 100) return 4;
    if (!tables.setInterfaceMetric(up0, 11, error) || !tables.setInterfaceMetric(up1, 10, error)) {
      return 5;
    }
    return 0;
  });
  ASSERT_EQ(failed, 0);
  // The program has gone, and the order with it stays; a later run gives it back.
  failed = as_program([&](RtnetlinkNetworkTables& tables) {
    QHash<int, int> metrics;
    QString error;
    if (!tables.interfaceMetrics(metrics, error)) return 1;
    if (metrics.value(up0) != 11 || metrics.value(up1) != 10) return 2;
    if (!tables.restoreInterfaceMetric(up0, 100, error) ||
        !tables.restoreInterfaceMetric(up1, 600, error)) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      return 3;
    }
    return 0;
  });
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(testns::default_route_table(*ns, 4), testns::system_default_routes());
  EXPECT_EQ(testns::default_route_table(*ns, 6), testns::system_default_routes());
}

// The reset of a later run gives back what the helper that set the order still knows; once that
// helper has ended, no one knows the metrics from before: the give-back says what stays and
// why, and changes nothing.
TEST_F(NetworkPriorityUserTest, AGiveBackAnswersOnlyForWhatWentBack) {
  int failed = as_program([&](RtnetlinkNetworkTables& tables) {
    QString error;
    return tables.setInterfaceMetric(up0, 11, error) && tables.setInterfaceMetric(up1, 10, error)
               ? 0
               : 1;
  });
  ASSERT_EQ(failed, 0);
  failed = as_program([&](RtnetlinkNetworkTables& tables) {
    QString error;
    if (!tables.giveBackInterfaceMetrics(up0, 11, error)) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      return 1;
    }
    return 0;
  });
  EXPECT_EQ(failed, 0) << "the helper that set it gives it back";
  EXPECT_EQ(default_route_metric(*ns, "up0"), 100);
  std::string error;
  helper->stop();
  helper = velquor_test::HelperProcess::start(*ns, error, {}, kPlayer);
  ASSERT_TRUE(helper) << error;
  for (const bool helperless : {false, true}) {
    failed = as_program(
        [&](RtnetlinkNetworkTables& tables) {
          QString why;
          if (tables.giveBackInterfaceMetrics(up1, 10, why)) return 1;
          if (!why.contains(QStringLiteral("its IPv4 and IPv6 default routes keep metric 10"))) {
            std::fprintf(stderr, "%s\n", qPrintable(why));
            return 2;
          }
          // An interface the order never moved, or that has its own metric again, is no failure.
          if (!tables.giveBackInterfaceMetrics(up2, 12, why)) return 3;
          return 0;
        },
        helperless);
    EXPECT_EQ(failed, 0) << (helperless ? "no helper" : "a new helper");
    EXPECT_EQ(default_route_metric(*ns, "up1"), 10);
    EXPECT_EQ(testns::default_route_metrics(*ns, 6, "up1"), std::vector<int>{10});
  }
}

// An interface whose IPv4 default route is a path of a multipath route, and whose IPv6 one is
// its own: moving only the IPv6 one would set half the order, so neither moves, and the refusal
// says why, for the program itself and through the helper.
TEST_F(NetworkPriorityUserTest, AnOrderThatWouldMoveOneFamilyOnlyIsRefused) {
  ASSERT_TRUE(testns::run_command(
      *ns, {"/usr/sbin/ip", "route", "del", "default", "via", "10.61.0.1", "dev", "up0"}));
  ASSERT_TRUE(testns::run_command(
      *ns, {"/usr/sbin/ip", "route", "add", "default", "metric", "50", "nexthop", "via",
            "10.61.0.1", "dev", "up0", "nexthop", "via", "10.62.0.1", "dev", "up1"}));
  const auto check = [&](RtnetlinkNetworkTables& tables) {
    QString error;
    if (tables.setInterfaceMetric(up0, 10, error)) return 1;
    if (!error.contains(QStringLiteral("IPv4 default route is shared"))) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      return 2;
    }
    return 0;
  };
  int failed = -1;
  ns->run([&] {
    RtnetlinkNetworkTables tables;
    failed = check(tables);
  });
  EXPECT_EQ(failed, 0) << "the program itself";
  EXPECT_EQ(as_program(check), 0) << "through the helper";
  EXPECT_EQ(testns::default_route_metrics(*ns, 6, "up0"), std::vector<int>{100});
  EXPECT_EQ(testns::default_route_table(*ns, 4),
            (std::vector<std::string>{"up0+up1 50", "up1 600", "up2 700"}));
}

// Where the program may change the routes itself, it takes every order as the helper does, and
// its give-back ends with the system's own routes, one the connection manager made again
// included.
TEST_F(NetworkPriorityUserTest, TheProgramItselfTakesEveryOrder) {
  ns->run([&] {
    RtnetlinkNetworkTables tables;
    const int indexes[] = {up0, up1, up2};
    QString error;
    for (const testns::NetworkOrderStep& step : testns::network_order_steps()) {
      SCOPED_TRACE(step.name);
      for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(tables.setInterfaceMetric(indexes[i], step.metrics[i], error))
            << "up" << i << ": " << error.toStdString();
      }
      EXPECT_EQ(testns::default_route_table(*ns, 4), step.ipv4);
      EXPECT_EQ(testns::default_route_table(*ns, 6), step.ipv6);
    }
    ASSERT_TRUE(testns::run_command(
        *ns, {"/usr/sbin/ip", "route", "add", "default", "via", "10.61.0.1", "dev", "up0", "metric",
              "100", "proto", "dhcp", "src", "10.61.0.2"}));
    const int before[] = {100, 600, 700};
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(tables.restoreInterfaceMetric(indexes[i], before[i], error))
          << "up" << i << ": " << error.toStdString();
    }
  });
  EXPECT_EQ(testns::default_route_table(*ns, 4), testns::system_default_routes());
  EXPECT_EQ(testns::default_route_table(*ns, 6), testns::system_default_routes());
}

// The program's tables as the platform composes them ask the program's helper.
TEST_F(NetworkPriorityUserTest, ThePlatformsTablesAskTheProgramsHelper) {
#if defined(__SANITIZE_THREAD__)
  // The platform starts threads in the forked program, which ThreadSanitizer does not allow in
  // the child of a process that runs threads of its own.
  GTEST_SKIP() << "ThreadSanitizer stops a forked child that starts threads";
#endif
  const int failed = as_program(
      [&](RtnetlinkNetworkTables&) {
        PlatformOptions options;
        options.data_folder = QStringLiteral("/nonexistent");
        options.helper = HelperLink::Options{};
        options.helper->socket_path = helper->socket_path();
        const Platform platform = make_platform(PlatformKind::system, options);
        QString error;
        if (!platform.network_tables->setInterfaceMetric(up0, 12, error)) {
          std::fprintf(stderr, "%s\n", qPrintable(error));
          return 1;
        }
        QHash<int, int> metrics;
        if (!platform.network_tables->interfaceMetrics(metrics, error)) return 2;
        return metrics.value(up0) == 12 ? 0 : 3;
      },
      true);
  EXPECT_EQ(failed, 0);
}

// Where nobody can do it for the user, the refusal names what it takes and why it is missing,
// and the route keeps its metric.
TEST_F(NetworkPriorityUserTest, WithoutAHelperTheRefusalSaysWhatItTakes) {
  struct Case {
    const char* name;
    bool helperless;
    const char* says;
  };
  const Case cases[] = {
      {"no helper to ask", true, "Velquor does not have"},
      {"the helper is not running", false, "The helper is not running"},
  };
  helper->stop();
  for (const Case& c : cases) {
    const int failed = as_program(
        [&](RtnetlinkNetworkTables& tables) {
          QString error;
          if (tables.setInterfaceMetric(up0, 10, error)) return 1;
          if (!error.contains(QStringLiteral(
                  "Changing the order of the network interfaces needs administrator rights "
                  "(CAP_NET_ADMIN)"))) {
            return 2;
          }
          if (!error.contains(QString::fromLatin1(c.says))) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 3;
          }
          return 0;
        },
        c.helperless);
    EXPECT_EQ(failed, 0) << c.name;
    EXPECT_EQ(default_route_metric(*ns, "up0"), 100) << c.name;
  }
}

}  // namespace
