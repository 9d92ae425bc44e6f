// Both directions of a bridge socket over real loopback transports. Sending: what one turn of the
// I/O context queues leaves at its end, from TCP sockets in bounded runs of one write each, from
// UDP sockets one datagram per packet, all of the turn's in one call; a failed write leaves the
// queue as the one-packet-at-a-time path would; the synchronous flush at close finishes a TCP run
// that is partly on the wire before it writes the queue. Reading: the stream or the datagrams cut
// into packets and handed to the receiver in order, suspension, corrupted input, end of stream,
// and what ends a TCP read that waits for the bridge.
#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/socket_base.hpp>
#include <boost/asio/write.hpp>

#include "bridge_packets.h"
#include "libvelquor/base/error.h"
#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/bridge/bridge_socket_receiver.h"
#include "libvelquor/bridge/outbound_packet.h"

namespace libvelquor {
namespace {

using boost::asio::ip::tcp;
using boost::asio::ip::udp;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kPoolId = 7;

std::mutex g_log_mutex;
std::vector<std::string> g_log_lines;

void capture_line(const char* line) {
  std::lock_guard<std::mutex> lock(g_log_mutex);
  g_log_lines.emplace_back(line);
}

std::size_t count_lines_containing(const std::string& text) {
  std::lock_guard<std::mutex> lock(g_log_mutex);
  return static_cast<std::size_t>(
      std::count_if(g_log_lines.begin(), g_log_lines.end(),
                    [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::shared_ptr<OutboundPacket> make_packet(std::size_t size, uint8_t seed) {
  auto packet = std::make_shared<OutboundPacket>();
  packet->bytes.resize(size);
  for (std::size_t i = 0; i < size; ++i) {
    packet->bytes[i] = static_cast<uint8_t>(seed + i * 31);
  }
  return packet;
}

Bytes concatenate(const std::vector<std::shared_ptr<OutboundPacket>>& packets) {
  Bytes out;
  for (const auto& packet : packets) {
    out.insert(out.end(), packet->bytes.begin(), packet->bytes.end());
  }
  return out;
}

uint64_t total_size(const std::vector<std::shared_ptr<OutboundPacket>>& packets) {
  uint64_t total = 0;
  for (const auto& packet : packets) total += packet->bytes.size();
  return total;
}

class BridgePoolSocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    velquor_log_set_debug_handler(&capture_line);
    // Some cases look for lines about single packets.
    velquor_log_set_trace_handler(&capture_line);
    velquor_log_set_warning_handler(&capture_line);
    velquor_log_set_error_handler(&capture_line);
    std::lock_guard<std::mutex> lock(g_log_mutex);
    g_log_lines.clear();
  }

  // Runs the context until `done` holds; false after a generous timeout.
  bool run_until(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      io->restart();
      io->run_one_for(std::chrono::milliseconds(20));
    }
    return true;
  }

  // A ready TCP bridge socket connected to `peer`. Non-zero buffer sizes are fixed on both ends
  // (the kernel then stops growing them), so that a peer that does not read stalls a write.
  std::shared_ptr<BridgePoolSocket> connect_tcp(int send_buffer = 0, int peer_receive_buffer = 0) {
    auto socket = std::make_shared<BridgePoolSocket>(io, BridgePoolID(kPoolId), BridgeProtocol::TCP,
                                                     Route{}, nullptr);
    tcp::acceptor acceptor(*io);
    acceptor.open(tcp::v4());
    if (peer_receive_buffer != 0) {
      acceptor.set_option(boost::asio::socket_base::receive_buffer_size(peer_receive_buffer));
    }
    acceptor.bind(tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
    acceptor.listen();
    tcp::socket& transport = socket->as_tcp();
    transport.open(tcp::v4());
    if (send_buffer != 0) {
      transport.set_option(boost::asio::socket_base::send_buffer_size(send_buffer));
    }
    transport.connect(acceptor.local_endpoint());
    acceptor.accept(peer);
    socket->set_flag(BridgePoolSocket::kReady);
    return socket;
  }

  // A ready UDP bridge socket and `udp_peer` connected to each other.
  std::shared_ptr<BridgePoolSocket> connect_udp() {
    auto socket = std::make_shared<BridgePoolSocket>(io, BridgePoolID(kPoolId), BridgeProtocol::UDP,
                                                     Route{}, nullptr);
    socket->as_udp().open(udp::v4());
    socket->as_udp().connect(udp_peer.local_endpoint());
    udp_peer.connect(socket->as_udp().local_endpoint());
    socket->set_flag(BridgePoolSocket::kReady);
    return socket;
  }

  // Ends the current turn of the context: runs handlers one at a time up to the sender's
  // end-of-turn flush, which takes what the turn queued into a write (and nothing after it).
  void end_turn(const BridgePoolSocket& socket) {
    const std::size_t queued = socket.get_send_queue_size();
    ASSERT_TRUE(run_until([&] { return socket.get_send_queue_size() < queued; }));
  }

  // Collects everything the peer receives into `received`, until the stream ends or fails.
  void start_reading() {
    peer.async_read_some(boost::asio::buffer(chunk),
                         [this](const boost::system::error_code& error, std::size_t size) {
                           if (error) {
                             read_ended = true;
                             return;
                           }
                           received.insert(received.end(), chunk.begin(), chunk.begin() + size);
                           start_reading();
                         });
  }

  std::shared_ptr<boost::asio::io_context> io = std::make_shared<boost::asio::io_context>();
  tcp::socket peer{*io};
  udp::socket udp_peer{*io, udp::endpoint(boost::asio::ip::address_v4::loopback(), 0)};
  Bytes chunk = Bytes(64 * 1024);
  Bytes received;
  bool read_ended = false;
};

TEST_F(BridgePoolSocketTest, TcpQueuedPacketsLeaveInOneWriteInQueueOrder) {
  auto socket = connect_tcp();
  std::vector<std::shared_ptr<OutboundPacket>> packets = {make_packet(31, 1), make_packet(1200, 2),
                                                          make_packet(7, 3), make_packet(5000, 4),
                                                          make_packet(64, 5)};
  for (std::size_t i = 0; i < 2; ++i) socket->enqueue(packets[i]);
  socket->activate_sender();
  // Nothing is written before the turn ends: what the turn queues after the activation (a second
  // activation starts nothing) joins the same write.
  EXPECT_TRUE(socket->has_flag(BridgePoolSocket::kSenderRunning));
  for (std::size_t i = 2; i < packets.size(); ++i) socket->enqueue(packets[i]);
  socket->activate_sender();
  EXPECT_EQ(count_lines_containing("Sender is running, ignore activation"), 1u);
  EXPECT_EQ(socket->get_send_queue_size(), packets.size());
  end_turn(*socket);
  // The whole run is in the one write in flight.
  EXPECT_EQ(socket->get_send_queue_size(), 0u);

  start_reading();
  const uint64_t total = total_size(packets);
  ASSERT_TRUE(run_until([&] { return received.size() >= total; }));
  ASSERT_TRUE(run_until([&] { return !socket->has_flag(BridgePoolSocket::kSenderRunning); }));
  EXPECT_EQ(received, concatenate(packets));
  EXPECT_EQ(socket->get_bytes_sent(), total);
  EXPECT_FALSE(socket->has_flag(BridgePoolSocket::kFailed));
  // The completion activated the sender once more and found the queue empty.
  EXPECT_EQ(count_lines_containing("No more outbound packets to send"), 1u);

  // Packets queued later go out behind the first run.
  auto later = make_packet(300, 9);
  socket->enqueue(later);
  socket->activate_sender();
  packets.push_back(later);
  ASSERT_TRUE(run_until([&] { return received.size() >= total + 300; }));
  ASSERT_TRUE(run_until([&] { return !socket->has_flag(BridgePoolSocket::kSenderRunning); }));
  EXPECT_EQ(received, concatenate(packets));
  EXPECT_EQ(socket->get_bytes_sent(), total + 300);
}

TEST_F(BridgePoolSocketTest, TcpWriteRunsAreBoundedByPacketsAndBytes) {
  struct Case {
    const char* name;
    std::vector<std::size_t> sizes;
    std::size_t first_run;  // packets taken by the first write
  };
  const std::size_t max_bytes = BridgePoolSocket::kMaxBatchBytes;
  const std::size_t max_packets = BridgePoolSocket::kMaxBatchPackets;
  const std::vector<Case> cases = {
      {"more packets than one run takes", std::vector<std::size_t>(max_packets + 36, 100),
       max_packets},
      {"byte bound ends the run", std::vector<std::size_t>(5, max_bytes / 3), 3},
      {"run fills the byte bound exactly", {max_bytes - 10, 10, 1}, 2},
      {"packet larger than the bound goes alone", {max_bytes + 1000, 10, 10}, 1},
      {"large packet behind small ones waits", {10, max_bytes, 10}, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    received.clear();
    peer = tcp::socket(*io);
    auto socket = connect_tcp();
    std::vector<std::shared_ptr<OutboundPacket>> packets;
    for (std::size_t i = 0; i < test.sizes.size(); ++i) {
      packets.push_back(make_packet(test.sizes[i], static_cast<uint8_t>(i)));
      socket->enqueue(packets.back());
    }
    socket->activate_sender();
    end_turn(*socket);
    EXPECT_EQ(socket->get_send_queue_size(), test.sizes.size() - test.first_run);

    start_reading();
    const uint64_t total = total_size(packets);
    ASSERT_TRUE(run_until([&] { return received.size() >= total; }));
    ASSERT_TRUE(run_until([&] { return !socket->has_flag(BridgePoolSocket::kSenderRunning); }));
    EXPECT_EQ(received, concatenate(packets));
    EXPECT_EQ(socket->get_bytes_sent(), total);
    EXPECT_EQ(socket->get_send_queue_size(), 0u);
    socket->close();
    peer.close();
    io->restart();
    io->poll();
  }
}

// A write that fails part-way through a run: the packets written in full count as sent, the packet
// the write broke off in is gone, and the packets it never reached wait in the queue, in order.
TEST_F(BridgePoolSocketTest, TcpWriteErrorInsideRunFailsSocketAndKeepsUnwrittenPackets) {
  struct Case {
    const char* name;
    bool reset_before_write;
  };
  const std::vector<Case> cases = {
      {"peer reset before the write", true},
      {"peer reset while the write waits for room", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    {
      std::lock_guard<std::mutex> lock(g_log_mutex);
      g_log_lines.clear();
    }
    peer = tcp::socket(*io);
    // Small fixed buffers and a peer that never reads: the run cannot be written in one go.
    auto socket = connect_tcp(4096, 4096);
    constexpr std::size_t kPackets = 64;
    constexpr std::size_t kSize = 1000;
    std::vector<std::shared_ptr<OutboundPacket>> packets;
    for (std::size_t i = 0; i < kPackets; ++i) {
      packets.push_back(make_packet(kSize, static_cast<uint8_t>(i)));
      socket->enqueue(packets.back());
    }
    auto reset_peer = [&] {
      peer.set_option(boost::asio::socket_base::linger(true, 0));
      peer.close();
    };
    if (test.reset_before_write) {
      reset_peer();
      io->restart();
      io->poll();
    }
    socket->activate_sender();
    end_turn(*socket);
    ASSERT_EQ(socket->get_send_queue_size(), 0u);
    if (!test.reset_before_write) {
      io->restart();
      io->poll();
      ASSERT_TRUE(socket->has_flag(BridgePoolSocket::kSenderRunning));
      reset_peer();
    }
    ASSERT_TRUE(run_until([&] { return !socket->has_flag(BridgePoolSocket::kSenderRunning); }));

    EXPECT_TRUE(socket->has_flag(BridgePoolSocket::kFailed));
    const std::string line =
        fmt::format("[BridgePool #{}] [Socket {}] Cannot send packet: ", kPoolId,
                    static_cast<const void*>(socket.get()));
    EXPECT_EQ(count_lines_containing(line), 1u);
    // The chain stopped: nothing reported an empty queue or started another write.
    EXPECT_EQ(count_lines_containing("No more outbound packets to send"), 0u);

    const uint64_t sent = socket->get_bytes_sent();
    ASSERT_EQ(sent % kSize, 0u) << "only packets written in full count";
    const std::size_t written = static_cast<std::size_t>(sent / kSize);
    ASSERT_LT(written, kPackets);
    if (test.reset_before_write) {
      EXPECT_EQ(written, 0u);
    } else {
      // Even the smallest send buffer takes a few packets before the write has to wait.
      EXPECT_GT(written, 0u);
    }
    ASSERT_EQ(socket->get_send_queue_size(), kPackets - written - 1);
    const auto& queue = socket->get_send_queue();
    for (std::size_t i = 0; i < queue.size(); ++i) {
      EXPECT_EQ(queue[i], packets[written + 1 + i]) << "queue position " << i;
    }
    socket->close();
    io->restart();
    io->poll();
  }
}

// Reads from the peer on a thread of its own until `total` bytes have arrived, the stream ends or
// nothing comes for a long time: the synchronous flush blocks the test's thread.
class BlockingReader {
 public:
  BlockingReader(tcp::socket& peer, std::size_t total)
      : thread_([this, &peer, total] {
          Bytes chunk(16 * 1024);
          while (bytes_.size() < total) {
            pollfd descriptor{peer.native_handle(), POLLIN, 0};
            if (::poll(&descriptor, 1, 20000) <= 0) return;
            boost::system::error_code error;
            const std::size_t size = peer.read_some(boost::asio::buffer(chunk), error);
            if (error) return;
            bytes_.insert(bytes_.end(), chunk.begin(), chunk.begin() + size);
          }
        }) {}
  // Everything read; waits for the thread.
  Bytes finish() {
    thread_.join();
    return std::move(bytes_);
  }

 private:
  Bytes bytes_;
  std::thread thread_;
};

// A run in flight and packets queued behind it when the pool closes: the flush writes the rest of
// the run first, so the bridge gets every packet whole and in queue order, and the wait that the
// run left behind does nothing once it runs. A run written in full at once is accounted for
// within its turn, with nothing left behind.
TEST_F(BridgePoolSocketTest, TcpFlushFinishesWriteInFlightBeforeQueue) {
  struct Case {
    const char* name;
    int buffer_size;          // both ends; 0 = system default
    std::size_t run_packets;  // packets of the run in flight (1000 bytes each)
    bool partly_written;      // the run waits for room when the flush starts
  };
  const std::vector<Case> cases = {
      {"run partly on the wire, waiting for room", 4096, 64, true},
      {"run written in full within its turn", 0, 8, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    {
      std::lock_guard<std::mutex> lock(g_log_mutex);
      g_log_lines.clear();
    }
    peer = tcp::socket(*io);
    auto socket = connect_tcp(test.buffer_size, test.buffer_size);
    std::vector<std::shared_ptr<OutboundPacket>> packets;
    for (std::size_t i = 0; i < test.run_packets; ++i) {
      packets.push_back(make_packet(1000, static_cast<uint8_t>(i)));
      socket->enqueue(packets.back());
    }
    socket->activate_sender();
    end_turn(*socket);
    ASSERT_EQ(socket->get_send_queue_size(), 0u);
    ASSERT_EQ(socket->has_flag(BridgePoolSocket::kSenderRunning), test.partly_written);
    EXPECT_EQ(socket->get_bytes_sent(), test.partly_written ? 0u : total_size(packets));
    const std::size_t idle_lines = count_lines_containing("No more outbound packets to send");
    if (test.partly_written) {
      // Some of the run reached the peer, and the rest waits for room.
      io->restart();
      io->poll();
      ASSERT_TRUE(socket->has_flag(BridgePoolSocket::kSenderRunning));
      ASSERT_GT(peer.available(), 0u);
      ASSERT_LT(peer.available(), total_size(packets));
    }
    // Packets of different sizes queued behind the run.
    const std::vector<std::size_t> queued_sizes = {7, 3000, 1, 500};
    for (std::size_t i = 0; i < queued_sizes.size(); ++i) {
      packets.push_back(make_packet(queued_sizes[i], static_cast<uint8_t>(100 + i)));
      socket->enqueue(packets.back());
    }
    const uint64_t total = total_size(packets);

    BlockingReader reader(peer, total);
    socket->send_all_packets_synchronously(std::chrono::steady_clock::now() +
                                           std::chrono::seconds(20));
    EXPECT_EQ(socket->get_bytes_sent(), total);
    EXPECT_EQ(socket->get_send_queue_size(), 0u);
    EXPECT_FALSE(socket->has_flag(BridgePoolSocket::kSenderRunning));
    EXPECT_FALSE(socket->has_flag(BridgePoolSocket::kFailed));
    // As in the pool's close, the socket closes right behind the flush; the peer gets all of it.
    socket->close();
    const Bytes received_by_peer = reader.finish();
    ASSERT_EQ(received_by_peer.size(), total);
    EXPECT_TRUE(received_by_peer == concatenate(packets))
        << "the stream is not the packets in order";

    // The handler left behind by the run runs, and only releases the socket.
    ASSERT_TRUE(run_until([&] { return socket.use_count() == 1; }));
    EXPECT_EQ(socket->get_bytes_sent(), total);
    EXPECT_FALSE(socket->has_flag(BridgePoolSocket::kFailed));
    EXPECT_EQ(count_lines_containing("Cannot send packet"), 0u);
    EXPECT_EQ(count_lines_containing("No more outbound packets to send"), idle_lines);
    peer.close();
  }
}

// The pool closes within the turn that queued packets: the synchronous flush writes them, and the
// end-of-turn flush that was due writes nothing more and leaves the sender idle.
TEST_F(BridgePoolSocketTest, TcpFlushWithinTheTurnWritesEachPacketOnce) {
  auto socket = connect_tcp();
  std::vector<std::shared_ptr<OutboundPacket>> packets = {make_packet(10, 1), make_packet(2000, 2),
                                                          make_packet(300, 3)};
  for (const auto& packet : packets) socket->enqueue(packet);
  socket->activate_sender();
  ASSERT_TRUE(socket->has_flag(BridgePoolSocket::kSenderRunning));
  const uint64_t total = total_size(packets);
  socket->send_all_packets_synchronously(std::chrono::steady_clock::now() +
                                         std::chrono::seconds(20));
  EXPECT_EQ(socket->get_bytes_sent(), total);

  start_reading();
  ASSERT_TRUE(run_until([&] {
    return received.size() >= total && !socket->has_flag(BridgePoolSocket::kSenderRunning);
  }));
  // Anything written twice would be in the stream by now: it is written behind the first copy.
  io->restart();
  io->run_for(std::chrono::milliseconds(50));
  EXPECT_EQ(received, concatenate(packets));
  EXPECT_EQ(socket->get_bytes_sent(), total);
  EXPECT_FALSE(socket->has_flag(BridgePoolSocket::kFailed));

  // The sender starts again for what comes later.
  auto later = make_packet(40, 9);
  socket->enqueue(later);
  packets.push_back(later);
  socket->activate_sender();
  ASSERT_TRUE(run_until([&] { return received.size() >= total + 40; }));
  EXPECT_EQ(received, concatenate(packets));
}

constexpr std::size_t kRun = 64;     // packets of one write
constexpr std::size_t kSize = 1000;  // bytes of each

// Queues one write's worth of packets on a socket whose buffers are too small to take them and
// starts the write, which stays in flight waiting for room.
void start_stalled_run(BridgePoolSocket& socket,
                       std::vector<std::shared_ptr<OutboundPacket>>& packets) {
  for (std::size_t i = 0; i < kRun; ++i) {
    packets.push_back(make_packet(kSize, static_cast<uint8_t>(i)));
    socket.enqueue(packets.back());
  }
  socket.activate_sender();
}

// The budget runs out while the rest of a run waits for room: packets written in full count, the
// one the write broke off in is gone, and the run's unreached packets go back in front of the
// queue, in order.
TEST_F(BridgePoolSocketTest, TcpFlushOutOfTimeInsideWriteInFlightKeepsUnwrittenPackets) {
  auto socket = connect_tcp(4096, 4096);
  std::vector<std::shared_ptr<OutboundPacket>> packets;
  start_stalled_run(*socket, packets);
  io->restart();
  io->poll();
  ASSERT_TRUE(socket->has_flag(BridgePoolSocket::kSenderRunning));
  for (std::size_t i = 0; i < 3; ++i) {
    packets.push_back(make_packet(kSize, static_cast<uint8_t>(200 + i)));
    socket->enqueue(packets.back());
  }

  // A deadline already past: the flush writes what fits at once and gives up at the first wait.
  socket->send_all_packets_synchronously(std::chrono::steady_clock::now());
  EXPECT_TRUE(socket->has_flag(BridgePoolSocket::kFailed));
  EXPECT_FALSE(socket->has_flag(BridgePoolSocket::kSenderRunning));
  EXPECT_EQ(count_lines_containing(fmt::format("[BridgePool #{}] [Socket {}] Cannot send packet "
                                               "synchronously: ",
                                               kPoolId, static_cast<const void*>(socket.get()))),
            1u);
  const uint64_t sent = socket->get_bytes_sent();
  ASSERT_EQ(sent % kSize, 0u) << "only packets written in full count";
  const std::size_t written = static_cast<std::size_t>(sent / kSize);
  ASSERT_LT(written, kRun);
  ASSERT_EQ(socket->get_send_queue_size(), packets.size() - written - 1);
  const auto& queue = socket->get_send_queue();
  for (std::size_t i = 0; i < queue.size(); ++i) {
    EXPECT_EQ(queue[i], packets[written + 1 + i]) << "queue position " << i;
  }

  // The abandoned wait does nothing once the socket closes.
  socket->close();
  ASSERT_TRUE(run_until([&] { return socket.use_count() == 1; }));
  EXPECT_EQ(socket->get_bytes_sent(), sent);
  EXPECT_EQ(count_lines_containing("Cannot send packet: "), 0u);
}

// A close without a flush while a run waits for room: the cancelled wait neither writes, nor
// reports a send failure, nor restarts the sender. Packets written in full still count.
TEST_F(BridgePoolSocketTest, TcpCloseDuringWaitForRoomDoesNothingAfterwards) {
  auto socket = connect_tcp(4096, 4096);
  std::vector<std::shared_ptr<OutboundPacket>> packets;
  start_stalled_run(*socket, packets);
  io->restart();
  io->poll();
  ASSERT_TRUE(socket->has_flag(BridgePoolSocket::kSenderRunning));
  const std::size_t on_the_wire = peer.available();
  ASSERT_GT(on_the_wire, 0u);

  socket->close();
  // The peer drains the stream to its end: what the kernel held is all that comes.
  start_reading();
  ASSERT_TRUE(run_until([&] { return socket.use_count() == 1 && read_ended; }));
  EXPECT_GE(received.size(), on_the_wire);
  EXPECT_FALSE(socket->has_flag(BridgePoolSocket::kFailed));
  EXPECT_FALSE(socket->has_flag(BridgePoolSocket::kSenderRunning));
  EXPECT_EQ(count_lines_containing("Cannot send packet"), 0u);
  EXPECT_EQ(count_lines_containing("No more outbound packets to send"), 0u);
  // What reached the peer is the start of the run, and the count covers only whole packets in it.
  const Bytes all = concatenate(packets);
  ASSERT_LE(received.size(), all.size());
  EXPECT_TRUE(std::equal(received.begin(), received.end(), all.begin()));
  const uint64_t sent = socket->get_bytes_sent();
  EXPECT_EQ(sent % kSize, 0u);
  EXPECT_LE(sent, received.size());
  EXPECT_EQ(socket->get_send_queue_size(), kRun - sent / kSize - 1);

  socket->activate_sender();
  EXPECT_EQ(count_lines_containing("Ignore activation, because socket is closed"), 1u);
}

// A failed socket's stream is broken: an activation writes nothing, and the queue waits for the
// pool's failure handling (which resends through the replacement what is unconfirmed).
TEST_F(BridgePoolSocketTest, FailedSocketIgnoresActivation) {
  auto socket = connect_tcp();
  socket->set_flag(BridgePoolSocket::kFailed);
  socket->enqueue(make_packet(100, 1));
  socket->activate_sender();
  EXPECT_FALSE(socket->has_flag(BridgePoolSocket::kSenderRunning));
  EXPECT_EQ(socket->get_send_queue_size(), 1u);
  EXPECT_EQ(count_lines_containing("Ignore activation, because socket has failed"), 1u);
  start_reading();
  for (int i = 0; i < 20; ++i) io->poll();
  EXPECT_TRUE(received.empty());
  EXPECT_EQ(socket->get_bytes_sent(), 0u);
}

TEST_F(BridgePoolSocketTest, UdpSendsEveryPacketAsItsOwnDatagram) {
  auto socket = connect_udp();
  udp::socket& receiver = udp_peer;
  const std::vector<std::shared_ptr<OutboundPacket>> packets = {
      make_packet(10, 1), make_packet(200, 2), make_packet(30, 3)};
  for (const auto& packet : packets) socket->enqueue(packet);

  socket->activate_sender();
  // The send waits for the end of the turn: a packet queued meanwhile goes with the others.
  EXPECT_TRUE(socket->has_flag(BridgePoolSocket::kSenderRunning));
  EXPECT_EQ(socket->get_bytes_sent(), 0u);
  const auto late = make_packet(40, 4);
  socket->enqueue(late);
  socket->activate_sender();
  EXPECT_EQ(count_lines_containing("Sender is running, ignore activation"), 1u);
  std::vector<std::shared_ptr<OutboundPacket>> all = packets;
  all.push_back(late);
  // One handler sends them all.
  io->poll_one();
  EXPECT_EQ(socket->get_bytes_sent(), total_size(all));
  EXPECT_EQ(socket->get_send_queue_size(), 0u);
  EXPECT_FALSE(socket->has_flag(BridgePoolSocket::kSenderRunning));

  Bytes datagram(1024);
  for (const auto& packet : all) {
    const std::size_t size = receiver.receive(boost::asio::buffer(datagram));
    EXPECT_EQ(Bytes(datagram.begin(), datagram.begin() + size),
              Bytes(packet->bytes.begin(), packet->bytes.end()));
  }
}

// Inside a handler's turn (a read's) the sockets write when the outermost turn ends, with
// everything queued during it and without a handler of the context; outside one, at the next.
TEST_F(BridgePoolSocketTest, SocketsActivatedInATurnWriteWhenItEnds) {
  for (const BridgeProtocol protocol : {BridgeProtocol::UDP, BridgeProtocol::TCP}) {
    SCOPED_TRACE(protocol == BridgeProtocol::UDP ? "UDP" : "TCP");
    auto first = protocol == BridgeProtocol::UDP ? connect_udp() : connect_tcp();
    const std::vector<std::shared_ptr<OutboundPacket>> packets = {make_packet(10, 1),
                                                                  make_packet(20, 2)};
    {
      const SenderTurn turn;
      first->enqueue(packets[0]);
      first->activate_sender();
      {
        // A nested turn (a handler called inside another) ends nothing.
        const SenderTurn inner;
        first->enqueue(packets[1]);
        first->activate_sender();
      }
      EXPECT_EQ(first->get_bytes_sent(), 0u);
    }
    // No handler ran: the turn's end wrote them.
    EXPECT_EQ(first->get_send_queue_size(), 0u);
    Bytes datagram(1024);
    if (protocol == BridgeProtocol::UDP) {
      EXPECT_EQ(first->get_bytes_sent(), total_size(packets));
      EXPECT_FALSE(first->has_flag(BridgePoolSocket::kSenderRunning));
      for (const auto& packet : packets) {
        const std::size_t size = udp_peer.receive(boost::asio::buffer(datagram));
        EXPECT_EQ(Bytes(datagram.begin(), datagram.begin() + size),
                  Bytes(packet->bytes.begin(), packet->bytes.end()));
      }
    } else {
      start_reading();
      ASSERT_TRUE(run_until([&] { return received.size() == total_size(packets); }));
      EXPECT_EQ(received, concatenate(packets));
      peer.close();
    }
    first->close();
    received.clear();
    io->restart();
    io->poll();
  }
}

TEST_F(BridgePoolSocketTest, UdpPacketsQueuedAfterClosingStayUnsent) {
  auto socket = connect_udp();
  socket->enqueue(make_packet(10, 1));
  socket->activate_sender();
  socket->close();
  for (int i = 0; i < 5; ++i) io->poll();
  EXPECT_EQ(socket->get_bytes_sent(), 0u);
  EXPECT_FALSE(socket->has_flag(BridgePoolSocket::kSenderRunning));
  EXPECT_FALSE(socket->has_flag(BridgePoolSocket::kFailed));
}

// ---- reading ----

// Records what a socket hands over.
class RecordingReceiver final : public BridgeSocketReceiver {
 public:
  TimePoint receive_clock() const override { return std::chrono::steady_clock::now(); }
  bool receives_packets() const override { return open; }
  Error take_bridge_packet(const std::shared_ptr<BridgePoolSocket>&, BufferView packet,
                           const proxy_protocol::PacketBuffer::CompletePacket&,
                           TimePoint) override {
    packets.push_back(bridge_packets::Message{Bytes(packet.begin(), packet.end())});
    if (close_after != 0 && packets.size() == close_after) open = false;
    if (refuse_at != 0 && packets.size() == refuse_at) {
      return Error::fixed(VELQUOR_E_CORRUPTED_PACKET, "unreadable packet");
    }
    return Error::success();
  }
  bool take_bridge_stream_end(const std::shared_ptr<BridgePoolSocket>&) override {
    ++stream_ends;
    return stream_end_handled;
  }

  std::vector<bridge_packets::Message> packets;
  bool open = true;
  std::size_t close_after = 0;  // stop receiving after this many packets (0: never)
  std::size_t refuse_at = 0;    // this packet cannot be read (0: none)
  int stream_ends = 0;
  bool stream_end_handled = false;
};

std::vector<uint64_t> numbers_of(const std::vector<bridge_packets::Message>& packets) {
  std::vector<uint64_t> numbers;
  for (const auto& packet : packets) {
    numbers.push_back(packet.u64(proxy_protocol::field_id::packet_number));
  }
  return numbers;
}

std::vector<uint64_t> one_to(uint64_t last) {
  std::vector<uint64_t> numbers;
  for (uint64_t n = 1; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

class BridgeSocketReadingTest : public BridgePoolSocketTest {
 protected:
  udp::socket& bridge_end = udp_peer;
  std::shared_ptr<RecordingReceiver> receiver = std::make_shared<RecordingReceiver>();
};

TEST_F(BridgeSocketReadingTest, UdpHandsOverEveryQueuedDatagramInOrder) {
  auto socket = connect_udp();
  // More than the most one read takes, queued before reading starts; then one more later.
  const uint64_t burst = BridgePoolSocket::kMaxDatagramSlots * 2 + 3;
  for (uint64_t n = 1; n <= burst; ++n) {
    bridge_end.send(boost::asio::buffer(bridge_packets::data_packet(n, "x")));
  }
  socket->start_receiving(receiver);
  ASSERT_TRUE(run_until([&] { return receiver->packets.size() == burst; }));
  bridge_end.send(boost::asio::buffer(Bytes{0x01, 0x05}));  // incomplete: logged and skipped
  bridge_end.send(boost::asio::buffer(bridge_packets::data_packet(burst + 1, "y")));
  ASSERT_TRUE(run_until([&] { return receiver->packets.size() == burst + 1; }));
  EXPECT_EQ(numbers_of(receiver->packets), one_to(burst + 1));
  EXPECT_EQ(count_lines_containing("is incomplete or/and corrupted"), 1u);
  EXPECT_FALSE(socket->has_flag(BridgePoolSocket::kFailed));
  EXPECT_GT(socket->get_bytes_received(), 0u);
  socket->close();
  for (int i = 0; i < 5; ++i) io->poll();
}

TEST_F(BridgeSocketReadingTest, UdpReadingStopsWhenTheReceiverCloses) {
  auto socket = connect_udp();
  receiver->close_after = 2;
  for (uint64_t n = 1; n <= 4; ++n) {
    bridge_end.send(boost::asio::buffer(bridge_packets::data_packet(n, "x")));
  }
  socket->start_receiving(receiver);
  ASSERT_TRUE(run_until([&] { return receiver->packets.size() == 2; }));
  bridge_end.send(boost::asio::buffer(bridge_packets::data_packet(5, "x")));
  for (int i = 0; i < 20; ++i) io->poll();
  EXPECT_EQ(numbers_of(receiver->packets), one_to(2));
  socket->close();
  for (int i = 0; i < 5; ++i) io->poll();
}

TEST_F(BridgeSocketReadingTest, UdpUnreadablePacketEndsTheReading) {
  auto socket = connect_udp();
  receiver->refuse_at = 2;
  for (uint64_t n = 1; n <= 3; ++n) {
    bridge_end.send(boost::asio::buffer(bridge_packets::data_packet(n, "x")));
  }
  socket->start_receiving(receiver);
  ASSERT_TRUE(run_until([&] { return socket->has_flag(BridgePoolSocket::kFailed); }));
  bridge_end.send(boost::asio::buffer(bridge_packets::data_packet(4, "x")));
  for (int i = 0; i < 20; ++i) io->poll();
  EXPECT_EQ(numbers_of(receiver->packets), one_to(2));
  EXPECT_EQ(
      count_lines_containing(fmt::format(
          "[BridgePool #{}] Cannot receive data from UDP bridge: unreadable packet", kPoolId)),
      1u);
  EXPECT_FALSE(socket->has_flag(BridgePoolSocket::kClosed));
  socket->close();
  for (int i = 0; i < 5; ++i) io->poll();
}

// The packets behind an unreadable one in the same read are not handed over, and nothing more is
// read.
TEST_F(BridgeSocketReadingTest, TcpUnreadablePacketEndsTheReading) {
  auto socket = connect_tcp();
  receiver->refuse_at = 2;
  Bytes stream;
  for (uint64_t n = 1; n <= 3; ++n) {
    const Bytes packet = bridge_packets::data_packet(n, "x");
    stream.insert(stream.end(), packet.begin(), packet.end());
  }
  boost::asio::write(peer, boost::asio::buffer(stream));
  socket->start_receiving(receiver);
  ASSERT_TRUE(run_until([&] { return socket->has_flag(BridgePoolSocket::kFailed); }));
  boost::asio::write(peer, boost::asio::buffer(bridge_packets::data_packet(4, "x")));
  for (int i = 0; i < 20; ++i) io->poll();
  EXPECT_EQ(numbers_of(receiver->packets), one_to(2));
  EXPECT_EQ(count_lines_containing("] Cannot process incoming data: unreadable packet"), 1u);
  EXPECT_FALSE(socket->has_flag(BridgePoolSocket::kClosed));
  socket->close();
  for (int i = 0; i < 5; ++i) io->poll();
}

TEST_F(BridgeSocketReadingTest, SuspendedReadingWaitsForItsTime) {
  for (const auto protocol : {BridgeProtocol::TCP, BridgeProtocol::UDP}) {
    SCOPED_TRACE(protocol == BridgeProtocol::TCP ? "TCP" : "UDP");
    receiver->packets.clear();
    auto socket = protocol == BridgeProtocol::TCP ? connect_tcp() : connect_udp();
    const auto packet = bridge_packets::data_packet(1, "x");
    if (protocol == BridgeProtocol::TCP) {
      boost::asio::write(peer, boost::asio::buffer(packet));
    } else {
      bridge_end.send(boost::asio::buffer(packet));
    }
    socket->suspend_receiving_until(std::chrono::steady_clock::now() + std::chrono::seconds(1));
    const std::size_t scheduled = count_lines_containing("Schedule receiving data for socket");
    socket->start_receiving(receiver);
    EXPECT_EQ(count_lines_containing("Schedule receiving data for socket"), scheduled + 1);
    for (int i = 0; i < 5; ++i) io->poll();
    EXPECT_TRUE(receiver->packets.empty());  // the wait cannot be over yet
    ASSERT_TRUE(run_until([&] { return receiver->packets.size() == 1; }));
    socket->close();
    for (int i = 0; i < 5; ++i) io->poll();
    if (protocol == BridgeProtocol::TCP) peer = tcp::socket(*io);
  }
}

TEST_F(BridgeSocketReadingTest, TcpStreamIsCutIntoPacketsWhateverTheReads) {
  struct Case {
    const char* name;
    Bytes stream;
    std::size_t chunk;  // bytes per write of the bridge end
    bool end_stream;
    bool end_handled;
    bool sent_before_reading;  // the stream and its end are queued before the first read
    std::vector<uint64_t> numbers;
    bool failed;
    bool closed;
    const char* line;  // logged once (empty: none of the failure lines)
  };
  Bytes three;
  for (uint64_t n = 1; n <= 3; ++n) {
    const Bytes packet = bridge_packets::data_packet(n, std::string(n * 700, 'a'));
    three.insert(three.end(), packet.begin(), packet.end());
  }
  Bytes corrupted = bridge_packets::data_packet(1, "x");
  corrupted.push_back(0x07);
  const Case cases[] = {
      {"whole", three, three.size(), false, false, false, {1, 2, 3}, false, false, ""},
      {"byte by byte", three, 1, false, false, false, {1, 2, 3}, false, false, ""},
      {"odd chunks", three, 333, false, false, false, {1, 2, 3}, false, false, ""},
      {"corrupted after a packet",
       corrupted,
       corrupted.size(),
       false,
       false,
       false,
       {1},
       true,
       true,
       "is corrupted"},
      {"end of stream reported",
       three,
       three.size(),
       true,
       false,
       false,
       {1, 2, 3},
       true,
       false,
       "Cannot receive packet"},
      {"end of stream taken by the receiver",
       three,
       three.size(),
       true,
       true,
       false,
       {1, 2, 3},
       true,
       false,
       ""},
      // The read that takes the data has room left, yet must not wait for more.
      {"end of stream right behind the data",
       three,
       three.size(),
       true,
       true,
       true,
       {1, 2, 3},
       true,
       false,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    receiver = std::make_shared<RecordingReceiver>();
    receiver->stream_end_handled = c.end_handled;
    {
      std::lock_guard<std::mutex> lock(g_log_mutex);
      g_log_lines.clear();
    }
    peer = tcp::socket(*io);
    auto socket = connect_tcp();
    if (!c.sent_before_reading) socket->start_receiving(receiver);
    for (std::size_t at = 0; at < c.stream.size(); at += c.chunk) {
      boost::asio::write(
          peer, boost::asio::buffer(c.stream.data() + at, std::min(c.chunk, c.stream.size() - at)));
      io->poll();
    }
    if (c.end_stream) peer.shutdown(tcp::socket::shutdown_send);
    if (c.sent_before_reading) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      socket->start_receiving(receiver);
    }
    ASSERT_TRUE(run_until([&] {
      return receiver->packets.size() == c.numbers.size() &&
             (!c.failed || socket->has_flag(BridgePoolSocket::kFailed));
    }));
    for (int i = 0; i < 5; ++i) io->poll();
    EXPECT_EQ(numbers_of(receiver->packets), c.numbers);
    EXPECT_EQ(socket->has_flag(BridgePoolSocket::kFailed), c.failed);
    EXPECT_EQ(socket->has_flag(BridgePoolSocket::kClosed), c.closed);
    EXPECT_EQ(receiver->stream_ends, c.end_stream ? 1 : 0);
    for (const char* line : {"is corrupted", "Cannot receive packet"}) {
      EXPECT_EQ(count_lines_containing(line), std::string(c.line) == line ? 1u : 0u) << line;
    }
    socket->close();
    for (int i = 0; i < 5; ++i) io->poll();
  }
}

// More than one read's room sent at once: every read that filled its room is followed at once by
// the next, and the last packet arrives without waiting for more bytes from the bridge.
TEST_F(BridgeSocketReadingTest, TcpStreamLargerThanAReadsRoomArrivesWhole) {
  auto socket = connect_tcp();
  Bytes stream;
  const uint64_t count = 3 * BridgePoolSocket::kTcpReadRoom / 10000 + 1;
  for (uint64_t n = 1; n <= count; ++n) {
    const Bytes packet = bridge_packets::data_packet(n, std::string(10000, 'p'));
    stream.insert(stream.end(), packet.begin(), packet.end());
  }
  ASSERT_GT(stream.size(), 2 * BridgePoolSocket::kTcpReadRoom);
  socket->start_receiving(receiver);
  io->poll();
  // Written from a thread of its own: the loopback buffers may not take it all before reads.
  std::thread writer([&] { boost::asio::write(peer, boost::asio::buffer(stream)); });
  const bool all = run_until([&] { return receiver->packets.size() == count; });
  writer.join();
  ASSERT_TRUE(all);
  EXPECT_EQ(numbers_of(receiver->packets), one_to(count));
  EXPECT_EQ(socket->get_bytes_received(), stream.size());
  EXPECT_FALSE(socket->has_flag(BridgePoolSocket::kFailed));
  socket->close();
  for (int i = 0; i < 5; ++i) io->poll();
}

// What ends a read that waits for the bridge: a deliberate close (the socket's or the pool's) is
// no failure and reaches no receiver; a reset is a failure. Either way the read's handler lets go
// of the socket.
TEST_F(BridgeSocketReadingTest, TcpReadWaitingForTheBridgeEnds) {
  struct Case {
    const char* name;
    bool pool_stops;  // the receiver stops receiving before the close
    bool reset;       // the bridge resets the connection instead
    bool failed;
    std::size_t receive_errors;  // "Cannot receive packet" lines
  };
  const Case cases[] = {
      {"socket closed", false, false, false, 0},
      {"pool stopped, then socket closed", true, false, false, 0},
      {"reset by the bridge", false, true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    receiver = std::make_shared<RecordingReceiver>();
    {
      std::lock_guard<std::mutex> lock(g_log_mutex);
      g_log_lines.clear();
    }
    peer = tcp::socket(*io);
    auto socket = connect_tcp();
    socket->start_receiving(receiver);
    boost::asio::write(peer, boost::asio::buffer(bridge_packets::data_packet(1, "x")));
    ASSERT_TRUE(run_until([&] { return receiver->packets.size() == 1; }));
    for (int i = 0; i < 5; ++i) io->poll();  // the next read waits
    if (c.reset) {
      peer.set_option(boost::asio::socket_base::linger(true, 0));
      peer.close();
      ASSERT_TRUE(run_until([&] { return socket->has_flag(BridgePoolSocket::kFailed); }));
    } else {
      if (c.pool_stops) receiver->open = false;
      socket->close();
    }
    for (int i = 0; i < 5; ++i) io->poll();
    EXPECT_EQ(socket->has_flag(BridgePoolSocket::kFailed), c.failed);
    EXPECT_EQ(count_lines_containing("Cannot receive packet"), c.receive_errors);
    EXPECT_EQ(receiver->packets.size(), 1u);
    EXPECT_EQ(receiver->stream_ends, 0);
    socket->close();
    for (int i = 0; i < 5; ++i) io->poll();
    EXPECT_EQ(socket.use_count(), 1);
  }
}

// A reset that came in with the last data, which the read that takes the data cannot see: the
// socket's next write fails it.
TEST_F(BridgeSocketReadingTest, TcpResetBehindTheLastDataFailsTheNextWrite) {
  auto socket = connect_tcp();
  boost::asio::write(peer, boost::asio::buffer(bridge_packets::data_packet(1, "x")));
  peer.set_option(boost::asio::socket_base::linger(true, 0));
  peer.close();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  socket->start_receiving(receiver);
  ASSERT_TRUE(run_until([&] { return receiver->packets.size() == 1; }));
  for (int i = 0; i < 5; ++i) io->poll();
  socket->enqueue(make_packet(36, 1));
  socket->activate_sender();
  ASSERT_TRUE(run_until([&] { return socket->has_flag(BridgePoolSocket::kFailed); }));
  EXPECT_EQ(numbers_of(receiver->packets), one_to(1));
  socket->close();
  for (int i = 0; i < 5; ++i) io->poll();
}

// A suspension that starts after a read that drained the socket: what the bridge sends meanwhile
// is read when the suspension ends, not before, and not only once more bytes follow.
TEST_F(BridgeSocketReadingTest, TcpBytesSentDuringASuspensionAreReadWhenItEnds) {
  auto socket = connect_tcp();
  socket->start_receiving(receiver);
  boost::asio::write(peer, boost::asio::buffer(bridge_packets::data_packet(1, "x")));
  ASSERT_TRUE(run_until([&] { return receiver->packets.size() == 1; }));
  // The read after the next packet waits for the suspension.
  socket->suspend_receiving_until(std::chrono::steady_clock::now() + std::chrono::seconds(1));
  boost::asio::write(peer, boost::asio::buffer(bridge_packets::data_packet(2, "x")));
  ASSERT_TRUE(run_until([&] { return receiver->packets.size() == 2; }));
  boost::asio::write(peer, boost::asio::buffer(bridge_packets::data_packet(3, "x")));
  for (int i = 0; i < 5; ++i) io->poll();
  EXPECT_EQ(receiver->packets.size(), 2u);  // the suspension cannot be over yet
  ASSERT_TRUE(run_until([&] { return receiver->packets.size() == 3; }));
  EXPECT_EQ(numbers_of(receiver->packets), one_to(3));
  socket->close();
  for (int i = 0; i < 5; ++i) io->poll();
}

}  // namespace
}  // namespace libvelquor
