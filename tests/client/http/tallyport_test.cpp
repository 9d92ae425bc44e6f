// The analytics sender and the tracking front against the testbed's event intake: batches by
// count and by time, the event objects on the wire, the logout deadline, and batches that fail.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>

#include <utility>
#include <vector>

#include "client/http/tallyport.h"
#include "client/http/track_manager.h"
#include "tests/client/http/http_test_support.h"
#include "tests/client/support/log_capture.h"

namespace {

constexpr char kAnalyticsPath[] = "/analytics/v1/events";

class TallyportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    http_test::reset_testbed();
    Log::instance()->add_writer(log);
    sender = std::make_unique<Tallyport>(
        context, QStringLiteral("localhost:%1").arg(http_test::testbed().https_ports()[0]));
    sender->timing.batchIntervalMs = 200;
    sender->timing.resendDelayMs = 100;
    // The service takes the batches of the account whose token they carry as that account's.
    context.token = QString::fromStdString(http_test::testbed().account_token(
        R"({"client_id":1234,"subscription_state":"premium","user_country":"PT"})"));
    sender->set_login_data(
        {"1234", "premium", "5.23.2", "Debian GNU/Linux", "Debian GNU/Linux 12", "desktop", "PT"});
    TrackManager::setSender(sender.get());
  }
  void TearDown() override { TrackManager::setSender(nullptr); }

  // The analytics requests the testbed received, oldest first.
  static std::vector<QJsonObject> posts() {
    std::vector<QJsonObject> found;
    for (const QJsonObject& entry : http_test::recorded()) {
      if (entry.value("target").toString() == kAnalyticsPath) found.push_back(entry);
    }
    return found;
  }
  static std::vector<int> accepted_batch_sizes() {
    std::vector<int> sizes;
    for (const QJsonObject& post : posts()) {
      if (post.value("status").toInt() == 200 && !post.value("analytics_repeat").toBool()) {
        sizes.push_back(static_cast<int>(post.value("analytics").toArray().size()));
      }
    }
    return sizes;
  }
  void fault(const QString& json) const { http_test::testbed().add_fault(json.toStdString()); }
  bool idle() {
    return wait_for([this] { return !sender->has_pending_work(); });
  }
  static void track_clicks(int count) {
    for (int i = 0; i < count; ++i) {
      TrackManager::trackEvent(TrackReasons::SIDEBAR_HOME_CLICKED, {});
    }
  }
  // A batch of two events whose post fails with a 5xx, kept for its resend.
  void keep_a_failed_batch() {
    fault(QStringLiteral(R"({"path":"%1","kind":"status","status":503,"count":1})")
              .arg(kAnalyticsPath));
    track_clicks(2);
    sender->send_now();
    ASSERT_TRUE(wait_for([&] { return sender->pending_sends() == 0; }));
    ASSERT_TRUE(sender->has_pending_work()) << "the failed batch is kept for a resend";
  }

  WithoutLog without_log;
  std::shared_ptr<RecordingWriter> log = std::make_shared<RecordingWriter>();
  http_test::TestHttpContext context;
  std::unique_ptr<Tallyport> sender;
};

TEST_F(TallyportTest, ABatchLeavesAtFiftyEventsAndTheRestAfterTheInterval) {
  track_clicks(120);
  // Two full batches are posted at once; the 20 left wait for their timer.
  EXPECT_EQ(sender->pending_sends(), 2);
  ASSERT_TRUE(idle());
  EXPECT_EQ(accepted_batch_sizes(), (std::vector<int>{50, 50, 20}));
}

TEST_F(TallyportTest, AFewEventsLeaveTogetherWhenTheirTimerFires) {
  sender->timing.batchIntervalMs = 300;
  track_clicks(3);
  EXPECT_EQ(sender->pending_sends(), 0);
  EXPECT_TRUE(sender->has_pending_work());
  ASSERT_TRUE(idle());
  EXPECT_EQ(accepted_batch_sizes(), (std::vector<int>{3}));
}

