#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

#include <cstdint>

class NetworkTables;
class QTcpSocket;
class QTimer;

// Finds the default gateway the machine uses towards a host, optionally from a given local
// address: it opens a TCP connection to the host; once it stands, the socket's local address
// names the interface the system chose, whose default route gives the gateway. One answer per
// search: found(address) or failed(error). Lives on its parent's thread.
class GatewayFinder : public QObject {
  Q_OBJECT

 public:
  enum class AllowIPv6 { Yes = 0, No = 1 };
  Q_ENUM(AllowIPv6)

  static constexpr int kDefaultTimeLimitMs = 15000;

  // `tables` (the system's network tables) must outlive the finder; `timeLimitMs` bounds one
  // search.
  GatewayFinder(NetworkTables& tables, QObject* parent = nullptr,
                int timeLimitMs = kDefaultTimeLimitMs);

 public slots:
  void find_default(const QString& hostname, uint16_t port, GatewayFinder::AllowIPv6 allow_ipv6,
                    const QHostAddress& bindAddr);
  void find_default(const QString& hostname, uint16_t port, GatewayFinder::AllowIPv6 allow_ipv6) {
    find_default(hostname, port, allow_ipv6, QHostAddress());
  }

 signals:
  void found(QString address);
  void failed(QString error);

 private:
  void on_connected(QTcpSocket* socket);
  void fail(QTcpSocket* socket, const QString& error, const char* format);
  void finish(QTcpSocket* socket);

  NetworkTables& tables_;
  // The socket of the current search; an earlier search's late signals are dropped.
  QTcpSocket* socket_ = nullptr;
  QTimer* limit_;
};
