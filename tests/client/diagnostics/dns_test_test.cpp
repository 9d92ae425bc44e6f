// The DNS test against loopback DNS peers on one port (a slow one, a silent one) and a system
// resolver read from a resolver configuration written by the test.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/diagnostics/dns_test.h"
#include "client/platform/linux/resolv_conf_resolvers.h"
#include "client/platform/sim/sim_system_resolvers.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/support/loopback_dns_peer.h"

namespace {

// Runs DnsTest end to end against peers bound to loopback addresses, then checks its ranking,
// address and configuration helpers without a network. An end-to-end test builds Peers, hands
// their shared port to the DnsTest, attaches a DnsTestObserved before start(), and waits for the
// finished signal. The observer keeps the outcome as JSON plus the error texts, and the checks
// read those. Built-in servers, port and resolver are all set before start(), so that the run uses
// the loopback peers.
const QString kDomain = QStringLiteral("speed.velquor.test");

DnsTest::Server row(const char* address, const char* description) {
  DnsTest::Server server;
  server.address = QHostAddress(QString::fromLatin1(address));
  server.description = QString::fromLatin1(description);
  server.location = QStringLiteral("Here");
  return server;
}

// Three peers sharing one port: 127.0.0.2 answers late, 127.0.0.3 never, 127.0.0.4 (the
// system's) at once.
struct Peers {
  // The first peer is created without a port and reports the one it got; the other two are then
  // bound to that same number. This works because each peer has its own loopback address, and it
  // is needed because DnsTest takes a single port for all its servers.
  Peers() {
    slow = std::make_unique<LoopbackDnsPeer>(QHostAddress("127.0.0.2"));
    port = slow->port();
    silent = std::make_unique<LoopbackDnsPeer>(QHostAddress("127.0.0.3"), nullptr, port);
    system = std::make_unique<LoopbackDnsPeer>(QHostAddress("127.0.0.4"), nullptr, port);
    // The silent peer gets no record, since it never replies. Both answering peers return the same
    // address for the domain, so they differ only in speed.
    for (auto* peer : {slow.get(), system.get()}) peer->addRecord(kDomain, QHostAddress("192.0.2.10"));
    slow->setDelay(std::chrono::milliseconds(40));
    silent->setSilent(true);
  }
  std::unique_ptr<LoopbackDnsPeer> slow, silent, system;
  uint16_t port = 0;
};

struct DnsTestObserved {
  explicit DnsTestObserved(DnsTest& test) {
    // The result is turned into JSON inside the slot, so no check depends on how long the Result
    // object lives. A null result marks a failed run and leaves json empty.
    QObject::connect(&test, &DiagnosticTest::finished, &test, [this](DiagnosticTest::Result* r) {
      ended = true;
      if (r) json = r->toJson();
      hadResult = r != nullptr;
    });
    QObject::connect(&test, &DiagnosticTest::errorOccurred, &test,
                     [this](const QString& e) { errors.push_back(e); });
  }
  // True means only that the run ended within 30 seconds, not that it succeeded; hadResult tells
  // the two apart.
  bool wait() { return wait_for([&] { return ended; }, 30000); }
  bool ended = false, hadResult = false;
  QJsonObject json;
  std::vector<QString> errors;
};

}  // namespace

