#include "libvelquor/bridge/bridge_pool_socket.h"

#include <poll.h>

#include <algorithm>
#include <stdexcept>

#include <boost/asio/buffer.hpp>
#include <boost/asio/write.hpp>

#include "libvelquor/api/log.h"
#include "libvelquor/bridge/bridge_pool_callbacks.h"
#include "libvelquor/bridge/outbound_packet.h"
#include "libvelquor/network_map/bridge_server.h"
#include "libvelquor/network_map/network_interface.h"

namespace libvelquor {
namespace {

// Destructors run on any thread, so the count is atomic.
std::atomic<int64_t> g_live_sockets{0};

}  // namespace

BridgePoolSocket::BridgePoolSocket(std::shared_ptr<boost::asio::io_context> io_context,
                                   BridgePoolID pool_id, BridgeProtocol protocol,
                                   const Route& route,
                                   std::shared_ptr<NetworkInterface> network_interface)
    : pool_id(pool_id),
      route(route),
      network_interface(std::move(network_interface)),
      last_received_at(std::chrono::steady_clock::now()),
      protocol(protocol) {
  if (protocol == BridgeProtocol::TCP) {
    boost::asio::ip::tcp::socket socket(*io_context);
    transport.emplace<TcpTransport>(TcpTransport{io_context, std::move(socket)});
  } else if (protocol == BridgeProtocol::UDP) {
    boost::asio::ip::udp::socket socket(*io_context);
    transport.emplace<UdpTransport>(UdpTransport{io_context, std::move(socket)});
  }
  if (log_enabled()) {
    const int64_t total = g_live_sockets.fetch_add(1) + 1;
    log_debug_fmt("[BridgePool #{}] Constructed socket {} (total: {})", pool_id.value(),
                  static_cast<const void*>(this), total);
  }
}

BridgePoolSocket::~BridgePoolSocket() {
  if (velquor_callback_connection_socket_deleted != nullptr) {
    try {
      velquor_callback_connection_socket_deleted(this);
    } catch (const std::exception& exception) {
      log_error_fmt("Exception in on-socket-deleted handler: {}", exception.what());
    }
  }
  if (log_enabled()) {
    const int64_t total = g_live_sockets.fetch_sub(1) - 1;
    log_debug_fmt("[BridgePool #{}] [Socket {}] Destructed (total: {})", pool_id.value(),
                  static_cast<const void*>(this), total);
  }
}

int64_t BridgePoolSocket::live_count() noexcept { return g_live_sockets.load(); }

boost::asio::ip::tcp::socket& BridgePoolSocket::as_tcp() {
  return std::get<TcpTransport>(transport).socket;
}

boost::asio::ip::udp::socket& BridgePoolSocket::as_udp() {
  return std::get<UdpTransport>(transport).socket;
}

boost::asio::ip::tcp::socket* BridgePoolSocket::as_nullable_tcp() noexcept {
  auto* tcp = std::get_if<TcpTransport>(&transport);
  return tcp != nullptr ? &tcp->socket : nullptr;
}

boost::asio::ip::udp::socket* BridgePoolSocket::as_nullable_udp() noexcept {
  auto* udp = std::get_if<UdpTransport>(&transport);
  return udp != nullptr ? &udp->socket : nullptr;
}

void BridgePoolSocket::enqueue(std::shared_ptr<OutboundPacket> packet) {
  send_queue.push_back(std::move(packet));
}

void BridgePoolSocket::activate_sender() {
  if (has_flag(kClosed)) {
    log_debug_fmt("[BridgePool #{}] [Socket {}] Ignore activation, because socket is closed",
                  pool_id.value(), static_cast<const void*>(this));
    return;
  }
  if (has_flag(kSenderRunning)) {
    if (log_debug_enabled()) {
      printf_debug_line("[BridgePoolSocket 0x%p] Sender is running, ignore activation",
                        static_cast<const void*>(this));
    }
    return;
  }
  if (!has_flag(kReady)) {
    log_debug_fmt("[BridgePool #{}] [Socket {}] Not connected yet, the packet will be sent later",
                  pool_id.value(), static_cast<const void*>(this));
    return;
  }
  if (send_queue.empty()) {
    log_debug_fmt("[BridgePool #{}] [Socket {}] No more outbound packets to send", pool_id.value(),
                  static_cast<const void*>(this));
    return;
  }
  std::shared_ptr<OutboundPacket> packet = send_queue.front();
  std::shared_ptr<BridgePoolSocket> self = shared_from_this();
  auto handler = [self, packet](const boost::system::error_code& error, std::size_t transferred) {
    self->on_packet_sent(packet, error, transferred);
  };
  const auto buffer = boost::asio::buffer(packet->bytes);
  if (auto* tcp = as_nullable_tcp()) {
    boost::asio::async_write(*tcp, buffer, std::move(handler));
  } else if (auto* udp = as_nullable_udp()) {
    udp->async_send(buffer, std::move(handler));
  } else {
    throw std::logic_error("Socket is undefined.");
  }
  send_queue.pop_front();
  set_flag(kSenderRunning);
}

void BridgePoolSocket::on_packet_sent(const std::shared_ptr<OutboundPacket>& packet,
                                      const boost::system::error_code& error, std::size_t) {
  try {
    flags &= static_cast<uint8_t>(~kSenderRunning);
    if (error) {
      log_error_fmt("[BridgePool #{}] [Socket {}] Cannot send packet: {}", pool_id.value(),
                    static_cast<const void*>(this), error.message());
      set_flag(kFailed);
      return;
    }
    bytes_sent.fetch_add(packet->bytes.size());
    activate_sender();
  } catch (const std::exception& exception) {
    log_error_fmt("[BridgePool #{}] [Socket {}] Cannot send packet (exception): {}",
                  pool_id.value(), static_cast<const void*>(this), exception.what());
    set_flag(kFailed);
  }
}

bool BridgePoolSocket::write_bounded(const uint8_t* data, std::size_t size,
                                     std::chrono::steady_clock::time_point deadline,
                                     boost::system::error_code& error) {
  int fd = -1;
  bool datagram = false;
  if (protocol == BridgeProtocol::TCP) {
    auto& socket = as_tcp();
    socket.non_blocking(true, error);
    fd = socket.native_handle();
  } else {
    auto& socket = as_udp();
    socket.non_blocking(true, error);
    fd = socket.native_handle();
    datagram = true;
  }
  if (error) return false;
  std::size_t offset = 0;
  while (offset < size || (datagram && offset == 0 && size == 0)) {
    std::size_t written = 0;
    if (datagram) {
      written = as_udp().send(boost::asio::buffer(data, size), 0, error);
    } else {
      const std::size_t chunk = std::min(size - offset, kMaxWriteChunk);
      written = as_tcp().write_some(boost::asio::buffer(data + offset, chunk), error);
    }
    if (error == boost::asio::error::would_block || error == boost::asio::error::try_again) {
      const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (remaining.count() <= 0) {
        error = boost::asio::error::timed_out;
        return false;
      }
      pollfd descriptor{fd, POLLOUT, 0};
      ::poll(&descriptor, 1, static_cast<int>(remaining.count()));
      error.clear();
      continue;
    }
    if (error) return false;
    offset += written;
    if (datagram) break;
  }
  return true;
}

void BridgePoolSocket::send_all_packets_synchronously() {
  // The budget is wall-clock on purpose: it bounds how long the I/O thread can block.
  send_all_packets_synchronously(std::chrono::steady_clock::now() + kSynchronousFlushBudget);
}

void BridgePoolSocket::send_all_packets_synchronously(
    std::chrono::steady_clock::time_point deadline) {
  if (has_flag(kClosed)) return;
  while (!send_queue.empty()) {
    if (log_debug_enabled()) {
      printf_debug_line("[BridgePoolSocket 0x%p] Send queued packet immediately ...",
                        static_cast<const void*>(this));
    }
    std::shared_ptr<OutboundPacket> packet = std::move(send_queue.front());
    send_queue.pop_front();
    boost::system::error_code error;
    if (!write_bounded(packet->bytes.data(), packet->bytes.size(), deadline, error)) {
      log_error_fmt("[BridgePool #{}] [Socket {}] Cannot send packet synchronously: {}",
                    pool_id.value(), static_cast<const void*>(this), error.message());
      set_flag(kFailed);
      return;
    }
    bytes_sent.fetch_add(packet->bytes.size());
  }
}

void BridgePoolSocket::close() {
  if (has_flag(kClosed)) return;
  set_flag(kClosed);
  if (log_debug_enabled()) {
    printf_debug_line("[BridgePoolSocket 0x%p] Close...", static_cast<const void*>(this));
  }
  if (receive_delay_timer) {
    receive_delay_timer->cancel();
    receive_delay_timer.reset();
  }
  boost::system::error_code ignored;
  if (auto* tcp = as_nullable_tcp()) tcp->close(ignored);
  if (auto* udp = as_nullable_udp()) udp->close(ignored);
  transport.emplace<std::monostate>();
  if (velquor_callback_connection_socket_closed != nullptr) {
    try {
      velquor_callback_connection_socket_closed(shared_from_this());
    } catch (...) {
      // A program's handler must not break the close.
    }
  }
}

}  // namespace libvelquor
