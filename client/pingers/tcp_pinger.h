#pragma once

#include <QAbstractSocket>

#include <chrono>
#include <cstdint>

#include "client/pingers/pinger.h"

class QTcpSocket;

// Times the set-up of a TCP connection to one port; port 0 searches 80, 443 and 853 at once and
// keeps the first that answers.
class TcpPinger : public Pinger {
  Q_OBJECT

 public:
  explicit TcpPinger(QObject* parent = nullptr);
  TcpPinger(uint16_t port, QObject* parent);

  void ping(const QHostAddress& target, std::chrono::milliseconds timeout) override;

  void setPort(uint16_t port) { port_ = port; }
  uint16_t port() const { return port_; }

  // Ports tried by a search, in order.
  static constexpr uint16_t kSearchPorts[] = {80, 443, 853};

  // Why the last failed ping failed, in the socket's words; empty after a time-out.
  QString errorString;

 signals:
  void openPortFound(uint16_t port);

 private:
  class Attempt;

  void connectTo(Attempt* attempt, const QHostAddress& target, uint16_t port);
  void onConnected(Attempt* attempt, const QHostAddress& target, uint16_t port);
  void onError(Attempt* attempt, QAbstractSocket::SocketError ec, const QString& text);

  uint16_t port_ = 0;
};
