// The record of the network order over the kernel's routes: a normal user's program sets the order
// through velquor-helper, which ends with the order left on the routes; a later run, with a new
// helper, changes it again and then resets it. Its helper gives back only its own change, to the
// earlier run's order, which stays on the routes: the record keeps it, with the metric from
// before the first change, and names it, until the routes have their own metric again. The
// helper and the program run in a network namespace for an unprivileged uid. Needs root (CI runs
// as root); elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QStringList>

#include <net/if.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/netenv/network_order_keeper.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/rtnetlink_tables.h"
#include "client/platform/sim/sim_command_runner.h"
#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"
#include "tests/support/network_orders.h"

namespace {

constexpr uid_t kUser = 65534;

class NetworkOrderRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    std::string error;
    ns = testns::Namespace::create(error);
    peer = testns::Namespace::create(error);
    ASSERT_TRUE(ns && peer) << error;
    ASSERT_TRUE(testns::add_three_uplinks(*ns, *peer, error)) << error;
    ns->run([&] { up0 = static_cast<int>(if_nametoindex("up0")); });
    helper = velquor_test::HelperProcess::start(*ns, error, {}, kUser);
    ASSERT_TRUE(helper) << error;
    // The program's data folder, the user's own.
    folder = std::filesystem::path("/tmp") / ("vq-order-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ASSERT_EQ(::chown(folder.c_str(), kUser, kUser), 0);
  }
  void TearDown() override {
    helper.reset();
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }

  QString record() const {
    return QString::fromStdString((folder / "network-order.json").string());
  }

  // A run of the program: a process of the user's in the namespace, with its tables, its link to
  // the helper and its record of the order. The number of the step that failed, or 0.
  int run(const std::function<int(RtnetlinkNetworkTables&, NetworkOrderKeeper&)>& steps) {
    const pid_t program = ::fork();
    if (program == 0) {
      if (::setns(ns->fd(), CLONE_NEWNET) != 0) ::_exit(100);
      if (::setgid(kUser) != 0 || ::setuid(kUser) != 0) ::_exit(101);
      RtnetlinkNetworkTables tables;
      HelperLink::Options options;
      options.socket_path = helper->socket_path();
      auto link = std::make_shared<HelperLink>(options);
      link->connect();
      tables.setHelper(link);
      // No profile is recorded here: nothing asks NetworkManager.
      SimCommandRunner runner;
      NetworkOrderKeeper keeper(runner, record());
      ::_exit(steps(tables, keeper));
    }
    int status = 0;
    ::waitpid(program, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
  }

  int metric() const {
    const std::vector<int> metrics = testns::default_route_metrics(*ns, 4, "up0");
    return metrics.size() == 1 ? metrics.front() : -1;
  }

  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<testns::Namespace> peer;
  std::unique_ptr<velquor_test::HelperProcess> helper;
  std::filesystem::path folder;
  int up0 = 0;
};

// The order as the multi-internet priorities set it: the route, then the record.
int order(RtnetlinkNetworkTables& tables, NetworkOrderKeeper& keeper, int index, int metric) {
  QHash<int, int> before;
  QString error;
  if (!tables.interfaceMetrics(before, error)) return 1;
  if (!tables.setInterfaceMetric(index, metric, error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 2;
  }
  keeper.noteInterface(QStringLiteral("up0"), metric, before.value(index));
  return 0;
}

TEST_F(NetworkOrderRecordTest, ALaterRunsResetLeavesTheFirstOrderRecordedAndNamed) {
  ASSERT_EQ(run([&](RtnetlinkNetworkTables& tables, NetworkOrderKeeper& keeper) {
              return order(tables, keeper, up0, 10);
            }),
            0);
  ASSERT_EQ(metric(), 10);
  // The helper that knew the metric from before ends; the order stays on the route.
  std::string error;
  helper->stop();
  helper = velquor_test::HelperProcess::start(*ns, error, {}, kUser);
  ASSERT_TRUE(helper) << error;
  ASSERT_EQ(metric(), 10);

  const int failed = run([&](RtnetlinkNetworkTables& tables, NetworkOrderKeeper& keeper) {
    if (const int step = order(tables, keeper, up0, 11); step != 0) return step;
    const QStringList left = keeper.giveBack(tables);
    const QString expected = QStringLiteral(
        "up0 keeps its place in the order (it had metric 100 before Velquor first changed it): "
        "its IPv4 and IPv6 default routes keep metric 10");
    if (left.size() != 1 || !left.front().startsWith(expected)) {
      std::fprintf(stderr, "%s\n", qPrintable(left.join(QStringLiteral(" | "))));
      return 10;
    }
    return 0;
  });
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(metric(), 10) << "this run's change goes back to the first order";
  EXPECT_TRUE(QFile::exists(record())) << "the first order stays with no record";
}

}  // namespace
