// The controller's survey face and the satisfaction-survey request after a game session, over a
// survey client fed by the testbed.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <functional>

#include <utility>
#include <vector>

#include "client/remote/remote_surveys.h"
#include "client/shell/app_controller.h"
#include "client/shell/connections_model.h"
#include "client/ui/error_interface.h"
#include "tests/client/http/http_test_support.h"
#include "tests/client/quality/test_connection.h"
#include "tests/client/shell/controllers_fixture.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

// Builds one survey as the list would carry it. An undefined id leaves the "id" key out, though
// the slug still comes from toInt(), which then gives "slug-0". A null slug_type leaves that key
// out too, while an empty text is written as an empty slug_type, which is a different case for the
// client. The settings array is passed through as given, so a test can hand in repeated or unknown
// keys.
QJsonObject survey_entry(QJsonValue id, const char* slug_type, QJsonArray settings) {
  QJsonObject entry{{"client_id", 7},
                    {"slug", QStringLiteral("slug-%1").arg(id.toInt())},
                    {"first_published_at", 1700000000},
                    {"questions", QJsonArray{QJsonObject{{"id", 70}, {"text", "How was it?"}}}},
                    {"settings", settings}};
  if (!id.isUndefined()) entry.insert("id", id);
  if (slug_type) entry.insert("slug_type", slug_type);
  return entry;
}

// The value keeps its JSON type: "250" stays a text, 300 a number and null a null. The cases that
// check how leniently settings are read depend on that difference.
QJsonObject survey_setting(const char* key, QJsonValue value) {
  return {{"key", key}, {"value", value}};
}

// The survey client of a signed-in user whose list comes from the testbed; the events it would
// send are kept.
class SurveysFixture : public testing::Test {
 protected:
  // The body runs after all members are built, so the host is already installed here and the
  // endpoints are set after the survey client was made from the context, but before any fetch. The
  // two games differ in category, "Game" against "Shooter", which the session tests use to tell an
  // accepted game from a skipped one.
  SurveysFixture() : apps({ui_test_game(1, "One", "Game"), ui_test_game(2, "Two", "Shooter")}) {
    http_test::reset_testbed();
    context.endpoints = http_test::testbed_endpoints();
    surveys.account = [] {
      return std::optional<SurveyAccount>(SurveyAccount{"premium", 42, "203.0.113.9", "PT",
                                                        "Portugal", "Lisboa", "Lisboa", "AS1",
                                                        "ISP"});
    };
    // The service takes every event unless a case gives its refusal.
    surveys.postEvent = [this](const QString&, const QJsonObject& body,
                               RemoteSurveys::Answered answered) {
      // Just the "props" part of each body is kept, so the tests compare event properties and not
      // the envelope around them.
      events.push_back(body.value("props").toObject());
      // The answer is given inside the call, not later from the event loop, so tests can count the
      // controller's signals right after an action. The member is read at that moment, which lets
      // a test change it between actions.
      if (answered) answered(refusal);
    };
    host.attach(apps, nullptr);
    // The host holds plain pointers to the fixture's members. A test sets one of them to null to
    // play a program without that service.
    host.errors = &errors;
    host.surveys = &surveys;
  }
  // Serves `results` as the survey list and lets the client fetch it.
  bool publish(const QJsonArray& results) {
    // The row count follows the array's size, so the page describes itself correctly for whatever
    // number of surveys a test serves.
    const QJsonObject document{{"data", QJsonObject{{"results", results},
                                                    {"page", 1},
                                                    {"page_size", 20},
                                                    {"row_count", results.size()}}}};
    const QByteArray body = QJsonDocument(document).toJson();
    EXPECT_EQ(http_test::testbed().request("POST", "/testbed/surveys", body.toStdString()).status,
              200);
    // Both spies exist before the fetch starts, so neither outcome can be missed.
    QSignalSpy finished(&surveys, &SimpleWsClientBase::requestFinished);
    QSignalSpy failed(&surveys, &SimpleWsClientBase::errorOccurred);
    surveys.fetch();
    // Either outcome ends the wait, so a failed fetch is reported at once and does not use up the
    // 30 seconds.
    EXPECT_TRUE(wait_for([&] { return finished.count() + failed.count() > 0; }, 30000));
    // A failed fetch gives false, and callers wrap the call in ASSERT_TRUE so that they do not go
    // on with an old list.
    return finished.count() == 1;
  }

