// The packet-filter driver of this OS in network namespaces: the program's namespace holds the
// TAP device with the host's addresses and one end of a veth pair; the server's namespace holds
// the other end. Needs root (CI runs as root); elsewhere the cases skip with the reason.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "client/platform/linux/net_offload.h"
#include "client/platform/linux/tap_packet_divert.h"
#include "tests/support/netns_gtest.h"
#include "tests/support/test_frames.h"
#include "tests/support/test_netns.h"

namespace {

// SetUp repeats these addresses with their prefix lengths, and the filter test spells out the
// server's IPv4 address byte by byte; a change here has to be made there too.
constexpr char kHost4[] = "11.0.0.1";
constexpr char kServer4[] = "11.0.0.2";
constexpr char kHost6[] = "2a0a::1";
constexpr char kServer6[] = "2a0a::2";

// A hang guard for blocking calls, not a timing expectation.
void limit_blocking(int socket) {
  // On Linux the receive limit also bounds accept() and the send limit also bounds connect().
  // After 20 seconds the call fails, so a lost frame ends in a short count and not in a hung test.
  timeval limit{20, 0};
  ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

// Picks the family by the colon, which an IPv4 address never contains, and hands back the size of
// that family's structure for bind, connect and sendto.
sockaddr_storage endpoint(const char* address, std::uint16_t port, socklen_t& length) {
  // Zeroed first, so the IPv6 flow and scope fields stay 0.
  sockaddr_storage storage{};
  if (std::strchr(address, ':')) {
    auto* a = reinterpret_cast<sockaddr_in6*>(&storage);
    a->sin6_family = AF_INET6;
    a->sin6_port = htons(port);
    ::inet_pton(AF_INET6, address, &a->sin6_addr);
    length = sizeof(sockaddr_in6);
  } else {
    auto* a = reinterpret_cast<sockaddr_in*>(&storage);
    a->sin_family = AF_INET;
    a->sin_port = htons(port);
    ::inet_pton(AF_INET, address, &a->sin_addr);
    length = sizeof(sockaddr_in);
  }
  return storage;
}

// Joins the two namespaces through the device under test: what the host's stack sends on vqt0 goes
// through the divert device to vqw0 and over the veth pair to vqs0, and answers take the same way
// back. A test calls run_program() first, makes traffic with the echo helpers and then looks at
// the recorded frames.
class TapPacketDivertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    std::string e;
    host = testns::Namespace::create(e);
    server = testns::Namespace::create(e);
    ASSERT_TRUE(host && server) << e;
    // The chain stops at the first step that fails, with that step's reason in e. IPv6 is turned
    // off on vqw0 so that the host speaks it only through vqt0.
    ASSERT_TRUE(host->add_tap("vqt0", e) && host->set_link_up("vqt0", e) &&
                host->add_address("vqt0", "11.0.0.1/24", e) &&
                host->add_address("vqt0", "2a0a::1/64", e) &&
                testns::add_veth_pair(*host, "vqw0", *server, "vqs0", e) &&
                host->disable_ipv6("vqw0", e) && server->add_address("vqs0", "11.0.0.2/24", e) &&
                server->add_address("vqs0", "2a0a::2/64", e))
        << e;
    // The result is carried out in a variable because a fatal check inside the lambda would leave
    // only the lambda. With offloads on, the server's kernel could send oversized frames or
    // unfinished checksums, which the frame test rejects.
    bool offloads = false;
    server->run([&] { offloads = disable_interface_offloads("vqs0", e); });
    ASSERT_TRUE(offloads) << e;
    device = TapPacketDivertDevice::create({{"vqt0", "vqw0"}});
    bool present = false;
    // The interfaces exist only in the host's namespace, so the device has to be queried and
    // opened from inside it.
    host->run([&] {
      present = device->available();
      divert = device->open();
    });
    EXPECT_TRUE(present);
    ASSERT_TRUE(divert->is_driver_loaded()) << device->last_error();
    std::vector<DivertAdapterInfo> adapters;
    ASSERT_TRUE(divert->bound_adapters(adapters));
    ASSERT_EQ(adapters.size(), 1u);
    adapter = adapters[0];
  }

