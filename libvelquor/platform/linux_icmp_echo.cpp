/*
 * Sends an ICMP echo request and reports its answer, an error report about it or a time-out to a
 * handler on the I/O context. The provider opens a datagram socket or else a raw one, open() wraps
 * the descriptor in a State, and send() builds the packet, sends it and starts a receive and a
 * timer that share the State. Whichever ends the echo first calls State::complete(); the other
 * then finds it done. A started send() gives the State away, so the next echo needs a new open().
 */
#include "libvelquor/platform/linux_icmp_echo.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <boost/asio/generic/datagram_protocol.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <utility>

#include "libvelquor/base/log.h"
#include "libvelquor/platform/icmp_error_queue.h"
#include "libvelquor/platform/icmp_message.h"

namespace libvelquor {

namespace {

namespace asio = boost::asio;
using Protocol = asio::generic::datagram_protocol;

using namespace icmp;

// send() refuses a longer payload with EINVAL, which keeps the copy into its fixed packet array in
// bounds.
constexpr std::size_t kMaxPayload = 64;
constexpr std::size_t kReceiveBufferSize = 576;

int icmp_protocol(int family) {
  return family == AF_INET ? static_cast<int>(IPPROTO_ICMP) : static_cast<int>(IPPROTO_ICMPV6);
}

bool permission_error(int error) {
  // These errors make the provider try the other kind of socket. Any other errno, such as EMFILE,
  // goes to the caller and leaves the remembered mode as it was.
  return error == EACCES || error == EPERM || error == EPROTONOSUPPORT || error == ESOCKTNOSUPPORT;
}

// What an ICMP error report of `type` and `code` about an echo request says of the echo; empty for
// a report that does not end it (a redirect, a source quench).
std::optional<IcmpReplyStatus> error_report_status(bool v4, uint8_t type, uint8_t code) {
  if (type == (v4 ? kUnreachableV4 : kUnreachableV6)) {
    // Code 0 is the network case in both families. An IPv4 host unreachable (code 1), for example,
    // becomes `other`.
    return code == 0 ? IcmpReplyStatus::destination_network_unreachable : IcmpReplyStatus::other;
  }
  if (type == (v4 ? kTimeExceededV4 : kTimeExceededV6)) return IcmpReplyStatus::ttl_expired;
  return std::nullopt;
}

// Identifiers of raw-socket echoes: distinct per echo, so that concurrent pingers, which all see
// every ICMP message of the host, pick out their own answers.
std::atomic<uint16_t> g_next_identifier{static_cast<uint16_t>(::getpid() * 2654435761u >> 16)};
// A datagram socket matches its answers by this number alone, because the kernel replaces the
// identifier. It wraps from 65535 to 0.
std::atomic<uint16_t> g_next_sequence{1};

}  // namespace

IcmpSocketProvider::IcmpSocketProvider(SocketFunction socket_function) : socket_(socket_function) {}

IcmpSocketProvider& IcmpSocketProvider::system() {
  static IcmpSocketProvider provider(&::socket);
  return provider;
}

// Tries the remembered kind first, or datagram and then raw when none is known. The result holds a
// descriptor that the caller must close, an errno, or `unavailable`.
IcmpSocketProvider::Opened IcmpSocketProvider::open(int family) {
  const int protocol = icmp_protocol(family);
  // Each family remembers its own kind, since the right to one says nothing of the other.
  std::atomic<int>& mode = family == AF_INET ? mode_v4_ : mode_v6_;
  constexpr int kFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
  Opened opened;

  int current = mode.load();
  // Without a permission so far, both kinds are tried again.
  if (current == none) current = unknown;
  auto opened_now = [&](int fd, Mode kind) {
    mode.store(kind);
    opened.fd = fd;
    opened.raw = kind == raw;
    // The exchange clears the flag and tells whether it was set, so the recovery is logged once
    // after a logged outage and not at every open.
    if (unavailable_logged_.exchange(false)) {
      log_warning_line("[IcmpPinger] ICMP echo is available again");
    }
    return opened;
  };
  if (current == unknown || current == datagram) {
    const int fd = socket_(family, SOCK_DGRAM | kFlags, protocol);
    if (fd >= 0) return opened_now(fd, datagram);
    const int error = errno;
    if (!permission_error(error)) {
      opened.error = error;
      return opened;
    }
    // A remembered datagram kind that is no longer permitted falls through to the raw attempt
    // within the same call.
    current = unknown;
  }
  if (current == unknown || current == raw) {
    const int fd = socket_(family, SOCK_RAW | kFlags, protocol);
    if (fd >= 0) return opened_now(fd, raw);
    const int error = errno;
    if (!permission_error(error)) {
      opened.error = error;
      return opened;
    }
    mode.store(none);
  }
  if (!unavailable_logged_.exchange(true)) {
    log_error_line(
        "[IcmpPinger] ICMP echo is unavailable: this process may open neither ICMP datagram "
        "sockets (its group is outside net.ipv4.ping_group_range) nor raw sockets (no "
        "CAP_NET_RAW); every ICMP ping reports no answer");
  }
  opened.unavailable = true;
  return opened;
}

// Goes through open(), so it also updates the remembered kind and may log.
bool IcmpSocketProvider::available(int family) {
  const Opened opened = open(family);
  if (opened.fd >= 0) ::close(opened.fd);
  // A failure other than a missing permission (no descriptors left) says nothing of the right.
  return !opened.unavailable;
}

std::optional<IcmpReplyStatus> match_icmp_reply(const uint8_t* data, std::size_t size,
                                                const IcmpReplyFilter& filter) {
  const bool v4 = filter.family == AF_INET;
  // Only a raw IPv4 socket delivers the IP header in front of the ICMP message, hence the flag.
  const std::optional<Message> message = icmp_message(data, size, filter.raw && v4);
  if (!message) return std::nullopt;
  const uint8_t* icmp = message->data;
  const uint8_t type = icmp[0];
  const uint8_t code = icmp[1];
  if (type == (v4 ? kEchoReplyV4 : kEchoReplyV6)) {
    // A datagram socket only ever receives answers to its own identifier.
    if (read_be16(icmp + 6) != filter.sequence) return std::nullopt;
    // A raw socket also sees answers to other processes, so the identifier and the sender must
    // match too. The identifier can't be compared on a datagram socket, where the kernel has put
    // its own into the request.
    if (filter.raw && (read_be16(icmp + 4) != filter.identifier || !filter.sender_is_target)) {
      return std::nullopt;
    }
    return IcmpReplyStatus::success;
  }
  // Error reports reach a datagram socket as socket errors instead.
  if (!filter.raw ||
      !quotes_echo_request(icmp, message->size, v4, filter.identifier, filter.sequence)) {
    return std::nullopt;
  }
  // The sender is not checked for error reports: they usually come from a router on the way, not
  // from the target. Types that are no final error give an empty result, so the wait goes on.
  return error_report_status(v4, type, code);
}

// Everything one echo needs while it is pending. The receive and the timer each hold a shared
// pointer to it, which keeps the socket, the buffer and the sender endpoint alive until both have
// completed. It has no lock, so its methods must not run at the same time.
struct LinuxIcmpEcho::State : std::enable_shared_from_this<LinuxIcmpEcho::State> {
  explicit State(asio::io_context& io_context) : socket(io_context), timer(io_context) {}

