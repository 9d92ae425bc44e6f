// The notifications receiver against the testbed's inbox: first and later fetches with the
// watermark, polling, notices, the drawer's check of withdrawn messages, read marks kept across
// runs, and the detail requests with their failures.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "client/common/command_line_options.h"
#include "client/platform/linux/key_file_secret_store.h"
#include "client/remote/notifications_receiver.h"
#include "client/settings/disk_storage.h"
#include "tests/client/http/http_test_support.h"
#include "tests/client/remote/inbox_test_messages.h"
#include "tests/client/support/log_capture.h"

namespace {

using inbox_test::message;
using inbox_test::published;

void serve_inbox(const QJsonArray& messages, const QJsonArray& inactive = {}) {
  const QByteArray body =
      QJsonDocument(QJsonObject{{"messages", messages}, {"inactive", inactive}}).toJson();
  ASSERT_EQ(http_test::testbed().request("POST", "/testbed/inbox", body.toStdString()).status, 200);
}

std::vector<QString> inbox_targets() {
  std::vector<QString> targets;
  for (const QJsonObject& entry : http_test::recorded()) {
    const QString target = entry.value("target").toString();
    if (target.startsWith("/v2/inbox/")) targets.push_back(target);
  }
  return targets;
}

class NotificationsReceiverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    http_test::reset_testbed();
    Log::instance()->add_writer(log);
    context.endpoints = http_test::testbed_endpoints();
    QString error;
    ASSERT_TRUE(
        storage.open(QDir(dir.path()), error, std::make_shared<KeyFileSecretStore>(dir.path())))
        << error.toStdString();
    receiver = make_receiver();
  }

  std::unique_ptr<NotificationsReceiver> make_receiver() {
    auto made = std::make_unique<NotificationsReceiver>(context, &storage);
    made->showNotification = [this](const QString& title, const QString& text, int severity) {
      notices.push_back({title, text});
      EXPECT_EQ(severity, 1);
    };
    made->languageCode = [] { return QStringLiteral("pt_BR"); };
    return made;
  }

  // Runs one list fetch to its end; false when it did not end.
  bool sync(NotificationsReceiver& r) {
    QSignalSpy finished(&r, &NotificationsReceiver::syncFinished);
    r.fetchMessages();
    return wait_for([&] { return finished.count() > 0; });
  }
  std::vector<int> rows(NotificationsReceiver& r) const {
    std::vector<int> ids;
    for (int row = 0; row < r.model()->rowCount(); ++row) {
      ids.push_back(r.model()->get(row)["id"].toInt());
    }
    return ids;
  }
  qint64 watermark() { return storage.state.notifications_last_fetch_timestamp.value(); }

  WithoutLog without_log;
  std::shared_ptr<RecordingWriter> log = std::make_shared<RecordingWriter>();
  QTemporaryDir dir;
  DiskStorage storage;
  http_test::TestHttpContext context;
  std::unique_ptr<NotificationsReceiver> receiver;
  std::vector<std::pair<QString, QString>> notices;
};

TEST_F(NotificationsReceiverTest, TheFirstFetchCoversTheWindowAndSetsTheWatermark) {
  const QString newest = published(1);
  serve_inbox({message(1, published(2)), message(2, newest, "BOTH"), message(3, published(45))});
  ASSERT_TRUE(sync(*receiver));
  EXPECT_EQ(inbox_targets(),
            std::vector<QString>{"/v2/inbox/messages?platform=desktop&initial_window_days=30"});
  EXPECT_EQ(rows(*receiver), (std::vector<int>{1, 2}));
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(watermark(), QDateTime::fromString(newest, Qt::ISODate).toSecsSinceEpoch());
  EXPECT_EQ(receiver->model()->get(0)["contentTitle"].toString(), "Título 1");
  EXPECT_TRUE(receiver->isPolling());
}