  void TearDown() override {
    // Also runs after a skip or a failed SetUp, when no thread was started and stop is still null.
    // A running thread must be told to stop and joined here, because destroying a joinable
    // std::thread ends the process.
    if (program.joinable()) {
      stop->set();
      program.join();
    }
  }

  // The simplest program on the driver: every frame it is given goes on unchanged, and a copy
  // of it is kept.
  void run_program(std::uint32_t mode) {
    // Events and mode are set before the thread starts, so the thread finds both events in place
    // and needs no lock to read the pointers.
    packets = divert->create_event();
    stop = divert->create_event();
    ASSERT_TRUE(divert->set_packet_event(adapter.handle, packets));
    ASSERT_TRUE(divert->set_adapter_mode(adapter.handle, mode));
    program = std::thread([this] {
      std::vector<DivertFrame> batch(10);
      DivertFrame* frame_slots[10];
      // read_frames takes an array of pointers, so each slot points into the batch; up to 10
      // frames come back per call.
      for (int i = 0; i < 10; ++i) frame_slots[i] = &batch[i];
      // The order matters: packets has index 1, the only index that keeps the loop going. stop has
      // index 0, and any other result ends the thread as well.
      DivertEvent* events[] = {stop.get(), packets.get()};
      while (divert->wait_any(events).index == 1) {
        // Reset before reading, not after: a frame that arrives during the drain then sets the
        // event again, whereas a later reset could wipe out that signal and leave the frame
        // waiting.
        packets->reset();
        std::size_t returned = 0;
        // One signal may stand for many frames, so reading goes on until a call returns none.
        while (divert->read_frames(adapter.handle, frame_slots, returned) && returned > 0) {
          for (std::size_t i = 0; i < returned; ++i) {
            // Recorded before it goes on: once passed, its answer may reach the test, which
            // then reads the record.
            {
              // Copies of the packed frame's fields: a frame of a slot array need not be aligned,
              // so no reference may bind to them.
              const std::uint32_t flags = frame_slots[i]->device_flags;
              const std::uint32_t length = frame_slots[i]->length;
              std::lock_guard lock(seen_mutex);
              seen.push_back(
                  {flags, testframes::Frame(frame_slots[i]->data, frame_slots[i]->data + length)});
            }
            const DivertFrame* one[] = {frame_slots[i]};
            // The direction flag decides where a frame continues: outbound ones go on to the wire,
            // the rest up to the host's stack. Swapping the two would send frames back to where
            // they came from.
            if (frame_slots[i]->device_flags & kDivertFrameOutbound) {
              divert->send_to_adapter(adapter.handle, one);
            } else {
              divert->send_to_stack(adapter.handle, one);
            }
          }
        }
      }
    });
  }

  std::vector<std::pair<std::uint32_t, testframes::Frame>> seen_frames() {
    // Returns a copy made under the lock, so a test can walk through it while the thread is still
    // recording.
    std::lock_guard lock(seen_mutex);
    return seen;
  }