  Protocol::socket socket;
  asio::steady_timer timer;
  int family = 0;
  bool raw = false;
  bool unavailable = false;
  bool sent = false;
  bool done = false;
  uint16_t identifier = 0;
  uint16_t sequence = 0;
  // In network byte order; IPv4 uses only the first four bytes.
  std::array<uint8_t, 16> target = {};
  std::chrono::steady_clock::time_point sent_at;
  Handler handler;
  std::array<uint8_t, kReceiveBufferSize> buffer = {};
  Protocol::endpoint sender;

  // Whole milliseconds, rounded down: 1.9 ms gives 1.
  uint32_t elapsed_ms() const {
    const auto elapsed = std::chrono::steady_clock::now() - sent_at;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    return ms < 0 ? 0u : static_cast<uint32_t>(ms);
  }

  // Ends the echo once; later calls return at `done`. Cancelling the timer and closing the socket
  // makes the operation still pending complete, which drops its reference to this State.
  void complete(IcmpEchoResult result) {
    if (done) return;
    done = true;
    timer.cancel();
    boost::system::error_code ignored;
    socket.close(ignored);
    // Moved out before the call, so that the State no longer holds the handler or what it captured
    // while the handler runs.
    Handler call = std::move(handler);
    handler = nullptr;
    if (call) call(std::move(result));
  }

