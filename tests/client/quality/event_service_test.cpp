#include "client/quality/event_service.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QSignalSpy>

#include <boost/program_options/variables_map.hpp>
#include <vector>

#include "client/common/command_line_options.h"
#include "tests/client/quality/quality_test_support.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

using namespace std::chrono_literals;

using namespace quality_test;

class EventServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { clear_requests(); }
  void TearDown() override { testbed().clear_faults(); }

  SharedNetwork network;
  EventService::Credentials account{77, QStringLiteral("token-77")};
  ScopedCapturedLog log;
};

TEST_F(EventServiceTest, AnErrorEventCarriesMessageAndSessionWithoutBearer) {
  EventService service(account, QStringLiteral("session-1"), network.events());
  QSignalSpy done(&service, &EventService::all_requests_finished);
  service.sendError(QStringLiteral("redirection failed"));
  EXPECT_EQ(service.pending(), 1);
  ASSERT_TRUE(wait_for([&] { return done.size() == 1; }, 20000));
  EXPECT_EQ(service.pending(), 0);
  const std::vector<Received> events = received("Error");
  ASSERT_EQ(events.size(), 1u);
  const QJsonObject& body = events.front().event;
  EXPECT_EQ(body.keys(), (QStringList{"message", "session"}));
  EXPECT_EQ(body.value("message").toString(), QStringLiteral("redirection failed"));
  const QJsonObject session = body.value("session").toObject();
  EXPECT_EQ(session.value("user_id").toInt(), 77);
  EXPECT_EQ(session.value("authentication_token").toString(), QStringLiteral("token-77"));
  EXPECT_EQ(session.value("authentication_session_id").toString(), QStringLiteral("session-1"));
  for (const QJsonValue& header : events.front().record.value("headers").toArray()) {
    EXPECT_NE(header.toArray().at(0).toString().toLower(), QStringLiteral("authorization"));
  }
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[EventService] Send error..."));
}

TEST_F(EventServiceTest, TheBearerFlagAddsTheToken) {
  EventService service(account, QStringLiteral("session-1"), network.events());
  QSignalSpy done(&service, &EventService::all_requests_finished);
  service.postJson(QStringLiteral("/event.v1.EventService/AppConnReport"), QJsonObject{{"a", 1}},
                   true);
  ASSERT_TRUE(wait_for([&] { return done.size() == 1; }, 20000));
  const std::vector<Received> events = received("AppConnReport");
  ASSERT_EQ(events.size(), 1u);
  bool found = false;
  for (const QJsonValue& header : events.front().record.value("headers").toArray()) {
    if (header.toArray().at(0).toString().toLower() == QStringLiteral("authorization")) {
      found = true;
      EXPECT_EQ(header.toArray().at(1).toString(), QStringLiteral("Bearer token-77"));
    }
  }
  EXPECT_TRUE(found);
}

TEST_F(EventServiceTest, OnlyFailuresWithoutAStatusAreRetried) {
  struct Case {
    const char* name;
    const char* fault;
    int requests;
    int retries;
  };
  const Case cases[] = {
      {"closed without an answer",
       R"({"path":"/event.v1.EventService/Error","kind":"drop","count":-1})", 3, 2},
      {"server error",
       R"({"path":"/event.v1.EventService/Error","kind":"status","status":500,"count":-1})", 1, 0},
  };
  for (const Case& c : cases) {
    clear_requests();
    testbed().clear_faults();
    testbed().add_fault(c.fault);
    ScopedCapturedLog own;
    EventService service(account, QStringLiteral("s"), network.events());
    QSignalSpy done(&service, &EventService::all_requests_finished);
    service.sendError(QStringLiteral("x"));
    ASSERT_TRUE(wait_for([&] { return done.size() == 1; }, 30000)) << c.name;
    EXPECT_EQ(service.pending(), 0) << c.name;
    // Our attempts; the HTTP layer itself may resend a request once on a connection that closed
    // (the intake then sees more), which is not an attempt of ours.
    EXPECT_EQ(static_cast<int>(own.writer->countContaining(LogLevel::Error,
                                                           "[EventService] Cannot send request: ")),
              c.requests)
        << c.name;
    EXPECT_GE(static_cast<int>(received("Error").size()), c.requests) << c.name;
    EXPECT_EQ(static_cast<int>(own.writer->countContaining(LogLevel::Debug,
                                                           "[EventService] Retrying (attempt ")),
              c.retries)
        << c.name;
    if (c.retries == 2) {
      EXPECT_TRUE(own.writer->contains(LogLevel::Debug, "[EventService] Retrying (attempt 2/3)"));
      EXPECT_TRUE(own.writer->contains(LogLevel::Debug, "[EventService] Retrying (attempt 3/3)"));
    }
  }
}

