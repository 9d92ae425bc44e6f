#include "client/netenv/network_order_keeper.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include "client/platform/sim/sim_command_runner.h"
#include "client/platform/sim/sim_network_tables.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/support/stand_in_network_manager.h"

namespace {

using State = StandInNetworkManager::State;

const QString kWired = QStringLiteral("0f3a6c1e-7d2b-4c61-9e0a-4b5d6c7e8f90");
const QString kWireless = QStringLiteral("1e2d3c4b-5a69-4788-8796-a5b4c3d2e1f0");

class NetworkOrderKeeperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    State state;
    state.devices = {{"eth0", kWired}, {"wlan0", kWireless}};
    state.profiles[kWireless] = {QStringLiteral("600"), QStringLiteral("-1")};
    manager.set(state);
    SystemInterface eth0;
    eth0.index = 2;
    eth0.name = QStringLiteral("eth0");
    SystemInterface wlan0;
    wlan0.index = 3;
    wlan0.name = QStringLiteral("wlan0");
    tables.setInterfaces({eth0, wlan0});
    tables.setMetrics({{2, 100}, {3, 600}});
  }

  QString record() const { return folder.filePath(QStringLiteral("network-order.json")); }

  // The order of the program's multi-internet priorities: the routes, then the profiles.
  void order(NetworkOrderKeeper& keeper, int eth0, int wlan0) {
    QString error;
    ASSERT_TRUE(tables.setInterfaceMetric(2, eth0, error));
    ASSERT_TRUE(tables.setInterfaceMetric(3, wlan0, error));
    keeper.noteInterface(QStringLiteral("eth0"), eth0);
    keeper.noteInterface(QStringLiteral("wlan0"), wlan0);
    EXPECT_EQ(keeper.keep(QStringLiteral("eth0"), eth0), QString());
    EXPECT_EQ(keeper.keep(QStringLiteral("wlan0"), wlan0), QString());
  }

  ScopedCapturedLog log;
  QTemporaryDir folder;
  SimCommandRunner runner;
  StandInNetworkManager manager{runner};
  SimNetworkTables tables;
};

// The order goes into each interface's profile, which keeps it across restarts; the network reset
// of a later run gives every profile its own values back, and the routes theirs.
TEST_F(NetworkOrderKeeperTest, TheProfilesKeepTheOrderAndALaterResetGivesItBack) {
  {
    NetworkOrderKeeper keeper(runner, record());
    EXPECT_EQ(keeper.managerMissing(), QString());
    order(keeper, 11, 10);
    // A later order: the profiles' own values are the first ones still.
    order(keeper, 12, 13);
  }
  EXPECT_EQ(manager.state().profiles.value(kWired).ipv4, "12");
  EXPECT_EQ(manager.state().profiles.value(kWired).ipv6, "12");
  EXPECT_EQ(manager.state().profiles.value(kWireless).ipv4, "13");
  EXPECT_TRUE(manager.ran().contains("device reapply eth0"));
  EXPECT_TRUE(QFile::exists(record()));

  manager.clearRan();
  NetworkOrderKeeper later(runner, record());
  EXPECT_EQ(later.giveBack(tables), QStringList());
  EXPECT_EQ(manager.state().profiles.value(kWired).ipv4, "-1");
  EXPECT_EQ(manager.state().profiles.value(kWired).ipv6, "-1");
  EXPECT_EQ(manager.state().profiles.value(kWireless).ipv4, "600");
  EXPECT_EQ(manager.state().profiles.value(kWireless).ipv6, "-1");
  QHash<int, int> metrics;
  QString error;
  ASSERT_TRUE(tables.interfaceMetrics(metrics, error));
  EXPECT_EQ(metrics.value(2), 100);
  EXPECT_EQ(metrics.value(3), 600);
  EXPECT_FALSE(QFile::exists(record())) << "nothing is left to give back";
  // Nothing is given back twice.
  manager.clearRan();
  EXPECT_EQ(NetworkOrderKeeper(runner, record()).giveBack(tables), QStringList());
  EXPECT_EQ(manager.ran(), QStringList());
}