  void start_receive() {
    auto self = shared_from_this();
    socket.async_receive_from(asio::buffer(buffer), sender,
                              [self](const boost::system::error_code& error, std::size_t size) {
                                self->on_received(error, size);
                              });
  }

  void on_received(const boost::system::error_code& error, std::size_t size) {
    if (done) return;
    if (error == asio::error::operation_aborted) return;
    if (error) {
      // A datagram socket reports routers' errors about its request as a socket error, with the
      // report itself on its error queue.
      IcmpEchoResult result;
      result.round_trip_ms = elapsed_ms();
      bool reported = false;
      // The queued report is tried first because it carries the ICMP type and code, while the
      // socket error is only an errno: a time-to-live report can be told from an unreachable host
      // only here.
      if (const std::optional<IcmpReplyStatus> status = read_error_queue(reported)) {
        result.has_reply = true;
        result.status = *status;
        complete(std::move(result));
        return;
      }
      // The report was about this echo but does not end it, so the answer may still come.
      if (reported) {
        start_receive();
        return;
      }
      // No report was found, so the errno has to do. Errors that stand for an ICMP report count as
      // a reply; the rest are failures of the wait itself.
      if (error.value() == ENETUNREACH) {
        result.has_reply = true;
        result.status = IcmpReplyStatus::destination_network_unreachable;
      } else if (error.value() == EHOSTUNREACH || error.value() == ECONNREFUSED ||
                 error.value() == EPROTO) {
        result.has_reply = true;
        result.status = IcmpReplyStatus::other;
      } else {
        result.wait_error = error.message();
        result.round_trip_ms = 1000;
      }
      complete(std::move(result));
      return;
    }
    const IcmpReplyFilter filter = {family, raw, identifier, sequence, sender_is_target()};
    if (const std::optional<IcmpReplyStatus> status =
            match_icmp_reply(buffer.data(), size, filter)) {
      IcmpEchoResult result;
      result.has_reply = true;
      result.status = *status;
      result.round_trip_ms = elapsed_ms();
      complete(std::move(result));
      return;
    }
    // The message was not for this echo. The timer is not restarted, so foreign traffic can't
    // extend the time-out.
    start_receive();
  }

  // The first report on the socket's error queue that ends this echo, if any; `reported` tells
  // whether a router's report about the echo was there at all.
  std::optional<IcmpReplyStatus> read_error_queue(bool& reported) {
    std::optional<IcmpReplyStatus> status;
    // open() turns error reports on for datagram sockets only.
    if (raw) return status;
    icmp::read_error_queue(socket.native_handle(), sequence, [&](const ErrorReport& report) {
      reported = true;
      // Stays empty for a report such as a redirect; the callback then returns false, while
      // `reported` remains set.
      status = error_report_status(family == AF_INET, report.type, report.code);
      return status.has_value();
    });
    return status;
  }

