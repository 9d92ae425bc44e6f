#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QNetworkDatagram>

#include <chrono>
#include <cstdint>
#include <list>

#include "client/pingers/pinger.h"

class QTimer;
class QUdpSocket;

// Sends an owner-given datagram to one UDP port and times the answer from that port.
class UdpPinger : public Pinger {
  Q_OBJECT

 public:
  UdpPinger(uint16_t port, QObject* parent = nullptr);
  ~UdpPinger() override;

  void ping(const QHostAddress& target, std::chrono::milliseconds timeout) override;

  uint16_t port() const { return port_; }
  // The datagram every probe sends; empty until the owner sets it.
  QByteArray payload;

 public slots:
  // Whether a received datagram can be an answer at all (before it is matched to a probe).
  virtual bool isValidReply(const QNetworkDatagram& datagram);

 protected:
  struct PendingSend {
    std::chrono::steady_clock::time_point sent;
    QTimer* timer = nullptr;
    QHostAddress target;
    // What tells this probe's answer from others (the bridge ping's sequence number); -1: none.
    int tag = -1;
  };

  // Whether `datagram` answers `probe`; the sender's address has been matched already.
  virtual bool answers(const PendingSend& probe, const QNetworkDatagram& datagram) const;
  // A valid datagram that answers no probe waiting for it.
  virtual void unmatched(const QNetworkDatagram& datagram);

  void sendProbe(const QHostAddress& target, std::chrono::milliseconds timeout, int tag);

 private:
  void onReadyRead();
  void rebindIfNeeded(const QHostAddress& target);

  QUdpSocket* socket_;
  uint16_t port_;
  std::list<PendingSend> pending_;
};

// Pings a bridge of the service with the 12-byte bridge ping message; only the pong carrying a
// waiting probe's sequence number answers it.
class UdpBridgePinger : public UdpPinger {
  Q_OBJECT

 public:
  static constexpr int kMessageSize = 12;

  UdpBridgePinger(uint16_t port, QObject* parent = nullptr);

  void ping(const QHostAddress& target, std::chrono::milliseconds timeout) override;
  bool isValidReply(const QNetworkDatagram& datagram) override;

  // The probe message with sequence number `sequence`.
  static QByteArray pingMessage(uint8_t sequence);

 protected:
  bool answers(const PendingSend& probe, const QNetworkDatagram& datagram) const override;
  void unmatched(const QNetworkDatagram& datagram) override;

 private:
  QByteArray message_;
  uint8_t sequence_ = 1;
};