TEST_F(NotificationsReceiverTest, LaterFetchesAskSinceTheWatermarkAndNoticeNewMessages) {
  serve_inbox({message(1, published(3))});
  ASSERT_TRUE(sync(*receiver));
  const qint64 first = watermark();

  serve_inbox({message(1, published(3)), message(2, published(0.5), "BOTH", "Big news")});
  ASSERT_TRUE(sync(*receiver));
  EXPECT_EQ(inbox_targets().back(),
            QStringLiteral("/v2/inbox/messages?platform=desktop&since=%1").arg(first));
  EXPECT_EQ(rows(*receiver), (std::vector<int>{2, 1}));
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], (std::pair<QString, QString>{"Big news", "about 2"}));

  serve_inbox({message(3, published(0.2), "PUSH"), message(4, published(0.1), "BOTH"),
               message(5, published(0.05))});
  ASSERT_TRUE(sync(*receiver));
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1].first, "You have 2 new messages");
  // A message meant only as a notice never becomes a row.
  EXPECT_EQ(rows(*receiver), (std::vector<int>{4, 5, 2, 1}));

  // Nothing new: no notice, nothing changes, the watermark stays.
  const qint64 last = watermark();
  ASSERT_TRUE(sync(*receiver));
  EXPECT_EQ(notices.size(), 2u);
  EXPECT_EQ(watermark(), last);
}

TEST_F(NotificationsReceiverTest, AnEmptyNoticeTitleRaisesNothing) {
  serve_inbox({message(1, published(3))});
  ASSERT_TRUE(sync(*receiver));
  serve_inbox({message(2, published(0.1), "PUSH", "")});
  ASSERT_TRUE(sync(*receiver));
  EXPECT_TRUE(notices.empty());
}

TEST_F(NotificationsReceiverTest, ARepeatedMessageIsCachedOnce) {
  serve_inbox({message(1, published(3)), message(2, published(2))});
  ASSERT_TRUE(sync(*receiver));
  // The service sends message 2 again, edited and newer.
  serve_inbox({message(1, published(3)), message(2, published(0.5))});
  ASSERT_TRUE(sync(*receiver));
  const QJsonArray cache =
      QJsonDocument::fromJson(storage.state.notifications_cache.value().toUtf8()).array();
  std::vector<int> cached;
  for (const QJsonValue& entry : cache) cached.push_back(entry.toObject().value("id").toInt());
  EXPECT_EQ(cached, (std::vector<int>{2, 1}));
  EXPECT_EQ(rows(*receiver), (std::vector<int>{1, 2}));
}

TEST_F(NotificationsReceiverTest, PollingFetchesAgainAfterTheInterval) {
  receiver->timing.minuteMs = 100;
  receiver->remoteConfigValue = [](const char* key) -> std::optional<int> {
    return QByteArray(key) == "win_rcm_message_poll_interval_minutes" ? std::optional<int>(2)
                                                                      : std::nullopt;
  };
  serve_inbox({message(1, published(3))});
  ASSERT_TRUE(sync(*receiver));
  EXPECT_EQ(receiver->pollIntervalMinutes(), 2);
  ASSERT_TRUE(wait_for([] { return inbox_targets().size() >= 3; }));
  EXPECT_TRUE(inbox_targets()[1].contains("&since="));
}

TEST_F(NotificationsReceiverTest, NothingIsAskedWhileSignedOutAndAMissingListEndsTheSync) {
  context.token.clear();
  QSignalSpy started(receiver.get(), &NotificationsReceiver::syncStarted);
  receiver->fetchMessages();
  receiver->setDrawerOpen(true);
  EXPECT_EQ(started.count(), 0);
  EXPECT_FALSE(receiver->drawerLoading());

  context.token = QStringLiteral("test-token");
  context.endpoints.clear();
  auto without_endpoints = make_receiver();
  ASSERT_TRUE(sync(*without_endpoints));
  EXPECT_EQ(without_endpoints->model()->rowCount(), 0);
  EXPECT_TRUE(inbox_targets().empty());
}

TEST_F(NotificationsReceiverTest, AFailedOrMalformedListChangesNothing) {
  serve_inbox({message(1, published(3))});
  ASSERT_TRUE(sync(*receiver));
  const qint64 mark = watermark();
  serve_inbox({message(2, published(0.1))});
  struct Case {
    const char* fault;
  };
  for (
      const char* fault :
      {R"({"path":"/v2/inbox/messages","kind":"status","status":404,"count":-1})",
       R"({"path":"/v2/inbox/messages","kind":"wrong_content","value":"{\"data\":{\"results\":[{\"id\":\"2\"}]}}"})",
       R"({"path":"/v2/inbox/messages","kind":"wrong_content","value":"[]"})"}) {
    http_test::testbed().clear_faults();
    http_test::testbed().add_fault(fault);
    ASSERT_TRUE(sync(*receiver)) << fault;
    EXPECT_EQ(rows(*receiver), std::vector<int>{1}) << fault;
    EXPECT_EQ(watermark(), mark) << fault;
  }
}