  // The order of the members matters, as they are destroyed in reverse: the survey client goes
  // before the context it was made from, and the host before the errors and surveys it points to.
  WithoutLog without_log;
  UiApps apps;
  http_test::TestHttpContext context;
  RemoteSurveys surveys{context};
  std::vector<QJsonObject> events;
  // What the service answers to each event: empty, it takes it.
  QString refusal;
  ErrorInterface errors;
  FakeUiHost host;
  ScopedUiHost installed{&host};
};

using ControllerSurveysTest = SurveysFixture;

TEST_F(ControllerSurveysTest, SurveysAreAnnouncedFoundAndTheirSettingsRead) {
  AppController controller;
  QSignalSpy available(&controller, &AppController::surveyAvailable);
  QSignalSpy json_changed(&controller, &AppController::remoteNpsSurveysJsonChanged);
  // Nothing fetched yet: the change is still announced, no survey is.
  emit host.remoteSurveysReady();
  // The count also sets the base for later: the second announcement below brings it to 2, while
  // the survey spy still starts from zero, so its first entry belongs to the published list.
  EXPECT_EQ(json_changed.count(), 1);
  EXPECT_EQ(available.count(), 0);
  EXPECT_TRUE(controller.getSurveyByType(QStringLiteral("csat")).isEmpty());

  ASSERT_TRUE(publish({
      survey_entry(1, "csat",
                   {survey_setting("response_text_field_char_limit", "250"),
                    survey_setting("response_text_field_visible", "0"),
                    survey_setting("dont_show_again_checkbox_visible", " FALSE ")}),
      survey_entry(2, "csat", {}),
      // The list check wants every survey to have an id.
      survey_entry(0, "nps",
                   {survey_setting("response_text_field_visible", 0),
                    survey_setting("dont_show_again_checkbox_visible", "yes")}),
      survey_entry(4, "", {}),
      survey_entry(5, "other",
                   {survey_setting("response_text_field_char_limit", 300),
                    survey_setting("response_text_field_char_limit", 400),
                    survey_setting("response_text_field_visible", QJsonValue::Null),
                    survey_setting("dont_show_again_checkbox_visible", 1.5),
                    survey_setting("unknown_key", false)}),
  }));
  emit host.remoteSurveysReady();
  EXPECT_EQ(json_changed.count(), 2);
  QStringList announced;
  for (const QList<QVariant>& call : available) announced << call.at(0).toString();
  // Five surveys were served and four are announced: the one with the empty type (id 4) is left
  // out. Both "csat" entries are announced in list order, although a lookup by type gives just the
  // first.
  EXPECT_EQ(announced, (QStringList{"csat", "csat", "nps", "other"}));
  EXPECT_EQ(available.at(0).at(1).toMap().value("id").toInt(), 1);
  EXPECT_EQ(available.at(0).at(1).toMap().value("questions").toList().size(), 1);

  // The first survey of the type, compared exactly.
  EXPECT_EQ(controller.getSurveyByType(QStringLiteral("csat")).value("id").toInt(), 1);
  EXPECT_TRUE(controller.getSurveyByType(QStringLiteral("CSAT")).isEmpty());
  EXPECT_EQ(controller.getSurveyByType(QStringLiteral("nps")).value("slug").toString(),
            QStringLiteral("slug-0"));

  // What one survey's settings should read as. The values used when a setting is missing or
  // unusable are 1000, true and true, so a row differs from them only where a setting was really
  // understood.
  struct Case {
    int id;
    int limit;
    bool text_field;
    bool dont_show_again;
  };
  const Case cases[] = {
      {1, 1000, false, false},  // a text is not a number; "0" and " FALSE " are false
      {2, 1000, true, true},    // no settings
      {0, 1000, false, true},   // the number 0 is false, "yes" keeps true
      {5, 400, true, false},    // the last repeated key wins; null keeps true; 1.5 reads as 0
      {99, 1000, true, true},   // no such survey
  };
  for (const Case& c : cases) {
    // The lookup goes by id and not by type, so id 0 must be found as a real survey and not be
    // taken for "none"; its hidden text field proves that it was.
    const QVariantMap settings = controller.getSurveyResponseSettings(c.id);
    EXPECT_EQ(settings.value("responseTextFieldCharLimit").toInt(), c.limit) << c.id;
    EXPECT_EQ(settings.value("textFieldVisible").toBool(), c.text_field) << c.id;
    EXPECT_EQ(settings.value("dontShowAgainVisible").toBool(), c.dont_show_again) << c.id;
  }
}

