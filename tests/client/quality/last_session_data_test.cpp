#include "client/quality/last_session_data.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "client/apps/session_summary.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/quality/quality_environment.h"
#include "client/settings/disk_storage.h"
#include "tests/client/routing/routing_apps.h"

namespace {

class Stored : public QualityEnvironment {
 public:
  AppsRegistry* appsRegistry() const override { return registry; }
  QString lastSessionText() const override { return text; }
  void setLastSessionText(const QString& value) override {
    text = value;
    ++writes;
  }
  AppsRegistry* registry = nullptr;
  QString text;
  int writes = 0;
};

class LastSessionDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QString error;
    ASSERT_TRUE(storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>()))
        << error.toStdString();
    apps = std::make_unique<RoutingApps>(storage);
    apps->data.apps.push_back(RoutingApps::game(1234, "Arena", {}));
    env.registry = &apps->load();
  }

  SessionSummary session() const {
    SessionSummary stats;
    stats.app_id = libvelquor::AppID(1234);
    stats.connection_id = QStringLiteral("c-1");
    stats.min_ping = 10;
    stats.max_ping = 50;
    stats.duration_seconds = 3725;
    stats.ping_average = {3, 100};
    stats.jitter_average = {2, 5};
    return stats;
  }

  QTemporaryDir dir;
  DiskStorage storage;
  std::unique_ptr<RoutingApps> apps;
  Stored env;
};

TEST_F(LastSessionDataTest, ASessionIsShownStoredAndReadBack) {
  LastSessionData data(&env);
  QSignalSpy recorded(&data, &LastSessionData::recorded);
  data.set(session());
  EXPECT_TRUE(data.available());
  EXPECT_EQ(data.appName(), QStringLiteral("Arena"));
  EXPECT_EQ(data.appIcon(), QStringLiteral("image://appicon/1234"));
  EXPECT_TRUE(data.isGame());
  EXPECT_EQ(data.duration(), QStringLiteral("01:02:05"));
  EXPECT_EQ(data.avgPing(), 33);
  EXPECT_EQ(data.avgJitter(), 2);
  EXPECT_EQ(recorded.size(), 1);
  const QJsonObject stored = QJsonDocument::fromJson(env.text.toUtf8()).object();
  EXPECT_EQ(stored.value("avgPing").toInt(), 33);
  EXPECT_EQ(stored.value("duration").toString(), QStringLiteral("01:02:05"));
  EXPECT_FALSE(stored.contains("pktLossPerc")) << "no loss was measured";

  LastSessionData restarted(&env);
  restarted.load();
  EXPECT_TRUE(restarted.available());
  EXPECT_EQ(restarted.connectionId(), QStringLiteral("c-1"));
  EXPECT_EQ(restarted.maxPing(), 50);
  EXPECT_EQ(restarted.appName(), QStringLiteral("Arena"));
}

TEST_F(LastSessionDataTest, TheSameSessionAgainSignalsOnlyTheRecord) {
  LastSessionData data(&env);
  data.set(session());
  QSignalSpy name(&data, &LastSessionData::appNameChanged);
  QSignalSpy ping(&data, &LastSessionData::avgPingChanged);
  QSignalSpy changed(&data, &LastSessionData::changed);
  QSignalSpy recorded(&data, &LastSessionData::recorded);
  const int writes = env.writes;
  data.set(session());
  EXPECT_TRUE(name.isEmpty());
  EXPECT_TRUE(ping.isEmpty());
  EXPECT_EQ(changed.size(), 1);
  EXPECT_EQ(recorded.size(), 1);
  EXPECT_EQ(env.writes, writes + 1);
}

// Whether the loss is a measurement is published with it: a session whose loss was never
// measured says so, rather than a loss of 0 %.
TEST_F(LastSessionDataTest, AStoredLossIsNotCarriedIntoANewSession) {
  env.text = QStringLiteral(R"({"appId":1234,"pktLossPerc":7})");
  LastSessionData data(&env);
  QSignalSpy measured(&data, &LastSessionData::pktLossMeasuredChanged);
  data.load();
  EXPECT_EQ(data.pktLossPerc(), 7);
  EXPECT_TRUE(data.pktLossMeasured());
  data.set(session());
  EXPECT_EQ(data.pktLossPerc(), 0);
  EXPECT_FALSE(data.pktLossMeasured());
  EXPECT_FALSE(QJsonDocument::fromJson(env.text.toUtf8()).object().contains("pktLossPerc"));
  data.set(session(), 3);
  EXPECT_TRUE(data.pktLossMeasured());
  EXPECT_EQ(QJsonDocument::fromJson(env.text.toUtf8()).object().value("pktLossPerc").toInt(), 3);
  ASSERT_EQ(measured.size(), 3);
  EXPECT_FALSE(measured.at(1).at(0).toBool());

  LastSessionData unmeasured(&env);
  env.text = QStringLiteral(R"({"appId":1234})");
  unmeasured.load();
  EXPECT_TRUE(unmeasured.available());
  EXPECT_FALSE(unmeasured.pktLossMeasured());
}

TEST_F(LastSessionDataTest, RecordsThatNameNoKnownAppLoadUnavailable) {
  for (const char* text : {"", "{\"appId\":0}", "{\"appId\":999}", "not json"}) {
    env.text = QString::fromLatin1(text);
    LastSessionData data(&env);
    data.load();
    EXPECT_FALSE(data.available()) << text;
    EXPECT_EQ(env.text, QString::fromLatin1(text)) << "the stored text stays";
  }
  SessionSummary unknown = session();
  unknown.app_id = libvelquor::AppID(999);
  LastSessionData data(&env);
  data.set(unknown);
  EXPECT_FALSE(data.available());
  EXPECT_EQ(env.writes, 0);
}

}  // namespace
