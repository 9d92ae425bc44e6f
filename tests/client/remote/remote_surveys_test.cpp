// The survey client against the testbed: the list check, the satisfaction survey's settings, the
// kinds the user handled, the refetch timer and the survey events.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include "client/remote/remote_surveys.h"
#include "tests/client/http/http_test_support.h"
#include "tests/client/support/log_capture.h"

namespace {

// A slugType of Undefined leaves the slug_type key out, while Null writes it as a JSON null, so a
// test can build both shapes. The slug follows from the id: 1 gives "s1". With no settings passed,
// the survey carries an empty settings array.
QJsonObject survey(int id, QJsonValue slugType, QJsonArray settings = {}) {
  QJsonObject object{{"id", id},
                     {"client_id", 7},
                     {"slug", QStringLiteral("s%1").arg(id)},
                     {"first_published_at", 1700000000},
                     {"starts_at", QJsonValue::Null},
                     {"questions", QJsonArray{}},
                     {"settings", settings}};
  if (!slugType.isUndefined()) object.insert("slug_type", slugType);
  return object;
}

// The value keeps its JSON type, so 12 and "12" stay different settings; the delay cases below
// rest on that.
QJsonObject setting(const char* key, QJsonValue value) { return {{"key", key}, {"value", value}}; }

// Wraps surveys in the page envelope that the client reads. The same helper builds the body served
// by the testbed, the document expected back and the input of parseCsatSettings; row_count follows
// the number of surveys given.
QJsonObject reply(const QJsonArray& results) {
  return {
      {"data",
       QJsonObject{
           {"results", results}, {"page", 1}, {"page_size", 20}, {"row_count", results.size()}}}};
}

// The client's hooks are replaced by lambdas that read and write members of this fixture, so a
// test steers the client by changing user and reads what it sent from posted. The context is
// declared before surveys because the client is constructed from it.
class RemoteSurveysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    http_test::reset_testbed();
    Log::instance()->add_writer(log);
    // The members are constructed before SetUp runs, so the client already exists when the
    // endpoints are filled in here.
    context.endpoints = http_test::testbed_endpoints();
    // Returns user as it is at the moment of the call: a test that resets or replaces it changes
    // what the next submit finds.
    surveys.account = [this]() -> std::optional<SurveyAccount> { return user; };
    // Records the path and body in order of calls. The Answered callback is left uncalled, so no
    // event in these tests gets an answer.
    surveys.postEvent = [this](const QString& path, const QJsonObject& body,
                               RemoteSurveys::Answered) {
      posted.push_back({path, body});
    };
    surveys.sessionId = [] { return QStringLiteral("session-1"); };
    surveys.os = {"debian", "Debian GNU/Linux", "12"};
  }
  // Stores the document in the testbed, lets the client fetch it and waits for either outcome.
  // True means that requestFinished came exactly once; an error gives false, and so does a
  // time-out, which also fails the test.
  bool fetch(const QJsonObject& document) {
    const QByteArray body = QJsonDocument(document).toJson();
    EXPECT_EQ(http_test::testbed().request("POST", "/testbed/surveys", body.toStdString()).status,
              200);
    // Both spies are set up before the fetch, because a spy counts only the signals emitted after
    // it was connected.
    QSignalSpy finished(&surveys, &SimpleWsClientBase::requestFinished);
    QSignalSpy failed(&surveys, &SimpleWsClientBase::errorOccurred);
    surveys.fetch();
    // Waiting for either signal lets an expected failure end the wait as soon as it is reported,
    // not after the whole time-out.
    EXPECT_TRUE(wait_for([&] { return finished.count() + failed.count() > 0; }));
    return finished.count() == 1;
  }

  WithoutLog without_log;
  std::shared_ptr<RecordingWriter> log = std::make_shared<RecordingWriter>();
  http_test::TestHttpContext context;
  RemoteSurveys surveys{context};
  // The test of the survey events looks for these values again: 42 has to come back as client_id,
  // while the address and the city must not turn up in the log.
  std::optional<SurveyAccount> user = SurveyAccount{
      "premium", 42, "203.0.113.9", "PT", "Portugal", "Lisboa", "Lisboa", "AS1", "ISP"};
  std::vector<std::pair<QString, QJsonObject>> posted;
};