  // Reads the endpoint that the last receive filled in. It compares addresses only, and a family
  // that differs from the echo's is no match.
  bool sender_is_target() const {
    const sockaddr* address = sender.data();
    if (family == AF_INET && address->sa_family == AF_INET) {
      const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
      return std::memcmp(&v4->sin_addr, target.data(), 4) == 0;
    }
    if (family == AF_INET6 && address->sa_family == AF_INET6) {
      const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
      return std::memcmp(&v6->sin6_addr, target.data(), 16) == 0;
    }
    return false;
  }
};

// Both references are kept, so the I/O context and the provider must outlive this object.
LinuxIcmpEcho::LinuxIcmpEcho(asio::io_context& io_context, IcmpSocketProvider& provider)
    : io_context_(io_context), provider_(provider) {}

// A started echo's state belongs to its pending operations alone, so that destroying the I/O
// context with the echo outstanding releases the handler (and whatever it holds) uncalled.
LinuxIcmpEcho::~LinuxIcmpEcho() = default;

// Returns 0 or an errno. A missing permission is not an error here: it gives a State without a
// socket, for which send() later reports no answer. `state_` is replaced only at the end, so a
// failed open() leaves the previous one in place.
int LinuxIcmpEcho::open(uint8_t ip_version) {
  const int family = ip_version == 4 ? AF_INET : AF_INET6;
  const IcmpSocketProvider::Opened opened = provider_.open(family);
  if (opened.error != 0) return opened.error;
  auto state = std::make_shared<State>(io_context_);
  state->family = family;
  state->raw = opened.raw;
  state->unavailable = opened.unavailable;
  if (opened.fd >= 0) {
    // Without it a datagram socket drops most routers' error reports about its request (network
    // unreachable, time to live exceeded) and the echo ends as a time-out.
    const int on = 1;
    if (!opened.raw &&
        ::setsockopt(opened.fd, family == AF_INET ? IPPROTO_IP : IPPROTO_IPV6,
                     family == AF_INET ? IP_RECVERR : IPV6_RECVERR, &on, sizeof(on)) != 0) {
      // Saved first, because close() may overwrite errno.
      const int error = errno;
      ::close(opened.fd);
      return error;
    }
    boost::system::error_code error;
    // From here on the State's socket owns the descriptor; only when assign() fails must it be
    // closed by hand.
    state->socket.assign(Protocol(family, icmp_protocol(family)), opened.fd, error);
    if (error) {
      ::close(opened.fd);
      return error.value();
    }
  }
  state_ = std::move(state);
  return 0;
}

// Starts the echo of the last open(). The handler is called later only if the outcome is
// `started`; on any other outcome it is dropped uncalled and the return value alone tells the
// result.
IcmpSendOutcome LinuxIcmpEcho::send(const IcmpEchoRequest& request, Handler handler) {
  IcmpSendOutcome outcome;
  // `state_` is empty before open() and again after a started send(), so a second send() without a
  // new open() gives EBADF.
  if (!state_ || state_->sent) {
    outcome.system_error = EBADF;
    return outcome;
  }
  State& state = *state_;
  const bool v4 = state.family == AF_INET;
  if ((v4 && request.target.version != 4) || (!v4 && request.target.version != 6) ||
      request.payload_size > kMaxPayload) {
    outcome.system_error = EINVAL;
    return outcome;
  }

  if (state.unavailable) {
    state.sent = true;
    state.handler = std::move(handler);
    // Posted, so that the handler never runs inside send(). The closure takes over the State, as
    // the pending operations do on the normal path.
    asio::post(io_context_, [self = std::move(state_)] {
      IcmpEchoResult result;
      result.round_trip_ms = 1000;
      self->complete(std::move(result));
    });
    outcome.kind = IcmpSendOutcome::started;
    return outcome;
  }

  const int fd = state.socket.native_handle();
  sockaddr_storage source = {};
  sockaddr_storage target = {};
  socklen_t length;
  if (v4) {
    auto* from = reinterpret_cast<sockaddr_in*>(&source);
    auto* to = reinterpret_cast<sockaddr_in*>(&target);
    from->sin_family = to->sin_family = AF_INET;
    // `ipv4` is in host byte order. A source of another version leaves the address at 0, which
    // lets the kernel choose.
    from->sin_addr.s_addr = request.source.version == 4 ? htonl(request.source.ipv4) : 0;
    to->sin_addr.s_addr = htonl(request.target.ipv4);
    std::memcpy(state.target.data(), &to->sin_addr, 4);
    length = sizeof(sockaddr_in);
  } else {
    auto* from = reinterpret_cast<sockaddr_in6*>(&source);
    auto* to = reinterpret_cast<sockaddr_in6*>(&target);
    from->sin6_family = to->sin6_family = AF_INET6;
    if (request.source.version == 6) {
      std::memcpy(&from->sin6_addr, request.source.ipv6, 16);
      from->sin6_scope_id = request.source_scope_id;
    }
    std::memcpy(&to->sin6_addr, request.target.ipv6, 16);
    std::memcpy(state.target.data(), request.target.ipv6, 16);
    length = sizeof(sockaddr_in6);
  }

  // A datagram socket is always bound: the kernel takes its port as the echo identifier.
  const bool has_source =
      v4 ? reinterpret_cast<sockaddr_in*>(&source)->sin_addr.s_addr != 0
         : !IN6_IS_ADDR_UNSPECIFIED(&reinterpret_cast<sockaddr_in6*>(&source)->sin6_addr);
  // For a datagram socket without a source this binds the zero address and port 0, and the kernel
  // then picks a free identifier. A raw socket without a source stays unbound.
  if ((has_source || !state.raw) && ::bind(fd, reinterpret_cast<sockaddr*>(&source), length) != 0) {
    outcome.system_error = errno;
    return outcome;
  }
  // Connected, a datagram socket also receives the errors that routers report about the request.
  if (!state.raw && ::connect(fd, reinterpret_cast<sockaddr*>(&target), length) != 0) {
    outcome.system_error = errno;
    if (outcome.system_error == ENETUNREACH) outcome.kind = IcmpSendOutcome::network_unreachable;
    return outcome;
  }

  // Zero-filled, so the code is 0 and the checksum field is 0 while the checksum is computed. That
  // has to come last, once the header and payload are in place.
  std::array<uint8_t, kHeaderSize + kMaxPayload> packet = {};
  state.identifier = g_next_identifier.fetch_add(1);
  state.sequence = g_next_sequence.fetch_add(1);
  packet[0] = v4 ? kEchoRequestV4 : kEchoRequestV6;
  write_be16(packet.data() + 4, state.identifier);
  write_be16(packet.data() + 6, state.sequence);
  if (request.payload_size != 0) {
    std::memcpy(packet.data() + kHeaderSize, request.payload, request.payload_size);
  }
  const std::size_t packet_size = kHeaderSize + request.payload_size;
  // The kernel fills the checksum of datagram sockets and of ICMPv6.
  if (v4 && state.raw) write_be16(packet.data() + 2, internet_checksum(packet.data(), packet_size));

  // Taken before the send, so that the measured time covers the whole round trip.
  state.sent_at = std::chrono::steady_clock::now();
  // The raw socket was not connected and needs the target with the call.
  const ssize_t sent = state.raw ? ::sendto(fd, packet.data(), packet_size, MSG_NOSIGNAL,
                                            reinterpret_cast<sockaddr*>(&target), length)
                                 : ::send(fd, packet.data(), packet_size, MSG_NOSIGNAL);
  if (sent < 0) {
    outcome.system_error = errno;
    if (outcome.system_error == ENETUNREACH) outcome.kind = IcmpSendOutcome::network_unreachable;
    return outcome;
  }

  state.sent = true;
  state.handler = std::move(handler);
  // An answer that arrived since the send is not lost: the kernel queues it on the socket until
  // this receive takes it.
  state.start_receive();
  state.timer.expires_after(std::chrono::milliseconds(request.timeout_ms));
  state.timer.async_wait([self = state_](const boost::system::error_code& error) {
    // A completed echo cancels the timer, but an expiry already queued can still arrive without an
    // error, hence the check of `done`.
    if (error == asio::error::operation_aborted || self->done) return;
    IcmpEchoResult result;
    if (error) result.wait_error = error.message();
    // A fixed value for an echo without an answer, whatever `timeout_ms` was.
    result.round_trip_ms = 1000;
    self->complete(std::move(result));
  });
  // Leaves the pending receive and timer as the only owners.
  state_.reset();
  outcome.kind = IcmpSendOutcome::started;
  return outcome;
}

namespace {

// Guards both replacements below. They are called with it held, and it is not recursive, so a
// factory or probe must not call these four functions.
std::mutex g_factory_mutex;
IcmpEchoFactory g_factory;
std::function<bool()> g_availability;

}  // namespace

std::unique_ptr<IcmpEcho> make_icmp_echo(asio::io_context& io_context) {
  {
    std::lock_guard lock(g_factory_mutex);
    if (g_factory) return g_factory(io_context);
  }
  return std::make_unique<LinuxIcmpEcho>(io_context);
}

// An empty factory restores the system's sockets for echoes made afterwards.
void set_icmp_echo_factory(IcmpEchoFactory factory) {
  std::lock_guard lock(g_factory_mutex);
  g_factory = std::move(factory);
}

bool icmp_echo_available() {
  {
    std::lock_guard lock(g_factory_mutex);
    if (g_availability) return g_availability();
  }
  // Without a probe only IPv4 is asked.
  return IcmpSocketProvider::system().available(AF_INET);
}

void set_icmp_echo_availability(std::function<bool()> probe) {
  std::lock_guard lock(g_factory_mutex);
  g_availability = std::move(probe);
}

}  // namespace libvelquor
