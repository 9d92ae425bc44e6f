// The capture on this OS's packet-filter driver, end to end in network namespaces: real client
// processes in the program's namespace, a server in another, the TAP driver between them, and a
// local listener that plays the local server. Needs root (CI runs as root); elsewhere it skips.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "client/platform/linux/linux_socket_tables.h"
#include "client/platform/linux/net_offload.h"
#include "client/platform/linux/tap_packet_divert.h"
#include "tests/client/capture/capture_harness.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/support/windows_words.h"
#include "tests/support/netns_gtest.h"
#include "tests/support/test_netns.h"

namespace {

constexpr char kServer4[] = "11.0.0.2";
constexpr char kServer6[] = "2a0a::2";
constexpr std::uint16_t kServerTcp = 7000;
constexpr std::uint16_t kServerUdp = 7001;

// A hang guard for blocking calls of the test's own sockets.
void limit(int fd) {
  timeval time{10, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &time, sizeof time);
}

std::uint16_t bound_port(int fd) {
  sockaddr_in6 address{};
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin6_port);
}

// An IPv6 socket that takes IPv4 too, bound to the any-address.
int dual_stack(int type, std::uint16_t port) {
  const int fd = socket(AF_INET6, type, 0);
  const int off = 0;
  const int on = 1;
  setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in6 address{};
  address.sin6_family = AF_INET6;
  address.sin6_port = htons(port);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  if (type == SOCK_STREAM) listen(fd, 16);
  return fd;
}

// The peer of a dual-stack socket as an address value (mapped IPv4 made IPv4).
boost::asio::ip::address peer_address(const sockaddr_in6& peer) {
  boost::asio::ip::address_v6::bytes_type bytes;
  std::memcpy(bytes.data(), &peer.sin6_addr, 16);
  const boost::asio::ip::address_v6 v6(bytes);
  if (v6.is_v4_mapped()) {
    return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6);
  }
  return v6;
}

// Answers on TCP and UDP with `tag` and what the flow was, then echoes: the server
// ("direct") or the local listener ("proxied", which reads the flow from the table).
class Answerer {
 public:
  Answerer(std::string tag, std::shared_ptr<ProtocolControlBlocks> blocks, std::uint16_t tcp_port,
           std::uint16_t udp_port)
      : tag_(std::move(tag)), blocks_(std::move(blocks)) {
    tcp_ = dual_stack(SOCK_STREAM, tcp_port);
    udp_ = dual_stack(SOCK_DGRAM, udp_port);
    tcp_port_ = bound_port(tcp_);
    udp_port_ = bound_port(udp_);
    tcp_thread_ = std::thread([this] { serve_tcp(); });
    udp_thread_ = std::thread([this] { serve_udp(); });
  }
  ~Answerer() {
    stopping_ = true;
    shutdown(tcp_, SHUT_RDWR);
    shutdown(udp_, SHUT_RDWR);
    tcp_thread_.join();
    udp_thread_.join();
    close(tcp_);
    close(udp_);
  }
  std::uint16_t tcp_port() const { return tcp_port_; }
  std::uint16_t udp_port() const { return udp_port_; }

 private:
  // What the flow really is: the table's record for the local listener.
  static std::string flow_text(const std::shared_ptr<ProtocolControlBlocks>& blocks_,
                               const sockaddr_in6& peer, bool tcp) {
    const auto address = peer_address(peer);
    if (!blocks_) return address.to_string();
    const std::uint16_t port = ntohs(peer.sin6_port);
    if (tcp) {
      std::unique_lock lock(blocks_->tcp_mutex);
      const auto found = blocks_->tcp_blocks.find(TcpControlBlockKey{address.is_v4(), port});
      if (found == blocks_->tcp_blocks.end()) return "unknown";
      return found->second.conn_info.dst_address.to_string() + ":" +
             std::to_string(found->second.conn_info.dst_port);
    }
    std::lock_guard lock(blocks_->udp_mutex);
    const auto found = blocks_->udp_blocks.find(UdpControlBlockKey{port, address, 0});
    if (found == blocks_->udp_blocks.end()) return "unknown";
    return found->second.conn_info.dst_address.to_string() + ":" +
           std::to_string(found->second.conn_info.dst_port);
  }

