#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/container/devector.hpp>

#include "libvelquor/base/buffer.h"
#include "libvelquor/base/ids.h"
#include "libvelquor/base/route.h"
#include "libvelquor/bridge/pool_log.h"
#include "libvelquor/export.h"
#include "libvelquor/platform/datagram_batch.h"

namespace libvelquor {

class BridgeSocketReceiver;
struct BridgeServer;
struct NetworkInterface;
struct OutboundPacket;

// The turn of the I/O thread that a handler opens while it runs: the bridge sockets whose
// senders are activated inside it write when the outermost turn ends, right after the handler's
// own work, rather than from handlers posted behind the reactor's next look for events (a system
// call of its own per wake, and the payload waits for it). For a handler that alone gives the
// pools their payload, such as the program's read of a game's datagrams. The bridge sockets'
// own reads open none: the reads of one wake of the thread share their confirmations' writes,
// which a turn per read would split. One thread's turns nest; a socket activated outside any
// turn writes from a posted handler.
class VELQUOR_API SenderTurn {
 public:
  SenderTurn() noexcept;
  ~SenderTurn();
  SenderTurn(const SenderTurn&) = delete;
  SenderTurn& operator=(const SenderTurn&) = delete;

  // Whether a turn is open on this thread.
  static bool open() noexcept;
};

// One TCP connection or UDP association from the library to one bridge on behalf of one pool. It
// owns both directions of its transport. It writes the packets the pool hands it in queue order
// with at most one write in flight, and never interprets them. It reads from the bridge once the
// setup request is out, cuts what it reads into packets and hands each to its receiver (the
// pool).
//
// Over TCP one write carries a run of queued packets (see kMaxBatchPackets). Over UDP every packet
// is its own datagram; the sender gathers what is queued during one turn of the I/O context and
// sends it in one system call (runs of equal datagrams as one segmented send, see
// datagram_batch.h), and the reader takes every queued datagram in one system call when
// the socket is readable. Over both, a read that drained the socket waits for what the bridge
// sends next without a further system call (see reactor_read.h): it never tries a receive that is
// known to find nothing.
//
// A TCP write is driven here rather than by the transport layer: the socket is non-blocking, each
// attempt writes what the kernel takes at once and a wait for room writes nothing. So the socket
// knows at every moment how much of the run in flight is on the wire, and the synchronous flush at
// close can finish that run before it writes the queue behind it.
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
  // Bounds of one TCP write. A run of queued packets goes out as one buffer sequence of at most
  // this many packets and, unless the first packet alone is larger, at most this many bytes: one
  // transport segment, so a write normally leaves in a single system call.
  static constexpr std::size_t kMaxBatchPackets = 64;
  static constexpr std::size_t kMaxBatchBytes = kMaxWriteChunk;

  // Reading.
  static constexpr std::size_t kTcpReadRoom = 64 * 1024;  // free room offered to each TCP read
  static constexpr std::size_t kMaxTcpReceiveBuffer = 1024 * 1024;
  static constexpr std::size_t kUdpReceiveBuffer = 16640;  // one datagram
  // Datagrams one UDP read takes at first, and at most: a read that fills every slot doubles them.
  static constexpr std::size_t kInitialDatagramSlots = 2;
  static constexpr std::size_t kMaxDatagramSlots = 16;

  // Packets waiting for the sender, oldest first. It keeps its room as packets pass through, so a
  // steady flow allocates nothing.
  using SendQueue = boost::container::devector<std::shared_ptr<OutboundPacket>>;

  struct TcpTransport {
    std::shared_ptr<boost::asio::io_context> io_context;
    boost::asio::ip::tcp::socket socket;
  };
  struct UdpTransport {
    std::shared_ptr<boost::asio::io_context> io_context;
    boost::asio::ip::udp::socket socket;
  };

  friend class SenderTurn;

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

  // Unless a write is in flight or due, or the socket is not ready: at the end of the current turn
  // of the I/O context, starts writing the oldest queued packets (over TCP a bounded run of them
  // in one write, over UDP all of them in as few calls as they fit), so that every packet queued
  // during the turn leaves together.
  void activate_sender();
  // Writes the rest of a TCP write in flight, then what is left in the queue, giving up at
  // `deadline` (kSynchronousFlushBudget from now without one). A wait or completion of the write it
  // takes over later finds the write gone and does nothing.
  void send_all_packets_synchronously();
  void send_all_packets_synchronously(std::chrono::steady_clock::time_point deadline);
  // Closes the transport once and reports it through the socket-closed callback.
  void close();

  // Starts reading from the bridge (once its setup request is out) and hands every complete
  // packet to `receiver` until the socket closes, fails or the receiver stops receiving. A start
  // that fails is logged and marks the socket failed.
  void start_receiving(std::shared_ptr<BridgeSocketReceiver> receiver);
  // The next read waits until `resume_at` (replaces an earlier suspension).
  void suspend_receiving_until(std::chrono::steady_clock::time_point resume_at) noexcept {
    receive_resume_at = resume_at;
  }