TEST_F(NotificationsReceiverTest, OpeningTheDrawerPurgesWithdrawnMessages) {
  serve_inbox({message(1, published(3)), message(2, published(2)), message(3, published(1))},
              {2, 9});
  ASSERT_TRUE(sync(*receiver));
  receiver->markRead(2);
  receiver->markRead(3);
  QSignalSpy loading(receiver.get(), &NotificationsReceiver::drawerLoadingChanged);
  receiver->setDrawerOpen(true);
  receiver->setDrawerOpen(true);  // the check is still waiting: no second request
  EXPECT_TRUE(receiver->drawerLoading());
  ASSERT_TRUE(wait_for([&] { return !receiver->drawerLoading(); }));
  EXPECT_EQ(loading.count(), 2);
  EXPECT_EQ(rows(*receiver), (std::vector<int>{1, 3}));
  EXPECT_EQ(receiver->model()->unreadCount(), 1);
  const std::vector<QString> targets = inbox_targets();
  EXPECT_EQ(std::count(targets.begin(), targets.end(), "/v2/inbox/inactive?platform=desktop"), 1);
  EXPECT_EQ(QJsonDocument::fromJson(storage.state.read_notification_ids.value().toUtf8()).array(),
            QJsonArray{3});
  EXPECT_TRUE(log->contains(
      LogLevel::Debug, "[Notifications][Inactive] Server reported 2 inactive message(s): 2, 9"));
}

// An entry of the withdrawn ids that is no message id (a fraction, a number beyond an id's range,
// a text) withdraws nothing: none of them is the message 0.
TEST_F(NotificationsReceiverTest, OnlyWholeIdsWithdrawMessages) {
  serve_inbox({message(0, published(3)), message(1, published(2)), message(2, published(1))},
              {1.5, 4294967296.0, -0.5, "1", QJsonValue::Null, 2});
  ASSERT_TRUE(sync(*receiver));
  receiver->setDrawerOpen(true);
  ASSERT_TRUE(wait_for([&] { return !receiver->drawerLoading(); }));
  EXPECT_EQ(rows(*receiver), (std::vector<int>{0, 1}));
}

TEST_F(NotificationsReceiverTest, MessagesArrivingWhileTheDrawerIsOpenWaitForTheNextOpening) {
  serve_inbox({message(1, published(3))});
  ASSERT_TRUE(sync(*receiver));
  receiver->setDrawerOpen(true);
  ASSERT_TRUE(wait_for([&] { return !receiver->drawerLoading(); }));
  serve_inbox({message(1, published(3)), message(2, published(0.2)), message(3, published(0.1))});
  ASSERT_TRUE(sync(*receiver));
  EXPECT_EQ(rows(*receiver), std::vector<int>{1});
  receiver->setDrawerOpen(false);
  receiver->setDrawerOpen(true);
  ASSERT_TRUE(wait_for([&] { return !receiver->drawerLoading(); }));
  EXPECT_EQ(rows(*receiver), (std::vector<int>{3, 2, 1}));
}

TEST_F(NotificationsReceiverTest, TheCacheAndReadMarksComeBackInTheNextRun) {
  serve_inbox({message(1, published(3)), message(2, published(2))});
  ASSERT_TRUE(sync(*receiver));
  receiver->markAllRead();
  receiver.reset();

  http_test::testbed().add_fault(
      R"({"path":"/v2/inbox/messages","kind":"status","status":404,"count":-1})");
  auto next = make_receiver();
  ASSERT_TRUE(sync(*next));
  EXPECT_EQ(rows(*next), (std::vector<int>{1, 2}));
  EXPECT_EQ(next->model()->unreadCount(), 0);
  EXPECT_TRUE(inbox_targets().back().contains("&since="));
}