  void serve_tcp() {
    while (!stopping_) {
      sockaddr_in6 peer{};
      socklen_t length = sizeof peer;
      const int connection = accept(tcp_, reinterpret_cast<sockaddr*>(&peer), &length);
      if (connection < 0) return;
      // The connection's own copies: it may outlive the answerer.
      std::thread([tag = tag_, blocks = blocks_, connection, peer] {
        limit(connection);
        std::string received;
        char buffer[4096];
        for (;;) {
          const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
          if (got <= 0) break;
          received.append(buffer, static_cast<std::size_t>(got));
          // A kept connection sends a word at a time and waits for its answer.
          if (!blocks) {
            const std::string answer = tag + ":" + received;
            send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            received.clear();
          }
        }
        if (blocks) {
          const std::string answer = tag + ":" + flow_text(blocks, peer, true) + ":" + received;
          send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        close(connection);
      }).detach();
    }
  }

  void serve_udp() {
    while (!stopping_) {
      sockaddr_in6 peer{};
      socklen_t length = sizeof peer;
      char buffer[4096];
      const ssize_t got =
          recvfrom(udp_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&peer), &length);
      if (got < 0) return;
      const std::string answer = tag_ +
                                 "-udp:" + (blocks_ ? flow_text(blocks_, peer, false) + ":" : "") +
                                 std::string(buffer, static_cast<std::size_t>(got));
      sendto(udp_, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&peer), length);
    }
  }

  std::string tag_;
  std::shared_ptr<ProtocolControlBlocks> blocks_;
  int tcp_ = -1;
  int udp_ = -1;
  std::uint16_t tcp_port_ = 0;
  std::uint16_t udp_port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread tcp_thread_;
  std::thread udp_thread_;
};

class CaptureNetnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    std::string e;
    host = testns::Namespace::create(e);
    server = testns::Namespace::create(e);
    ASSERT_TRUE(host && server) << e;
    ASSERT_TRUE(host->add_tap("vqt0", e) && host->set_link_up("vqt0", e) &&
                host->add_address("vqt0", "11.0.0.1/24", e) &&
                host->add_address("vqt0", "2a0a::1/64", e) &&
                testns::add_veth_pair(*host, "vqw0", *server, "vqs0", e) &&
                host->disable_ipv6("vqw0", e) && server->add_address("vqs0", "11.0.0.2/24", e) &&
                server->add_address("vqs0", "2a0a::2/64", e))
        << e;
    bool offloads = false;
    server->run([&] { offloads = disable_interface_offloads("vqs0", e); });
    ASSERT_TRUE(offloads) << e;

    server->run(
        [&] { direct = std::make_unique<Answerer>("direct", nullptr, kServerTcp, kServerUdp); });
    harness.device.reset();
    tap = TapPacketDivertDevice::create({{"vqt0", "vqw0"}});
    harness.tables.reset();
    game = harness.add_app(7, "proxify { file: capture_test_client; }", false);
    // The driver's devices, the listener and the capture thread live in the host's namespace.
    host->run([&] {
      ASSERT_TRUE(tap->open()->is_driver_loaded()) << tap->last_error();
      listener = std::make_unique<Answerer>("proxied", harness.blocks, 0, 0);
    });
    if (HasFatalFailure()) return;
    // The capture object itself lives on this thread, as on the program's GUI thread: calls
    // queued for it need a thread that stays, and the namespace's thread ends with run().
    CaptureServices services = harness.services();
    services.packet_divert = tap;
    services.socket_tables = std::make_shared<LinuxSocketTables>();
    harness.create(std::move(services));
    harness.capture->set_local_tcp_server_port(listener->tcp_port(), listener->tcp_port());
    harness.capture->add_local_udp_server_port(listener->udp_port());
    host->run([&] {
      // The capture thread is started here, so that it is in the host's namespace too.
      ASSERT_TRUE(harness.capture->start());
      // The capture thread starts on its own: flows before its adapters are in tunnel mode would
      // pass it by.
      ASSERT_TRUE(tap->wait_until_waiting());
    });
  }

  void TearDown() override {
    harness.stop();
    game_process.reset();
    other_process.reset();
    listener.reset();
    direct.reset();
    // The capture's start, its routed flows and its stop are told in this system's words.
    const std::vector<std::string> windows = lines_speaking_of_windows(log.writer->snapshot());
    EXPECT_TRUE(windows.empty()) << windows.front();
  }

  std::unique_ptr<testns::Child> spawn(const char* program) {
    std::string e;
    auto child = host->spawn({program}, e);
    EXPECT_TRUE(child) << e;
    return child;
  }

  std::string ask(testns::Child& child, const std::string& command) {
    if (!child.send_line(command)) return "error cannot write";
    return child.read_line().value_or("error no answer");
  }

  ScopedCapturedLog log;
  CaptureHarness harness;
  std::unique_ptr<testns::Namespace> host;
  std::unique_ptr<testns::Namespace> server;
  std::shared_ptr<TapPacketDivertDevice> tap;
  std::unique_ptr<Answerer> direct;
  std::unique_ptr<Answerer> listener;
  App* game = nullptr;
  std::unique_ptr<testns::Child> game_process;
  std::unique_ptr<testns::Child> other_process;
};

