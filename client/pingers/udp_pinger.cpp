#include "client/pingers/udp_pinger.h"

#include <QTimer>
#include <QUdpSocket>

#include "client/log/log.h"

UdpPinger::UdpPinger(uint16_t port, QObject* parent)
    : Pinger(parent), socket_(new QUdpSocket(this)), port_(port) {
  socket_->bind(QHostAddress::Any, 0);
  connect(socket_, &QUdpSocket::readyRead, this, &UdpPinger::onReadyRead);
}

UdpPinger::~UdpPinger() = default;

void UdpPinger::rebindIfNeeded(const QHostAddress& target) {
  if (bindAddress.isNull() || same_host(bindAddress, socket_->localAddress())) return;
  socket_->close();
  // The probes of one pinger share the socket: tied to the address's device unless the target is
  // this machine's loopback.
  if (socket_->bind(bindAddress, 0)) tieToDevice(socket_->socketDescriptor(), target);
}

void UdpPinger::ping(const QHostAddress& target, std::chrono::milliseconds timeout) {
  sendProbe(target, timeout, -1);
}

void UdpPinger::sendProbe(const QHostAddress& target, std::chrono::milliseconds timeout, int tag) {
  rebindIfNeeded(target);
  PendingSend probe;
  probe.sent = std::chrono::steady_clock::now();
  probe.timer = new QTimer(this);
  probe.target = target;
  probe.tag = tag;
  probe.timer->setSingleShot(true);
  QTimer* timer = probe.timer;
  // A probe that times out leaves the queue then, so a late answer cannot be credited to it or
  // hold later probes back.
  connect(timer, &QTimer::timeout, this, [this, timer] {
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
      if (it->timer != timer) continue;
      pending_.erase(it);
      break;
    }
    timer->deleteLater();
    emit failed(QAbstractSocket::SocketTimeoutError);
  });
  pending_.push_back(probe);
  timer->start(timeout);
  socket_->writeDatagram(payload, target, port_);
}

bool UdpPinger::isValidReply(const QNetworkDatagram& datagram) {
  return datagram.senderPort() == port_;
}

bool UdpPinger::answers(const PendingSend&, const QNetworkDatagram&) const { return true; }

void UdpPinger::unmatched(const QNetworkDatagram&) {}

void UdpPinger::onReadyRead() {
  while (socket_->hasPendingDatagrams()) {
    const QNetworkDatagram datagram = socket_->receiveDatagram();
    if (!datagram.isValid() || !isValidReply(datagram)) continue;
    bool from_target = false;
    bool credited = false;
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
      if (!same_host(it->target, datagram.senderAddress())) continue;
      from_target = true;
      if (!answers(*it, datagram)) continue;
      const auto now = std::chrono::steady_clock::now();
      const PendingSend probe = *it;
      pending_.erase(it);
      probe.timer->stop();
      probe.timer->deleteLater();
      credited = true;
      emit success(elapsed_ms(probe.sent, now), -1);
      break;
    }
    // Datagrams of other senders are foreign and dropped without a word.
    if (from_target && !credited) unmatched(datagram);
  }
}

UdpBridgePinger::UdpBridgePinger(uint16_t port, QObject* parent)
    : UdpPinger(port, parent), message_(pingMessage(0)) {}

QByteArray UdpBridgePinger::pingMessage(uint8_t sequence) {
  static constexpr char kMessage[kMessageSize] = {0x01, 0x08, 0x00, 0x00, 0x05, 0x01,
                                                  0x01, 0x01, 0x05, 0x1E, 0x01, 0x00};
  QByteArray message(kMessage, kMessageSize);
  message[11] = static_cast<char>(sequence);
  return message;
}

void UdpBridgePinger::ping(const QHostAddress& target, std::chrono::milliseconds timeout) {
  const uint8_t sequence = sequence_;
  message_[11] = static_cast<char>(sequence);
  ++sequence_;
  payload = message_;
  sendProbe(target, timeout, sequence);
}

bool UdpBridgePinger::isValidReply(const QNetworkDatagram& datagram) {
  if (!UdpPinger::isValidReply(datagram)) return false;
  const QByteArray data = datagram.data();
  if (data.size() != kMessageSize) {
    if (log_exists()) log_debug("[UdpPing] Length mismatch");
    return false;
  }
  const auto byte = [&data](int i) { return static_cast<uint8_t>(data[i]); };
  if (byte(0) != 1 || byte(1) != 8 || byte(5) != 1 || byte(7) != 2 || byte(9) != 30) {
    if (log_exists()) log_debug("[UdpPing] Not a valid pong message");
    return false;
  }
  return true;
}

bool UdpBridgePinger::answers(const PendingSend& probe, const QNetworkDatagram& datagram) const {
  return probe.tag == static_cast<uint8_t>(datagram.data()[11]);
}

void UdpBridgePinger::unmatched(const QNetworkDatagram& datagram) {
  if (!log_exists()) return;
  const uint8_t expected = static_cast<uint8_t>(sequence_ - 1);
  log_debug_format(make_log_format("[UdpPing] Invalid pong sequence: expected %1%, got %2%") %
                   static_cast<int>(expected) %
                   static_cast<int>(static_cast<uint8_t>(datagram.data()[11])));
}