  BridgePoolID get_pool_id() const noexcept { return pool_id; }
  const Route& get_route() const noexcept { return route; }
  BridgeProtocol get_protocol() const noexcept { return protocol; }
  uint8_t get_flags() const noexcept { return flags; }
  bool has_flag(uint8_t flag) const noexcept { return (flags & flag) != 0; }
  void set_flag(uint8_t flag) noexcept { flags |= flag; }
  uint64_t get_bytes_sent() const noexcept { return bytes_sent.load(); }
  uint64_t get_bytes_received() const noexcept { return bytes_received.load(); }
  std::size_t get_send_queue_size() const noexcept { return send_queue.size(); }
  const SendQueue& get_send_queue() const noexcept { return send_queue; }
  const std::shared_ptr<BridgeServer>& get_bridge() const noexcept { return bridge; }
  void set_bridge(std::shared_ptr<BridgeServer> server) { bridge = std::move(server); }
  const std::shared_ptr<NetworkInterface>& get_network_interface() const noexcept {
    return network_interface;
  }
  std::chrono::steady_clock::time_point get_last_received_at() const noexcept {
    return last_received_at;
  }
  void enqueue(std::shared_ptr<OutboundPacket> packet);
  bool is_queued(const std::shared_ptr<OutboundPacket>& packet) const;
  // A copy of the setup request for this socket's route (two-bridge routes), kept with it.
  Buffer& route_setup_request() noexcept { return setup_request; }
  // Counts `size` bytes written outside the sender (the setup request, a `routing` packet).
  void count_sent(std::size_t size) noexcept { bytes_sent.fetch_add(size); }

  static int64_t live_count() noexcept;

 private:
  using Receiver = std::shared_ptr<BridgeSocketReceiver>;

  // Reading: the next read now or after the suspension; 0 or a library code.
  Error receive_now_or_later(const Receiver& receiver);
  Error receive_now(const Receiver& receiver);
  Error receive_tcp(const Receiver& receiver);
  Error receive_udp(const Receiver& receiver);
  void on_receive_delay_elapsed(const Receiver& receiver, const boost::system::error_code& error);
  void on_tcp_received(const Receiver& receiver, const boost::system::error_code& error,
                       std::size_t offset, std::size_t transferred);
  void on_udp_received(const Receiver& receiver, const boost::system::error_code& error,
                       std::size_t count);
  // Hands the `count` datagrams a read took over; false when reading has ended.
  bool take_datagrams(const Receiver& receiver, std::size_t count);

  // UDP sending: every packet queued up to the end of the current turn leaves in one call.
  void flush_datagrams();
  void on_udp_writable(const boost::system::error_code& error);

  // TCP sending: the end-of-turn flush starts the write of a run of queued packets.
  void flush_stream();
  void start_stream_write(boost::asio::ip::tcp::socket& tcp);

  // Completion of the write of `in_flight`; `transferred` counts the bytes of the whole run.
  void on_packets_sent(const boost::system::error_code& error, std::size_t transferred);
  // Completion of a TCP write that finished or failed at its first attempt, posted so that the
  // sender never restarts inside the activate_sender call that started it.
  void on_tcp_write_finished(uint64_t write_id, const boost::system::error_code& error);
  // The TCP socket has room (or an error) for the write `write_id`.
  void on_tcp_writable(uint64_t write_id, const boost::system::error_code& error);
  // Waits for room on the TCP socket to go on with the write in flight.
  void wait_until_writable(boost::asio::ip::tcp::socket& socket);
  // Writes as much of the rest of `in_flight` as the TCP socket takes now and advances
  // `in_flight_written`. True when the whole run is written; false with `error` set on failure,
  // false with `error` clear when the socket has no room.
  bool write_in_flight(boost::asio::ip::tcp::socket& socket, boost::system::error_code& error);
  // Moves up to `max_packets` packets from the front of the queue into `in_flight`.
  void take_batch(std::size_t max_packets);
  // After a failed write: packets written in full count as sent, the packet the write broke off
  // in is dropped (its bytes are gone from the stream's point of view), and the packets the write
  // never reached go back to the front of the queue in their order.
  void settle_failed_batch(std::size_t transferred);
  void release_batch() noexcept;
  // The whole batch is on the wire: counts every packet in bytes_sent and releases it.
  void complete_batch() noexcept;
  // Blocks until `fd` has room for a write or `deadline` passes (`error` then says timed out).
  static void wait_writable_until(int fd, std::chrono::steady_clock::time_point deadline,
                                  boost::system::error_code& error);
  // Writes `size` bytes before `deadline`; false with `error` set on failure or timeout.
  bool write_bounded(const uint8_t* data, std::size_t size,
                     std::chrono::steady_clock::time_point deadline,
                     boost::system::error_code& error);

  BridgePoolID pool_id;
  BridgePoolLog log;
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
  SendQueue send_queue;
  std::atomic<uint64_t> bytes_sent{0};
  std::atomic<uint64_t> bytes_received{0};
  // The packets of the write in flight, oldest first, and their buffers; both keep their capacity
  // between writes. The completion handler holds the socket, and with it these packets.
  std::vector<std::shared_ptr<OutboundPacket>> in_flight;
  std::vector<boost::asio::const_buffer> in_flight_buffers;
  // TCP: bytes of `in_flight` already on the wire, and the number of the write in flight. Handlers
  // carry the number; one that no longer matches belongs to a write the flush has taken over.
  std::size_t in_flight_written = 0;
  uint64_t in_flight_id = 0;
  // UDP reading: one receive buffer cut into datagram slots (their count grows with bursts).
  std::size_t datagram_slots = kInitialDatagramSlots;
  std::array<IncomingDatagram, kMaxDatagramSlots> incoming{};
  // UDP sending: a run of equal datagrams (a burst of payload, its confirmations) leaves as one
  // segmented send until the socket's route refuses one.
  DatagramSegmentation segmentation;
};

}  // namespace libvelquor