// The answer a sender waits for comes once, after the last attempt: empty when the service took
// the event, else the service's own words with its status, or the network's failure.
TEST_F(EventServiceTest, TheSendersAnswerIsTheServicesOwn) {
  struct Case {
    const char* name;
    const char* fault;  // none: the service takes it
    const char* says;   // in the answer; empty: the event was taken
  };
  const Case cases[] = {
      {"taken", nullptr, ""},
      {"refused with its words",
       R"({"path":"/event.v1.EventService/SurveyEvent","kind":"status","status":503,"value":"events paused","count":-1})",
       "HTTP 503: events paused"},
      {"closed without an answer",
       R"({"path":"/event.v1.EventService/SurveyEvent","kind":"drop","count":-1})", "closed"},
  };
  for (const Case& c : cases) {
    testbed().clear_faults();
    if (c.fault) testbed().add_fault(c.fault);
    ScopedCapturedLog own;
    EventService service(account, QStringLiteral("s"), network.events());
    std::vector<QString> answers;
    service.postJson(QStringLiteral("/event.v1.EventService/SurveyEvent"),
                     QJsonObject{{QStringLiteral("name"), QStringLiteral("form")}}, true,
                     [&](const QString& failure) { answers.push_back(failure); });
    ASSERT_TRUE(wait_for([&] { return !answers.empty(); }, 30000)) << c.name;
    QCoreApplication::processEvents();
    ASSERT_EQ(answers.size(), 1u) << c.name;
    if (*c.says == '\0') {
      EXPECT_EQ(answers.front(), QString()) << c.name;
    } else {
      EXPECT_TRUE(answers.front().contains(QString::fromLatin1(c.says), Qt::CaseInsensitive))
          << c.name << ": " << answers.front().toStdString();
    }
  }
  testbed().clear_faults();
}

TEST_F(EventServiceTest, WaitingForPendingSends) {
  EventService service(account, QStringLiteral("s"), network.events());
  QSignalSpy done(&service, &EventService::all_requests_finished);
  service.waitForPending(5s);
  EXPECT_EQ(done.size(), 1) << "nothing pending: answered before returning";
  EXPECT_FALSE(service.deadline_reached());

  // A send that never gets an answer: the deadline answers, a second wait restarts it.
  testbed().add_fault(R"({"path":"/event.v1.EventService/Error","kind":"delay","ms":60000})");
  service.sendError(QStringLiteral("x"));
  service.waitForPending(60s);
  service.waitForPending(1s);
  ASSERT_TRUE(wait_for([&] { return done.size() == 2; }, 20000));
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Debug, "[EventService] pending-send deadline reached"));
  EXPECT_EQ(service.pending(), 1);
  EXPECT_TRUE(service.deadline_reached()) << "the sends outlived the wait";
}

TEST_F(EventServiceTest, AServiceGoneBeforeTheAnswerOnlyLogs) {
  testbed().add_fault(R"({"path":"/event.v1.EventService/Error","kind":"drop","count":-1})");
  auto* service = new EventService(std::nullopt, QStringLiteral("s"), network.events());
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[EventService] Account is not defined"));
  EXPECT_TRUE(service->session().isEmpty());
  service->sendError(QStringLiteral("x"));
  delete service;
  ASSERT_TRUE(wait_for(
      [&] {
        return log.writer->countContaining(LogLevel::Error,
                                           "[EventService] Cannot send request: ") > 0;
      },
      20000));
  drain_events();
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "[EventService] Retrying"), 0u);
}

TEST_F(EventServiceTest, TheCommandLineChoosesTheAddress) {
  boost::program_options::variables_map& values = command_line_values();
  values.insert({command_line_option::eventservice,
                 boost::program_options::variable_value(std::string("127.0.0.1:9"), false)});
  EventService service(account, QStringLiteral("s"), network.events());
  values.erase(command_line_option::eventservice);
  EXPECT_EQ(service.baseAddress(), QStringLiteral("127.0.0.1:9"));
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Debug, "[EventService] Use address from CLI: 127.0.0.1:9"));
}

}  // namespace