TEST_F(ControllerSurveysTest, AnswersBlockTheirKindUntilTheNextFetch) {
  AppController controller;
  QSignalSpy submitted(&controller, &AppController::csatReportSubmitted);
  QSignalSpy failed(&controller, &AppController::csatReportFailed);

  // One controller call with the kind it must block, the form it must send and the properties it
  // must carry. The calls capture the controller by reference, so it has to outlive the table.
  struct Action {
    const char* name;
    std::function<void()> act;
    const char* blocks;
    const char* form;
    QJsonObject expected;  // props of the event beside the common ones
  };
  const Action actions[] = {
      {"csat answer",
       [&] {
         controller.submitCsatResponse(1, "slug-1", 70, 9, "great", 1, "c0ffee");
       },
       "csat", "rcm_survey.response.submit",
       {{"app_id", 1}, {"connection_id", "c0ffee"}, {"score", 9}, {"response", "great"}}},
      {"csat skip", [&] { controller.skipCsatSurvey(1, "slug-1", 70, 1, "c0ffee"); }, "csat",
       "rcm_survey.skip.submit", {{"app_id", 1}, {"connection_id", "c0ffee"}}},
      {"csat dismissal", [&] { controller.dismissCsatSurvey(1, "slug-1", 70, 2, "beef"); },
       "csat", "rcm_survey.dismiss.submit", {{"app_id", 2}, {"connection_id", "beef"}}},
      // The close survey never names a game or a connection.
      {"nps answer", [&] { controller.submitNpsCloseSurvey(2, "slug-2", 71, 10, "fine"); },
       "nps", "rcm_survey.response.submit", {{"score", 10}, {"response", "fine"}}},
      {"nps skip", [&] { controller.skipNpsCloseSurvey(2, "slug-2", 71); }, "nps",
       "rcm_survey.skip.submit", {}},
      {"nps dismissal", [&] { controller.dismissNpsCloseSurvey(2, "slug-2", 71); }, "nps",
       "rcm_survey.dismiss.submit", {}},
  };
  for (const Action& action : actions) {
    // Publishing at the start of each round is what lifts the block left by the round before. From
    // the second round on, the two checks that follow prove that a fetch clears it.
    ASSERT_TRUE(publish({survey_entry(1, "csat", {}), survey_entry(2, "nps", {})}));
    EXPECT_FALSE(controller.isSurveyBlockedUntilRefetch(QStringLiteral("csat"))) << action.name;
    EXPECT_FALSE(controller.isSurveyBlockedUntilRefetch(QStringLiteral("nps"))) << action.name;
    events.clear();
    action.act();
    const QString blocked = QString::fromLatin1(action.blocks);
    // The other kind is checked as well, since answering one kind must not silence the other.
    const QString other = blocked == QLatin1String("csat") ? QStringLiteral("nps")
                                                            : QStringLiteral("csat");
    EXPECT_TRUE(controller.isSurveyBlockedUntilRefetch(blocked)) << action.name;
    EXPECT_FALSE(controller.isSurveyBlockedUntilRefetch(other)) << action.name;
    ASSERT_EQ(events.size(), 1u) << action.name;
    const QJsonObject& props = events.front();
    EXPECT_EQ(props.value("form_id").toString(), QString::fromLatin1(action.form)) << action.name;
    for (const char* key : {"app_id", "connection_id", "score", "response"}) {
      // A missing key reads as undefined on both sides, so this comparison also proves absence:
      // for "nps skip" the expected object is empty, and an event that carried an app_id would
      // fail here.
      EXPECT_EQ(props.value(key), action.expected.value(key)) << action.name << " " << key;
    }
  }
  // Only the handed-over satisfaction answer is confirmed.
  EXPECT_EQ(submitted.count(), 1);
  EXPECT_EQ(failed.count(), 0);

  controller.confirmNpsCloseDismissed();
  EXPECT_EQ(host.nps_cleared, 1);
}

// The satisfaction answer is confirmed only once the service took it; its refusal reaches the
// pop-over with the service's words.
TEST_F(ControllerSurveysTest, TheSatisfactionAnswerIsConfirmedOnlyWhenTheServiceTookIt) {
  struct Case {
    const char* name;
    QString refusal;
  };
  const Case cases[] = {{"taken", QString()},
                        {"refused", QStringLiteral("HTTP 503: survey events paused")},
                        {"unreachable", QStringLiteral("Connection refused")}};
  for (const Case& c : cases) {
    // Each round needs a fresh list, because the answer sent in the round before blocked "csat".
    // The controller and its spies are new too, so the counts start at zero.
    ASSERT_TRUE(publish({survey_entry(1, "csat", {})}));
    AppController controller;
    QSignalSpy submitted(&controller, &AppController::csatReportSubmitted);
    QSignalSpy failed(&controller, &AppController::csatReportFailed);
    // Set before the answer is submitted, because the fixture's postEvent replies with it during
    // that very call.
    refusal = c.refusal;
    controller.submitCsatResponse(1, "slug-1", 70, 9, "great", 1, "c0ffee");
    EXPECT_EQ(submitted.count(), c.refusal.isEmpty() ? 1 : 0) << c.name;
    ASSERT_EQ(failed.count(), c.refusal.isEmpty() ? 0 : 1) << c.name;
    if (!c.refusal.isEmpty()) EXPECT_EQ(failed.front().front().toString(), c.refusal) << c.name;
  }
}