// Where nothing keeps the order across restarts, the keeper says why, in words for the user.
TEST_F(NetworkOrderKeeperTest, WhatKeepsNoOrderSaysWhy) {
  struct Case {
    const char* name;
    std::function<void(State&)> change;
    const char* missing;
    const char* kept;
  };
  const std::vector<Case> cases = {
      {"nmcli is not installed", [](State& s) { s.installed = false; },
       "NetworkManager is not installed (nmcli was not found)",
       "NetworkManager is not installed (nmcli was not found)"},
      {"NetworkManager is not running", [](State& s) { s.running = false; },
       "NetworkManager is not running", "NetworkManager is not running"},
      {"the interface is not NetworkManager's", [](State& s) { s.devices.remove("eth0"); }, "",
       "NetworkManager does not manage eth0"},
      {"the session may not change the profile",
       [](State& s) {
         s.refuseModify = "Error: Failed to modify connection 'Wired': Insufficient privileges";
       },
       "",
       "NetworkManager did not keep it: Error: Failed to modify connection 'Wired': "
       "Insufficient privileges"},
  };
  const State initial = manager.state();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    State state = initial;
    c.change(state);
    manager.set(state);
    NetworkOrderKeeper keeper(runner, {});
    EXPECT_EQ(keeper.managerMissing().toStdString(), std::string(c.missing));
    EXPECT_EQ(keeper.keep(QStringLiteral("eth0"), 10).toStdString(), std::string(c.kept));
  }
}

// A profile that cannot be given back stays in the record, is named, and goes back at the next
// reset; one that is gone took the order with it.
TEST_F(NetworkOrderKeeperTest, WhatCannotBeGivenBackStaysAndIsNamed) {
  NetworkOrderKeeper keeper(runner, record());
  order(keeper, 11, 10);
  State state = manager.state();
  state.refuseModify = "Error: Failed to modify connection 'Wired': Insufficient privileges";
  manager.set(state);
  EXPECT_EQ(keeper.giveBack(tables),
            QStringList({"The connection profile of eth0 keeps its place in the order: Error: "
                         "Failed to modify connection 'Wired': Insufficient privileges",
                         "The connection profile of wlan0 keeps its place in the order: Error: "
                         "Failed to modify connection 'Wired': Insufficient privileges"}));
  EXPECT_TRUE(QFile::exists(record()));
  state.refuseModify.clear();
  state.devices.remove("wlan0");
  manager.set(state);
  EXPECT_EQ(NetworkOrderKeeper(runner, record()).giveBack(tables), QStringList());
  EXPECT_EQ(manager.state().profiles.value(kWired).ipv4, "-1");
  EXPECT_FALSE(QFile::exists(record()));
}

// An order on an interface NetworkManager does not manage, set in an earlier run whose tables
// (and helper) knew the metrics from before: the later reset cannot give it back, says so, and
// keeps the interface in the record until its routes have their own metric again.
TEST_F(NetworkOrderKeeperTest, AnOrderNoOneCanGiveBackStaysRecordedAndNamed) {
  State state = manager.state();
  state.devices.remove("eth0");
  manager.set(state);
  {
    NetworkOrderKeeper keeper(runner, record());
    QString error;
    ASSERT_TRUE(tables.setInterfaceMetric(2, 10, error));
    keeper.noteInterface(QStringLiteral("eth0"), 10);
    EXPECT_EQ(keeper.keep(QStringLiteral("eth0"), 10), "NetworkManager does not manage eth0");
  }
  // The later run's tables know nothing of the earlier order; the route keeps metric 10.
  SimNetworkTables later;
  later.setInterfaces(tables.interfaces());
  later.setMetrics({{2, 10}, {3, 600}});
  const QStringList left = NetworkOrderKeeper(runner, record()).giveBack(later);
  ASSERT_EQ(left.size(), 1);
  EXPECT_TRUE(left.front().startsWith(
      "eth0 keeps its place in the order: its default routes keep metric 10"))
      << left.front().toStdString();
  EXPECT_TRUE(QFile::exists(record()));
  // Still there at the next reset; once the link has its own metric again, nothing stays.
  EXPECT_EQ(NetworkOrderKeeper(runner, record()).giveBack(later).size(), 1);
  later.setMetrics({{2, 100}, {3, 600}});
  EXPECT_EQ(NetworkOrderKeeper(runner, record()).giveBack(later), QStringList());
  EXPECT_FALSE(QFile::exists(record()));
}