TEST_F(NotificationsReceiverTest, DetailRequestsResolveOrFailWithAReason) {
  serve_inbox({message(7, published(1))});
  QSignalSpy ready(receiver.get(), &NotificationsReceiver::notificationDetailReady);
  QSignalSpy failed(receiver.get(), &NotificationsReceiver::notificationDetailFailed);
  receiver->refreshLocale();
  receiver->fetchNotification(7);
  ASSERT_TRUE(wait_for([&] { return ready.count() == 1; }));
  const QJsonObject detail =
      QJsonDocument::fromJson(ready.at(0).at(0).toString().toUtf8()).object();
  EXPECT_EQ(detail.value("title").toString(), "Título 7");
  EXPECT_EQ(detail.value("template_slug").toString(), "default");
  EXPECT_EQ(inbox_targets().back(), "/v2/inbox/messages/7?platform=desktop&locale=pt_BR");

  struct Case {
    const char* fault;
    int id;
    const char* reason;
  };
  const Case cases[] = {
      {nullptr, 404, "http_client"},
      {R"({"path":"/v2/inbox/messages/7","kind":"status","status":503})", 7, "http_server"},
      {R"({"path":"/v2/inbox/messages/7","kind":"wrong_content","value":"{\"data\":{\"id\":7}}"})",
       7, "malformed"},
      {R"({"path":"/v2/inbox/messages/7","kind":"delay","ms":1500})", 7, "timeout"},
  };
  receiver->timing.detailMs = 500;
  for (const Case& c : cases) {
    failed.clear();
    if (c.fault) http_test::testbed().add_fault(c.fault);
    receiver->fetchNotification(c.id);
    ASSERT_TRUE(wait_for([&] { return failed.count() == 1; })) << c.reason;
    EXPECT_EQ(failed.at(0).at(0).toInt(), c.id);
    EXPECT_EQ(failed.at(0).at(1).toString(), c.reason);
    http_test::testbed().clear_faults();
  }
  // The late answer of the timed-out request is ignored.
  ASSERT_TRUE(wait_for([&] {
    return log->countContaining(LogLevel::Debug,
                                "[Notifications][Detail] Ignoring late reply for 7") > 0;
  }));
  EXPECT_EQ(failed.count(), 1);
  EXPECT_EQ(ready.count(), 1);

  context.token.clear();
  failed.clear();
  receiver->fetchNotification(7);
  ASSERT_EQ(failed.count(), 1);
  EXPECT_EQ(failed.at(0).at(1).toString(), "network");
}

TEST_F(NotificationsReceiverTest, ANewerDetailRequestTakesOver) {
  serve_inbox({message(5, published(1)), message(6, published(1))});
  http_test::testbed().add_fault(R"({"path":"/v2/inbox/messages/5","kind":"delay","ms":400})");
  QSignalSpy ready(receiver.get(), &NotificationsReceiver::notificationDetailReady);
  QSignalSpy failed(receiver.get(), &NotificationsReceiver::notificationDetailFailed);
  receiver->fetchNotification(5);
  receiver->fetchNotification(6);
  ASSERT_TRUE(wait_for([&] {
    return log->countContaining(LogLevel::Debug,
                                "[Notifications][Detail] Ignoring late reply for 5") > 0;
  }));
  ASSERT_EQ(ready.count(), 1);
  EXPECT_EQ(
      QJsonDocument::fromJson(ready.at(0).at(0).toString().toUtf8()).object().value("id").toInt(),
      6);
  EXPECT_EQ(failed.count(), 0);
}

TEST_F(NotificationsReceiverTest, TheDebugResetIsOnlyForDeveloperMode) {
  QSignalSpy reset(receiver.get(), &NotificationsReceiver::debugResetTriggered);
  receiver->triggerDebugReset();
  EXPECT_EQ(reset.size(), 0);
  auto& options = command_line_values();
  options.emplace(command_line_option::dev, boost::program_options::variable_value());
  receiver->triggerDebugReset();
  options.erase(command_line_option::dev);
  EXPECT_EQ(reset.size(), 1);
}

TEST(FormatIdList, AtMostFiftyIdsInOrder) {
  EXPECT_EQ(formatIdList({3, 1, 2}), "1, 2, 3");
  QSet<int> many;
  for (int i = 60; i > 0; --i) many.insert(i);
  const QString text = formatIdList(many);
  EXPECT_TRUE(text.startsWith("1, 2, 3"));
  EXPECT_TRUE(text.endsWith("50 ... (+10 more)"));
}

}  // namespace
