#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <list>
#include <memory>

#include "client/pingers/pinger.h"
#include "client/platform/icmp_echo.h"

// What one ICMP probe brought back, as the system reported it: the request's TTL, how it ended,
// the round-trip time, the answer's TTL and who answered (the target, or a router on the way).
struct IcmpEchoCompletion {
  uint8_t requestTtl = 0;
  IcmpEchoReply reply;
};
Q_DECLARE_METATYPE(IcmpEchoCompletion)

// Pings with ICMP echo requests (IPv4 and IPv6), one system echo channel per probe.
class IcmpPinger : public Pinger {
  Q_OBJECT

 public:
  static constexpr uint8_t kDefaultTtl = 128;
  static constexpr uint16_t kDefaultPayloadSize = 32;

  IcmpPinger(IcmpEcho& echo, QObject* parent = nullptr);
  ~IcmpPinger() override;

  void ping(const QHostAddress& target, std::chrono::milliseconds timeout) override;

  // `size` bytes of the request pattern "abcdefghijklmnopqrstuvwabcdefghi", repeated.
  static QByteArray payloadPattern(uint16_t size);

  // Text of the last failure, for the owner to read or log.
  QString errorString;
  uint8_t ttl = kDefaultTtl;
  uint16_t payloadSize = kDefaultPayloadSize;

 signals:
  // Every completion, before it is judged; the traceroute reads the answering router here.
  void echoSendCompleted(const IcmpEchoCompletion& completion);

 private:
  void onCompleted(bool ipv4, uint8_t request_ttl, const IcmpEchoReply& reply);
  void fail(QAbstractSocket::SocketError ec, const QString& text);

  IcmpEcho& echo_;
  // The echoes under way; each leaves the list when it completes.
  std::list<std::unique_ptr<IcmpEchoChannel>> channels_;
};
