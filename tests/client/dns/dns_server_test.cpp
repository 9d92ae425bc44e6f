#include "client/dns/dns_server.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

TEST(DnsServer, StartsUnresponsiveAndUnranked) {
  DnsServer server;
  EXPECT_TRUE(server.name().isEmpty());
  EXPECT_EQ(server.status(), DnsServer::Unresponsive);
  EXPECT_EQ(server.index(), -1);
  EXPECT_EQ(server.responseTimeMs(), 201);
  EXPECT_FALSE(server.isFastest());
}

TEST(DnsServer, StatusFollowsTheResponseTime) {
  const std::vector<std::pair<int, DnsServer::Status>> cases = {
      {-1, DnsServer::NotMeasured},   {-5, DnsServer::Good},  {0, DnsServer::Good},
      {50, DnsServer::Good},          {51, DnsServer::Fair},  {100, DnsServer::Fair},
      {101, DnsServer::Poor},         {200, DnsServer::Poor}, {201, DnsServer::Unresponsive},
      {5000, DnsServer::Unresponsive}};
  for (const auto& [time, status] : cases) {
    SCOPED_TRACE(time);
    DnsServer server;
    server.setResponseTimeMs(time == 201 ? 30 : time);
    if (time == 201) server.setResponseTimeMs(201);
    EXPECT_EQ(server.status(), status);
  }
}

TEST(DnsServer, OnlyChangesAreSignalled) {
  DnsServer server;
  QSignalSpy times(&server, &DnsServer::responseTimeMsChanged);
  QSignalSpy statuses(&server, &DnsServer::statusChanged);
  QSignalSpy names(&server, &DnsServer::nameChanged);
  server.setResponseTimeMs(201);
  EXPECT_EQ(times.count(), 0);
  server.setResponseTimeMs(30);
  EXPECT_EQ(times.count(), 1);
  EXPECT_EQ(statuses.count(), 1);
  server.setResponseTimeMs(40);
  EXPECT_EQ(times.count(), 2);
  EXPECT_EQ(statuses.count(), 1);
  server.setName(QStringLiteral("Resolver"));
  server.setName(QStringLiteral("Resolver"));
  EXPECT_EQ(names.count(), 1);
  EXPECT_EQ(names.takeFirst().at(0).toString(), QStringLiteral("Resolver"));
}

TEST(DnsServer, ListsTravelAsMetaTypes) {
  register_dns_server_meta_types();
  DnsServer server;
  const QVariant one = QVariant::fromValue(&server);
  const QVariant list = QVariant::fromValue(QList<DnsServer*>{&server});
  EXPECT_EQ(one.value<DnsServer*>(), &server);
  EXPECT_EQ(list.value<QList<DnsServer*>>().size(), 1);
  EXPECT_TRUE(QMetaType::fromName("QList<DnsServer*>").isValid());
}

}  // namespace