TEST_F(RemoteSurveysTest, TheListCheckAndTheRefetchTimer) {
  // A null slug_type and a missing one both pass the list check.
  ASSERT_TRUE(fetch(reply({survey(1, QJsonValue::Null), survey(2, QJsonValue::Undefined)})));
  EXPECT_TRUE(surveys.refetchTimer.isActive());
  // 1800000 ms is 30 minutes.
  EXPECT_EQ(surveys.refetchTimer.interval(), 1800000);
  // Compared as parsed objects, so neither key order nor white space in the kept text matters.
  EXPECT_EQ(QJsonDocument::fromJson(surveys.surveysJson().toUtf8()).object(),
            reply({survey(1, QJsonValue::Null), survey(2, QJsonValue::Undefined)}));

  // The client_id as text instead of a number is enough to have the whole list refused. The list
  // from the fetch before stays in place and the refetch timer keeps running.
  QJsonObject bad = survey(3, "nps");
  bad["client_id"] = "7";
  const QString before = surveys.surveysJson();
  EXPECT_FALSE(fetch(reply({bad})));
  EXPECT_EQ(surveys.surveysJson(), before);
  EXPECT_TRUE(surveys.refetchTimer.isActive());

  QSignalSpy httpError(&surveys, &RemoteSurveys::httpRequestError);
  // The list stored by this fetch is well formed, so the failure comes from the 404 alone. It has
  // to be reported once as an HTTP error and leave the earlier list untouched.
  http_test::testbed().add_fault(
      R"({"path":"/v2/content/desktop/surveys","kind":"status","status":404})");
  EXPECT_FALSE(fetch(reply({})));
  EXPECT_EQ(httpError.count(), 1);
  EXPECT_EQ(surveys.surveysJson(), before);
}

TEST_F(RemoteSurveysTest, SatisfactionSurveySettings) {
  struct Case {
    const char* name;
    QJsonArray results;
    bool available;
    int delayMs;
    int minSeconds;
    QStringList categories;
    bool defer;
  };
  const QStringList game{"game"};
  // Settings a row does not give keep their defaults: 5000 ms, 180 s, "game" and true. A delay of
  // 12 s becomes 12000 ms, but the text "12" leaves 5000. Categories come out in lower case. The
  // number 0 turns deferring off, "no" does not, and "false" followed by " TRUE " ends as true.
  // The first row's delay of 9 belongs to an nps survey and has no effect.
  const Case cases[] = {
      {"no csat survey",
       {survey(1, "nps", {setting("csat_trigger_delay_in_seconds", 9)})},
       false,
       5000,
       180,
       game,
       true},
      {"csat without settings", {survey(1, "csat")}, true, 5000, 180, game, true},
      {"delay as number",
       {survey(1, "csat", {setting("csat_trigger_delay_in_seconds", 12)})},
       true,
       12000,
       180,
       game,
       true},
      {"delay as text",
       {survey(1, "csat", {setting("csat_trigger_delay_in_seconds", "12")})},
       true,
       5000,
       180,
       game,
       true},
      {"minimum session",
       {survey(1, "csat", {setting("csat_min_session_duration_in_seconds", 60)})},
       true,
       5000,
       60,
       game,
       true},
      {"categories",
       {survey(1, "csat", {setting("csat_app_categories", QJsonArray{"Game", "Launcher"})})},
       true,
       5000,
       180,
       {"game", "launcher"},
       true},
      {"empty categories",
       {survey(1, "csat", {setting("csat_app_categories", QJsonArray{})})},
       true,
       5000,
       180,
       game,
       true},
      {"defer 0",
       {survey(1, "csat", {setting("csat_defer_when_backgrounded", 0)})},
       true,
       5000,
       180,
       game,
       false},
      {"defer text no",
       {survey(1, "csat", {setting("csat_defer_when_backgrounded", "no")})},
       true,
       5000,
       180,
       game,
       true},
      {"defer spaced TRUE",
       {survey(1, "csat",
               {setting("csat_defer_when_backgrounded", "false"),
                setting("csat_defer_when_backgrounded", " TRUE ")})},
       true,
       5000,
       180,
       game,
       true},
  };
  for (const Case& c : cases) {
    // Called on the class with a document of its own, so neither the list check nor the handled
    // kinds play a part here.
    const CsatSettings settings = RemoteSurveys::parseCsatSettings(reply(c.results));
    EXPECT_EQ(settings.available, c.available) << c.name;
    EXPECT_EQ(settings.triggerDelayMs, c.delayMs) << c.name;
    EXPECT_EQ(settings.minSessionSeconds, c.minSeconds) << c.name;
    EXPECT_EQ(settings.appCategories, c.categories) << c.name;
    EXPECT_EQ(settings.deferWhenBackgrounded, c.defer) << c.name;
  }
  // These two lines come from the rows "csat without settings" and "empty categories". Both rows
  // still expect the survey to be available with default values: the error is logged, not fatal.
  EXPECT_TRUE(log->contains(LogLevel::Error,
                            "[RemoteSurveys] CSAT survey found but settings array is empty"));
  EXPECT_TRUE(log->contains(LogLevel::Error,
                            "[RemoteSurveys] CSAT app_categories setting is present but empty"));
}

