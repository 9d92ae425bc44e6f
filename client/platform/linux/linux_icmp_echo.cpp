#include "client/platform/linux/linux_icmp_echo.h"
#include "client/platform/socket_device.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QObject>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTimer>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "libvelquor/platform/icmp_error_queue.h"
#include "libvelquor/platform/icmp_message.h"

namespace {

using namespace libvelquor::icmp;

constexpr std::size_t kReceiveBufferSize = 2048;

std::optional<IcmpEchoStatus> error_status(bool ipv4, uint8_t type) {
  if (type == (ipv4 ? kTimeExceededV4 : kTimeExceededV6)) return IcmpEchoStatus::ttl_expired;
  if (type == (ipv4 ? kUnreachableV4 : kUnreachableV6)) {
    return IcmpEchoStatus::destination_unreachable;
  }
  return std::nullopt;
}

// Identifiers of raw-socket echoes differ per echo: every raw socket sees every answer of the
// machine, so concurrent pingers pick theirs by identifier and sequence.
std::atomic<uint16_t> g_next_identifier{
    static_cast<uint16_t>(QRandomGenerator::global()->bounded(65536u))};
std::atomic<uint16_t> g_next_sequence{
    static_cast<uint16_t>(QRandomGenerator::global()->bounded(65536u))};

bool permission_error(int error) {
  return error == EACCES || error == EPERM || error == EPROTONOSUPPORT || error == ESOCKTNOSUPPORT;
}

// A socket address for `address` (IPv4 or IPv6), port 0.
socklen_t to_sockaddr(const QHostAddress& address, bool ipv4, sockaddr_storage& storage) {
  std::memset(&storage, 0, sizeof(storage));
  if (ipv4) {
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    v4->sin_family = AF_INET;
    v4->sin_addr.s_addr = htonl(address.isNull() ? 0 : address.toIPv4Address());
    return sizeof(sockaddr_in);
  }
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
  v6->sin6_family = AF_INET6;
  if (!address.isNull()) {
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    std::memcpy(&v6->sin6_addr, bytes.c, 16);
    // The scope of a link-local address: an interface index, or an interface name.
    const QString scope = address.scopeId();
    bool numeric = false;
    const uint index = scope.toUInt(&numeric);
    v6->sin6_scope_id = numeric ? index : ::if_nametoindex(scope.toLocal8Bit().constData());
  }
  return sizeof(sockaddr_in6);
}

QHostAddress from_sockaddr(const sockaddr* address) {
  if (address->sa_family == AF_INET) {
    return QHostAddress(ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr));
  }
  if (address->sa_family == AF_INET6) {
    return QHostAddress(reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr.s6_addr);
  }
  return {};
}

class LinuxIcmpEchoChannel : public IcmpEchoChannel {
 public:
  LinuxIcmpEchoChannel(int fd, bool ipv4, bool raw) : fd_(fd), ipv4_(ipv4), raw_(raw) {}

  ~LinuxIcmpEchoChannel() override {
    notifier_.reset();
    ::close(fd_);
  }

  IcmpSendResult send(const IcmpEchoRequest& request, Handler handler) override;

 private:
  // One read: the message goes to the channel's buffer, its sender and ancillary data here.
  struct Received {
    sockaddr_storage from = {};
    iovec io = {};
    msghdr header = {};
    std::array<uint8_t, 512> control = {};
  };

  ssize_t receive(Received& received, int flags);
  void onReadable();
  void readErrorQueue();
  void readMessages();
  void complete(IcmpEchoReply reply);

  int elapsed() const {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - sent_at_)
                                .count());
  }

  const int fd_;
  const bool ipv4_;
  const bool raw_;
  bool done_ = false;
  uint16_t identifier_ = 0;
  uint16_t sequence_ = 0;
  QHostAddress target_;
  std::chrono::steady_clock::time_point sent_at_;
  Handler handler_;
  // Parent of the time-out timer and context of the handler's queued call: both end with the
  // channel.
  std::unique_ptr<QObject> context_ = std::make_unique<QObject>();
  QTimer* timer_ = nullptr;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::array<uint8_t, kReceiveBufferSize> buffer_ = {};
};