TEST_F(TallyportTest, TheEventCarriesTheLoginContextTheIdentifierKeyAndItsProperties) {
  TrackManager::trackEvent(TrackReasons::OPTIMIZATION_OVERLAY_CLICKED,
                           {{"is_enabled", QStringLiteral("true")}, {"app_id", 5.0}});
  sender->send_now();
  ASSERT_TRUE(idle());
  ASSERT_EQ(posts().size(), 1u);
  const QJsonObject post = posts().front();
  EXPECT_EQ(http_test::header(post, "Authorization"), "Bearer " + context.token);
  const QJsonObject event = post.value("analytics").toArray().at(0).toObject();
  EXPECT_EQ(event.value("group_name").toString(), "user_behaviors");
  EXPECT_EQ(event.value("name").toString(), "click");
  EXPECT_EQ(event.value("props_ver").toString(), "v1");
  EXPECT_GT(event.value("timestamp").toDouble(), 1.6e12);
  const QJsonObject props = event.value("props").toObject();
  const QJsonObject expected{{"client_id", 1234},
                             {"subscription_state", "premium"},
                             {"client_version", "5.23.2"},
                             {"os_name", "Debian GNU/Linux"},
                             {"os_version", "Debian GNU/Linux 12"},
                             {"device_type", "desktop"},
                             {"user_country", "PT"},
                             {"emitter", "desktop_client"},
                             {"button_id", "optimization.toggle.overlay_clicked"},
                             {"is_enabled", "true"},
                             {"app_id", 5}};
  EXPECT_EQ(props, expected);
}

TEST_F(TallyportTest, GameEventsGetTheRegistrysPropertiesAndServerEventsTheirMember) {
  TrackManager::setAppLookup([](uint id) -> std::optional<TrackedApp> {
    if (id != 7) return std::nullopt;
    return TrackedApp{7, QStringLiteral("Game Seven"), QStringLiteral("shooter")};
  });
  TrackManager front;
  front.trackApp(TrackReasons::HOME_LATEST_GAME_CLICKED, 7, {{"app_name", QStringLiteral("old")}});
  // Unknown to the registry: the required properties are missing, so nothing is sent.
  front.trackApp(TrackReasons::HOME_LATEST_GAME_CLICKED, 8);
  front.trackServerEvent(QStringLiteral("home.button.help_faq_clicked"));
  TrackManager::setAppLookup({});
  sender->send_now();
  ASSERT_TRUE(idle());
  const QJsonArray events = posts().at(0).value("analytics").toArray();
  ASSERT_EQ(events.size(), 2);
  const QJsonObject game = events.at(0).toObject().value("props").toObject();
  EXPECT_EQ(game.value("app_id").toInt(), 7);
  EXPECT_EQ(game.value("app_name").toString(), "Game Seven");
  EXPECT_EQ(game.value("app_category").toString(), "shooter");
  EXPECT_EQ(events.at(1).toObject().value("props").toObject().value("button_id").toString(),
            "home.button.help_faq_clicked");
}

TEST_F(TallyportTest, WithoutASenderEventsAreDroppedSilently) {
  TrackManager::setSender(nullptr);
  track_clicks(2);
  EXPECT_FALSE(sender->has_pending_work());
}

TEST_F(TallyportTest, TheObserverSeesCheckedEventsWithOrWithoutASender) {
  std::vector<std::pair<TrackReasons::Event, QVariantMap>> seen;
  TrackManager::setObserver([&seen](TrackReasons::Event event, const QVariantMap& props) {
    seen.emplace_back(event, props);
  });
  TrackManager::setSender(nullptr);
  TrackManager::trackEvent(TrackReasons::PC_BOOST_SYSTEM_TWEAKS_CORE_PARKING_CONFIG,
                           {{"is_enabled", "true"}, {"extra", "left out"}});
  // Dropped by its checks: not seen.
  TrackManager::trackEvent(TrackReasons::PC_BOOST_SYSTEM_TWEAKS_CORE_PARKING_CONFIG, {});
  TrackManager::setObserver({});
  TrackManager::trackEvent(TrackReasons::SIDEBAR_HOME_CLICKED, {});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, TrackReasons::PC_BOOST_SYSTEM_TWEAKS_CORE_PARKING_CONFIG);
  EXPECT_EQ(seen[0].second, (QVariantMap{{"is_enabled", "true"}}));
}

TEST_F(TallyportTest, WithoutATokenTheBatchIsDiscarded) {
  context.token.clear();
  track_clicks(2);
  sender->send_now();
  EXPECT_TRUE(log->contains(LogLevel::Error, "[Tallyport] missing login data"));
  EXPECT_FALSE(sender->has_pending_work());
  EXPECT_TRUE(posts().empty());
}