TEST_F(CaptureNetnsTest, AGamesFlowsReachTheLocalListenerAndOthersReachTheServer) {
  game_process = spawn(VQ_CAPTURE_TEST_CLIENT);
  other_process = spawn(VQ_CAPTURE_TEST_OTHER);
  ASSERT_TRUE(game_process && other_process);
  const std::string tcp4 = std::string(kServer4) + " " + std::to_string(kServerTcp);
  const std::string udp4 = std::string(kServer4) + " " + std::to_string(kServerUdp);
  const std::string tcp6 = std::string(kServer6) + " " + std::to_string(kServerTcp);
  const std::string udp6 = std::string(kServer6) + " " + std::to_string(kServerUdp);

  // Before the game is enabled everything goes to the server; one connection stays open.
  EXPECT_EQ(ask(*game_process, "tcp " + tcp4 + " before"), "reply direct:before");
  EXPECT_EQ(ask(*game_process, "open " + tcp4), "reply opened");
  EXPECT_EQ(ask(*game_process, "send one"), "reply direct:one");

  game->switch_to_static_fs(libvelquor::FinalServerID(1));
  ASSERT_TRUE(game->enable());

  // The connection opened before is reset, so that the game connects again through the proxy.
  EXPECT_EQ(ask(*game_process, "send two").rfind("error", 0), 0u);
  // New flows of the game reach the local listener; the answers come back as from the server.
  EXPECT_EQ(ask(*game_process, "tcp " + tcp4 + " hello"), "reply proxied:11.0.0.2:7000:hello");
  EXPECT_EQ(ask(*game_process, "udp " + udp4 + " ping"), "reply proxied-udp:11.0.0.2:7001:ping");
  EXPECT_EQ(ask(*game_process, "tcp " + tcp6 + " hello6"), "reply proxied:2a0a::2:7000:hello6");
  EXPECT_EQ(ask(*game_process, "udp " + udp6 + " ping6"), "reply proxied-udp:2a0a::2:7001:ping6");
  // Another process's flows reach the server directly.
  EXPECT_EQ(ask(*other_process, "tcp " + tcp4 + " other"), "reply direct:other");
  EXPECT_EQ(ask(*other_process, "udp " + udp6 + " other6"), "reply direct-udp:other6");

  game->disable();
  EXPECT_EQ(ask(*game_process, "tcp " + tcp4 + " after"), "reply direct:after");
}

}  // namespace