TEST_F(ControllerSurveysTest, WithoutTheSurveyClientOnlyTheAnswerReportsAFailure) {
  // Cleared before the controller is made, so the controller never sees a survey client.
  host.surveys = nullptr;
  AppController controller;
  QSignalSpy submitted(&controller, &AppController::csatReportSubmitted);
  QSignalSpy failed(&controller, &AppController::csatReportFailed);
  DebugLines debug;
  controller.submitCsatResponse(1, "slug-1", 70, 9, "great", 1, "c0ffee");
  controller.skipCsatSurvey(1, "slug-1", 70, 1, "c0ffee");
  controller.submitNpsCloseSurvey(2, "slug-2", 71, 10, "fine");
  // Three calls are made and one failure is reported: the skip and the close survey's answer pass
  // without a signal.
  EXPECT_EQ(failed.count(), 1);
  EXPECT_EQ(submitted.count(), 0);
  EXPECT_TRUE(debug.lines.contains("[CSAT] submitCsatResponse: FAILED — no remote_surveys"));
  // Without the client no block is recorded, so the kind still reads as open after an answer and a
  // skip.
  EXPECT_FALSE(controller.isSurveyBlockedUntilRefetch(QStringLiteral("csat")));
  EXPECT_EQ(controller.remoteNpsSurveysJson(), QString());
  EXPECT_EQ(controller.getSurveyResponseSettings(1).value("responseTextFieldCharLimit").toInt(),
            1000);
  EXPECT_TRUE(events.empty());
}

// --- the satisfaction survey after a session ------------------------------------------------------

class SessionSurveyTest : public SurveysFixture {
 protected:
  // Attached here so that the host's connection signals, which the tests emit by hand, reach the
  // model.
  SessionSurveyTest() { model.attach(&host); }

  // A closed top connection of game `app` that lasted `seconds`.
  std::shared_ptr<Connection> session(uint32_t id, int32_t app, int seconds,
                                      bool launcher = false) {
    auto connection = quality_test::make_test_connection(id, "1.2.3.4", 27015, 4, 100,
                                                         apps.app(app), launcher);
    // The connection is announced while still open and gets its closing time afterwards. The
    // caller emits connectionClosed itself, so it can set up its log capture or spies first.
    emit host.connectionCreated(connection);
    // The length is made by moving the closing time, so a 600 second session costs the test no
    // waiting.
    connection->closed_at = connection->created_at + std::chrono::seconds(seconds);
    return connection;
  }
  // Settings for a "csat" survey that accepts the category "game" only, in lower case. The delay
  // and the minimum length are in seconds, and the last flag should come back as the fifth
  // argument of the request to show the survey.
  static QJsonArray csat_settings(int delay_s, int min_s, bool defer) {
    return {survey_setting("csat_trigger_delay_in_seconds", delay_s),
            survey_setting("csat_min_session_duration_in_seconds", min_s),
            survey_setting("csat_app_categories", QJsonArray{"game"}),
            survey_setting("csat_defer_when_backgrounded", defer)};
  }

  // As a member of the derived fixture it is destroyed before the host it is attached to.
  ConnectionsModel model;
};