  // Echoes one TCP connection of `bytes` bytes; returns what came back.
  std::size_t tcp_echo(const char* server_address, std::size_t bytes) {
    const bool v6 = std::strchr(server_address, ':') != nullptr;
    int listener = -1;
    std::thread echo;
    server->run([&] {
      // A socket stays in the namespace where it was created, so the echo thread can use it later.
      // It is already listening when the client's part begins, so the connect cannot come too
      // early.
      listener = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
      limit_blocking(listener);
      socklen_t length = 0;
      const auto address = endpoint(server_address, 7000, length);
      ::bind(listener, reinterpret_cast<const sockaddr*>(&address), length);
      ::listen(listener, 4);
      echo = std::thread([listener] {
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection < 0) return;
        limit_blocking(connection);
        char buffer[65536];
        for (;;) {
          const ssize_t n = ::read(connection, buffer, sizeof buffer);
          // Covers the client's end of stream, an error and an expired time limit alike.
          if (n <= 0) break;
          if (::write(connection, buffer, static_cast<std::size_t>(n)) != n) break;
        }
        ::close(connection);
      });
    });
    std::size_t received = 0;
    host->run([&] {
      const int client = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
      limit_blocking(client);
      socklen_t length = 0;
      const auto address = endpoint(server_address, 7000, length);
      // On failure the helper returns 0; the accept() in the echo thread then ends through its own
      // time limit, so the join below still returns.
      if (::connect(client, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        ::close(client);
        return;
      }
      const std::vector<char> data(bytes, 'v');
      // Writing needs its own thread: the server echoes while it reads, so a client that sent
      // everything before reading could fill the buffers both ways and block both sides.
      std::thread writer([&] {
        std::size_t sent = 0;
        // write() may take only part of the data, so the loop goes on from what was sent. The
        // shutdown after it ends the server's reading, the server then closes, and that in turn
        // ends the client's reading loop.
        while (sent < data.size()) {
          const ssize_t n = ::write(client, data.data() + sent, data.size() - sent);
          if (n <= 0) break;
          sent += static_cast<std::size_t>(n);
        }
        ::shutdown(client, SHUT_WR);
      });
      char buffer[65536];
      for (;;) {
        const ssize_t n = ::read(client, buffer, sizeof buffer);
        if (n <= 0) break;
        received += static_cast<std::size_t>(n);
      }
      writer.join();
      ::close(client);
    });
    // Joined before the listener is closed, because the thread still uses that descriptor.
    echo.join();
    ::close(listener);
    return received;
  }

  // One UDP datagram to the server and its echo; the size of the answer (0: none).
  std::size_t udp_echo(const char* server_address, std::size_t bytes) {
    const bool v6 = std::strchr(server_address, ':') != nullptr;
    int server_socket = -1;
    std::thread echo;
    server->run([&] {
      server_socket = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_DGRAM, 0);
      limit_blocking(server_socket);
      socklen_t length = 0;
      const auto address = endpoint(server_address, 7001, length);
      ::bind(server_socket, reinterpret_cast<const sockaddr*>(&address), length);
      echo = std::thread([server_socket] {
        char buffer[65536];
        sockaddr_storage from{};
        socklen_t from_length = sizeof from;
        // The sender's address is kept because the answer has to go back to it; the socket is not
        // connected.
        const ssize_t n = ::recvfrom(server_socket, buffer, sizeof buffer, 0,
                                     reinterpret_cast<sockaddr*>(&from), &from_length);
        if (n > 0) {
          ::sendto(server_socket, buffer, static_cast<std::size_t>(n), 0,
                   reinterpret_cast<sockaddr*>(&from), from_length);
        }
      });
    });
    std::size_t answer = 0;
    host->run([&] {
      const int client = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_DGRAM, 0);
      limit_blocking(client);
      socklen_t length = 0;
      const auto address = endpoint(server_address, 7001, length);
      const std::vector<char> data(bytes, 'u');
      ::sendto(client, data.data(), data.size(), 0, reinterpret_cast<const sockaddr*>(&address),
               length);
      char buffer[65536];
      // One call takes one whole datagram. If the datagram or its echo is lost, the time limit
      // makes this fail and the answer is 0.
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      answer = n > 0 ? static_cast<std::size_t>(n) : 0;
      ::close(client);
    });
    echo.join();
    ::close(server_socket);
    return answer;
  }

  // Declared first and so destroyed last, after the divert objects that work on interfaces inside
  // these namespaces.
  std::unique_ptr<testns::Namespace> host;
  std::unique_ptr<testns::Namespace> server;
  std::shared_ptr<TapPacketDivertDevice> device;
  std::shared_ptr<PacketDivert> divert;
  DivertAdapterInfo adapter;
  std::shared_ptr<DivertEvent> packets;
  std::shared_ptr<DivertEvent> stop;
  std::thread program;
  std::mutex seen_mutex;
  // Each entry holds a frame's device flags and its bytes, in the order in which the thread read
  // them. Guarded by seen_mutex.
  std::vector<std::pair<std::uint32_t, testframes::Frame>> seen;
};

