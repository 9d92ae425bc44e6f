#include "libvelquor/bridge/bridge_pool_socket.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <variant>

#include <boost/asio/buffer.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/post.hpp>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/bridge/bridge_pool_callbacks.h"
#include "libvelquor/bridge/bridge_socket_receiver.h"
#include "libvelquor/bridge/outbound_packet.h"
#include "libvelquor/network_map/bridge_server.h"
#include "libvelquor/network_map/network_interface.h"
#include "libvelquor/platform/datagram_batch.h"
#include "libvelquor/platform/datagram_batch_reader.h"
#include "libvelquor/platform/socket_wait.h"
#include "libvelquor/platform/stream_read.h"
#include "libvelquor/wire/packet_buffer.h"

namespace libvelquor {
namespace {

// Destructors run on any thread, so the count is atomic.
std::atomic<int64_t> g_live_sockets{0};

// The line of a UDP socket that gives up on what it read.
constexpr const char* kCannotReceiveFromUdpBridge = "Cannot receive data from UDP bridge";

// This thread's open turns and the sockets due to write when the outermost ends, in the order
// they were activated. The list keeps its room: a steady flow allocates nothing.
thread_local int t_turn_depth = 0;
thread_local std::vector<std::shared_ptr<BridgePoolSocket>> t_due_senders;

}  // namespace

SenderTurn::SenderTurn() noexcept { ++t_turn_depth; }

SenderTurn::~SenderTurn() {
  if (t_turn_depth > 1) {
    --t_turn_depth;
    return;
  }
  // Still open while the due senders write: one that activates another (or itself again) adds it
  // to the list, which is walked to its end.
  for (std::size_t i = 0; i < t_due_senders.size(); ++i) {
    const std::shared_ptr<BridgePoolSocket> socket = std::move(t_due_senders[i]);
    if (socket->as_nullable_udp() != nullptr) {
      socket->flush_datagrams();
    } else {
      socket->flush_stream();
    }
  }
  t_due_senders.clear();
  t_turn_depth = 0;
}

bool SenderTurn::open() noexcept { return t_turn_depth > 0; }

BridgePoolSocket::BridgePoolSocket(std::shared_ptr<boost::asio::io_context> io_context,
                                   BridgePoolID pool_id, BridgeProtocol protocol,
                                   const Route& route,
                                   std::shared_ptr<NetworkInterface> network_interface)
    : pool_id(pool_id),
      log(pool_id.value()),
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

bool BridgePoolSocket::is_queued(const std::shared_ptr<OutboundPacket>& packet) const {
  return std::find(send_queue.begin(), send_queue.end(), packet) != send_queue.end() ||
         std::find(in_flight.begin(), in_flight.end(), packet) != in_flight.end();
}

void BridgePoolSocket::activate_sender() {
  if (has_flag(kClosed)) {
    log_trace_fmt("[BridgePool #{}] [Socket {}] Ignore activation, because socket is closed",
                  pool_id.value(), static_cast<const void*>(this));
    return;
  }
  if (has_flag(kFailed)) {
    // Its stream is broken: what it holds waits for the failure handling, which replaces it and
    // resends through the replacement what no socket has confirmed.
    log_trace_fmt("[BridgePool #{}] [Socket {}] Ignore activation, because socket has failed",
                  pool_id.value(), static_cast<const void*>(this));
    return;
  }
  if (has_flag(kSenderRunning)) {
    printf_trace_line("[BridgePoolSocket %p] Sender is running, ignore activation",
                      static_cast<const void*>(this));
    return;
  }
  if (!has_flag(kReady)) {
    log_trace_fmt("[BridgePool #{}] [Socket {}] Not connected yet, the packet will be sent later",
                  pool_id.value(), static_cast<const void*>(this));
    return;
  }
  if (send_queue.empty()) {
    log_trace_fmt("[BridgePool #{}] [Socket {}] No more outbound packets to send", pool_id.value(),
                  static_cast<const void*>(this));
    return;
  }
  // The handler's reference keeps the socket, and through `in_flight` the packets, alive until
  // the write completes.
  std::shared_ptr<BridgePoolSocket> self = shared_from_this();
  auto* tcp = as_nullable_tcp();
  auto* udp = tcp == nullptr ? as_nullable_udp() : nullptr;
  if (tcp == nullptr && udp == nullptr) throw std::logic_error("Socket is undefined.");
  // What else is queued before the current turn of the I/O context ends (the pool's other packets
  // of this turn: confirmations of a run of received packets, a burst of payload) leaves with it:
  // over UDP in one system call, over TCP in one gathered write.
  if (SenderTurn::open()) {
    t_due_senders.push_back(std::move(self));
  } else if (udp != nullptr) {
    boost::asio::post(udp->get_executor(), [self = std::move(self)] { self->flush_datagrams(); });
  } else {
    boost::asio::post(tcp->get_executor(), [self = std::move(self)] { self->flush_stream(); });
  }
  set_flag(kSenderRunning);
}

void BridgePoolSocket::flush_stream() {
  if (!has_flag(kSenderRunning) || !in_flight.empty()) return;  // the flush at close took over
  auto* tcp = as_nullable_tcp();
  if (has_flag(kClosed) || has_flag(kFailed) || tcp == nullptr || send_queue.empty()) {
    // Closed, failed (its queue waits for the failure handling) or written by the flush at close.
    flags &= static_cast<uint8_t>(~kSenderRunning);
    return;
  }
  try {
    start_stream_write(*tcp);
  } catch (const std::exception& exception) {
    log_error_fmt("[BridgePool #{}] [Socket {}] Cannot send packet (exception): {}",
                  pool_id.value(), static_cast<const void*>(this), exception.what());
    set_flag(kFailed);
  }
}

void BridgePoolSocket::start_stream_write(boost::asio::ip::tcp::socket& tcp) {
  std::shared_ptr<BridgePoolSocket> self = shared_from_this();
  // A run of packets goes out as one buffer sequence (the stream keeps them in order).
  take_batch(kMaxBatchPackets);
  in_flight_written = 0;
  const uint64_t write_id = ++in_flight_id;
  set_flag(kSenderRunning);
  try {
    boost::system::error_code error;
    if (write_in_flight(tcp, error)) {
      // Written in full: accounted for at once, with no handler of its own and no further turn
      // of the I/O context. The flush runs at the end of a turn or in a handler of its own, so
      // the sender that this restarts waits for the next flush.
      on_packets_sent(error, in_flight_written);
    } else if (error) {
      boost::asio::post(tcp.get_executor(), [self = std::move(self), write_id, error] {
        self->on_tcp_write_finished(write_id, error);
      });
    } else {
      wait_until_writable(tcp);
    }
  } catch (...) {
    flags &= static_cast<uint8_t>(~kSenderRunning);
    if (in_flight_written == 0) {
      // Nothing was written: the packets go back where they were.
      for (auto it = in_flight.rbegin(); it != in_flight.rend(); ++it) {
        send_queue.push_front(std::move(*it));
      }
      release_batch();
    } else {
      // Some of the run is on the wire and the rest cannot follow: the stream is broken.
      settle_failed_batch(in_flight_written);
      set_flag(kFailed);
    }
    throw;
  }
}

bool BridgePoolSocket::write_in_flight(boost::asio::ip::tcp::socket& socket,
                                       boost::system::error_code& error) {
  error.clear();
  if (!socket.non_blocking()) {
    socket.non_blocking(true, error);
    if (error) return false;
  }
  // The first packet with bytes left, and how many of its bytes are out.
  std::size_t index = 0;
  std::size_t skip = in_flight_written;
  const auto advance = [&] {
    while (index < in_flight.size() && skip >= in_flight[index]->bytes.size()) {
      skip -= in_flight[index]->bytes.size();
      ++index;
    }
  };
  advance();
  while (index < in_flight.size()) {
    const Buffer& bytes = in_flight[index]->bytes;
    in_flight_buffers[index] = boost::asio::const_buffer(bytes.data() + skip, bytes.size() - skip);
    const std::size_t written = socket.write_some(
        std::span<const boost::asio::const_buffer>(in_flight_buffers).subspan(index), error);
    if (error == boost::asio::error::interrupted) {
      error.clear();
      continue;
    }
    if (error == boost::asio::error::would_block || error == boost::asio::error::try_again) {
      error.clear();
      return false;
    }
    if (error) return false;
    if (written == 0) return false;  // no room after all: wait for it
    in_flight_written += written;
    skip += written;
    advance();
  }
  return true;
}

void BridgePoolSocket::wait_until_writable(boost::asio::ip::tcp::socket& socket) {
  socket.async_wait(
      boost::asio::socket_base::wait_write,
      [self = shared_from_this(), write_id = in_flight_id](const boost::system::error_code& error) {
        self->on_tcp_writable(write_id, error);
      });
}

void BridgePoolSocket::on_tcp_write_finished(uint64_t write_id,
                                             const boost::system::error_code& error) {
  // The flush has written this run and accounted for it.
  if (write_id != in_flight_id || in_flight.empty()) return;
  on_packets_sent(error, in_flight_written);
}

void BridgePoolSocket::on_tcp_writable(uint64_t write_id, const boost::system::error_code& error) {
  if (write_id != in_flight_id || in_flight.empty()) return;
  try {
    auto* tcp = as_nullable_tcp();
    if (has_flag(kClosed) || tcp == nullptr) {
      // Closed without a flush: the run stops where it was. Packets written in full count, the
      // ones never reached go back to the queue; a deliberate close is no send failure.
      flags &= static_cast<uint8_t>(~kSenderRunning);
      settle_failed_batch(in_flight_written);
      return;
    }
    if (error) {
      on_packets_sent(error, in_flight_written);
      return;
    }
    boost::system::error_code write_error;
    if (write_in_flight(*tcp, write_error) || write_error) {
      on_packets_sent(write_error, in_flight_written);
      return;
    }
    wait_until_writable(*tcp);
  } catch (const std::exception& exception) {
    if (has_flag(kSenderRunning) && write_id == in_flight_id && !in_flight.empty()) {
      flags &= static_cast<uint8_t>(~kSenderRunning);
      settle_failed_batch(in_flight_written);
    }
    log_error_fmt("[BridgePool #{}] [Socket {}] Cannot send packet (exception): {}",
                  pool_id.value(), static_cast<const void*>(this), exception.what());
    set_flag(kFailed);
  }
}

void BridgePoolSocket::take_batch(std::size_t max_packets) {
  release_batch();
  std::size_t bytes = 0;
  while (!send_queue.empty() && in_flight.size() < max_packets) {
    const Buffer& next = send_queue.front()->bytes;
    if (!in_flight.empty() && (bytes >= kMaxBatchBytes || next.size() > kMaxBatchBytes - bytes)) {
      break;
    }
    bytes += next.size();
    in_flight_buffers.emplace_back(next.data(), next.size());
    in_flight.push_back(std::move(send_queue.front()));
    send_queue.pop_front();
  }
}

void BridgePoolSocket::release_batch() noexcept {
  in_flight.clear();
  in_flight_buffers.clear();
}

void BridgePoolSocket::complete_batch() noexcept {
  // Each packet counts with the size of its encoded bytes.
  uint64_t written = 0;
  for (const auto& packet : in_flight) written += packet->bytes.size();
  bytes_sent.fetch_add(written);
  release_batch();
}

void BridgePoolSocket::settle_failed_batch(std::size_t transferred) {
  uint64_t written = 0;
  std::size_t index = 0;
  for (; index < in_flight.size(); ++index) {
    const std::size_t size = in_flight[index]->bytes.size();
    if (transferred < size) break;
    transferred -= size;
    written += size;
  }
  bytes_sent.fetch_add(written);
  for (std::size_t back = in_flight.size(); back > index + 1; --back) {
    send_queue.push_front(std::move(in_flight[back - 1]));
  }
  release_batch();
}

void BridgePoolSocket::on_packets_sent(const boost::system::error_code& error,
                                       std::size_t transferred) {
  try {
    flags &= static_cast<uint8_t>(~kSenderRunning);
    if (error) {
      settle_failed_batch(transferred);
      log_error_fmt("[BridgePool #{}] [Socket {}] Cannot send packet: {}", pool_id.value(),
                    static_cast<const void*>(this), error.message());
      set_flag(kFailed);
      return;
    }
    complete_batch();
    activate_sender();
  } catch (const std::exception& exception) {
    if (!has_flag(kSenderRunning)) release_batch();
    log_error_fmt("[BridgePool #{}] [Socket {}] Cannot send packet (exception): {}",
                  pool_id.value(), static_cast<const void*>(this), exception.what());
    set_flag(kFailed);
  }
}

void BridgePoolSocket::flush_datagrams() {
  if (!has_flag(kSenderRunning) || !in_flight.empty()) return;  // the flush at close took over
  auto* udp = as_nullable_udp();
  if (has_flag(kClosed) || udp == nullptr) {
    flags &= static_cast<uint8_t>(~kSenderRunning);
    return;
  }
  try {
    std::array<OutgoingDatagram, kMaxDatagramBatch> datagrams;
    while (!send_queue.empty() && !has_flag(kFailed)) {
      take_batch(kMaxDatagramBatch);
      // take_batch bounds a run by bytes too; a datagram is never cut.
      for (std::size_t i = 0; i < in_flight.size(); ++i) {
        datagrams[i] = OutgoingDatagram{in_flight[i]->bytes.data(), in_flight[i]->bytes.size()};
      }
      boost::system::error_code error;
      const std::size_t sent =
          send_datagrams(udp->native_handle(), std::span(datagrams.data(), in_flight.size()), error,
                         &segmentation);
      if (error == boost::asio::error::would_block || error == boost::asio::error::try_again) {
        // No room: the run goes back and waits for it (the sender stays running).
        for (auto it = in_flight.rbegin(); it != in_flight.rend(); ++it) {
          send_queue.push_front(std::move(*it));
        }
        release_batch();
        udp->async_wait(boost::asio::socket_base::wait_write,
                        [self = shared_from_this()](const boost::system::error_code& wait_error) {
                          self->on_udp_writable(wait_error);
                        });
        return;
      }
      if (error) {
        // The first datagram failed; it is dropped, the others go back to the queue.
        on_packets_sent(error, 0);
        return;
      }
      // Datagrams the call did not reach go back in front, in their order.
      uint64_t written = 0;
      for (std::size_t i = 0; i < sent; ++i) written += in_flight[i]->bytes.size();
      for (std::size_t back = in_flight.size(); back > sent; --back) {
        send_queue.push_front(std::move(in_flight[back - 1]));
      }
      bytes_sent.fetch_add(written);
      release_batch();
    }
    flags &= static_cast<uint8_t>(~kSenderRunning);
  } catch (const std::exception& exception) {
    flags &= static_cast<uint8_t>(~kSenderRunning);
    for (auto it = in_flight.rbegin(); it != in_flight.rend(); ++it) {
      send_queue.push_front(std::move(*it));
    }
    release_batch();
    log_error_fmt("[BridgePool #{}] [Socket {}] Cannot send packet (exception): {}",
                  pool_id.value(), static_cast<const void*>(this), exception.what());
    set_flag(kFailed);
  }
}

void BridgePoolSocket::on_udp_writable(const boost::system::error_code& error) {
  if (!has_flag(kSenderRunning) || !in_flight.empty()) return;
  if (error && !has_flag(kClosed)) {
    flags &= static_cast<uint8_t>(~kSenderRunning);
    log_error_fmt("[BridgePool #{}] [Socket {}] Cannot send packet: {}", pool_id.value(),
                  static_cast<const void*>(this), error.message());
    set_flag(kFailed);
    return;
  }
  flush_datagrams();
}

void BridgePoolSocket::wait_writable_until(int fd, std::chrono::steady_clock::time_point deadline,
                                           boost::system::error_code& error) {
  const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  if (remaining.count() <= 0) {
    error = boost::asio::error::timed_out;
    return;
  }
  wait_socket_writable(fd, static_cast<int>(remaining.count()));
  error.clear();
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
      wait_writable_until(fd, deadline, error);
      if (error) return false;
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
  // A TCP run in flight may be partly on the wire: its rest goes first, or the queued packets
  // would land inside it. (A UDP datagram in flight is sent whole or not at all.)
  if (protocol == BridgeProtocol::TCP && !in_flight.empty()) {
    printf_trace_line("[BridgePoolSocket %p] Finish the write in flight immediately ...",
                      static_cast<const void*>(this));
    auto& socket = as_tcp();
    // Its pending wait or posted completion now finds nothing to do.
    ++in_flight_id;
    flags &= static_cast<uint8_t>(~kSenderRunning);
    boost::system::error_code error;
    while (!write_in_flight(socket, error) && !error) {
      wait_writable_until(socket.native_handle(), deadline, error);
      if (error) break;
    }
    if (error) {
      settle_failed_batch(in_flight_written);
      log_error_fmt("[BridgePool #{}] [Socket {}] Cannot send packet synchronously: {}",
                    pool_id.value(), static_cast<const void*>(this), error.message());
      set_flag(kFailed);
      return;
    }
    complete_batch();
  }
  while (!send_queue.empty()) {
    printf_trace_line("[BridgePoolSocket %p] Send queued packet immediately ...",
                      static_cast<const void*>(this));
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
    printf_debug_line("[BridgePoolSocket %p] Close...", static_cast<const void*>(this));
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

// ---- reading ----------------------------------------------------------------------------------

void BridgePoolSocket::start_receiving(std::shared_ptr<BridgeSocketReceiver> receiver) {
  receive_buffer.clear();
  if (protocol == BridgeProtocol::TCP) {
    // As after a read of nothing: the socket has heard from its bridge now.
    last_received_at = receiver->receive_clock();
    // Each read then tells whether it drained the socket (see receive_tcp).
    if (auto* tcp = as_nullable_tcp(); tcp != nullptr && tcp->is_open()) {
      enable_stream_queue_hint(tcp->native_handle());
    }
    if (const Error error = receive_now_or_later(receiver)) {
      log_error_fmt("[BridgePool #{}] Cannot receive data from socket {}: {}", pool_id.value(),
                    static_cast<const void*>(this), error);
      set_flag(kFailed);
    }
    return;
  }
  if (const Error error = receive_now_or_later(receiver)) {
    log_error_fmt("[BridgePool #{}] Cannot receive authentication response from socket {}: {}",
                  pool_id.value(), static_cast<const void*>(this), error);
    set_flag(kFailed);
  }
}

Error BridgePoolSocket::receive_now(const Receiver& receiver) {
  switch (protocol) {
    case BridgeProtocol::TCP:
      return receive_tcp(receiver);
    case BridgeProtocol::UDP:
      return receive_udp(receiver);
  }
  return Error::from_code(VELQUOR_E_BAD_PROTOCOL);
}

Error BridgePoolSocket::receive_now_or_later(const Receiver& receiver) {
  if (receive_resume_at <= std::chrono::steady_clock::time_point{}) return receive_now(receiver);
  const auto resume_at = receive_resume_at;
  receive_resume_at = {};
  log_trace_fmt("[BridgePool #{}] Schedule receiving data for socket {} later...", pool_id.value(),
                static_cast<const void*>(this));
  if (has_flag(kClosed)) return Error::from_code(VELQUOR_E_CLOSED);
  if (!receive_delay_timer) {
    if (auto* tcp = as_nullable_tcp()) {
      receive_delay_timer = std::make_unique<boost::asio::steady_timer>(tcp->get_executor());
    } else if (auto* udp = as_nullable_udp()) {
      receive_delay_timer = std::make_unique<boost::asio::steady_timer>(udp->get_executor());
    } else {
      return Error::from_code(VELQUOR_E_CLOSED);
    }
  }
  receive_delay_timer->cancel();
  // The receiver's clock may be a test clock, so the wait is the remaining duration.
  receive_delay_timer->expires_after(resume_at - receiver->receive_clock());
  receive_delay_timer->async_wait(
      [self = shared_from_this(), receiver](const boost::system::error_code& error) {
        self->on_receive_delay_elapsed(receiver, error);
      });
  return Error::success();
}

void BridgePoolSocket::on_receive_delay_elapsed(const Receiver& receiver,
                                                const boost::system::error_code& error) {
  if (error) {
    log_debug_fmt("[BridgePool #{}] Do not continue receiving data for socket {}: {}",
                  pool_id.value(), static_cast<const void*>(this), error.message());
    return;
  }
  log_trace_fmt("[BridgePool #{}] Continue receiving data for socket {}...", pool_id.value(),
                static_cast<const void*>(this));
  if (const Error error = receive_now(receiver)) {
    log_error_fmt("[BridgePool #{}] Cannot continue receiving data from socket {}: {}",
                  pool_id.value(), static_cast<const void*>(this), error);
    set_flag(kFailed);
  }
}

Error BridgePoolSocket::receive_tcp(const Receiver& receiver) {
  if (has_flag(kClosed)) return Error::from_code(VELQUOR_E_CLOSED);
  // Every read is offered kTcpReadRoom bytes or more: a stream of small packets is taken many
  // packets a read, not a fragment of one packet a read.
  const std::size_t offset = receive_buffer.size();
  if (receive_buffer.capacity() - offset < kTcpReadRoom) {
    if (offset > kMaxTcpReceiveBuffer) return Error::from_code(VELQUOR_E_NO_BUFFER_SPACE);
    receive_buffer.reserve(offset + kTcpReadRoom);
  }
  receive_buffer.resize(receive_buffer.capacity());
  auto* tcp = as_nullable_tcp();
  if (tcp == nullptr) return Error::from_code(VELQUOR_E_CLOSED);
  // A read that drained the socket is followed by one that waits for the bridge's next bytes
  // without a receive that would find nothing: at a game's rate every answer would cost one. A
  // reset that came in with the last data is then seen by the next write (a packet read that asks
  // for a confirmation gets one at once) or the pool's inactivity check rather than by a read.
  async_read_stream(
      *tcp, boost::asio::buffer(receive_buffer.data() + offset, receive_buffer.size() - offset),
      [self = shared_from_this(), receiver, offset](const boost::system::error_code& error,
                                                    std::size_t transferred) {
        self->on_tcp_received(receiver, error, offset, transferred);
      });
  return Error::success();
}

void BridgePoolSocket::on_tcp_received(const Receiver& receiver,
                                       const boost::system::error_code& error, std::size_t offset,
                                       std::size_t transferred) {
  namespace pp = proxy_protocol;
  const auto time = receiver->receive_clock();
  if (!receiver->receives_packets()) return;
  std::shared_ptr<BridgePoolSocket> self = shared_from_this();
  if (error) {
    // The read a close ended: closing is no failure of the bridge.
    if (error == boost::asio::error::operation_aborted && has_flag(kClosed)) return;
    if (!(error == boost::asio::error::eof && receiver->take_bridge_stream_end(self)) &&
        log_enabled()) {
      log.log_error(self, "Cannot receive packet", error);
    }
    set_flag(kFailed);
    return;
  }
  // What was read cannot be taken: the socket reads no more.
  const auto give_up = [&](const auto& reason) {
    log.log_error(self, "Cannot process incoming data", reason);
    set_flag(kFailed);
  };
  // The catch guards the program's handlers that the receiver calls (payload, FIN, RST, rejection,
  // close): one that throws gives this socket up instead of unwinding the I/O thread.
  try {
    last_received_at = time;
    bytes_received.fetch_add(transferred);
    Buffer& buffer = receive_buffer;
    buffer.resize(offset + transferred);
    // Packets are walked by offset and the unread rest moves to the front once per read: one
    // erase per packet would make draining a large read quadratic.
    std::size_t consumed = 0;
    while (receiver->receives_packets() && !has_flag(kClosed)) {
      const auto extracted = pp::PacketBuffer::extract_packet(
          BufferView(buffer.data() + consumed, buffer.size() - consumed));
      if (const auto* packet = std::get_if<pp::PacketBuffer::CompletePacket>(&extracted)) {
        if (const Error error = receiver->take_bridge_packet(
                self, BufferView(buffer.data() + consumed, packet->size), *packet, time)) {
          give_up(error);
          return;
        }
        // A handler may have closed the socket and dropped its buffer's contents.
        if (buffer.size() < consumed + packet->size) {
          consumed = 0;
          break;
        }
        consumed += packet->size;
        continue;
      }
      if (std::holds_alternative<pp::PacketBuffer::Invalid>(extracted)) {
        log_error_fmt("[BridgePool #{}] Received packet from socket {} is corrupted",
                      pool_id.value(), static_cast<const void*>(this));
        set_flag(kFailed);
        close();
        return;
      }
      break;
    }
    if (consumed > 0) {
      if (const Error error = pp::PacketBuffer::erase_front(buffer, consumed)) {
        give_up(error);
        return;
      }
    }
    if (!receiver->receives_packets() || has_flag(kClosed)) return;
    if (const Error error = receive_now_or_later(receiver)) {
      log_error_fmt("[BridgePool #{}] Cannot receive data from socket {}: {}", pool_id.value(),
                    static_cast<const void*>(this), error);
      set_flag(kFailed);
    }
  } catch (const std::exception& exception) {
    give_up(exception);
  }
}

Error BridgePoolSocket::receive_udp(const Receiver& receiver) {
  if (has_flag(kClosed)) return Error::from_code(VELQUOR_E_CLOSED);
  auto* udp = as_nullable_udp();
  if (udp == nullptr) return Error::from_code(VELQUOR_E_CLOSED);
  receive_buffer.resize(datagram_slots * kUdpReceiveBuffer);
  for (std::size_t i = 0; i < datagram_slots; ++i) {
    incoming[i] =
        IncomingDatagram{receive_buffer.data() + i * kUdpReceiveBuffer, kUdpReceiveBuffer, 0};
  }
  // The datagrams are taken when the socket has some, every queued one in one call.
  async_receive_datagrams(*udp, std::span(incoming.data(), datagram_slots),
                          [self = shared_from_this(), receiver](
                              const boost::system::error_code& error, std::size_t count) {
                            self->on_udp_received(receiver, error, count);
                          });
  return Error::success();
}

void BridgePoolSocket::on_udp_received(const Receiver& receiver,
                                       const boost::system::error_code& error, std::size_t count) {
  if (!receiver->receives_packets()) return;
  if (error) {
    if (error == boost::asio::error::operation_aborted) return;
    log.log_error(shared_from_this(), "Cannot receive packet", error);
    set_flag(kFailed);
    return;
  }
  if (!take_datagrams(receiver, count)) return;
  // Every slot filled: more may be queued, and the next read takes more at once.
  if (count == datagram_slots) datagram_slots = std::min(datagram_slots * 2, kMaxDatagramSlots);
  if (const Error error = receive_now_or_later(receiver)) {
    log.log_error(shared_from_this(), "Cannot receive packet (initiation)", error);
    set_flag(kFailed);
  }
}

bool BridgePoolSocket::take_datagrams(const Receiver& receiver, std::size_t count) {
  namespace pp = proxy_protocol;
  std::shared_ptr<BridgePoolSocket> self = shared_from_this();
  // The catch guards the program's handlers that the receiver calls, as for TCP.
  try {
    const auto time = receiver->receive_clock();
    for (std::size_t i = 0; i < count; ++i) {
      last_received_at = time;
      bytes_received.fetch_add(incoming[i].size);
      const BufferView view(incoming[i].data, incoming[i].size);
      const auto extracted = pp::PacketBuffer::extract_packet(view);
      if (const auto* packet = std::get_if<pp::PacketBuffer::CompletePacket>(&extracted)) {
        // A datagram that cannot be read (e.g. a truncated error message) ends this socket's
        // receive chain.
        if (const Error error =
                receiver->take_bridge_packet(self, subview(view, 0, packet->size), *packet, time)) {
          log.log_error(kCannotReceiveFromUdpBridge, error);
          set_flag(kFailed);
          return false;
        }
      } else if (log_enabled()) {
        log_warning_fmt(
            "[BridgePool #{}] Received packet from UDP-socket {} is incomplete or/and corrupted",
            pool_id.value(), static_cast<const void*>(this));
      }
      if (!receiver->receives_packets() || has_flag(kClosed)) return false;
    }
    return true;
  } catch (const std::exception& exception) {
    log.log_exception(kCannotReceiveFromUdpBridge, exception);
    set_flag(kFailed);
    return false;
  }
}

}  // namespace libvelquor