TEST_F(SessionSurveyTest, ALongEnoughSessionOfAGameAsksForTheSurveyAfterTheDelay) {
  ASSERT_TRUE(publish({survey_entry(1, "csat", csat_settings(0, 180, false))}));
  QSignalSpy asked(&errors, &ErrorInterface::displayCsat);
  struct Case {
    int32_t app;
    int seconds;
    bool launcher;
    QString line;  // the decision's debug line
    bool asks;
  };
  // With a minimum of 180 seconds, 179 is skipped and 180 is accepted, so the limit itself counts
  // as long enough. The last two rows last 600 seconds, so their length cannot be the reason for
  // the skip.
  const Case cases[] = {
      {1, 179, false, "[CSAT] skip: session 179 s < min 180 s", false},
      // The game's category "Game" is lower-cased before the comparison.
      {1, 180, false, "[CSAT] scheduling for \"One\" | delay_ms= 0 | session_s= 180", true},
      {1, 600, true, "[CSAT] skip: launcher | \"One\"", false},
      {2, 600, false, "[CSAT] skip: category \"shooter\" not in QList(\"game\")", false},
  };
  uint32_t id = 10;
  for (const Case& c : cases) {
    asked.clear();
    const auto connection = session(id++, c.app, c.seconds, c.launcher);
    // Capturing starts after the session was created, so the lines come from the closing alone.
    DebugLines debug;
    emit host.connectionClosed(connection);
    EXPECT_TRUE(debug.lines.contains(c.line)) << c.line.toStdString() << " in "
                                              << debug.lines.join(" / ").toStdString();
    if (c.asks) {
      // Even with a delay of 0 the request is awaited through the event loop, not expected inside
      // the emit.
      ASSERT_TRUE(wait_for([&] { return asked.count() == 1; }, 10000)) << c.line.toStdString();
      const QList<QVariant> request = asked.takeFirst();
      EXPECT_EQ(request.at(0).toString(), connection->uuid);
      EXPECT_EQ(request.at(1).toString(), QStringLiteral("One"));
      EXPECT_EQ(request.at(2).toString(), QStringLiteral("image://appicon/1"));
      EXPECT_EQ(request.at(3).toInt(), 1);
      EXPECT_FALSE(request.at(4).toBool());
    } else {
      // The delay is 0, so a request scheduled by mistake gets its chance to arrive here before
      // the count is checked.
      drain_events();
      EXPECT_EQ(asked.count(), 0) << c.line.toStdString();
    }
  }
}

TEST_F(SessionSurveyTest, AHandledSurveyIsNotAskedForAgainUntilTheNextFetch) {
  ASSERT_TRUE(publish({survey_entry(1, "csat", csat_settings(0, 0, true))}));
  AppController controller;
  // The dismissal goes through the controller and the skip below happens in the model: the block
  // reaches it through the survey client that both get from the host.
  controller.dismissCsatSurvey(1, "slug-1", 70, 1, "c0ffee");
  {
    DebugLines debug;
    emit host.connectionClosed(session(10, 1, 600));
    // The whole list is compared, so this is the only line. The session would pass on length (600
    // against 0) and category, which leaves the block as the one reason to skip.
    EXPECT_EQ(debug.lines,
              QStringList{"[CSAT] skip: survey not available (cooldown or not fetched)"});
  }
  ASSERT_TRUE(publish({survey_entry(1, "csat", csat_settings(0, 0, true))}));
  QSignalSpy asked(&errors, &ErrorInterface::displayCsat);
  emit host.connectionClosed(session(11, 1, 600));
  ASSERT_TRUE(wait_for([&] { return asked.count() == 1; }, 10000));
  EXPECT_TRUE(asked.at(0).at(4).toBool());
}

TEST_F(SessionSurveyTest, ARequestWaitsForTheDelayAndIsDroppedWithTheModel) {
  ASSERT_TRUE(publish({survey_entry(1, "csat", csat_settings(1, 0, true))}));
  QSignalSpy asked(&errors, &ErrorInterface::displayCsat);
  {
    // Two models now listen to the same host, and both receive the closing. This one is destroyed
    // at the end of the block, well within the one second delay, so its request is still pending
    // then.
    ConnectionsModel short_lived;
    short_lived.attach(&host);
    const auto connection = quality_test::make_test_connection(30, "1.2.3.4", 27015, 4, 100,
                                                               apps.app(1));
    emit host.connectionCreated(connection);
    connection->closed_at = connection->created_at + std::chrono::seconds(60);
    emit host.connectionClosed(connection);
  }
  // The fixture's model asks after a second; the destroyed one never does.
  ASSERT_TRUE(wait_for([&] { return asked.count() >= 1; }, 15000));
  // Waits longer than the one second delay so that a second request could still show up. Running
  // into the timeout is the expected end, hence the unused result.
  wait_for([&] { return asked.count() > 1; }, 1500);
  EXPECT_EQ(asked.count(), 1);
}

TEST_F(SessionSurveyTest, NoErrorInterfaceNoSurvey) {
  // The model was attached in the constructor while the interface was still set, so the skip shows
  // that the pointer is looked up when a session closes and not remembered from attaching.
  host.errors = nullptr;
  ASSERT_TRUE(publish({survey_entry(1, "csat", csat_settings(0, 0, true))}));
  DebugLines debug;
  emit host.connectionClosed(session(10, 1, 600));
  EXPECT_EQ(debug.lines, QStringList{"[CSAT] skip: no ErrorInterface"});
}

}  // namespace
