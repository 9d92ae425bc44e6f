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
#include <vector>

std::unique_ptr<IpPacketWatcher> IpPacketWatcher::start(FlowIpEventHandler& handler,
                                                        std::string& error) {
  // Packets without their link-layer header: each starts at its IP header.
  const int socket = ::socket(AF_PACKET, SOCK_DGRAM | SOCK_CLOEXEC, htons(ETH_P_ALL));
  if (socket < 0) {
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
  std::unique_ptr<IpPacketWatcher> watcher(new IpPacketWatcher(handler, socket, stop));
  watcher->thread_ = std::thread([raw = watcher.get()] { raw->run(); });
  return watcher;
}

IpPacketWatcher::IpPacketWatcher(FlowIpEventHandler& handler, int socket, int stop)
    : handler_(handler), socket_(socket), stop_(stop) {}

IpPacketWatcher::~IpPacketWatcher() {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(stop_, &one, sizeof(one));
  if (thread_.joinable()) thread_.join();
  ::close(socket_);
  ::close(stop_);
}

void IpPacketWatcher::run() {
  // A whole packet, as large as an offloaded segment gets.
  std::vector<std::uint8_t> buffer(65536);
  for (;;) {
    pollfd ready[2] = {{socket_, POLLIN, 0}, {stop_, POLLIN, 0}};
    if (::poll(ready, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (ready[1].revents != 0) return;
    if ((ready[0].revents & POLLIN) == 0) {
      if (ready[0].revents != 0) return;
      continue;
    }
    sockaddr_ll from{};
    socklen_t length = sizeof(from);
    const ssize_t n = ::recvfrom(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                 reinterpret_cast<sockaddr*>(&from), &length);
    if (n < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return;
    }
    if (from.sll_hatype == ARPHRD_LOOPBACK) continue;
    FlowIpOptions options;
    const std::uint16_t protocol = ntohs(from.sll_protocol);
    if (protocol == ETH_P_IP) {
      options.family = kFlowFamilyIpv4;
    } else if (protocol == ETH_P_IPV6) {
      options.family = kFlowFamilyIpv6;
    } else {
      continue;
    }
    const std::span<const std::uint8_t> packet(buffer.data(), static_cast<std::size_t>(n));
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
  }
}
