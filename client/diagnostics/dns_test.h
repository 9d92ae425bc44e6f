#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

#include "client/diagnostics/diagnostic_test.h"

class DnsPinger;
class QTimer;
class SystemResolvers;

// Compares the system's DNS resolver with four public ones: for the test's length it asks each
// of them for the test's domain every 100 ms, counts answers with and without an address record
// and ranks the resolvers by mean reply time.
class DnsTest : public DiagnosticTest {
  Q_OBJECT

 public:
  static constexpr int kQueryIntervalMs = 100;
  static constexpr int kQueryTimeoutMs = 1000;

  struct Server {
    QHostAddress address;
    QHostAddress address2;  // may be null
    QString description;
    QString location;
    bool isSystemDns = false;
    int queriesSent = 0;
    int queriesSuccess = 0;
    int queriesError = 0;
    uint32_t totalRttMs = 0;

    int replies() const { return queriesSuccess + queriesError; }
    float averageRtt() const {
      return replies() > 0 ? static_cast<float>(totalRttMs) / static_cast<float>(replies()) : 0.f;
    }
  };

  class Result : public DiagnosticTest::Result {
   public:
    QJsonObject toJson() const override;

    QList<Server> servers;
    int systemDnsIndex = -1;
  };

  // The four public resolvers the test compares with.
  static QList<Server> defaultBuiltinServers();

  // `resolvers` tells the system's DNS servers; without it the test fails at start.
  DnsTest(const QString& domain, int durationMs, QObject* parent,
          SystemResolvers* resolvers = nullptr);
  ~DnsTest() override;

  // Replaces the public resolvers (before the start), so tests can use loopback peers.
  void setBuiltinServers(const QList<Server>& servers) { builtinServers_ = servers; }
  // Destination port of every query (53 by default).
  void setDnsPort(uint16_t port);

  const QString& domain() const { return domain_; }

  // Private-use addresses (IPv4 10/8, 172.16/12, 192.168/16, IPv6 unique-local).
  static bool isPrivateAddress(const QHostAddress& address);
  // Orders the rows by mean reply time; rows without any reply come last.
  static void sortServers(QList<Server>& servers);

 protected:
  void onStart() override;
  DiagnosticTest::Result* result() override;

 private:
  void addSystemDnsServer();
  void sendQueries();
  void onDnsReply(const QHostAddress& server, bool hasIpRecords, int rtt);
  Server* findServer(const QHostAddress& address);

  DnsPinger* pinger_;
  QString domain_;
  QList<Server> builtinServers_;
  std::unique_ptr<Server> systemDns_;
  std::unique_ptr<Result> dnsResult_;
  SystemResolvers* resolvers_;
  QTimer* queryTimer_ = nullptr;
};
