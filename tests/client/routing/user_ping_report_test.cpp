/*
 * Checks the report of a session's pings from the table of figures to the request that the test
 * network receives. The first test calls the pure grouping step directly; the others let a report
 * collect pings, finalize once and signal its end. Sending is asynchronous, so these tests wait
 * for both the finished signal and the request, and delete the report only after the signal.
 */
#include "client/routing/user_ping_report.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QSignalSpy>

#include <algorithm>

#include "tests/client/quality/quality_test_support.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

using namespace quality_test;

// Gives an empty object when no item matches, so isEmpty() on the result tells that the item is
// absent.
QJsonObject item_of(const QJsonArray& items, int bridge, int protocol) {
  for (const QJsonValue& v : items) {
    const QJsonObject o = v.toObject();
    if (o.value("bridge_id").toInt() == bridge && o.value("protocol").toInt() == protocol) return o;
  }
  return {};
}

TEST(UserPingReportItems, PingsAreGroupedByBridgeAndProtocol) {
  // The key is a bridge and a protocol code, the value a list of IP version and ping. The two
  // pings under {7, 1} share one item and {7, 2} makes another, hence two items from three pings.
  UserPingReport::PingTable table;
  table[{7, 1}] = {{4, 20}, {4, 22}};
  table[{7, 2}] = {{6, 30}};
  QJsonObject body;
  UserPingReport::fill_items(body, table);
  const QJsonArray items = body.value("items").toArray();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(item_of(items, 7, 1).value("pings2").toArray(),
            (QJsonArray{QJsonObject{{"ip_version", 4}, {"ping", 20}},
                        QJsonObject{{"ip_version", 4}, {"ping", 22}}}));
  EXPECT_EQ(item_of(items, 7, 2).value("pings2").toArray(),
            (QJsonArray{QJsonObject{{"ip_version", 6}, {"ping", 30}}}));
  EXPECT_EQ(body.value("protocols").toArray(), (QJsonArray{1, 2}));

  // Code 4 comes out as protocol 3 and code 8 as 0. The list of protocols then holds 1, 2 and 3:
  // the 0 of an unknown code is left out of it.
  table[{9, 4}] = {{4, 5}};
  table[{9, 8}] = {{4, 5}};
  UserPingReport::fill_items(body, table);
  EXPECT_FALSE(item_of(body.value("items").toArray(), 9, 3).isEmpty()) << "UDP is protocol 3";
  EXPECT_FALSE(item_of(body.value("items").toArray(), 9, 0).isEmpty()) << "unknown codes are 0";
  EXPECT_EQ(body.value("protocols").toArray(), (QJsonArray{1, 2, 3}));

  QJsonObject empty;
  UserPingReport::fill_items(empty, {});
  EXPECT_TRUE(empty.value("protocols").toArray().isEmpty());
}

class UserPingReportTest : public ::testing::Test {
 protected:
  // Requests of earlier tests are dropped first, since the tests below count what received()
  // returns.
  void SetUp() override {
    clear_requests();
    service = std::make_unique<EventService>(account, QStringLiteral("s"), network.events());
  }

  SharedNetwork network;
  ScopedCapturedLog log;
  EventService::Credentials account{5, QStringLiteral("t")};
  std::unique_ptr<EventService> service;
};

TEST_F(UserPingReportTest, OneReportPerSessionWithItsFiguresAndNothingLate) {
  auto* report = new UserPingReport;
  // 90.9 seconds must read as 90, so the part of a second is cut and not rounded. About 100 ms
  // remain to reach the finalization before the figure would become 91.
  report->start_time = std::chrono::steady_clock::now() - std::chrono::milliseconds(90900);
  report->json.insert("threads", 3);
  EXPECT_FALSE(report->has_pings());
  report->add_ping(7, 1, 4, 20);
  report->add_ping(7, 4, 6, 31);
  EXPECT_TRUE(report->has_pings());
  QSignalSpy finished(report, &UserPingReport::finished);
  report->finalize_and_send(service.get());
  // The second call logs an error and sends nothing, and the ping added after it is dropped:
  // has_pings() stays false and the body keeps its two items.
  report->finalize_and_send(service.get());
  report->add_ping(8, 1, 4, 99);
  EXPECT_FALSE(report->has_pings());
  EXPECT_TRUE(log.writer->contains(LogLevel::Error,
                                   "[UserPingReport] Finalization has been already initiated"));
  ASSERT_TRUE(wait_for([&] { return finished.size() == 1; }));
  ASSERT_TRUE(wait_for([&] { return received("UserPingsReport").size() == 1; }, 20000));
  const QJsonObject body = received("UserPingsReport").front().event;
  EXPECT_EQ(body.value("elapsed_seconds").toInt(), 90);
  EXPECT_EQ(body.value("threads").toInt(), 3);
  EXPECT_EQ(body.value("session").toObject().value("user_id").toInt(), 5);
  // 36 characters is the length of a UUID written with hyphens and without braces.
  EXPECT_EQ(body.value("networkmap_id").toString().size(), 36);
  EXPECT_EQ(body.value("items").toArray().size(), 2) << "the late ping is in no report";
  EXPECT_FALSE(body.contains("ping_attempts__total"));
  EXPECT_EQ(body.value("protocols").toArray(), (QJsonArray{1, 3}));
  delete report;

  // A second report has another id.
  auto* second = new UserPingReport;
  second->add_ping(7, 1, 4, 20);
  QSignalSpy secondFinished(second, &UserPingReport::finished);
  second->finalize_and_send(service.get());
  ASSERT_TRUE(wait_for([&] { return received("UserPingsReport").size() == 2; }, 20000));
  EXPECT_NE(received("UserPingsReport").back().event.value("networkmap_id"),
            body.value("networkmap_id"));
  ASSERT_TRUE(wait_for([&] { return secondFinished.size() == 1; }));
  delete second;
}

TEST_F(UserPingReportTest, WithoutAnEventServiceNothingIsPostedButTheReportEnds) {
  auto* report = new UserPingReport;
  // The hook is replaced too, so neither it nor the null argument supplies a service.
  report->currentService = [] { return nullptr; };
  report->add_ping(7, 1, 4, 20);
  QSignalSpy finished(report, &UserPingReport::finished);
  report->finalize_and_send(nullptr);
  ASSERT_TRUE(wait_for([&] { return finished.size() == 1; }));
  delete report;
  // Work still queued in the event loop gets its turn before the check that nothing was received.
  drain_events();
  EXPECT_TRUE(received("UserPingsReport").empty());
}

}  // namespace
