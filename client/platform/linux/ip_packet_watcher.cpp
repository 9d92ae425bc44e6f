/*
 * Feeds a handler from one socket, either a packet socket of the whole host or the helper's relay,
 * and only reads from it. Both factories pair the socket with an eventfd and start a thread in
 * run(), which polls the two together and passes each wake of the socket to the reader that
 * relayed_ selects. The destructor signals the eventfd, waits for the thread and then closes both
 * descriptors, so the handler must outlive the watcher.
 */
#include "client/platform/linux/ip_packet_watcher.h"

#include <arpa/inet.h>
#include <linux/if_arp.h>
#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "client/common/job_waits.h"
#include "client/log/log.h"
#include "tools/helper/protocol/helper_protocol.h"

namespace vh = velquor_helper;

std::unique_ptr<IpPacketWatcher> IpPacketWatcher::start(FlowIpEventHandler& handler,
                                                        std::string& error) {
  // Packets without their link-layer header: each starts at its IP header.
  const int socket = ::socket(AF_PACKET, SOCK_DGRAM | SOCK_CLOEXEC, htons(ETH_P_ALL));
  if (socket < 0) {
    // Copied at once, since building the message may change errno.
    const int code = errno;
    error = code == EPERM || code == EACCES
                ? "this system lets only a program with CAP_NET_RAW watch the packets of its "
                  "connections (" +
                      std::string(std::strerror(code)) + ")"
                : "no packet socket: " + std::string(std::strerror(code));
    return nullptr;
  }
  const int stop = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (stop < 0) {
    error = "no packet watcher: " + std::string(std::strerror(errno));
    ::close(socket);
    return nullptr;
  }
  std::unique_ptr<IpPacketWatcher> watcher(new IpPacketWatcher(handler, socket, stop, false, {}));
  // The thread starts once the object is fully built. It may hold a bare pointer because the
  // destructor waits for it.
  watcher->thread_ = std::thread([raw = watcher.get()] { raw->run(); });
  return watcher;
}

// Owns `fd` from the call on, also on failure: without an eventfd it is closed here, null is
// returned and `ended` does not run.
std::unique_ptr<IpPacketWatcher> IpPacketWatcher::relay(FlowIpEventHandler& handler, int fd,
                                                        std::function<void()> ended) {
  const int stop = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (stop < 0) {
    ::close(fd);
    return nullptr;
  }
  std::unique_ptr<IpPacketWatcher> watcher(
      new IpPacketWatcher(handler, fd, stop, true, std::move(ended)));
  watcher->thread_ = std::thread([raw = watcher.get()] { raw->run(); });
  return watcher;
}

IpPacketWatcher::IpPacketWatcher(FlowIpEventHandler& handler, int socket, int stop, bool relayed,
                                 std::function<void()> ended)
    : handler_(handler),
      socket_(socket),
      stop_(stop),
      relayed_(relayed),
      on_end_(std::move(ended)) {}

IpPacketWatcher::~IpPacketWatcher() {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(stop_, &one, sizeof(one));
  // Before the closes below: run() may still be polling these descriptors, and a closed number can
  // be reused by another open in the process.
  join_thread(thread_);
  ::close(socket_);
  ::close(stop_);
}

