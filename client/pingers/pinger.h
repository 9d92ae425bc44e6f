#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <chrono>

// Measures the round-trip time to one host, one probe per call, without blocking. Used on the
// thread that created it, whose event loop delivers the outcomes.
class Pinger : public QObject {
  Q_OBJECT

 public:
  enum Protocol { Icmp = 0, Tcp = 1, Udp = 2 };
  Q_ENUM(Protocol)

  explicit Pinger(QObject* parent = nullptr);
  ~Pinger() override;

  // Starts one probe and returns at once; one `success` or one `failed` follows. Several probes
  // may be outstanding; their outcomes are not tagged with the call.
  virtual void ping(const QHostAddress& target, std::chrono::milliseconds timeout) = 0;

  // Local address the probes are sent from; null lets the system choose.
  QHostAddress bindAddress;

 protected:
  // Ties a socket bound to `bindAddress` to the device that holds the address, so a probe of
  // `target` leaves through that device's routes. A loopback target is reached through the
  // loopback device only, whichever interface was chosen: its socket keeps the address (a
  // foreign one still fails at the bind) but is not tied (tied to another device, the probe could
  // never arrive). Where the system refuses, the address alone holds (said once per pinger in the
  // log).
  void tieToDevice(qintptr descriptor, const QHostAddress& target);

 private:
  bool deviceRefusalLogged_ = false;

 signals:
  void failed(QAbstractSocket::SocketError ec);
  void success(int rtt, int ttl);
};

Pinger::Protocol protocol_from_ip_number(int number);
QString protocol_to_string(Pinger::Protocol protocol);
Pinger::Protocol protocol_from_string(const QString& text);
int protocol_to_ip_number(Pinger::Protocol protocol);

// The state of one TCP or DNS probe: its timer and sockets are children, so deleting the tracker
// tears the attempt down.
class DeleteTracker : public QObject {
 public:
  explicit DeleteTracker(QObject* parent) : QObject(parent) {}
  bool finished = false;
};

// Whether a reply came from the probed host: an IPv4 address and its IPv4-mapped IPv6 form are one.
inline bool same_host(const QHostAddress& a, const QHostAddress& b) {
  return a.isEqual(b, QHostAddress::ConvertV4MappedToIPv4);
}

// Whole milliseconds of a steady-clock span, truncated.
int elapsed_ms(std::chrono::steady_clock::time_point start,
               std::chrono::steady_clock::time_point end);
