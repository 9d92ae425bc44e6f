#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

// How one echo request ended.
enum class IcmpEchoStatus {
  success,                  // the target answered
  timed_out,                // nothing came back in time
  ttl_expired,              // a router on the way reported that the time-to-live ran out
  destination_unreachable,  // a router or the target reported that it cannot be reached
};

// One echo request.
struct IcmpEchoRequest {
  // Address to send from; null lets the system choose. Same family as the target. The echo
  // leaves through the device that holds it, except to a loopback target.
  QHostAddress source;
  QHostAddress target;
  uint8_t ttl = 128;
  QByteArray payload;
  std::chrono::milliseconds timeout{1000};
};

// What came back for one echo request.
struct IcmpEchoReply {
  IcmpEchoStatus status = IcmpEchoStatus::timed_out;
  // Whole milliseconds from the send to the answer (or to the time-out).
  int round_trip_ms = 0;
  // Time-to-live of the answer's IPv4 header; -1 where it cannot be seen (IPv6).
  int reply_ttl = -1;
  // Who answered: the target, or the router that reported the error; null on a time-out.
  QHostAddress responder;
  // The ICMP type and code of the answer; -1 on a time-out.
  int icmp_type = -1;
  int icmp_code = -1;
};

// Outcome of starting an echo.
struct IcmpSendResult {
  enum Kind {
    started,              // the handler will run once
    network_unreachable,  // the system has no route to the target; nothing was sent
    failed,               // a system call failed; `system_error` says which
  };
  Kind kind = failed;
  int system_error = 0;
};

// One ICMP echo of one address family, sent through the system's ICMP sockets. Each channel
// carries one request; the answer is awaited on the event loop of the thread that sent it.
class IcmpEchoChannel {
 public:
  using Handler = std::function<void(const IcmpEchoReply&)>;

  virtual ~IcmpEchoChannel() = default;

  // Sends the request. Only when the result is `started` is `handler` called, once, later, from
  // the sending thread's event loop. Destroying the channel
  // first abandons the echo without a call.
  virtual IcmpSendResult send(const IcmpEchoRequest& request, Handler handler) = 0;
};

// Which ICMP sockets the system side uses.
enum class IcmpSocketKind {
  automatic,  // datagram sockets where net.ipv4.ping_group_range allows them, else raw sockets
  datagram,
  raw,
};

// Opens echo channels.
class IcmpEcho {
 public:
  virtual ~IcmpEcho() = default;

  // A channel for IPv4 or IPv6; null with `system_error` set when none can be opened.
  virtual std::unique_ptr<IcmpEchoChannel> open(QAbstractSocket::NetworkLayerProtocol family,
                                                int& system_error) = 0;
};
