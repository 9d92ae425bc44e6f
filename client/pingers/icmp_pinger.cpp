/*
 * Sends one ICMP echo per call and turns the outcome into a success or failed signal. A probe
 * passes the address checks, gets its own channel and is sent asynchronously; its completion comes
 * back through a callback into onCompleted. Channels under way sit in a list and each callback
 * carries its own list position, so probes can overlap and finish in any order. Errors found
 * before the send has started are emitted from inside ping itself, so signals must be connected
 * before the call.
 */
#include "client/pingers/icmp_pinger.h"

#include <exception>

namespace {

QString family_name(QAbstractSocket::NetworkLayerProtocol protocol) {
  return protocol == QAbstractSocket::IPv4Protocol ? QStringLiteral("IPv4")
                                                   : QStringLiteral("IPv6");
}

}  // namespace

IcmpPinger::IcmpPinger(IcmpEcho& echo, QObject* parent) : Pinger(parent), echo_(echo) {
  // Queued signal connections can carry the completion type only once it is registered.
  qRegisterMetaType<IcmpEchoCompletion>("IcmpEchoCompletion");
}

IcmpPinger::~IcmpPinger() = default;

QByteArray IcmpPinger::payloadPattern(uint16_t size) {
  static constexpr char kPattern[] = "abcdefghijklmnopqrstuvwabcdefghi";
  QByteArray payload(size, Qt::Uninitialized);
  // The pattern has 32 characters, so a size of 40 gives all of it followed by "abcdefgh".
  for (uint16_t i = 0; i < size; ++i) payload[i] = kPattern[i % 32];
  return payload;
}

void IcmpPinger::fail(QAbstractSocket::SocketError ec, const QString& text) {
  // The text is stored before the signal, so a slot on failed can already read it.
  errorString = text;
  emit failed(ec);
}

void IcmpPinger::ping(const QHostAddress& target, std::chrono::milliseconds timeout) {
  try {
    const QAbstractSocket::NetworkLayerProtocol target_family = target.protocol();
    if (target_family != QAbstractSocket::IPv4Protocol &&
        target_family != QAbstractSocket::IPv6Protocol) {
      fail(QAbstractSocket::OperationError,
           QStringLiteral("IP-address is not specified or version is unknown"));
      return;
    }
    // A null bind address skips this check and goes into the request as its source.
    if (!bindAddress.isNull() && bindAddress.protocol() != target_family) {
      fail(QAbstractSocket::OperationError,
           QStringLiteral("Bind address family (%1) does not match target address family (%2)")
               .arg(family_name(bindAddress.protocol()), family_name(target_family)));
      return;
    }
    const bool ipv4 = target_family == QAbstractSocket::IPv4Protocol;

    int error = 0;
    std::unique_ptr<IcmpEchoChannel> channel = echo_.open(target_family, error);
    if (!channel) {
      fail(QAbstractSocket::OperationError,
           QStringLiteral("Cannot create ICMP-ping: error %1").arg(error));
      return;
    }

    IcmpEchoRequest request;
    request.source = bindAddress;
    request.target = target;
    request.ttl = ttl;
    request.payload = payloadPattern(payloadSize);
    request.timeout = timeout;

    // The channel joins the list before the send, because the callback removes it by position.
    // Iterators of a std::list stay valid while other probes are added and erased.
    channels_.push_back(std::move(channel));
    const auto position = std::prev(channels_.end());
    // Copied because ttl is a public field that may change while the echo is under way; the
    // completion has to report the value this request carried.
    const uint8_t request_ttl = ttl;
    const IcmpSendResult sent =
        (*position)->send(request, [this, position, ipv4, request_ttl](const IcmpEchoReply& reply) {
          // The channel is done: it leaves the list now and is destroyed once its own call has
          // returned.
          std::shared_ptr<IcmpEchoChannel> done(std::move(*position));
          channels_.erase(position);
          QMetaObject::invokeMethod(
              this, [done] {}, Qt::QueuedConnection);
          onCompleted(ipv4, request_ttl, reply);
        });
    if (sent.kind == IcmpSendResult::started) return;
    // Reached only when the send did not start. For a started one the callback erases the entry,
    // and position must not be used again after that.
    channels_.erase(position);
    if (sent.kind == IcmpSendResult::network_unreachable) {
      fail(QAbstractSocket::HostNotFoundError,
           QStringLiteral("The network location cannot be reached"));
    } else {
      fail(QAbstractSocket::OperationError,
           QStringLiteral("Cannot send ICMP-echo: error %1").arg(sent.system_error));
    }
  } catch (const std::exception& e) {
    fail(QAbstractSocket::OperationError,
         QStringLiteral("Exception: ") + QString::fromUtf8(e.what()));
  }
}

void IcmpPinger::onCompleted(bool ipv4, uint8_t request_ttl, const IcmpEchoReply& reply) {
  try {
    emit echoSendCompleted(IcmpEchoCompletion{request_ttl, reply});
    switch (reply.status) {
      case IcmpEchoStatus::timed_out:
        emit failed(QAbstractSocket::SocketTimeoutError);
        return;
      case IcmpEchoStatus::success:
        // The reply TTL is passed on for IPv4 only; an IPv6 success carries -1 instead.
        emit success(reply.round_trip_ms, ipv4 ? reply.reply_ttl : -1);
        return;
      // The remaining statuses all become one NetworkError; the exact status is visible only
      // through echoSendCompleted.
      default:
        emit failed(QAbstractSocket::NetworkError);
        return;
    }
  } catch (const std::exception& e) {
    fail(QAbstractSocket::OperationError,
         QStringLiteral("Exception: ") + QString::fromUtf8(e.what()));
  }
}