TEST_F(RemoteSurveysTest, AHandledKindIsBlockedUntilTheNextList) {
  // 60 differs from the default of 180, so the minimum session tells whether the settings came
  // from the list or from the defaults.
  const QJsonObject list =
      reply({survey(1, "csat", {setting("csat_min_session_duration_in_seconds", 60)})});
  ASSERT_TRUE(fetch(list));
  EXPECT_TRUE(surveys.csatSettings().available);
  surveys.markSurveyConsumed("csat");
  EXPECT_TRUE(surveys.isSurveyConsumed("csat"));
  EXPECT_FALSE(surveys.csatSettings().available);
  // The list still holds 60, yet a blocked kind gives the default settings, not just available set
  // to false.
  EXPECT_EQ(surveys.csatSettings().minSessionSeconds, 180);
  // The same list again, with nothing changed in it: the arrival of a list lifts the block, not a
  // difference in its content.
  ASSERT_TRUE(fetch(list));
  EXPECT_FALSE(surveys.isSurveyConsumed("csat"));
  EXPECT_EQ(surveys.csatSettings().minSessionSeconds, 60);
}

TEST_F(RemoteSurveysTest, SurveyEventsCarryTheAnswerAndThisSystem) {
  // A score of 0 is an answer and has to be sent, while the empty text and the app id of 0 mean
  // "none" and are left out of the props.
  surveys.submitResponse(3, "nps-close", 9, 0, "", 0, "");
  surveys.submitSkip(3, "nps-close", 9, 17, "conn-1");
  // An empty slug is logged as an error, but the event still goes out, which is why three are
  // expected below.
  surveys.submitDismiss(3, "", 9, 0, "");
  ASSERT_EQ(posted.size(), 3u);
  const QJsonObject response = posted[0].second.value("props").toObject();
  EXPECT_EQ(posted[0].second.value("name").toString(), "form");
  EXPECT_EQ(response.value("form_id").toString(), "rcm_survey.response.submit");
  // The fallback of -1 tells a missing score from a real 0; a plain toInt() would give 0 for both.
  EXPECT_EQ(response.value("score").toInt(-1), 0);
  EXPECT_FALSE(response.contains("response"));
  EXPECT_FALSE(response.contains("app_id"));
  EXPECT_EQ(response.value("os_name").toString(), "Debian GNU/Linux");
  EXPECT_EQ(response.value("os_version").toString(), "Debian GNU/Linux 12");
  EXPECT_EQ(response.value("client_id").toInt(), 42);
  EXPECT_EQ(response.value("session_id").toString(), "session-1");
  const QJsonObject skip = posted[1].second.value("props").toObject();
  EXPECT_EQ(skip.value("form_id").toString(), "rcm_survey.skip.submit");
  EXPECT_FALSE(skip.contains("score"));
  EXPECT_EQ(skip.value("app_id").toInt(), 17);
  EXPECT_EQ(skip.value("connection_id").toString(), "conn-1");
  EXPECT_TRUE(
      log->contains(LogLevel::Error, "[RemoteSurveys] survey_slug missing for survey_id 3"));
  // What the user is and wrote never reaches the log.
  for (const auto& [level, text] : log->lines) {
    EXPECT_EQ(text.find("203.0.113.9"), std::string::npos) << text;
    EXPECT_EQ(text.find("Lisboa"), std::string::npos) << text;
  }

  // Emptied so that the final check sees only what the next two calls post, which has to be
  // nothing.
  posted.clear();
  user.reset();
  surveys.submitSkip(3, "s", 9, 0, "");
  surveys.postEvent = {};
  // With an account present again, the second refusal can come only from the missing event hook,
  // and each of the two errors is tested by itself.
  user = SurveyAccount{};
  surveys.submitSkip(3, "s", 9, 0, "");
  EXPECT_TRUE(posted.empty());
  EXPECT_TRUE(log->contains(LogLevel::Error,
                            "[RemoteSurveys] Cannot submit survey: account service unavailable"));
  EXPECT_TRUE(log->contains(LogLevel::Error,
                            "[RemoteSurveys] Cannot submit survey: event service unavailable"));
}

}  // namespace
