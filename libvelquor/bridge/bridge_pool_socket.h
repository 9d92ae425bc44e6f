#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <variant>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>

#include "libvelquor/api/buffer.h"
#include "libvelquor/bridge/route.h"
#include "libvelquor/export.h"
#include "libvelquor/network_map/ids.h"

namespace libvelquor {

class BridgePool;
struct BridgeServer;
struct NetworkInterface;
struct OutboundPacket;

// One TCP connection or UDP association from the library to one bridge on behalf of one pool. It
// writes the packets the pool hands it one at a time, in queue order; it never interprets them.
class VELQUOR_API BridgePoolSocket : public std::enable_shared_from_this<BridgePoolSocket> {
 public:
  static constexpr uint8_t kIpv4 = 0x01;
  static constexpr uint8_t kIpv6 = 0x02;
  static constexpr uint8_t kReady = 0x04;
  static constexpr uint8_t kAccepted = 0x08;
  static constexpr uint8_t kClosed = 0x10;
  static constexpr uint8_t kFailed = 0x20;
  static constexpr uint8_t kSenderRunning = 0x40;

  // Longest time the close of an original TCP connection may spend writing one socket's queue
  // synchronously: a stalled bridge must not hold the I/O thread.
  static constexpr std::chrono::milliseconds kSynchronousFlushBudget{500};
  static constexpr std::size_t kMaxWriteChunk = 65536;

  struct TcpTransport {
    std::shared_ptr<boost::asio::io_context> io_context;
    boost::asio::ip::tcp::socket socket;
  };
  struct UdpTransport {
    std::shared_ptr<boost::asio::io_context> io_context;
    boost::asio::ip::udp::socket socket;
  };

  BridgePoolSocket(std::shared_ptr<boost::asio::io_context> io_context, BridgePoolID pool_id,
                   BridgeProtocol protocol, const Route& route,
                   std::shared_ptr<NetworkInterface> network_interface);
  BridgePoolSocket(const BridgePoolSocket&) = delete;
  BridgePoolSocket& operator=(const BridgePoolSocket&) = delete;
  ~BridgePoolSocket();

  boost::asio::ip::tcp::socket& as_tcp();
  boost::asio::ip::udp::socket& as_udp();
  boost::asio::ip::tcp::socket* as_nullable_tcp() noexcept;
  boost::asio::ip::udp::socket* as_nullable_udp() noexcept;

  // Starts writing the oldest queued packet unless a write is in flight or the socket is not ready.
  void activate_sender();
  // Writes what is left in the queue, giving up at `deadline` (kSynchronousFlushBudget from now
  // without one).
  void send_all_packets_synchronously();
  void send_all_packets_synchronously(std::chrono::steady_clock::time_point deadline);
  // Closes the transport once and reports it through the socket-closed callback.
  void close();

  BridgePoolID get_pool_id() const noexcept { return pool_id; }
  const Route& get_route() const noexcept { return route; }
  BridgeProtocol get_protocol() const noexcept { return protocol; }
  uint8_t get_flags() const noexcept { return flags; }
  bool has_flag(uint8_t flag) const noexcept { return (flags & flag) != 0; }
  void set_flag(uint8_t flag) noexcept { flags |= flag; }
  uint64_t get_bytes_sent() const noexcept { return bytes_sent.load(); }
  uint64_t get_bytes_received() const noexcept { return bytes_received.load(); }
  std::size_t get_send_queue_size() const noexcept { return send_queue.size(); }
  const std::shared_ptr<BridgeServer>& get_bridge() const noexcept { return bridge; }
  void set_bridge(std::shared_ptr<BridgeServer> server) { bridge = std::move(server); }
  const std::shared_ptr<NetworkInterface>& get_network_interface() const noexcept {
    return network_interface;
  }
  std::chrono::steady_clock::time_point get_last_received_at() const noexcept {
    return last_received_at;
  }
  void enqueue(std::shared_ptr<OutboundPacket> packet);

  static int64_t live_count() noexcept;

 private:
  friend class BridgePool;

  void on_packet_sent(const std::shared_ptr<OutboundPacket>& packet,
                      const boost::system::error_code& error, std::size_t transferred);
  // Writes `size` bytes before `deadline`; false with `error` set on failure or timeout.
  bool write_bounded(const uint8_t* data, std::size_t size,
                     std::chrono::steady_clock::time_point deadline,
                     boost::system::error_code& error);

  BridgePoolID pool_id;
  Route route;
  std::shared_ptr<BridgeServer> bridge;
  std::shared_ptr<NetworkInterface> network_interface;
  Buffer receive_buffer;
  Buffer setup_request;
  std::chrono::steady_clock::time_point last_received_at;
  BridgeProtocol protocol;
  std::variant<std::monostate, TcpTransport, UdpTransport> transport;
  uint8_t flags = 0;
  std::chrono::steady_clock::time_point receive_resume_at{};  // epoch = not suspended
  std::unique_ptr<boost::asio::steady_timer> receive_delay_timer;
  std::deque<std::shared_ptr<OutboundPacket>> send_queue;
  std::atomic<uint64_t> bytes_sent{0};
  std::atomic<uint64_t> bytes_received{0};
};

}  // namespace libvelquor