void IpPacketWatcher::run() {
  // A whole packet, as large as an offloaded segment gets; for the relay also the packet handed
  // on, whose bytes past its headers stay zero.
  std::vector<std::uint8_t> buffer(65536);
  std::vector<std::uint8_t> packet(relayed_ ? vh::kMaxPacketLength : 0);
  for (;;) {
    pollfd ready[2] = {{socket_, POLLIN, 0}, {stop_, POLLIN, 0}};
    if (::poll(ready, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // The eventfd is never read, so a stop signalled during a handler call is still seen at the
    // next poll. It is looked at before the socket, so steady traffic cannot put off the end, and
    // on_end_ does not run on this path.
    if (ready[1].revents != 0) return;
    // Queued data goes first: a hang-up that comes with POLLIN still goes to the reader, and only
    // one without it ends the loop.
    if ((ready[0].revents & POLLIN) == 0) {
      if (ready[0].revents != 0) break;
      continue;
    }
    const bool goes_on = relayed_ ? read_relayed(buffer.data(), buffer.size(), packet.data())
                                  : read_device_packet(buffer.data(), buffer.size());
    if (!goes_on) break;
  }
  // Only a relay reports its end. ended_ is set before the callback, so code run from there
  // already sees ended() as true.
  if (!relayed_) return;
  ended_.store(true);
  if (on_end_) on_end_();
}

bool IpPacketWatcher::read_device_packet(std::uint8_t* buffer, std::size_t size) {
  sockaddr_ll from{};
  socklen_t length = sizeof(from);
  // The socket itself is blocking. MSG_DONTWAIT keeps a wake without a packet from holding the
  // thread here, where the eventfd could not reach it.
  const ssize_t n =
      ::recvfrom(socket_, buffer, size, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &length);
  if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
  if (from.sll_hatype == ARPHRD_LOOPBACK) return true;
  FlowIpOptions options;
  // ETH_P_ALL also brings ARP and other protocols, which are passed over below.
  const std::uint16_t protocol = ntohs(from.sll_protocol);
  if (protocol == ETH_P_IP) {
    options.family = kFlowFamilyIpv4;
  } else if (protocol == ETH_P_IPV6) {
    options.family = kFlowFamilyIpv6;
  } else {
    return true;
  }
  const std::span<const std::uint8_t> packet(buffer, static_cast<std::size_t>(n));
  switch (from.sll_pkttype) {
    case PACKET_OUTGOING:
      handler_.ip_send(packet, options);
      break;
    case PACKET_HOST:
    case PACKET_BROADCAST:
    case PACKET_MULTICAST:
      handler_.ip_receive(packet, options);
      break;
    default:
      // Another host's packet a promiscuous device saw.
      break;
  }
  return true;
}

bool IpPacketWatcher::read_relayed(std::uint8_t* buffer, std::size_t size, std::uint8_t* packet) {
  const ssize_t n = ::recv(socket_, buffer, size, MSG_DONTWAIT);
  if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
  // The helper closed its end.
  if (n == 0) return false;
  const std::optional<vh::IpPackets> batch =
      vh::decode_ip_packets({buffer, static_cast<std::size_t>(n)});
  if (!batch) {
    if (!told_unreadable_ && log_exists()) {
      log_error("[FlowDivert] The helper relays packets in a form not known here");
    }
    told_unreadable_ = true;
    // A message that cannot be decoded is skipped and the relay goes on.
    return true;
  }
  if (batch->dropped > 0 && !told_dropped_ && log_exists()) {
    told_dropped_ = true;
    log_warning(
        "[FlowDivert] The helper relays at most a few thousand packets a second and only "
        "while they are read: it dropped " +
        std::to_string(batch->dropped) +
        " so far, so the connections' counts of packets and bytes are short");
  }
  for (const vh::IpPacketRecord& record : batch->records) {
    FlowIpOptions options;
    options.family = record.family == 4 ? kFlowFamilyIpv4 : kFlowFamilyIpv6;
    // Only `captured` bytes came, but the handler is given `length` bytes: with 40 captured of
    // 1400, the last 1360 read as zero and the size still counts in full. Both numbers must fit
    // `packet`, which holds kMaxPacketLength bytes.
    std::memcpy(packet, record.bytes, record.captured);
    const std::span<const std::uint8_t> whole(packet, record.length);
    if (record.outbound) {
      handler_.ip_send(whole, options);
    } else {
      handler_.ip_receive(whole, options);
    }
    // Clearing just what was copied restores the all-zero buffer that the next record relies on,
    // without wiping all of it.
    std::memset(packet, 0, record.captured);
  }
  return true;
}