IcmpSendResult LinuxIcmpEchoChannel::send(const IcmpEchoRequest& request, Handler handler) {
  IcmpSendResult result;
  const bool target_v4 = request.target.protocol() == QAbstractSocket::IPv4Protocol;
  if (handler_ || done_ || target_v4 != ipv4_ ||
      (!request.source.isNull() && request.source.protocol() != request.target.protocol())) {
    result.system_error = EINVAL;
    return result;
  }

  const int ttl = request.ttl;
  const int on = 1;
  const bool options_ok =
      ipv4_ ? ::setsockopt(fd_, IPPROTO_IP, IP_TTL, &ttl, sizeof(ttl)) == 0
            : ::setsockopt(fd_, IPPROTO_IPV6, IPV6_UNICAST_HOPS, &ttl, sizeof(ttl)) == 0;
  if (!options_ok) {
    result.system_error = errno;
    return result;
  }
  if (!raw_) {
    // Routers' error reports about the request arrive on the socket's error queue, and the
    // answer's TTL as ancillary data.
    if (ipv4_) {
      ::setsockopt(fd_, IPPROTO_IP, IP_RECVERR, &on, sizeof(on));
      ::setsockopt(fd_, IPPROTO_IP, IP_RECVTTL, &on, sizeof(on));
    } else {
      ::setsockopt(fd_, IPPROTO_IPV6, IPV6_RECVERR, &on, sizeof(on));
    }
  }

  sockaddr_storage source = {};
  const socklen_t length = to_sockaddr(request.source, ipv4_, source);
  if (!request.source.isNull() && ::bind(fd_, reinterpret_cast<sockaddr*>(&source), length) != 0) {
    result.system_error = errno;
    return result;
  }
  // The source's device too, so the echo leaves through that device's routes (where the system
  // refuses, the address alone holds); a loopback target is reached through the loopback device
  // only, whichever address the echo leaves from.
  if (!request.source.isNull() && !request.target.isLoopback()) {
    bind_socket_to_address_device(fd_, request.source);
  }

  std::vector<uint8_t> packet(kHeaderSize + static_cast<std::size_t>(request.payload.size()));
  identifier_ = g_next_identifier.fetch_add(1);
  sequence_ = g_next_sequence.fetch_add(1);
  packet[0] = ipv4_ ? kEchoRequestV4 : kEchoRequestV6;
  write_be16(packet.data() + 4, identifier_);
  write_be16(packet.data() + 6, sequence_);
  if (!request.payload.isEmpty()) {
    std::memcpy(packet.data() + kHeaderSize, request.payload.constData(),
                static_cast<std::size_t>(request.payload.size()));
  }
  // The kernel fills the checksum of datagram sockets and of ICMPv6.
  if (ipv4_ && raw_) write_be16(packet.data() + 2, internet_checksum(packet.data(), packet.size()));

  sockaddr_storage target = {};
  to_sockaddr(request.target, ipv4_, target);
  target_ = request.target;
  sent_at_ = std::chrono::steady_clock::now();
  if (::sendto(fd_, packet.data(), packet.size(), MSG_NOSIGNAL,
               reinterpret_cast<sockaddr*>(&target), length) < 0) {
    result.system_error = errno;
    if (result.system_error == ENETUNREACH) result.kind = IcmpSendResult::network_unreachable;
    return result;
  }

  handler_ = std::move(handler);
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, context_.get(),
                   [this] { onReadable(); });
  timer_ = new QTimer(context_.get());
  timer_->setSingleShot(true);
  QObject::connect(timer_, &QTimer::timeout, context_.get(), [this] {
    IcmpEchoReply reply;
    reply.round_trip_ms = elapsed();
    complete(reply);
  });
  timer_->start(request.timeout);
  result.kind = IcmpSendResult::started;
  return result;
}

ssize_t LinuxIcmpEchoChannel::receive(Received& received, int flags) {
  received.io = {buffer_.data(), buffer_.size()};
  received.header.msg_name = &received.from;
  received.header.msg_namelen = sizeof(received.from);
  received.header.msg_iov = &received.io;
  received.header.msg_iovlen = 1;
  received.header.msg_control = received.control.data();
  received.header.msg_controllen = received.control.size();
  return ::recvmsg(fd_, &received.header, flags | MSG_DONTWAIT);
}

// Both reads are bounded, so that a socket that keeps delivering cannot hold the event loop.
void LinuxIcmpEchoChannel::onReadable() {
  if (!raw_) readErrorQueue();
  if (!done_) readMessages();
}

void LinuxIcmpEchoChannel::readErrorQueue() {
  read_error_queue(fd_, sequence_, [this](const ErrorReport& report) {
    const std::optional<IcmpEchoStatus> status = error_status(ipv4_, report.type);
    if (!status) return false;
    IcmpEchoReply reply;
    reply.status = *status;
    reply.round_trip_ms = elapsed();
    reply.icmp_type = report.type;
    reply.icmp_code = report.code;
    reply.responder = from_sockaddr(reinterpret_cast<const sockaddr*>(&report.offender));
    complete(reply);
    return true;
  });
}

