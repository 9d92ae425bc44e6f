#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QThread>

#include "client/diagnostics/speedtest.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

// The speed-test service on one address for tests, in plain HTTP: the configuration and two
// server lists (made from the peer's own address), latency answers, sized downloads streamed
// without a buffer, and uploads that are counted. Counts the body bytes it moved.
class SpeedPeer : public QObject {
  Q_OBJECT

 public:
  explicit SpeedPeer(const QHostAddress& address = QHostAddress::LocalHost, QObject* parent = nullptr);
  ~SpeedPeer() override;

  QHostAddress address() const;
  uint16_t port() const;
  QString base() const;  // "http://address:port"
  // The speed test's addresses pointed at this peer, with short phases and private targets allowed.
  Speedtest::Endpoints endpoints() const;

  // Answer statuses the test sets (0: the normal answer).
  std::atomic<int> configStatus{0};
  std::atomic<int> listStatus{0};
  std::atomic<int> latencyStatus{0};
  std::atomic<int> uploadStatus{0};
  std::atomic<int> requests{0};
  std::atomic<int64_t> downloaded{0};
  std::atomic<int64_t> uploaded{0};

 private:
  void onConnection();
  void onReadyRead(QTcpSocket* socket);
  void respond(QTcpSocket* socket, const QByteArray& method, const QByteArray& path);
  void pump(QTcpSocket* socket);

  QTcpServer* server_;
};

// A peer on a thread of its own (started from a namespace's thread, it stays in that namespace).
class SpeedPeerThread : public QThread {
 public:
  explicit SpeedPeerThread(QHostAddress address) : address_(std::move(address)) {}
  ~SpeedPeerThread() override;
  // Starts the thread and waits until the peer listens; null when it cannot.
  SpeedPeer* startPeer();

 protected:
  void run() override;

 private:
  QHostAddress address_;
  std::atomic<SpeedPeer*> peer_{nullptr};
  std::atomic<bool> ready_{false};
};
