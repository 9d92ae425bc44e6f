/*
 * Sends DNS queries in rounds to a list of resolvers and adds each reply to its resolver's row in
 * dnsResult_. onStart() copies the built-in rows, merges in the system's resolver and starts the
 * timer that drives sendQueries(); replies return through onDnsReply(), which finds the row by
 * address. result() sorts the rows and accepts the test only if the system's resolver returned an
 * address record, and toJson() turns its rank into a percentage. findServer() hands out pointers
 * into the list, which hold only until the list is appended to or sorted.
 */
#include "client/diagnostics/dns_test.h"

#include <QJsonArray>
#include <QTimer>

#include <algorithm>
#include <chrono>

#include "client/log/log.h"
#include "client/pingers/dns_pinger.h"
#include "client/platform/system_resolvers.h"

namespace {

DnsTest::Server public_server(const char* primary, const char* secondary, const char* description,
                              const char* location) {
  DnsTest::Server server;
  server.address = QHostAddress(QString::fromLatin1(primary));
  server.address2 = QHostAddress(QString::fromLatin1(secondary));
  server.description = QString::fromLatin1(description);
  server.location = QString::fromLatin1(location);
  return server;
}

}  // namespace

QList<DnsTest::Server> DnsTest::defaultBuiltinServers() {
  return {
      public_server("1.1.1.1", "1.0.0.1", "Cloudflare DNS", "Australia (APNIC)"),
      public_server("8.8.8.8", "8.8.4.4", "Google Public DNS", "California (Google LLC)"),
      public_server("208.67.222.222", "208.67.220.220", "OpenDNS", "California (Cisco)"),
      public_server("9.9.9.9", "149.112.112.112", "Quad9", "Berkeley"),
  };
}

DnsTest::DnsTest(const QString& domain, int durationMs, QObject* parent,
                 SystemResolvers* resolvers)
    : DiagnosticTest(parent),
      pinger_(new DnsPinger(this)),
      domain_(domain),
      builtinServers_(defaultBuiltinServers()),
      resolvers_(resolvers) {
  setDuration(durationMs);
  // The queries ask for the domain the test was given.
  if (!domain.isEmpty()) pinger_->queryName = domain;
  // onDnsReply() needs to know whether a reply held an address record, so the pinger is told to
  // report replies through dnsReply.
  pinger_->reportDnsReplies = true;
  connect(pinger_, &DnsPinger::dnsReply, this, &DnsTest::onDnsReply);
}

DnsTest::~DnsTest() = default;

void DnsTest::setDnsPort(uint16_t port) { pinger_->port = port; }

// Decides whether the system's resolver is labelled as a local one. Other special ranges, such as
// IPv4 link-local and loopback, do not count as private here.
bool DnsTest::isPrivateAddress(const QHostAddress& address) {
  if (address.protocol() == QAbstractSocket::IPv4Protocol) {
    return address.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8) ||
           address.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12) ||
           address.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16);
  }
  return address.isUniqueLocalUnicast();
}

void DnsTest::onStart() {
  log_info(QStringLiteral("Start DNS test (domain: %1)").arg(domain_).toStdString());
  pinger_->bindAddress = bindAddress();
  dnsResult_ = std::make_unique<Result>();
  // A copy, so the counters of this run leave builtinServers_ untouched. It must be in place
  // before addSystemDnsServer(), which searches it for the system's resolver.
  dnsResult_->servers = builtinServers_;
  addSystemDnsServer();
  if (!systemDns_) {
    emit errorOccurred(tr("Cannot determine the system DNS servers"));
    return;
  }
  queryTimer_ = new QTimer(this);
  queryTimer_->setInterval(kQueryIntervalMs);
  connect(queryTimer_, &QTimer::timeout, this, &DnsTest::sendQueries);
  connect(this, &DiagnosticTest::finished, queryTimer_, &QTimer::stop);
  queryTimer_->start();
  // The timer first fires after a full interval, so the first round is sent by hand.
  sendQueries();
  runBeforeDeadline(kQueryTimeoutMs, [this] {
    log_debug("Waiting for remaining DNS replies...");
    // This ends the sending only; onDnsReply() goes on counting replies to the last queries until
    // the test stops.
    queryTimer_->stop();
  });
}

// Leaves systemDns_ null when no server is listed or the first one is not a valid address, which
// onStart() reports as an error. Only the first two listed servers are used.
void DnsTest::addSystemDnsServer() {
  const std::vector<std::string> listed = resolvers_ ? resolvers_->servers() : std::vector<std::string>{};
  if (listed.empty()) return;
  const QHostAddress primary(QString::fromStdString(listed[0]));
  const QHostAddress secondary(listed.size() > 1 ? QString::fromStdString(listed[1]) : QString());
  if (primary.isNull()) return;
  log_info(QStringLiteral("System DNS servers: %1 - %2")
               .arg(primary.toString(), secondary.toString())
               .toStdString());
  Server* match = findServer(primary);
  // The system may list a public resolver's two addresses in either order, or just one of them, so
  // the secondary is tried as well.
  if (!match && !secondary.isNull()) match = findServer(secondary);

  auto system = std::make_unique<Server>();
  system->address = primary;
  system->address2 = secondary;
  system->isSystemDns = true;
  if (isPrivateAddress(primary)) {
    system->location = tr("Local Network");
    system->description = tr("Local DNS server");
  } else if (match) {
    system->location = match->location;
    system->description = match->description;
  } else {
    system->location = tr("Unknown");
  }
  systemDns_ = std::move(system);
  if (match) {
    match->isSystemDns = true;
  } else {
    dnsResult_->servers.append(*systemDns_);
  }
}