TEST(DnsTest, RanksTheSystemResolverAgainstSlowAndSilentPeers) {
  Peers peers;
  QTemporaryDir dir;
  const QString conf = dir.filePath("resolv.conf");
  {
    // The inner scope destroys the QFile, which flushes and closes it before the resolver
    // configuration is read.
    QFile file(conf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# written by the test\nsearch test\nnameserver 127.0.0.4\n");
  }
  ResolvConfResolvers resolvers(conf.toStdString(), "");
  DnsTest test(kDomain, 1500, nullptr, &resolvers);
  test.setBuiltinServers({row("127.0.0.2", "Slow"), row("127.0.0.3", "Silent")});
  test.setDnsPort(peers.port);
  DnsTestObserved run(test);
  test.start();
  ASSERT_TRUE(run.wait());
  ASSERT_TRUE(run.hadResult) << (run.errors.empty() ? "" : run.errors[0].toStdString());
  const QJsonArray servers = run.json["servers"].toArray();
  ASSERT_EQ(servers.size(), 3);
  // The system's own row, then the slow peer; the silent one, without a reply, comes last.
  EXPECT_EQ(servers[0].toObject()["address"].toString(), "127.0.0.4");
  EXPECT_TRUE(servers[0].toObject()["isSystemDns"].toBool());
  EXPECT_EQ(servers[0].toObject()["location"].toString(), "Unknown");
  EXPECT_EQ(servers[0].toObject()["description"].toString(), "");
  EXPECT_EQ(servers[0].toObject()["address2"].toString(), "");
  EXPECT_EQ(servers[1].toObject()["address"].toString(), "127.0.0.2");
  EXPECT_EQ(servers[2].toObject()["address"].toString(), "127.0.0.3");
  // Queries were sent but none succeeded, which proves that the silent server was really tried.
  // Its rtt of 0.0 therefore stands for no measurement and must not rank it as the fastest.
  EXPECT_GT(servers[2].toObject()["queriesSent"].toInt(), 0);
  EXPECT_EQ(servers[2].toObject()["queriesSuccess"].toInt(), 0);
  EXPECT_EQ(servers[2].toObject()["rtt"].toDouble(), 0.0);
  // The slow peer holds each answer back by 40 ms, which gives this comparison its margin.
  EXPECT_GT(servers[1].toObject()["rtt"].toDouble(), servers[0].toObject()["rtt"].toDouble());
  EXPECT_EQ(run.json["systemDnsIndex"].toInt(), 0);
  EXPECT_EQ(run.json["systemDnsSpeedPerc"].toInt(), 100);
  // Every query asked for the test's domain.
  ASSERT_FALSE(peers.system->queries().empty());
  for (const auto* peer : {peers.slow.get(), peers.silent.get(), peers.system.get()}) {
    for (const auto& query : peer->queries()) EXPECT_EQ(query.name, kDomain);
  }
}

TEST(DnsTest, ASystemResolverFromThePublicListIsRankedAsThatRow) {
  Peers peers;
  SimSystemResolvers resolvers;
  resolvers.set({"127.0.0.9", "127.0.0.4"});  // the secondary matches the second row
  DnsTest test(kDomain, 1300, nullptr, &resolvers);
  DnsTest::Server fast = row("127.0.0.5", "Fast");
  fast.address2 = QHostAddress("127.0.0.4");
  test.setBuiltinServers({row("127.0.0.2", "Slow"), fast});
  test.setDnsPort(peers.port);
  DnsTestObserved run(test);
  test.start();
  ASSERT_TRUE(run.wait());
  ASSERT_TRUE(run.hadResult);
  const QJsonArray servers = run.json["servers"].toArray();
  // Still two rows: a system address that matches either address of a built-in row marks that row
  // and adds none.
  ASSERT_EQ(servers.size(), 2);
  const int index = run.json["systemDnsIndex"].toInt();
  // The index is used as a subscript next, so a negative one has to end the test here.
  ASSERT_GE(index, 0);
  EXPECT_EQ(servers[index].toObject()["description"].toString(), "Fast");
  EXPECT_TRUE(servers[index].toObject()["isSystemDns"].toBool());
  // The two addresses of the row take turns: the silent primary, then the answering secondary.
  EXPECT_FALSE(peers.system->queries().empty());
}

TEST(DnsTest, FailsWithoutSystemServersOrWithoutAnswersFromThem) {
  Peers peers;
  struct Case {
    std::vector<std::string> system;
    QString error;
  };
  // The first two cases leave no usable system address, once from an empty list and once from text
  // that is not an address. In the third the address is valid but its server stays silent; the run
  // fails although the slow built-in server could answer.
  for (const Case& c : {Case{{}, "Cannot determine the system DNS servers"},
                        Case{{"not-an-address"}, "Cannot determine the system DNS servers"},
                        Case{{"127.0.0.3"}, "DNS resolution is not working, check your DNS configuration"}}) {
    SimSystemResolvers resolvers;
    resolvers.set(c.system);
    DnsTest test(kDomain, 1200, nullptr, &resolvers);
    test.setBuiltinServers({row("127.0.0.2", "Slow")});
    test.setDnsPort(peers.port);
    DnsTestObserved run(test);
    test.start();
    ASSERT_TRUE(run.wait());
    EXPECT_FALSE(run.hadResult);
    // Comparing the whole vector also proves that the error was reported exactly once.
    EXPECT_EQ(run.errors, (std::vector<QString>{c.error}));
  }
}

TEST(DnsTestRanking, RowsWithoutRepliesComeLast) {
  QList<DnsTest::Server> rows{row("10.0.0.1", "none"), row("10.0.0.2", "slow"),
                              row("10.0.0.3", "fast")};
  // The row named none sent ten queries and got no reply. The slow one has 100 ms over two
  // successes, the fast one 5 ms over a single error reply. An error reply still counts as a
  // reply, so fast comes first even with no success.
  rows[0].queriesSent = 10;
  rows[1].queriesSuccess = 2;
  rows[1].totalRttMs = 100;
  rows[2].queriesError = 1;
  rows[2].totalRttMs = 5;
  DnsTest::sortServers(rows);
  EXPECT_EQ(rows[0].description, "fast");
  EXPECT_EQ(rows[1].description, "slow");
  EXPECT_EQ(rows[2].description, "none");
}

TEST(DnsTestRanking, SystemSpeedFollowsItsRank) {
  // With five rows the expected values follow 100 - 50 * index / 4: index 0 gives 100, index 2
  // gives 75 and the last, index 4, gives 50.
  for (const auto& [index, perc] : std::vector<std::pair<int, int>>{{0, 100}, {2, 75}, {4, 50}}) {
    DnsTest::Result r;
    for (int i = 0; i < 5; ++i) r.servers.append(row("10.0.0.1", "r"));
    r.servers[index].queriesSuccess = 1;
    r.systemDnsIndex = index;
    EXPECT_EQ(r.toJson()["systemDnsSpeedPerc"].toInt(), perc);
  }
  // A single row has no distance between first and last, so that formula would divide by zero; the
  // expected value is the full 100.
  DnsTest::Result single;
  single.servers.append(row("10.0.0.1", "only"));
  EXPECT_EQ(single.toJson()["systemDnsSpeedPerc"].toInt(), 100);
}

TEST(DnsTestRanking, PrivateAddresses) {
  for (const auto& [text, isPrivate] : std::vector<std::pair<const char*, bool>>{
           {"10.1.2.3", true}, {"172.16.0.1", true}, {"172.31.255.255", true},
           {"172.32.0.1", false}, {"192.168.1.1", true}, {"8.8.8.8", false},
           {"fd12::1", true}, {"2001:db8::1", false}}) {
    EXPECT_EQ(DnsTest::isPrivateAddress(QHostAddress(QString::fromLatin1(text))), isPrivate) << text;
  }
}

TEST(SystemResolvers, ReadsNameServersAndLooksBehindTheLocalStub) {
  // The input covers a commented-out server, an unrelated option, repeated spaces and a trailing
  // note after a semicolon. The zone suffix %eth0 has to survive, because a link-local address is
  // ambiguous without its interface.
  EXPECT_EQ(ResolvConfResolvers::parse("nameserver 1.2.3.4\n# nameserver 9.9.9.9\n"
                                       "options edns0\nnameserver  fe80::1%eth0 ; note\n"),
            (std::vector<std::string>{"1.2.3.4", "fe80::1%eth0"}));
  QTemporaryDir dir;
  // Uses EXPECT_TRUE because the fatal ASSERT macros return without a value and so cannot stand in
  // a lambda that returns a string.
  const auto write = [&](const char* name, const char* text) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return dir.filePath(name).toStdString();
  };
  const std::string stub = write("stub.conf", "nameserver 127.0.0.53\noptions edns0 trust-ad\n");
  const std::string upstream = write("upstream.conf", "nameserver 192.0.2.53\nnameserver 192.0.2.54\n");
  EXPECT_EQ(ResolvConfResolvers(stub, upstream).servers(),
            (std::vector<std::string>{"192.0.2.53", "192.0.2.54"}));
  // With no readable upstream file the stub's own address is kept, so the list does not become
  // empty.
  EXPECT_EQ(ResolvConfResolvers(stub, dir.filePath("missing").toStdString()).servers(),
            (std::vector<std::string>{"127.0.0.53"}));
  EXPECT_TRUE(ResolvConfResolvers(dir.filePath("missing").toStdString(), "").servers().empty());
}