TEST_F(TallyportTest, AFailedBatchIsPostedAgainAndNothingIsLost) {
  fault(QStringLiteral(R"({"path":"%1","kind":"status","status":503,"count":1})")
            .arg(kAnalyticsPath));
  track_clicks(4);
  sender->send_now();
  ASSERT_TRUE(idle());
  EXPECT_EQ(accepted_batch_sizes(), (std::vector<int>{4}));
  EXPECT_TRUE(log->contains(LogLevel::Warning, "[Tallyport] send failed: 503"));
}

TEST_F(TallyportTest, ABatchIsGivenUpAfterItsAttemptsAndA4xxAtOnce) {
  struct Case {
    int status;
    size_t posts;
  };
  for (const Case c : {Case{500, 3}, Case{400, 1}}) {
    http_test::reset_testbed();
    fault(QStringLiteral(R"({"path":"%1","kind":"status","status":%2,"count":-1})")
              .arg(kAnalyticsPath)
              .arg(c.status));
    track_clicks(1);
    sender->send_now();
    ASSERT_TRUE(idle()) << c.status;
    EXPECT_EQ(posts().size(), c.posts) << c.status;
  }
  EXPECT_EQ(log->count(LogLevel::Warning, "[Tallyport] batch dropped after 3 attempts"), 1u);
}

TEST_F(TallyportTest, ABatchKeptAtASignOutGoesAndTheSenderWithIt) {
  // The logout's batch fails with a 5xx and is kept; the user is signed out before its resend.
  // The owner lets the sender go once its work has ended, as a logout does: the kept batch is
  // dropped for want of a token, and that end is signalled, so the sender does not stay behind.
  ASSERT_NO_FATAL_FAILURE(keep_a_failed_batch());
  context.token.clear();
  QPointer<Tallyport> going = sender.release();
  QObject::connect(going.data(), &Tallyport::events_send_completed, going.data(),
                   &QObject::deleteLater);
  ASSERT_TRUE(wait_for([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return going.isNull();
  })) << "the sender is never deleted";
  EXPECT_TRUE(log->contains(LogLevel::Error, "[Tallyport] missing login data"));
  EXPECT_EQ(posts().size(), 1u) << "nothing is posted without a token";
}

TEST_F(TallyportTest, ABatchKeptPastItsSignInNeverGoesUnderTheNextAccount) {
  // The batch of the account signed in fails and is kept; another account signs in before its
  // resend. The sender of the first sign-in lives on with it (a plain logout does not wait).
  ASSERT_NO_FATAL_FAILURE(keep_a_failed_batch());
  const QString first = context.token;
  context.token = QString::fromStdString(http_test::testbed().account_token(
      R"({"client_id":5678,"subscription_state":"free","user_country":"ES"})"));
  QSignalSpy completed(sender.get(), &Tallyport::events_send_completed);
  ASSERT_TRUE(idle());
  EXPECT_TRUE(
      log->contains(LogLevel::Warning, "[Tallyport] kept batch dropped: its sign-in has ended"));
  EXPECT_EQ(completed.count(), 1) << "the owner hears that the sender's work has ended";
  const std::vector<QJsonObject> all = posts();
  ASSERT_EQ(all.size(), 1u) << "the kept batch is not posted under the second account";
  EXPECT_EQ(http_test::header(all[0], "Authorization"), "Bearer " + first);
}

TEST_F(TallyportTest, ABatchWhoseAnswerIsLostArrivesOnce) {
  // The service takes the batch but the connection closes before its answer: whoever posts it
  // again (the network library or the sender), the service counts its events once.
  fault(QStringLiteral(R"({"path":"%1","kind":"drop","count":1})").arg(kAnalyticsPath));
  track_clicks(2);
  sender->send_now();
  ASSERT_TRUE(idle());
  EXPECT_EQ(accepted_batch_sizes(), (std::vector<int>{2}));
  const std::vector<QJsonObject> all = posts();
  ASSERT_GE(all.size(), 2u);
  for (const QJsonObject& post : all) {
    EXPECT_EQ(http_test::header(post, "X-Batch-Id"), http_test::header(all.front(), "X-Batch-Id"));
  }
}