void LinuxIcmpEchoChannel::readMessages() {
  for (int round = 0; round < 64 && !done_; ++round) {
    Received received;
    msghdr& message = received.header;
    const ssize_t size = receive(received, 0);
    if (size < 0) {
      // A pending socket error is reported (and cleared) by a plain read; go on reading.
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      continue;
    }
    const QHostAddress sender = from_sockaddr(reinterpret_cast<const sockaddr*>(&received.from));
    IcmpEchoFilter filter;
    filter.ipv4 = ipv4_;
    filter.raw = raw_;
    filter.identifier = identifier_;
    filter.sequence = sequence_;
    filter.from_target = sender.isEqual(target_, QHostAddress::ConvertV4MappedToIPv4);
    const std::optional<IcmpMessageMatch> match =
        match_icmp_message(buffer_.data(), static_cast<std::size_t>(size), filter);
    if (!match) continue;
    IcmpEchoReply reply;
    reply.status = match->status;
    reply.round_trip_ms = elapsed();
    reply.icmp_type = match->icmp_type;
    reply.icmp_code = match->icmp_code;
    reply.reply_ttl = match->reply_ttl;
    reply.responder = sender;
    if (ipv4_ && !raw_) {
      for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
           header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level == IPPROTO_IP && header->cmsg_type == IP_TTL) {
          int ttl = -1;
          std::memcpy(&ttl, CMSG_DATA(header), sizeof(ttl));
          reply.reply_ttl = ttl;
        }
      }
    }
    complete(reply);
    return;
  }
}

void LinuxIcmpEchoChannel::complete(IcmpEchoReply reply) {
  if (done_) return;
  done_ = true;
  notifier_->setEnabled(false);
  timer_->stop();
  // Called from a clean stack, so that the handler may destroy the channel.
  QMetaObject::invokeMethod(
      context_.get(),
      [this, reply = std::move(reply)] {
        Handler handler = std::move(handler_);
        handler_ = nullptr;
        handler(reply);
      },
      Qt::QueuedConnection);
}

}  // namespace

std::optional<IcmpMessageMatch> match_icmp_message(const uint8_t* data, std::size_t size,
                                                   const IcmpEchoFilter& filter) {
  const std::optional<Message> message = icmp_message(data, size, filter.raw && filter.ipv4);
  if (!message) return std::nullopt;
  const uint8_t* icmp = message->data;
  IcmpMessageMatch match;
  match.icmp_type = icmp[0];
  match.icmp_code = icmp[1];
  match.reply_ttl = message->ttl;
  if (icmp[0] == (filter.ipv4 ? kEchoReplyV4 : kEchoReplyV6)) {
    // Only the target's answer counts: another host answering our numbers is not our echo.
    if (read_be16(icmp + 6) != filter.sequence || !filter.from_target) return std::nullopt;
    if (filter.raw && read_be16(icmp + 4) != filter.identifier) return std::nullopt;
    match.status = IcmpEchoStatus::success;
    return match;
  }
  // A datagram socket gets error reports on its error queue instead.
  if (!filter.raw) return std::nullopt;
  const std::optional<IcmpEchoStatus> status = error_status(filter.ipv4, icmp[0]);
  if (!status ||
      !quotes_echo_request(icmp, message->size, filter.ipv4, filter.identifier, filter.sequence)) {
    return std::nullopt;
  }
  match.status = *status;
  return match;
}

LinuxIcmpEcho::LinuxIcmpEcho(IcmpSocketKind kind) : kind_(kind) {}

std::unique_ptr<IcmpEchoChannel> LinuxIcmpEcho::open(QAbstractSocket::NetworkLayerProtocol family,
                                                     int& system_error) {
  const bool ipv4 = family == QAbstractSocket::IPv4Protocol;
  const int domain = ipv4 ? AF_INET : AF_INET6;
  const int protocol = ipv4 ? static_cast<int>(IPPROTO_ICMP) : static_cast<int>(IPPROTO_ICMPV6);
  constexpr int kFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
  std::atomic<int>& mode = ipv4 ? mode_v4_ : mode_v6_;
  system_error = 0;

  const bool try_datagram = kind_ == IcmpSocketKind::datagram ||
                            (kind_ == IcmpSocketKind::automatic && mode.load() != raw);
  if (try_datagram) {
    const int fd = ::socket(domain, SOCK_DGRAM | kFlags, protocol);
    if (fd >= 0) {
      mode.store(datagram);
      return std::make_unique<LinuxIcmpEchoChannel>(fd, ipv4, false);
    }
    system_error = errno;
    if (kind_ == IcmpSocketKind::datagram || !permission_error(system_error)) return nullptr;
  }
  const int fd = ::socket(domain, SOCK_RAW | kFlags, protocol);
  if (fd < 0) {
    system_error = errno;
    return nullptr;
  }
  if (kind_ == IcmpSocketKind::automatic) mode.store(raw);
  system_error = 0;
  return std::make_unique<LinuxIcmpEchoChannel>(fd, ipv4, true);
}