TEST_F(TapPacketDivertTest, TheAdapterIsTheTapDevice) {
  EXPECT_EQ(adapter.name, "vqt0");
  EXPECT_EQ(adapter.mtu, 1500u);
  unsigned char mac[6];
  std::string e;
  ASSERT_TRUE(host->hardware_address("vqt0", mac, e)) << e;
  EXPECT_EQ(std::memcmp(adapter.mac.data(), mac, 6), 0);
}

TEST_F(TapPacketDivertTest, RealTcpAndUdpFramesOfTheKernelReachTheProgramWhole) {
  run_program(kDivertModeTunnel);
  for (const char* server_address : {kServer4, kServer6}) {
    EXPECT_EQ(tcp_echo(server_address, 300000), 300000u) << server_address;
    EXPECT_EQ(udp_echo(server_address, 1400), 1400u) << server_address;
  }
  // Index 0 counts outbound frames and index 1 inbound ones.
  std::size_t tcp[2] = {};
  std::size_t udp[2] = {};
  for (const auto& [direction, frame] : seen_frames()) {
    ASSERT_LE(frame.size(), kDivertMaxFrameLength);
    const auto view = testframes::read(frame);
    // Passes over other traffic, such as neighbour discovery; 6 is TCP and 17 is UDP.
    if (!view || (view->protocol != 6 && view->protocol != 17)) continue;
    // Offloads are off: every frame carries its final checksums.
    EXPECT_TRUE(testframes::checksums_valid(frame)) << view->source << " -> " << view->destination;
    const bool outbound = direction == kDivertFrameOutbound;
    const std::string host_address = view->ipv6 ? kHost6 : kHost4;
    EXPECT_EQ(outbound ? view->source : view->destination, host_address);
    (view->protocol == 6 ? tcp : udp)[outbound ? 0 : 1]++;
  }
  // With an MTU of 1500 a segment carries at most 1460 bytes over IPv4, so 300000 bytes need at
  // least 206 frames each way for one family alone. A far smaller count would mean merged frames.
  EXPECT_GT(tcp[0], 200u);
  EXPECT_GT(tcp[1], 200u);
  // 1400 bytes plus headers fit into one frame, so there is exactly one datagram each way for IPv4
  // and one for IPv6.
  EXPECT_EQ(udp[0], 2u);
  EXPECT_EQ(udp[1], 2u);
}

TEST_F(TapPacketDivertTest, TheFilterTableLetsFramesThroughWithoutTheProgram) {
  PacketFilter to_server;
  to_server.direction = kFilterOutbound;
  to_server.action = FilterAction::pass;
  to_server.valid_layers = kFilterNetworkLayer;
  to_server.network.version = FilterIpVersion::ipv4;
  to_server.network.valid_fields = kFilterDestinationAddress;
  to_server.network.destination.address = {11, 0, 0, 2};
  to_server.network.destination.mask = {255, 255, 255, 255};
  PacketFilter rest;
  rest.direction = kFilterBothDirections;
  rest.action = FilterAction::divert;
  // The first matching entry decides. The second one matches every frame, so in the opposite order
  // the frames to the server would be diverted as well.
  ASSERT_TRUE(divert->set_filter_table({to_server, rest}));
  run_program(kDivertModeTunnel);
  EXPECT_EQ(tcp_echo(kServer4, 50000), 50000u);
  for (const auto& [direction, frame] : seen_frames()) {
    const auto view = testframes::read(frame);
    // The program may see IPv4 frames only on their way in: the echoes come back through the
    // second entry, while what the host sent bypassed the program.
    if (view && !view->ipv6) {
      EXPECT_EQ(direction, kDivertFrameInbound) << view->destination;
    }
  }
}

TEST_F(TapPacketDivertTest, WithoutTunnelModeTheDriverIsAPlainWire) {
  // The program runs and waits as in the other tests, but without the tunnel flag the device
  // carries the frames itself, so the echoes succeed and nothing is recorded.
  run_program(0);
  EXPECT_EQ(tcp_echo(kServer4, 20000), 20000u);
  EXPECT_EQ(udp_echo(kServer6, 100), 100u);
  EXPECT_TRUE(seen_frames().empty());
}

}  // namespace
