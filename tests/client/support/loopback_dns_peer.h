#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

class QUdpSocket;

// A DNS server on a loopback address for tests, on the thread that creates it. It answers A and
// AAAA questions from its records (no records: NXDOMAIN), records every query, and can be told
// to stay silent, to delay, or to answer through a script (e.g. a wrong identifier, a foreign
// port).
class LoopbackDnsPeer : public QObject {
  Q_OBJECT

 public:
  struct Query {
    QByteArray datagram;
    uint16_t id = 0;
    QString name;
    uint16_t type = 0;
    // Offset just past the question (name, type and class).
    qsizetype questionEnd = 0;
    QHostAddress sender;
    uint16_t senderPort = 0;
  };

  // Datagrams to send back for a query, each from the peer's own port unless `fromOtherPort`.
  struct Reply {
    QByteArray datagram;
    bool fromOtherPort = false;
  };
  using Script = std::function<std::vector<Reply>(const Query&)>;

  // `port` 0 lets the system choose (several peers may share one port on different addresses).
  explicit LoopbackDnsPeer(const QHostAddress& address = QHostAddress::LocalHost,
                           QObject* parent = nullptr, uint16_t port = 0);
  ~LoopbackDnsPeer() override;

  QHostAddress address() const;
  uint16_t port() const;

  void addRecord(const QString& name, const QHostAddress& address);
  void setSilent(bool silent) { silent_ = silent; }
  void setDelay(std::chrono::milliseconds delay) { delay_ = delay; }
  void setScript(Script script) { script_ = std::move(script); }

  const std::vector<Query>& queries() const { return queries_; }

  // The answer the peer gives by default: the query's header and question, with its records.
  QByteArray answerFor(const Query& query) const;

  // A response to `query` with the given response code and A/AAAA records, owner names compressed.
  static QByteArray makeResponse(const QByteArray& query, int rcode,
                                 const QList<QHostAddress>& addresses);
  // Parses the question of a query; false when it is not one.
  static bool parseQuery(const QByteArray& datagram, Query& query);

  // Sends `datagram` to `to`:`port` from the peer's own socket or another one.
  void send(const QByteArray& datagram, const QHostAddress& to, uint16_t port, bool fromOtherPort);

 signals:
  void queryReceived();

 private:
  void onReadyRead();

  QUdpSocket* socket_;
  QUdpSocket* other_socket_;
  QHash<QString, QList<QHostAddress>> records_;
  bool silent_ = false;
  std::chrono::milliseconds delay_{0};
  Script script_;
  std::vector<Query> queries_;
};