void DnsTest::sendQueries() {
  if (!dnsResult_ || isStopped()) return;
  for (Server& server : dnsResult_->servers) {
    // Takes turns between the two addresses by the count so far: queries 0 and 2 go to the
    // primary, 1 and 3 to the secondary. Without a secondary, all go to the primary.
    const bool secondTurn = !server.address2.isNull() && server.queriesSent % 2 == 1;
    pinger_->ping(secondTurn ? server.address2 : server.address,
                  std::chrono::milliseconds(kQueryTimeoutMs));
    ++server.queriesSent;
  }
}

// Matches either address, so replies from a resolver's primary and secondary add up in one row.
// The null check keeps a null address from matching a row that has no secondary.
DnsTest::Server* DnsTest::findServer(const QHostAddress& address) {
  if (!dnsResult_) return nullptr;
  for (Server& server : dnsResult_->servers) {
    if (server.address == address || (!server.address2.isNull() && server.address2 == address)) {
      return &server;
    }
  }
  return nullptr;
}

void DnsTest::onDnsReply(const QHostAddress& server, bool hasIpRecords, int rtt) {
  if (isStopped()) return;
  Server* row = findServer(server);
  if (!row) return;
  if (hasIpRecords) {
    ++row->queriesSuccess;
  } else {
    ++row->queriesError;
  }
  // A reply without an address record adds its time too, as averageRtt() divides by both kinds: 20
  // ms with a record and 40 ms without give 30. A negative time counts as 0, since it would wrap
  // to a huge unsigned value.
  row->totalRttMs += static_cast<uint32_t>(std::max(0, rtt));
}

void DnsTest::sortServers(QList<Server>& servers) {
  std::stable_sort(servers.begin(), servers.end(), [](const Server& a, const Server& b) {
    // A row without replies has a mean of 0 and would otherwise come first. Means of 30, none and
    // 12 are ordered 12, 30, none; equal rows keep their order.
    if ((a.replies() > 0) != (b.replies() > 0)) return a.replies() > 0;
    return a.averageRtt() < b.averageRtt();
  });
}

DiagnosticTest::Result* DnsTest::result() {
  if (!dnsResult_) return nullptr;
  sortServers(dnsResult_->servers);
  // The index is looked up after the sort, which moves the rows; the flag moves with its row.
  dnsResult_->systemDnsIndex = -1;
  for (int i = 0; i < dnsResult_->servers.size(); ++i) {
    if (dnsResult_->servers[i].isSystemDns) {
      dnsResult_->systemDnsIndex = i;
      break;
    }
  }
  const int index = dnsResult_->systemDnsIndex;
  // Answers from the public resolvers are not enough: the system's own row needs at least one
  // reply with an address record, or the test ends in an error.
  if (!dnsResult_->servers.isEmpty() && index >= 0 &&
      dnsResult_->servers[index].queriesSuccess > 0) {
    return dnsResult_.get();
  }
  emit errorOccurred(tr("DNS resolution is not working, check your DNS configuration"));
  return nullptr;
}

QJsonObject DnsTest::Result::toJson() const {
  QJsonArray rows;
  for (int i = 0; i < servers.size(); ++i) {
    const Server& server = servers[i];
    rows.append(QJsonObject{
        {"address", server.address.toString()},
        {"address2", server.address2.isNull() ? QString() : server.address2.toString()},
        {"description", server.description},
        {"location", server.location},
        {"isSystemDns", i == systemDnsIndex},
        {"queriesSent", server.queriesSent},
        {"queriesSuccess", server.queriesSuccess},
        {"queriesError", server.queriesError},
        {"rtt", static_cast<double>(server.averageRtt())},
    });
  }
  int speedPerc = 0;
  const int count = static_cast<int>(servers.size());
  // A single row has nothing to be compared with, and the division below would be by zero.
  if (count == 1) {
    speedPerc = 100;
  } else if (systemDnsIndex >= 0 && systemDnsIndex < count &&
             servers[systemDnsIndex].queriesSuccess > 0) {
    // Spreads the ranks from 100 for the fastest down to 50 for the last: with five rows, index 2
    // gives 100 - 100 / 4 = 75. A system resolver without a successful reply stays at 0.
    speedPerc = 100 - (systemDnsIndex * 50 / (count - 1));
  }
  QJsonObject json;
  json["servers"] = rows;
  json["systemDnsSpeedPerc"] = speedPerc;
  json["systemDnsIndex"] = systemDnsIndex;
  return json;
}