// A later run changes the order again over an earlier run's that no one could give back: its
// reset gives back only its own change, to the earlier order, which stays on the routes. The record
// keeps the first order and the metric from before it until the routes have that again, and
// names both; the record stays readable where "name" and "metric" are all that is read.
TEST_F(NetworkOrderKeeperTest, ALaterOrderKeepsTheFirstOnesRecordUntilItIsGivenBack) {
  State state = manager.state();
  state.devices.remove("eth0");
  manager.set(state);
  {
    NetworkOrderKeeper keeper(runner, record());
    QString error;
    ASSERT_TRUE(tables.setInterfaceMetric(2, 10, error));
    keeper.noteInterface(QStringLiteral("eth0"), 10, 100);
  }
  // The later run's tables know only their own change, from 10 to 11.
  SimNetworkTables later;
  later.setInterfaces(tables.interfaces());
  later.setMetrics({{2, 10}, {3, 600}});
  {
    NetworkOrderKeeper keeper(runner, record());
    QString error;
    ASSERT_TRUE(later.setInterfaceMetric(2, 11, error));
    keeper.noteInterface(QStringLiteral("eth0"), 11, 10);
    const QStringList left = keeper.giveBack(later);
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left.front().startsWith(
        "eth0 keeps its place in the order (it had metric 100 before Velquor first changed it): "
        "its default routes keep metric 10"))
        << left.front().toStdString();
  }
  QHash<int, int> metrics;
  QString error;
  ASSERT_TRUE(later.interfaceMetrics(metrics, error));
  EXPECT_EQ(metrics.value(2), 10) << "this run's change went back to the earlier order";
  QFile file(record());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject entry = QJsonDocument::fromJson(file.readAll())
                                .object()
                                .value("interfaces")
                                .toArray()
                                .at(0)
                                .toObject();
  file.close();
  EXPECT_EQ(entry.value("name").toString(), "eth0");
  EXPECT_EQ(entry.value("metric").toInt(), 10);
  EXPECT_EQ(entry.value("before").toInt(), 100);
  // Once the link has its own metric again, nothing stays.
  later.setMetrics({{2, 100}, {3, 600}});
  EXPECT_EQ(NetworkOrderKeeper(runner, record()).giveBack(later), QStringList());
  EXPECT_FALSE(QFile::exists(record()));
}

// Records of earlier versions load: a name alone, a name with the order's metric.
TEST_F(NetworkOrderKeeperTest, RecordsOfEarlierVersionsStillLoad) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QStringList left;
  };
  const Case cases[] = {
      {"a name alone", R"({"profiles": [], "interfaces": ["eth0"]})", {}},
      {"a name and the order's metric",
       R"({"profiles": [], "interfaces": [{"name": "eth0", "metric": 10}]})",
       {"eth0 keeps its place in the order: its default routes keep metric 10, which an earlier "
        "run "
        "gave them"}},
  };
  SimNetworkTables later;
  later.setInterfaces(tables.interfaces());
  later.setMetrics({{2, 10}, {3, 600}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile file(record());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.bytes);
    file.close();
    EXPECT_EQ(NetworkOrderKeeper(runner, record()).giveBack(later), c.left);
    EXPECT_EQ(QFile::exists(record()), !c.left.isEmpty());
  }
}

// The record is the program's own file, but a damaged or edited one gives nmcli nothing but a
// profile's id, its device and two numbers.
TEST_F(NetworkOrderKeeperTest, ADamagedRecordGivesNmcliNothingElse) {
  const std::vector<QByteArray> records = {
      "not json at all",
      R"({"profiles": "eth0", "interfaces": 7})",
      R"({"profiles": [{"uuid": "--help", "device": "eth0", "ipv4RouteMetric": "-1",
          "ipv6RouteMetric": "-1"}]})",
      R"({"profiles": [{"uuid": "0f3a6c1e", "device": "eth0 ; reboot", "ipv4RouteMetric": "-1",
          "ipv6RouteMetric": "-1"}]})",
      R"({"profiles": [{"uuid": "0f3a6c1e", "device": "eth0", "ipv4RouteMetric": "all",
          "ipv6RouteMetric": "-1"}]})",
  };
  for (const QByteArray& bytes : records) {
    SCOPED_TRACE(bytes.toStdString());
    QFile file(record());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    manager.clearRan();
    EXPECT_EQ(NetworkOrderKeeper(runner, record()).giveBack(tables), QStringList());
    EXPECT_EQ(manager.ran(), QStringList());
  }
}

}  // namespace
