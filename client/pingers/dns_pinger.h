#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QString>

#include <chrono>
#include <cstdint>

#include "client/pingers/pinger.h"

class QTimer;
class QUdpSocket;

// Times a standard DNS query (type A) to a DNS server over UDP.
class DnsPinger : public Pinger {
  Q_OBJECT

 public:
  static constexpr uint16_t kDnsPort = 53;

  explicit DnsPinger(QObject* parent = nullptr);
  ~DnsPinger() override;

  void ping(const QHostAddress& target, std::chrono::milliseconds timeout) override;

  // The query datagram for `name` with identifier `id`.
  static QByteArray buildQuery(const QString& name, uint16_t id);
  // Whether a response carries an IN A (4 bytes) or AAAA (16 bytes) record in its answers.
  static bool hasIpRecords(const QByteArray& datagram);

  // The name asked for in every query.
  QString queryName = QStringLiteral("example.com");
  // Destination port of the queries and the port answers must come from.
  uint16_t port = kDnsPort;
  // When set, answers are checked for address records and `dnsReply` follows `success`.
  bool reportDnsReplies = false;

 signals:
  void dnsReply(QHostAddress dns_server, bool has_ip_records, int rtt);

 private:
  struct Query {
    DeleteTracker* tracker = nullptr;
    QTimer* timer = nullptr;
    QHostAddress target;
    std::chrono::steady_clock::time_point start;
    QByteArray question;
  };

  void onReadyRead();
  void onResponse(const QByteArray& data, const QHostAddress& sender, uint16_t sender_port);
  uint16_t newQueryId() const;

  QUdpSocket* socket_;
  QHash<uint16_t, Query> outstanding_;
};