TEST_F(TallyportTest, EveryBatchHasItsOwnId) {
  track_clicks(60);
  ASSERT_TRUE(idle());
  const std::vector<QJsonObject> all = posts();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_FALSE(http_test::header(all[0], "X-Batch-Id").isEmpty());
  EXPECT_NE(http_test::header(all[0], "X-Batch-Id"), http_test::header(all[1], "X-Batch-Id"));
}

TEST_F(TallyportTest, TheLogoutDeadlineEndsTheWaitOnce) {
  fault(QStringLiteral(R"({"path":"%1","kind":"delay","ms":2500})").arg(kAnalyticsPath));
  QSignalSpy completed(sender.get(), &Tallyport::events_send_completed);
  track_clicks(1);
  sender->send_pending(1);
  ASSERT_TRUE(wait_for([&] { return completed.count() == 1; }));
  EXPECT_TRUE(sender->deadline_reached());
  EXPECT_TRUE(log->contains(LogLevel::Debug, "[Tallyport] send deadline reached"));
  ASSERT_TRUE(idle());
  EXPECT_TRUE(log->contains(LogLevel::Debug, "[Tallyport] events send completed after deadline"));
  EXPECT_EQ(completed.count(), 1);
}

TEST_F(TallyportTest, TheLastAnswerBeforeTheDeadlineCompletesTheSend) {
  QSignalSpy completed(sender.get(), &Tallyport::events_send_completed);
  track_clicks(1);
  sender->send_pending(5);
  ASSERT_TRUE(wait_for([&] { return completed.count() == 1; }));
  EXPECT_FALSE(sender->deadline_reached());
  // With nothing open no deadline is armed: the signal comes with the outstanding answer.
  sender->send_pending(5);
  EXPECT_FALSE(sender->has_pending_work());
}

// An event tracked while a logout's send waits (the close's own events) leaves at once: the wait
// ends with its answer, long before the batch's timer.
TEST_F(TallyportTest, AnEventTrackedWhileALogoutWaitsLeavesAtOnce) {
  sender->timing.batchIntervalMs = 60000;
  QSignalSpy completed(sender.get(), &Tallyport::events_send_completed);
  track_clicks(1);
  sender->send_pending(30);
  track_clicks(1);
  ASSERT_TRUE(wait_for([&] { return completed.count() == 1; }));
  EXPECT_FALSE(sender->deadline_reached());
  EXPECT_FALSE(sender->has_pending_work()) << "the later event waits for the batch's timer";
  EXPECT_EQ(accepted_batch_sizes(), (std::vector<int>{1, 1}));
}

TEST_F(TallyportTest, RejectedEventsAreNamedByTheirEventId) {
  fault(
      QStringLiteral(R"({"path":"%1","kind":"wrong_content","value":"{\"uuids\":[\"a\",\"\",7]}"})")
          .arg(kAnalyticsPath));
  TrackManager::trackEvent(TrackReasons::SIDEBAR_HOME_CLICKED, {});
  TrackManager::trackEvent(TrackReasons::SIDEBAR_LIBRARY_CLICKED, {});
  TrackManager::trackEvent(TrackReasons::LOGOUT_SUCCESS, {});
  TrackManager::trackEvent(TrackReasons::SIDEBAR_PROFILE_CLICKED, {});
  sender->send_now();
  ASSERT_TRUE(idle());
  EXPECT_EQ(log->countContaining(LogLevel::Warning, "[Tallyport] event rejected by server"), 2u);
  EXPECT_TRUE(log->contains(
      LogLevel::Warning, "[Tallyport] event rejected by server: sidebar.button.library_clicked"));
  EXPECT_TRUE(
      log->contains(LogLevel::Warning, "[Tallyport] event rejected by server: logout.success"));
}

TEST(TallyportKeys, EveryEventTypeHasItsIdentifierKey) {
  const std::pair<const char*, const char*> keys[] = {{"authentication", "authentication_id"},
                                                      {"click", "button_id"},
                                                      {"feature_used", "feature_id"},
                                                      {"form", "form_id"},
                                                      {"messages", "messages_id"},
                                                      {"monetization", "monetization_id"},
                                                      {"viewed", "viewed_id"},
                                                      {"other", ""}};
  for (const auto& [type, key] : keys) EXPECT_EQ(Tallyport::identifier_key(type), key) << type;
}

}  // namespace
